// The plot size, plot type and highlight dialogs.

#include <gtest/gtest.h>

#include "Trevalinor/dialogs/plotoptions/ChoosePlotHighlightOptDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotSizeDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotTypeDlg.h"
#include "tests/Trevalinor/dialogs/plotoptions/OptionSheetFixture.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

using namespace optionSheetTest;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;
namespace Size = PlotSizeIds;
namespace Type = PlotTypeIds;
namespace Highlight = HighlightIds;

// The size dialog checks the button for a size it knows and falls back to the 400 button for any
// other value, so 320 and 0 both expect Size400; every case then clicks 500 and presses OK to show
// the choice is written back through the pointer.
TEST(PlotSizeDialog, ShowsTheSizeOr400AndResizeGivesTheChoice) {
    struct Case {
        int Size;
        int Shown;
    };
    // 400 is listed on its own so an exact match can be told apart from the fallback that 320 and
    // 0 take.
    const Case cases[] = {{150, Size::Size150}, {300, Size::Size300}, {1200, Size::Size1200},
                          {400, Size::Size400}, {320, Size::Size400}, {0, Size::Size400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Size);
        // Each case gets a new driver because one Execute consumes one scripted dialog.
        owl::testing::Driver driver;
        int size = c.Size;
        bool shown = false;
        // The script runs inside Execute: Do reads the initial check before Click changes it, so
        // shown reflects what the dialog put up from the size.
        driver.ExpectDialog(Size::Dialog)
            .Do([&](owl::TWindow& w) { shown = IsChecked(w, c.Shown); })
            .Click(Size::Size500)
            .Press(owl::IDOK);
        EXPECT_EQ(TChoosePlotSizeDlg(&size, nullptr).Execute(), owl::IDOK);
        EXPECT_TRUE(shown);
        EXPECT_EQ(size, 500);
    }
}

// A click on 150 followed by Cancel leaves 320 in place, so the size is written only on OK.
TEST(PlotSizeDialog, CancelKeepsTheSize) {
    owl::testing::Driver driver;
    int size = 320;
    driver.ExpectDialog(Size::Dialog).Click(Size::Size150).Press(owl::IDCANCEL);
    EXPECT_EQ(TChoosePlotSizeDlg(&size, nullptr).Execute(), owl::IDCANCEL);
    EXPECT_EQ(size, 320);
}

TEST(PlotTypeDialog, NamesTheDatasetAndGivesTheChosenKind) {
    struct Case {
        int Click;
        int Kind;
    };
    // Tangent, Rose and Stereo store kinds 2, 0 and 1; the data starts at kind 1, which shows as
    // Stereo checked in every case.
    for (const Case& c : {Case{Type::Tangent, 2}, Case{Type::Rose, 0}, Case{Type::Stereo, 1}}) {
        owl::testing::Driver driver;
        // The name passed here is what the dialog shows in its dataset label.
        TChoosePlotTypeDlg::TData data("Faults north", 1);
        std::string name;
        bool stereo = false;
        driver.ExpectDialog(Type::Dialog)
            .Do([&](owl::TWindow& w) {
                name = ControlText(w, Type::DatasetName);
                stereo = IsChecked(w, Type::Stereo);
            })
            .Click(c.Click)
            .Press(owl::IDOK);
        EXPECT_EQ(TChoosePlotTypeDlg(&data, nullptr).Execute(), owl::IDOK);
        EXPECT_EQ(name, "Faults north");
        EXPECT_TRUE(stereo);
        EXPECT_EQ(data.PlotKind, c.Kind);
    }
    // After the loop, clicking Rose and then cancelling keeps the kind at 1.
    owl::testing::Driver driver;
    TChoosePlotTypeDlg::TData data("Faults north", 1);
    driver.ExpectDialog(Type::Dialog).Click(Type::Rose).Press(owl::IDCANCEL);
    EXPECT_EQ(TChoosePlotTypeDlg(&data, nullptr).Execute(), owl::IDCANCEL);
    EXPECT_EQ(data.PlotKind, 1);
}

// At first New Dataset is checked and All Windows is checked but greyed, with Selected Windows
// greyed too; choosing Highlight enables All Windows, going back to New Dataset greys it again,
// and a final Highlight leaves createNewDataset false and useAllDisplays true.
TEST(HighlightDialog, TheWindowChoiceFollowsTheAction) {
    owl::testing::Driver driver;
    kxCore::HighlightDataParams params;
    // allOn and selectedOn start true and allOffAgain starts false, so an expectation fails if its
    // probe never ran.
    bool create = false, all = false, allOn = true, allOnHighlight = false, allOffAgain = false;
    bool selectedOn = true;
    driver.ExpectDialog(Highlight::Dialog)
        .Do([&](owl::TWindow& w) {
            create = IsChecked(w, Highlight::NewDataset);
            all = IsChecked(w, Highlight::AllWindows);
            allOn = IsEnabled(w, Highlight::AllWindows);
            selectedOn = IsEnabled(w, Highlight::SelectedWindows);
        })
        .Click(Highlight::Highlight)
        .Do([&](owl::TWindow& w) { allOnHighlight = IsEnabled(w, Highlight::AllWindows); })
        .Click(Highlight::NewDataset)
        .Do([&](owl::TWindow& w) { allOffAgain = !IsEnabled(w, Highlight::AllWindows); })
        .Click(Highlight::Highlight)
        .Press(owl::IDOK);
    EXPECT_EQ(ChoosePlotHighlightOptDlg(&params, nullptr).Execute(), owl::IDOK);
    EXPECT_TRUE(create);
    EXPECT_TRUE(all);
    EXPECT_FALSE(allOn);
    EXPECT_FALSE(selectedOn);
    EXPECT_TRUE(allOnHighlight);
    EXPECT_TRUE(allOffAgain);
    EXPECT_FALSE(params.getCreateNewDataset());
    EXPECT_TRUE(params.getUseAllDisplays());
}

}  // namespace
