// Editing in the data window: data added with the Enter Data form, one datum
// or several changed (each keeping what was not touched to the last bit),
// data deleted after a question, and attributes created and examined.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QListWidget>
#include <cstring>

#include "Trevalinor/dialogs/dataentry/EnterDataDlg.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/CreateDataAttrIds.h"
#include "Trevalinor/resources/ExamineDataAttrIds.h"
#include "Trevalinor/resources/ListCurrentDatasetsIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/StringInputIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "tests/Trevalinor/windows/DataWindowFixture.h"
#include "tests/support/core/DatasetItems.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Mouse.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/GeoDataParams.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/data/SpecialData.h"

namespace {

using owl::testing::ControlText;

using dataWindowTest::ColumnOf;
using dataWindowTest::ColumnTexts;
using dataWindowTest::RowPoint;
using kxCore::SelectionManager;
using Strings = std::list<std::string>;

// The bits of a double, so that "unchanged" means unchanged.
std::uint64_t Bits(double value) {
    // Copies the double's bytes into an integer with memcpy rather than comparing the doubles, so
    // two values count as equal only if every bit matches; a location rounded to the three
    // decimals the form shows and parsed back would differ here.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Each test builds its own datasets through NewWindow and AddPlane. The driver holds the dialog
// and message-box answers, queued before the SendCommand or click that opens them. The tests then
// read the stored data through DataOf and the shown text through Strikes.
class DataEditing : public dataWindowTest::WindowTest<TTalvioMDIClient> {
protected:
    // A new dataset and its window.
    TDataDisplayMDIChild* NewWindow() {
        // The test expects createDataset to return 1. EXPECT rather than ASSERT lets the method
        // still return; callers then ASSERT that the window is not null.
        kxCore::DatasetId id;
        EXPECT_EQ(kxCore::DataManager::instance().createDataset(id, "", false,
                                                                kxCore::DatasetId::badId()),
                  1);
        TDataDisplayMDIChild* window = client->CreateDataWindow(id);
        // Fills the grid from the new, empty dataset; a null window is passed back untouched for
        // the caller's assertion.
        if (window) window->UpdateDisplay();
        return window;
    }
    static std::shared_ptr<kxCore::Data> DataOf(TDataDisplayMDIChild& window) {
        // Looks the dataset up by the window's id, so tests check what the core stores rather than
        // what the grid shows.
        return kxCore::DataManager::instance().getDatasetFromId(window.GetDatasetId());
    }
    // A plane of the dataset with a location, a depth and attributes.
    static std::shared_ptr<kxCore::GeoData> AddPlane(kxCore::Data& data, const std::string& strike,
                                                     const std::string& x,
                                                     const Strings& attributes = {}) {
        // Every field is given as text, with more digits than the form shows: a magnitude of
        // 2.123456 is shown as "2.12346". A later edit that rewrote an untouched field from the
        // form's text would therefore change its bits.
        kxCore::GeoDataParams params;
        params.strike() = strike;
        params.dip() = "40";
        params.x() = x;
        params.y() = "-2.0000001";
        params.md() = "12.34567";
        params.magnitude() = "2.123456";
        params.type(kxCore::GDTypes::GDType_Auto);
        std::shared_ptr<kxCore::GeoData> datum = data.addData(params);
        EXPECT_NE(datum, nullptr);
        // Each label is created in the dataset before any is assigned, and assignment is skipped
        // when the datum could not be added or no labels were given.
        for (const std::string& label : attributes) data.createAttribute(label);
        if (datum && !attributes.empty()) data.assignAttributesToSingle(attributes, *datum, true);
        return datum;
    }
    std::vector<std::string> Strikes(const TDataDisplayMDIChild& window) {
        // Reads the Strike column as the grid renders it, so the checks see the display after the
        // command has refreshed it.
        return ColumnTexts(window, ColumnOf(window, "Strike"));
    }

    // Queued dialog and message expectations and the recorded message boxes shared by the calls in
    // one test.
    owl::testing::Driver driver;
};

// Three data entered with Apply; the form is cleared
// after each.
TEST_F(DataEditing, DataEnteredWithApplyAreAddedOneByOne) {
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> strikesAfterApply;
    // The same expectation is extended on each pass, so the three set, Apply and read rounds run
    // in order on one open form.
    auto& form = driver.ExpectDialog(EnterDataIds::Dialog);
    for (const char* strike : {"10", "20", "30"}) {
        form.SetText(EnterDataIds::Strike, strike)
            .SetText(EnterDataIds::Dip, "45")
            .Click(EnterDataIds::Apply)
            .Do([&](owl::TWindow& w) {
                // Read just after Apply; the three empty strings expected below show the form was
                // cleared each time.
                strikesAfterApply.push_back(ControlText(w, EnterDataIds::Strike));
            });
    }
    // Text that is no datum adds nothing and clears the form all the same.
    form.SetText(EnterDataIds::Strike, "x").Click(EnterDataIds::Apply).Press(owl::IDCANCEL);
    // The form opens only here, and all the queued steps run inside this command.
    window->SendCommand(CM_ADDDATA);
    EXPECT_THAT(Strikes(*window), ::testing::ElementsAre("10", "20", "30"));
    EXPECT_EQ(DataOf(*window)->size(), 3u);
    EXPECT_EQ(strikesAfterApply, (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(window->Changed);
    // After Cancel the window keeps no pointer to the closed form.
    EXPECT_EQ(window->EnterDataDlg, nullptr);
}

// An edited datum shows its location with three
// decimals; the fields not touched keep the stored values to the last bit.
TEST_F(DataEditing, AnEditKeepsWhatWasNotTouchedToTheLastBit) {
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    const auto data = DataOf(*window);
    const auto datum = AddPlane(*data, "30", "1234.56789012");
    window->UpdateDisplay();
    const kxCore::LightweightDataStruct& record = *datum->data();
    // Bit patterns taken before the edit, to compare exactly once the strike alone has been
    // changed.
    const std::uint64_t x = Bits(record.getLocation().x()), y = Bits(record.getLocation().y());
    const std::uint64_t md = Bits(record.md());
    // Kept as a float, so the equality check below is exact as well.
    const float magnitude = record.magnitude();

    // One selected row makes CM_EDITSELECTED open a single Modify form, with no question about
    // editing all rows.
    window->GetGrid()->SelectRows({0}, true);
    std::string caption, shownX, shownMagnitude;
    driver.ExpectDialog(EnterDataIds::Dialog)
        .Do([&](owl::TWindow& w) {
            caption = w.GetHandle()->windowTitle().toStdString();
            shownX = ControlText(w, EnterDataIds::X);
            shownMagnitude = ControlText(w, EnterDataIds::Magnitude);
        })
        .SetText(EnterDataIds::Strike, "50")
        .Click(EnterDataIds::Apply)
        .Press(owl::IDCANCEL);
    window->SendCommand(CM_EDITSELECTED);
    EXPECT_EQ(caption, "Modify Data");
    // 1234.56789012 rounded to three decimals: .56789 becomes .568.
    EXPECT_EQ(shownX, "1234.568");
    EXPECT_EQ(shownMagnitude, "2.12346");
    // Fetched again by id instead of through the old pointer, so the checks see what the dataset
    // holds now.
    const auto now = data->getDataFromId(datum->id());
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->data()->getStrike(), 50);
    EXPECT_EQ(now->data()->getDip(), 40);
    // The form showed 1234.568, so matching bits prove x was not read back from the form's text.
    EXPECT_EQ(Bits(now->data()->getLocation().x()), x);
    EXPECT_EQ(Bits(now->data()->getLocation().y()), y);
    EXPECT_EQ(Bits(now->data()->md()), md);
    EXPECT_EQ(now->data()->magnitude(), magnitude);
    EXPECT_THAT(Strikes(*window), ::testing::ElementsAre("50"));
    EXPECT_TRUE(window->Changed);
    // The edit is over: nothing selected, no edit state left.
    EXPECT_EQ(window->GetSelCount(), 0);
    EXPECT_FALSE(window->Editing);
    // -1 stands for no row under edit, together with Editing being false.
    EXPECT_EQ(window->EditRow, -1);
}

// A later edit writes only the fields changed in it, not those an earlier
// edit changed.
TEST_F(DataEditing, AnEditWritesOnlyWhatItChanged) {
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    const auto data = DataOf(*window);
    const auto first = AddPlane(*data, "30", "1.23456789");
    const auto second = AddPlane(*data, "60", "9.87654321");
    window->UpdateDisplay();
    // The second plane's x, to show the first edit's new X of 5 does not carry over into the
    // second edit.
    const std::uint64_t secondX = Bits(second->data()->getLocation().x());

    window->GetGrid()->SelectRows({0}, true);
    driver.ExpectDialog(EnterDataIds::Dialog)
        .SetText(EnterDataIds::X, "5")
        .Click(EnterDataIds::Apply)
        .Press(owl::IDCANCEL);
    // The first edit sets only X; the second, on another row, sets only Strike.
    window->SendCommand(CM_EDITSELECTED);
    window->GetGrid()->SelectRows({1}, true);
    driver.ExpectDialog(EnterDataIds::Dialog)
        .SetText(EnterDataIds::Strike, "65")
        .Click(EnterDataIds::Apply)
        .Press(owl::IDCANCEL);
    window->SendCommand(CM_EDITSELECTED);
    EXPECT_EQ(data->getDataFromId(first->id())->data()->getLocation().x(), 5.0);
    EXPECT_EQ(data->getDataFromId(second->id())->data()->getStrike(), 65);
    // Had the form remembered that X was typed in the earlier edit, the second plane's x would now
    // be 5.
    EXPECT_EQ(Bits(data->getDataFromId(second->id())->data()->getLocation().x()), secondX);
}

// Three data given the same dip, each keeping its own
// strike, location and attributes.
TEST_F(DataEditing, SameValuesForAllChangeOnlyWhatWasTyped) {
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    const auto data = DataOf(*window);
    std::vector<std::shared_ptr<kxCore::GeoData>> data3 = {
        AddPlane(*data, "10", "1.0000001", {"Bedding"}), AddPlane(*data, "20", "2.0000002"),
        AddPlane(*data, "30", "3.0000003", {"Joint"})};
    window->UpdateDisplay();
    std::vector<std::uint64_t> xs;
    for (const auto& datum : data3) xs.push_back(Bits(datum->data()->getLocation().x()));

    window->GetGrid()->SelectRows({0, 1, 2}, true);
    int selectedAfterApply = -1;
    std::string shownDip;
    // Yes to the "same values" question: one form then serves all three rows.
    driver.ExpectMessage(owl::IDYES);
    // The Do before SetText reads the Dip field as the form opened; the Do after Apply counts the
    // selection while the form is still open.
    driver.ExpectDialog(EnterDataIds::Dialog)
        .Do([&](owl::TWindow& w) { shownDip = ControlText(w, EnterDataIds::Dip); })
        .SetText(EnterDataIds::Dip, "55")
        .Click(EnterDataIds::Apply)
        .Do([&](owl::TWindow&) { selectedAfterApply = window->GetSelCount(); })
        .Press(owl::IDCANCEL);
    window->SendCommand(CM_EDITSELECTED);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Modify Data");
    EXPECT_EQ(driver.Messages()[0].Text,
              "Do you want to set all data with the same values?\nIf not, you will be prompted "
              "for each data point");
    // The shared form opens with an empty Dip, so only fields the user types are written to every
    // row.
    EXPECT_EQ(shownDip, "");
    // The three rows stay selected after Apply and are cleared once the form closes.
    EXPECT_EQ(selectedAfterApply, 3);
    const std::vector<int> strikes = {10, 20, 30};
    const std::vector<Strings> attributes = {{"Bedding"}, {}, {"Joint"}};
    for (std::size_t i = 0; i < data3.size(); ++i) {
        // Labels the failures of each pass with the row index, so a failure names the datum it
        // came from.
        SCOPED_TRACE(i);
        const auto now = data->getDataFromId(data3[i]->id());
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->data()->getDip(), 55);
        EXPECT_EQ(now->data()->getStrike(), strikes[i]);
        EXPECT_EQ(Bits(now->data()->getLocation().x()), xs[i]);
        // The attributes set on the first and third planes must survive the shared edit.
        EXPECT_EQ(testSupport::labelsOf(*data, *now), attributes[i]);
    }
    EXPECT_EQ(window->GetSelCount(), 0);
}

// Answering No edits the data one after another, a form each; a form closed
// without Apply ends the edit.
TEST_F(DataEditing, OneFormPerDatumUntilAFormIsClosedUnapplied) {
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    const auto data = DataOf(*window);
    for (const char* strike : {"10", "20", "30"}) AddPlane(*data, strike, "1");
    window->UpdateDisplay();

    window->GetGrid()->SelectRows({0, 1, 2}, true);
    std::vector<std::string> shown;
    // No to the question: the forms come one per row, in row order, each filled with that row's
    // values.
    driver.ExpectMessage(owl::IDNO);
    for (const char* strike : {"11", "21", "31"}) {
        driver.ExpectDialog(EnterDataIds::Dialog)
            .Do([&](owl::TWindow& w) { shown.push_back(ControlText(w, EnterDataIds::Strike)); })
            .SetText(EnterDataIds::Strike, strike)
            .Click(EnterDataIds::Apply)
            .Press(owl::IDCANCEL);
    }
    window->SendCommand(CM_EDITSELECTED);
    // Each form opened showing the stored strike of its own row: 10, 20 and 30.
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_THAT(Strikes(*window), ::testing::ElementsAre("11", "21", "31"));

    window->GetGrid()->SelectRows({0, 1, 2}, true);
    driver.ExpectMessage(owl::IDNO);
    driver.ExpectDialog(EnterDataIds::Dialog)
        .SetText(EnterDataIds::Strike, "12")
        .Click(EnterDataIds::Apply)
        .Press(owl::IDCANCEL);
    // The second form is cancelled without Apply: its typed 99 is dropped and no third form opens.
    driver.ExpectDialog(EnterDataIds::Dialog)
        .SetText(EnterDataIds::Strike, "99")
        .Press(owl::IDCANCEL);
    window->SendCommand(CM_EDITSELECTED);
    // Only the first row took the new value 12; the other two keep 21 and 31 from the earlier
    // round.
    EXPECT_THAT(Strikes(*window), ::testing::ElementsAre("12", "21", "31"));
    EXPECT_FALSE(window->Editing);
}

// A double click on an empty table edits nothing and
// leaves no edit behind, so that Add Data then adds.
TEST_F(DataEditing, NoEditIsLeftBehindWhenThereWasNothingToEdit) {
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    // A point inside the grid but on no row, since the table is empty.
    owl::testing::DoubleClick(*window->GetGrid(), {40, 60});
    EXPECT_FALSE(window->Editing);
    driver.ExpectDialog(EnterDataIds::Dialog)
        .SetText(EnterDataIds::Strike, "10")
        .SetText(EnterDataIds::Dip, "20")
        .Click(EnterDataIds::Apply)
        .Press(owl::IDCANCEL);
    window->SendCommand(CM_ADDDATA);
    EXPECT_EQ(DataOf(*window)->size(), 1u);
    // No message box, such as the Modify Data question, came up: the form added the datum.
    EXPECT_TRUE(driver.Messages().empty());
}

// A double click on a row edits that row.
TEST_F(DataEditing, ADoubleClickOnARowEditsIt) {
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    AddPlane(*DataOf(*window), "30", "1");
    AddPlane(*DataOf(*window), "40", "1");
    window->UpdateDisplay();
    std::string shown;
    driver.ExpectDialog(EnterDataIds::Dialog)
        .Do([&](owl::TWindow& w) { shown = ControlText(w, EnterDataIds::Strike); })
        .Press(owl::IDCANCEL);
    // Row 1 is the second plane, so its strike "40" fills the form, not the first plane's "30".
    owl::testing::DoubleClick(*window->GetGrid(), RowPoint(*window, 1));
    EXPECT_EQ(shown, "40");
}

TEST_F(DataEditing, DeleteAsksFirst) {
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    for (const char* strike : {"10", "20", "30"}) AddPlane(*DataOf(*window), strike, "1");
    window->UpdateDisplay();
    window->GetGrid()->SelectRows({0, 2}, true);
    // No to the question leaves the dataset and the Changed flag as they were.
    driver.ExpectMessage(owl::IDNO);
    window->SendCommand(CM_DELETESELECTED);
    EXPECT_EQ(DataOf(*window)->size(), 3u);
    EXPECT_FALSE(window->Changed);
    driver.ExpectMessage(owl::IDYES);
    window->SendCommand(CM_DELETESELECTED);
    // Rows 0 and 2 are removed, leaving the middle plane.
    EXPECT_THAT(Strikes(*window), ::testing::ElementsAre("20"));
    EXPECT_TRUE(window->Changed);
    // Both answers went to the same question, recorded in the order asked.
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Delete data");
    EXPECT_EQ(driver.Messages()[0].Text,
              "Data will be permanently removed\r\nWould you like to continue?");
}

// A new attribute made from the Enter Data form joins its list at once.
TEST_F(DataEditing, AnAttributeCreatedFromTheFormJoinsItsList) {
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> listed;
    driver.ExpectDialog(EnterDataIds::Dialog)
        .Click(EnterDataIds::CreateNew)
        .Do([&](owl::TWindow& w) {
            auto* list = static_cast<QListWidget*>(w.GetDlgItem(AttrDisplayIds::Attributes));
            // The form's list is assumed to be a QListWidget; the static_cast does not check this.
            for (int i = 0; i < list->count(); ++i)
                listed.push_back(list->item(i)->text().toStdString());
        })
        .Press(owl::IDCANCEL);
    driver.ExpectDialog(CreateDataAttrIds::Dialog)
        .SetText(StringInputIds::Edit, "Fold")
        .Press(owl::IDOK);
    window->SendCommand(CM_ADDDATA);
    EXPECT_EQ(listed, (std::vector<std::string>{"Fold"}));
    EXPECT_TRUE(DataOf(*window)->attributes().hasAttr("Fold"));
    EXPECT_TRUE(window->Changed);
}

// An attribute for all open datasets marks the windows of every dataset that
// gained it; one for this dataset only, its windows alone.
TEST_F(DataEditing, CreatingAnAttributeMarksTheWindowsOfTheDatasetsThatGainedIt) {
    TDataDisplayMDIChild* first = NewWindow();
    TDataDisplayMDIChild* second = NewWindow();
    ASSERT_TRUE(first && second);
    // The second dataset has Joint before either creation, so the all-datasets creation gains it
    // nothing.
    DataOf(*second)->createAttribute("Joint");

    driver.ExpectDialog(CreateDataAttrIds::Dialog)
        .SetText(StringInputIds::Edit, "Bedding")
        .Press(owl::IDOK);
    first->SendCommand(CM_CREATEATTRIBUTEWINDOW);
    EXPECT_TRUE(first->Changed);
    EXPECT_FALSE(second->Changed);
    // Without AllDatasets only the first dataset gets Bedding, and the second window stays
    // unchanged.
    EXPECT_FALSE(DataOf(*second)->attributes().hasAttr("Bedding"));

    // Cleared so that the next check reflects only the second creation.
    first->Changed = false;
    driver.ExpectDialog(CreateDataAttrIds::Dialog)
        .SetText(StringInputIds::Edit, "Joint")
        .Check(CreateDataAttrIds::AllDatasets)
        .Press(owl::IDOK);
    first->SendCommand(CM_CREATEATTRIBUTEWINDOW);
    EXPECT_TRUE(first->Changed);
    EXPECT_FALSE(second->Changed);  // it had Joint already
    EXPECT_TRUE(DataOf(*first)->attributes().hasAttr("Joint"));
}

// Examine Attributes from a data window: a rename marks the window changed,
// looking only does not.
TEST_F(DataEditing, ExaminingAttributesMarksTheWindowOnlyWhenSomethingChanged) {
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    DataOf(*window)->createAttribute("Bedding");
    // OK with no selection or rename: the window must stay unchanged.
    driver.ExpectDialog(ExamineDataAttrIds::Dialog).Press(owl::IDOK);
    window->SendCommand(CM_EXAMINEATTRIBUTES);
    EXPECT_FALSE(window->Changed);

    driver.ExpectDialog(ExamineDataAttrIds::Dialog)
        .Select(ExamineDataAttrIds::Attributes, 0)
        .Click(ExamineDataAttrIds::ModifyAttributeLabel)
        .Press(owl::IDOK);
    driver.ExpectDialog(CreateDataAttrIds::Dialog)
        .SetText(StringInputIds::Edit, "Bed")
        .Press(owl::IDOK);
    window->SendCommand(CM_EXAMINEATTRIBUTES);
    EXPECT_TRUE(window->Changed);
    EXPECT_TRUE(DataOf(*window)->attributes().hasAttr("Bed"));
}

// Add Data by dialog opens the form of the active data window only.
TEST_F(DataEditing, AddDataByDialogOpensTheActiveDataWindowsForm) {
    // Sent before any data window exists; no dialog is queued for it.
    frame->SendCommand(CM_ADDDATABYDIALOG);  // no window: nothing
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    driver.ExpectDialog(EnterDataIds::Dialog)
        .SetText(EnterDataIds::Strike, "10")
        .SetText(EnterDataIds::Dip, "20")
        .Click(EnterDataIds::Apply)
        .Press(owl::IDCANCEL);
    // With a data window active, the same frame command opens that window's form, and its Apply
    // adds the datum.
    frame->SendCommand(CM_ADDDATABYDIALOG);
    EXPECT_EQ(DataOf(*window)->size(), 1u);
}

// A result datum is edited by its trend and plunge alone (the type cannot be
// chosen); the next Add Data offers every type again.
TEST_F(DataEditing, AResultDatumKeepsItsTypeAndTheNextAddOffersEveryType) {
    TDataDisplayMDIChild* window = NewWindow();
    ASSERT_NE(window, nullptr);
    kxCore::DataManager::instance().addData(
        window->GetDatasetId(), {kxCore::SpecialData(123, 45, kxCore::GDTypes::GDType_Fish, "")});
    window->UpdateDisplay();
    window->GetGrid()->SelectRows({0}, true);
    std::vector<std::string> shown;
    bool typeWhileEditing = true, typeWhileAdding = false;
    driver.ExpectDialog(EnterDataIds::Dialog)
        .Do([&](owl::TWindow& w) {
            shown = {ControlText(w, EnterDataIds::Trend), ControlText(w, EnterDataIds::Plunge),
                     ControlText(w, EnterDataIds::Type)};
            typeWhileEditing = w.GetDlgItem(EnterDataIds::Type)->isEnabled();
        })
        .SetText(EnterDataIds::Plunge, "50")
        .Click(EnterDataIds::Apply)
        .Press(owl::IDCANCEL);
    window->SendCommand(CM_EDITSELECTED);
    EXPECT_EQ(shown, (std::vector<std::string>{"123", "45", "Auto"}));
    EXPECT_FALSE(typeWhileEditing);
    // The form's type is "Auto": the core makes the edited datum a line.
    ASSERT_EQ(DataOf(*window)->size(), 1u);
    EXPECT_EQ(DataOf(*window)->getDataList().front()->data()->getPlunge(), 50);
    EXPECT_THAT(ColumnTexts(*window, ColumnOf(*window, "Plunge")), ::testing::ElementsAre("50"));

    driver.ExpectDialog(EnterDataIds::Dialog)
        .Do([&](owl::TWindow& w) {
            typeWhileAdding = w.GetDlgItem(EnterDataIds::Type)->isEnabled();
        })
        .Press(owl::IDCANCEL);
    // A fresh Add Data after the edit must enable the type field again.
    window->SendCommand(CM_ADDDATA);
    EXPECT_TRUE(typeWhileAdding);
}

// Examine Attributes from the dataset list shows the dataset chosen there.
TEST_F(DataEditing, ExamineFromTheDatasetListShowsTheChosenDataset) {
    TDataDisplayMDIChild* first = NewWindow();
    TDataDisplayMDIChild* second = NewWindow();
    ASSERT_TRUE(first && second);
    const std::string name = first->GetTitle();
    std::string shown;
    // Entry 0 of the list is taken to be the first window's dataset, and Examine opens from inside
    // this dialog.
    driver.ExpectDialog(ListCurrentDatasetsIds::Dialog)
        .Select(ListCurrentDatasetsIds::DatasetList, 0)
        .Click(ListCurrentDatasetsIds::ExamineAttr)
        .Press(owl::IDOK);
    driver.ExpectDialog(ExamineDataAttrIds::Dialog)
        .Do([&](owl::TWindow& w) { shown = ControlText(w, ExamineDataAttrIds::DatasetName); })
        .Press(owl::IDOK);
    frame->SendCommand(CM_LISTDATASETS);
    EXPECT_EQ(shown, name);
    // The titles differ, so a match above shows the first dataset was examined, not just any.
    EXPECT_NE(second->GetTitle(), name);
}

}  // namespace
