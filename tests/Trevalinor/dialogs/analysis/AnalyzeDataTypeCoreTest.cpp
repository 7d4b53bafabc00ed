// The data-kind controls shared by the analyse-data, contour and decimate
// dialogs, on a dialog of their own rows: the boxes of absent kinds greyed,
// the one present kind checked, and the boxes read back into the kinds.

#include <gtest/gtest.h>

#include "Trevalinor/dialogs/analysis/AnalyzeDataTypeCore.h"
#include "Trevalinor/resources/AnalyzeDataTypeBlock.h"
#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

using kxCore::DatasetContains;
// The id under which this test's own dialog template is registered.
constexpr int Template = 9630;

std::vector<owl::TControlTemplate> Controls() {
    // The -1 ids give the group boxes no control id. The five kinds are laid out in the same order
    // as KindIds.
    std::vector<owl::TControlTemplate> rows =
        AnalyzeWhichDataRows(-1, "Choose which data", "Selected data", "Entire dataset");
    AppendRows(rows, AnalyzeDataTypeRows(-1, "Choose data types",
                                         {"Faults", "Lines", "Planes", "Lineations", "Special"}));
    AppendRows(rows, {{owl::IDOK, owl::TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
                      {owl::IDCANCEL, owl::TControlKind::PushButton, "Cancel"}});
    return rows;
}
// Registering at static initialisation puts the template in place before any test runs.
const bool analyzeDataTypeCoreTestRegistered =
    owl::RegisterDialogTemplate({Template, "Kinds", 150, 120, Controls()});

// Reads the kinds at OK, as the dialogs that carry the core do.
class KindsDlg : public owl::TDialog, public AnalyzeDataTypeCore {
public:
    KindsDlg(const DatasetContains& kinds, kxCore::GDTypeCollector& types)
        : owl::TDialog(nullptr, Template), AnalyzeDataTypeCore(kinds, this), Types(types) {
        // The controls are created in the constructor, before the window exists. Their state is
        // set in SetupWindow, once the window handles exist.
        AnalyzeDataTypeCore::CreateControls();
    }
    bool AnyChecked = false;
    bool Entire = false;

protected:
    void SetupWindow() override {
        owl::TDialog::SetupWindow();
        AnalyzeDataTypeCore::TransferToControls();
    }
    // Reads the boxes as the real dialogs do at OK and always allows the close, so the test can
    // check what was read.
    bool CanClose() override {
        AnyChecked = AnyDataTypeChecked();
        Entire = EntireDatasetChecked();
        TransferDataTypesFromControls(Types);
        return true;
    }
    kxCore::GDTypeCollector& Types;
};

// The order of the five kind ids matches both the Controls rows and the order of the Enabled and
// Checked vectors in the cases.
const int KindIds[] = {AnalyzeDataTypeIds::Faults, AnalyzeDataTypeIds::Lines,
                       AnalyzeDataTypeIds::Planes, AnalyzeDataTypeIds::Lineations,
                       AnalyzeDataTypeIds::Special};

struct Look {
    std::vector<bool> Enabled, Checked;
    std::function<void(owl::TWindow&)> Read() {
        // The returned callback captures this, so the Look must outlive the Execute that runs it.
        return [this](owl::TWindow& w) {
            for (int id : KindIds) {
                Enabled.push_back(owl::testing::IsEnabled(w, id));
                Checked.push_back(owl::testing::IsChecked(w, id));
            }
        };
    }
};

TEST(AnalyzeDataTypeCore, TheOnePresentKindIsCheckedAndTheOthersGreyed) {
    // A single present kind is enabled and checked, two present kinds are enabled and left
    // unchecked, and mask 0 greys every box.
    const struct {
        unsigned Mask;
        std::vector<bool> Enabled, Checked;
    } cases[] = {
        {DatasetContains::Lines,
         {false, true, false, false, false},
         {false, true, false, false, false}},
        {DatasetContains::Special,
         {false, false, false, false, true},
         {false, false, false, false, true}},
        {DatasetContains::Planes | DatasetContains::Lines,
         {false, true, true, false, false},
         {false, false, false, false, false}},
        {DatasetContains::Faults | DatasetContains::Lineations,
         {true, false, false, true, false},
         {false, false, false, false, false}},
        {0, {false, false, false, false, false}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mask);
        owl::testing::Driver driver;
        Look look;
        driver.ExpectDialog(Template).Do(look.Read()).Press(owl::IDCANCEL);
        kxCore::GDTypeCollector types;
        KindsDlg dlg(DatasetContains(c.Mask), types);
        EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
        EXPECT_EQ(look.Enabled, c.Enabled);
        EXPECT_EQ(look.Checked, c.Checked);
    }
}

TEST(AnalyzeDataTypeCore, TheCheckedBoxesBecomeTheKinds) {
    owl::testing::Driver driver;
    driver.ExpectDialog(Template)
        .Check(AnalyzeDataTypeIds::Planes)
        .Check(AnalyzeDataTypeIds::Special)
        .Check(AnalyzeDataTypeIds::EntireDataset)
        .Press(owl::IDOK);
    kxCore::GDTypeCollector types;
    // Faults and lineations start true, and their boxes are never checked, so the false results
    // show that the boxes overwrite every kind rather than only adding to it.
    types.faults(true);
    types.lineations(true);
    KindsDlg dlg(DatasetContains(0x11111), types);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_TRUE(dlg.AnyChecked);
    EXPECT_TRUE(dlg.Entire);
    EXPECT_TRUE(types.planes());
    EXPECT_TRUE(types.special());
    EXPECT_FALSE(types.faults());
    EXPECT_FALSE(types.lines());
    EXPECT_FALSE(types.lineations());
}

TEST(AnalyzeDataTypeCore, NoBoxCheckedIsSeen) {
    owl::testing::Driver driver;
    // Checking SelectedData without any kind box gives AnyChecked false and Entire false.
    driver.ExpectDialog(Template).Check(AnalyzeDataTypeIds::SelectedData).Press(owl::IDOK);
    kxCore::GDTypeCollector types;
    KindsDlg dlg(DatasetContains(DatasetContains::Faults | DatasetContains::Planes), types);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_FALSE(dlg.AnyChecked);
    EXPECT_FALSE(dlg.Entire);
}

}  // namespace
