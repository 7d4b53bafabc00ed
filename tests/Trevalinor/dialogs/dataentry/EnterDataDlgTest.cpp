// The attribute selection dialog and the Enter Data form: what they show,
// what Apply hands the window, which fields each type can have, and the
// attribute lists kept up to date while they are open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>

#include "Trevalinor/dialogs/dataentry/EnterDataDlg.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "tests/Trevalinor/dialogs/ControlProbes.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/UpdateMessage.h"

namespace {

using owl::testing::ControlText;
using owl::testing::IsEnabled;
using owl::testing::ListEntries;
using owl::testing::SelectedEntries;

namespace Lists = AttrDisplayIds;
using Strings = std::list<std::string>;

// The data window's part: Apply notes the parameters it got and, as the
// window does after adding, clears them; Create New makes "Fold" and tells
// the dialog.
class Window : public owl::TWindow {
public:
    // Tests the attribute selection dialog and the Enter Data dialog built on it, each run by a
    // driver script against a dataset from dialogTest::AttributeDataset. Window acts as the
    // parent: its response table routes the Apply and Create New commands to handlers. One handler
    // records the parameters and change flags it shares with the dialog; the other adds an
    // attribute and tells the dialog. The fixture loads the type and slip labels and points the
    // window at the shared params, change flags and dataset. Dialog builds the form over those
    // same objects, so what the form writes is read back from the fixture after Execute.
    Window() : owl::TWindow(nullptr) {}
    std::vector<WinGeoDataParams> Applied;
    std::vector<kxCore::GeoDataChanged> Marked;
    WinGeoDataParams* Params = nullptr;
    kxCore::GeoDataChanged* Changed = nullptr;
    kxCore::Data* Dataset = nullptr;
    TAttrDisplayDlg* Dialog = nullptr;
    bool ClearAfterApply = false;

protected:
    void CmApply() {
        // Copies are stored, so later changes to params or the flags do not alter what an earlier
        // Apply recorded.
        Applied.push_back(*Params);
        Marked.push_back(*Changed);
        if (ClearAfterApply) {
            // reset clears everything, so the type and slip label lists are put back from the copy
            // and only the entered values end up cleared.
            const WinGeoDataParams kept = *Params;
            Params->reset();
            Params->TypeLabels = kept.TypeLabels;
            Params->SlipLabels = kept.SlipLabels;
        }
    }
    void CmCreate() {
        // The attribute goes into the dataset before the update is sent, so the dialog's refill on
        // the update finds it.
        Dataset->createAttribute("Fold");
        Dialog->receive(kxCore::AttrUpdateMessage(Dataset->getDatasetId()));
    }
    DECLARE_RESPONSE_TABLE(Window);
};
DEFINE_RESPONSE_TABLE1(Window, owl::TWindow)
EV_COMMAND(CM_ENTERDATAAPPLY, CmApply),
    EV_COMMAND(CM_CREATEATTRIBUTEWINDOW, CmCreate), END_RESPONSE_TABLE;

class EnterData : public testSupport::CleanCoreTest {
protected:
    void SetUp() override {
        CleanCoreTest::SetUp();
        // The tests below rely on its attributes sorting as Bedding, Cleavage, Joint, and on a
        // group Set A that holds Bedding and Joint.
        dataset = dialogTest::AttributeDataset();
        ASSERT_NE(dataset, nullptr);

        kxCore::GDTypes::instance().get(params.TypeLabels, true);
        kxCore::GDSlipTypes::instance().get(params.SlipLabels);
        // Auto and None are the type and slip the form starts on, as the Reset case expects.
        params.ChosenTypeLabel = "Auto";
        params.ChosenSlipLabel = "None";
        window.Params = &params;
        window.Changed = &changed;
        window.Dataset = dataset.get();
    }
    // modify gives the Modify Data variant, and typeChoosable false locks the type, as the result
    // datum case shows; window is the parent that receives Apply and Create New.
    std::unique_ptr<TEnterDataDlg> Dialog(bool modify = false, bool typeChoosable = true) {
        auto dialog =
            std::make_unique<TEnterDataDlg>(kxCore::DeprecatedAttributeManager::instance(),
                                            &changed, &params, modify, typeChoosable, &window);
        // Create New sends its update through this pointer, so it is set before the caller runs
        // Execute.
        window.Dialog = dialog.get();
        return dialog;
    }

    std::shared_ptr<kxCore::Data> dataset;
    WinGeoDataParams params;
    kxCore::GeoDataChanged changed;
    Window window;
    owl::testing::Driver driver;
};

// --- Select Attributes/Groups ---

TEST_F(EnterData, AGroupSelectsItsAttributesAndAnAttributeClearsTheGroup) {
    std::vector<std::string> byGroup, groupAfterAttribute;
    // Choosing the group replaces the Cleavage selection with the group's members; choosing
    // Cleavage again adds it to them and clears the group.
    driver.ExpectDialog(Lists::Dialog)
        .Select(Lists::Attributes, 1)  // Cleavage
        .Select(Lists::Groups, 1)      // Set A
        .Do([&](owl::TWindow& w) { byGroup = SelectedEntries(w, Lists::Attributes); })
        .Select(Lists::Attributes, 1)
        .Do([&](owl::TWindow& w) { groupAfterAttribute = SelectedEntries(w, Lists::Groups); })
        .Press(owl::IDOK);
    TAttrDisplayDlg dialog(kxCore::DeprecatedAttributeManager::instance(), nullptr);
    EXPECT_EQ(dialog.Execute(), owl::IDOK);
    EXPECT_EQ(byGroup, (std::vector<std::string>{"Bedding", "Joint"}));
    EXPECT_TRUE(groupAfterAttribute.empty());
    // The result is the group's two members plus Cleavage, with no group left selected.
    EXPECT_EQ(dialog.SelectedAttributes, (Strings{"Bedding", "Cleavage", "Joint"}));
    EXPECT_TRUE(dialog.SelectedGroups.empty());
}

TEST_F(EnterData, AnUpdateRefillsTheListsKeepingTheSelection) {
    std::vector<std::string> listed, selected;
    TAttrDisplayDlg dialog(kxCore::DeprecatedAttributeManager::instance(), nullptr);
    // listed is overwritten by a later step, so only the state after the group update is checked.
    driver.ExpectDialog(Lists::Dialog)
        .Select(Lists::Attributes, 2)  // Joint
        .Do([&](owl::TWindow&) {
            dataset->createAttribute("Axis");
            dialog.receive(kxCore::StationUpdateMessage(dataset->getDatasetId()));
        })
        .Do([&](owl::TWindow& w) { listed = ListEntries(w, Lists::Attributes); })
        .Do([&](owl::TWindow&) {
            dialog.receive(kxCore::AttrGroupUpdateMessage(dataset->getDatasetId()));
        })
        .Do([&](owl::TWindow& w) {
            listed = ListEntries(w, Lists::Attributes);
            selected = SelectedEntries(w, Lists::Attributes);
        })
        .Press(owl::IDOK);
    dialog.Execute();
    // Axis sorts first, and Joint stays selected even though its row moved from index 2 to 3.
    EXPECT_EQ(listed, (std::vector<std::string>{"Axis", "Bedding", "Cleavage", "Joint"}));
    EXPECT_EQ(selected, (std::vector<std::string>{"Joint"}));
}

// --- Enter Data ---

TEST_F(EnterData, ApplyHandsTheWindowWhatWasTypedAndStaysOpen) {
    // The window clears params on Apply, and the form is then expected to show the cleared values.
    window.ClearAfterApply = true;
    std::string caption, strikeAfter;
    driver.ExpectDialog(EnterDataIds::Dialog)
        .Do([&](owl::TWindow& w) { caption = w.GetHandle()->windowTitle().toStdString(); })
        .SetText(EnterDataIds::Strike, "120")
        .SetText(EnterDataIds::Dip, "35")
        .SetText(EnterDataIds::X, "1.5")
        .SetText(EnterDataIds::Station, "S1")
        .SetText(EnterDataIds::Comment, "road cut")
        .Select(Lists::Attributes, 0)
        .Select(EnterDataIds::AttributeMode, 1)
        .Click(EnterDataIds::Apply)
        .Do([&](owl::TWindow& w) { strikeAfter = ControlText(w, EnterDataIds::Strike); })
        .Press(owl::IDCANCEL);
    // Apply leaves the dialog open, so Cancel closes it and Execute returns IDCANCEL.
    EXPECT_EQ(Dialog()->Execute(), owl::IDCANCEL);
    EXPECT_EQ(caption, "Enter Data");
    ASSERT_EQ(window.Applied.size(), 1u);
    const WinGeoDataParams& got = window.Applied[0];
    EXPECT_EQ(got.strike(), "120");
    EXPECT_EQ(got.dip(), "35");
    EXPECT_EQ(got.x(), "1.5");
    EXPECT_EQ(got.station(), "S1");
    EXPECT_EQ(got.comment(), "road cut");
    EXPECT_EQ(got.attributes(), (Strings{"Bedding"}));
    // Mode index 1 adds the chosen attributes instead of overwriting them.
    EXPECT_FALSE(got.overwriteAttributes());
    EXPECT_EQ(got.type(), kxCore::GDTypes::GDType_Auto);
    using Bits = kxCore::GeoDataChanged;
    // Each typed field and the attribute selection raise their own bit; there is no type or slip
    // bit because neither was changed.
    EXPECT_EQ(window.Marked[0].get(), Bits::Strike | Bits::Dip | Bits::X | Bits::Station |
                                          Bits::Comment | Bits::Attributes);
    // The form shows what the window left.
    EXPECT_EQ(strikeAfter, "");
}

// Each Apply marks only what differs from the values the form started with.
TEST_F(EnterData, EachApplyMarksOnlyTheFieldsChangedFromTheStart) {
    params.strike() = "10";
    params.dip() = "20";
    params.x() = "100.125";
    // The X and Z bits preset here do not appear in either Apply's marks.
    changed = kxCore::GeoDataChanged(kxCore::GeoDataChanged::X | kxCore::GeoDataChanged::Z);
    driver.ExpectDialog(EnterDataIds::Dialog)
        .SetText(EnterDataIds::Dip, "25")
        .Click(EnterDataIds::Apply)
        .SetText(EnterDataIds::Dip, "20")
        .SetText(EnterDataIds::Strike, "15")
        .Click(EnterDataIds::Apply)
        .Press(owl::IDCANCEL);
    // Dialog(true) gives modify mode over the values set above.
    Dialog(true)->Execute();
    ASSERT_EQ(window.Marked.size(), 2u);
    // Dip went from 20 to 25.
    EXPECT_EQ(window.Marked[0].get(), kxCore::GeoDataChanged::Dip);
    // Dip is back at its start value of 20 and is no longer marked; only Strike, from 10 to 15, is
    // marked.
    EXPECT_EQ(window.Marked[1].get(), kxCore::GeoDataChanged::Strike);
    // x was never typed, so it passes through with all its digits.
    EXPECT_EQ(window.Applied[1].x(), "100.125");
    // With no mode chosen, this form applies with the attributes overwritten.
    EXPECT_TRUE(window.Applied[1].overwriteAttributes());
}

TEST_F(EnterData, EnterNeitherAppliesNorCloses) {
    bool open = false;
    driver.ExpectDialog(EnterDataIds::Dialog)
        .SetText(EnterDataIds::Strike, "120")
        .Do([](owl::TWindow& w) {
            // Return is sent as a key press to the focused strike field, the way a user's Enter
            // would reach it.
            QWidget* strike = w.GetDlgItem(EnterDataIds::Strike);
            strike->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(strike, &enter);
        })
        .Do([&](owl::TWindow& w) { open = w.GetHandle()->isVisible(); })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Dialog()->Execute(), owl::IDCANCEL);
    // After Enter the dialog is still visible and the window has received no Apply.
    EXPECT_TRUE(open);
    EXPECT_TRUE(window.Applied.empty());
}

// Strike and dip, rake, trend and plunge, slip: which the chosen type has.
TEST_F(EnterData, TheTypeDecidesWhichAnglesCanBeTyped) {
    auto states = [](owl::TWindow& w) {
        std::vector<bool> s;
        for (int id : {EnterDataIds::Strike, EnterDataIds::Rake, EnterDataIds::Trend,
                       EnterDataIds::Slip, EnterDataIds::Magnitude, EnterDataIds::X})
            s.push_back(IsEnabled(w, id));
        return s;
    };
    std::map<std::string, std::vector<bool>> byType;
    auto& steps = driver.ExpectDialog(EnterDataIds::Dialog);
    // The type combo is sorted: Auto, Fault, Line, Plane.
    for (int index : {2, 3, 1, 0}) {
        // Indices 2, 3, 1, 0 visit Line, Plane, Fault and Auto; ending on Auto after Line and
        // Plane checks that the fields they disabled come back.
        steps.Select(EnterDataIds::Type, index).Do([&](owl::TWindow& w) {
            byType[ControlText(w, EnterDataIds::Type)] = states(w);
        });
    }
    steps.Press(owl::IDCANCEL);
    Dialog()->Execute();
    // Line enables trend, magnitude and X but not strike, rake or slip; Plane enables strike in
    // place of trend.
    EXPECT_EQ(byType["Line"], (std::vector<bool>{false, false, true, false, true, true}));
    EXPECT_EQ(byType["Plane"], (std::vector<bool>{true, false, false, false, true, true}));
    EXPECT_EQ(byType["Fault"], (std::vector<bool>{true, true, true, true, true, true}));
    // Fault and Auto enable all six fields.
    EXPECT_EQ(byType["Auto"], (std::vector<bool>{true, true, true, true, true, true}));
}

// A result datum keeps its type: only its trend and plunge can change.
TEST_F(EnterData, AResultDatumOffersOnlyTrendAndPlunge) {
    std::vector<bool> states;
    std::string caption;
    driver.ExpectDialog(EnterDataIds::Dialog)
        .Do([&](owl::TWindow& w) {
            caption = w.GetHandle()->windowTitle().toStdString();
            for (int id : {EnterDataIds::Type, EnterDataIds::Strike, EnterDataIds::Dip,
                           EnterDataIds::Rake, EnterDataIds::Trend, EnterDataIds::Plunge,
                           EnterDataIds::Slip, EnterDataIds::Comment})
                states.push_back(IsEnabled(w, id));
        })
        .Press(owl::IDCANCEL);
    // Modify mode with a type that cannot be chosen, as for a result datum.
    Dialog(true, false)->Execute();
    EXPECT_EQ(caption, "Modify Data");
    // Apart from trend and plunge, only the comment stays editable.
    EXPECT_EQ(states, (std::vector<bool>{false, false, false, false, true, true, false, true}));
}

TEST_F(EnterData, ResetClearsTheFieldsButTheComment) {
    params.strike() = "10";
    params.comment() = "kept";
    params.attributes() = {"Joint"};
    // Plane, Joint and strike 10 show that Reset clears the values the form started with, not just
    // typed text.
    params.ChosenTypeLabel = "Plane";
    std::vector<std::string> after;
    driver.ExpectDialog(EnterDataIds::Dialog)
        .Click(EnterDataIds::Reset)
        .Do([&](owl::TWindow& w) {
            for (int id : {EnterDataIds::Strike, EnterDataIds::Comment, EnterDataIds::Type,
                           EnterDataIds::Slip, EnterDataIds::AttributeMode})
                after.push_back(ControlText(w, id));
            after.push_back(std::to_string(SelectedEntries(w, Lists::Attributes).size()));
        })
        .Press(owl::IDCANCEL);
    Dialog()->Execute();
    // Overwrite_Attributes is the text of the mode that Reset returns to.
    EXPECT_EQ(after, (std::vector<std::string>{"", "kept", "Auto", "None",
                                               TEnterDataDlg::Overwrite_Attributes, "0"}));
}

// A new attribute joins the list unselected; the chosen ones stay chosen.
TEST_F(EnterData, CreateNewKeepsTheSelectedAttributes) {
    std::vector<std::string> listed, selected;
    driver.ExpectDialog(EnterDataIds::Dialog)
        .SelectMany(Lists::Attributes, {0, 2})
        .Click(EnterDataIds::CreateNew)
        .Do([&](owl::TWindow& w) {
            listed = ListEntries(w, Lists::Attributes);
            selected = SelectedEntries(w, Lists::Attributes);
        })
        .Press(owl::IDCANCEL);
    Dialog()->Execute();
    // Fold sorts between Cleavage and Joint and joins the list unselected.
    EXPECT_EQ(listed, (std::vector<std::string>{"Bedding", "Cleavage", "Fold", "Joint"}));
    EXPECT_EQ(selected, (std::vector<std::string>{"Bedding", "Joint"}));
}

}  // namespace
