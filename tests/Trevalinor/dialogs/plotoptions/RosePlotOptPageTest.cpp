// The "Rose Plot Options" page: its controls from the parameters, what it
// writes when the sheet is confirmed, and its refusals: a class start or a
// running-average window out of range keeps the sheet open on the page with
// one message and stores nothing.

#include <gtest/gtest.h>

#include <QWidget>

#include "Trevalinor/dialogs/plotoptions/ChoosePlotDisplayOptDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChooseRosePlotOptPage.h"
#include "Trevalinor/resources/PlotColorsSymbolsIds.h"
#include "Trevalinor/resources/PlotDisplayOptIds.h"
#include "Trevalinor/resources/RosePlotOptIds.h"
#include "Trevalinor/shell/GenericPropertySheet.h"
#include "tests/Trevalinor/dialogs/plotoptions/OptionSheetFixture.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/plots/PlotState.h"

namespace {

using kxCore::PlotState;
using namespace optionSheetTest;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;
namespace Block = PlotColorsSymbolsIds;

struct RosePageTest : public ::testing::Test, public ShownSheet {
    // The rose page and the common page in a sheet of the receiver.
    bool Run() {
        // Parented to the receiver, so apply notices from the pages land in its Notices.
        GenericPropertySheet sheet(&receiver, "Plot Options");
        TChooseRosePlotOptPage page(&flags, &params, &sheet, 0, "Rose Plot Options",
                                    RosePlotOptIds::Dialog);
        // The common page joins the sheet as a second page; RunSheet gets the rose page as the
        // page under test, and it sits at index 0.
        TChoosePlotDisplayOptDlg common(&display, &sheet, 0, "Common Plot Options",
                                        PlotDisplayOptIds::Dialog);
        return RunSheet(sheet, page);
    }
    owl::testing::DialogScript& Expect() { return driver.ExpectSheet("Plot Options"); }

    kxCore::RosePlotParams params;
    kxCore::PlotDisplayParams display;
    PlotState flags;
    ApplyReceiver receiver;
    owl::testing::Driver driver;
};

TEST_F(RosePageTest, DefaultsShowAsTheyAre) {
    std::string start, size, count, scaling, window;
    // Each look result is seeded opposite to its expected value, so a look that never runs fails.
    bool bySize = false, sizeOn = false, countOn = true, vectors = false, regular = false;
    bool petals = false, fill = false, classes = false, frequencies = false, resultant = false;
    bool magnitude = true, average = true, windowOn = true, changed = false;
    bool hidden = false;
    std::string boundary, fillCaption;
    Expect()
        .Do([&](owl::TWindow&) {
            owl::TWindow& w = *Page;
            start = ControlText(w, RosePlotOptIds::ClassStart);
            bySize = IsChecked(w, RosePlotOptIds::UseClassSize);
            size = ControlText(w, RosePlotOptIds::ClassSize);
            count = ControlText(w, RosePlotOptIds::NumClasses);
            sizeOn = IsEnabled(w, RosePlotOptIds::ClassSize);
            countOn = IsEnabled(w, RosePlotOptIds::NumClasses);
            vectors = IsChecked(w, RosePlotOptIds::Unidirectional);
            regular = IsChecked(w, RosePlotOptIds::FrameRegular);
            petals = IsChecked(w, RosePlotOptIds::Petals);
            scaling = ControlText(w, RosePlotOptIds::Scaling);
            fill = IsChecked(w, RosePlotOptIds::FillClasses);
            classes = IsChecked(w, RosePlotOptIds::ClassBoundaries);
            frequencies = IsChecked(w, RosePlotOptIds::FreqBoundaries);
            resultant = IsChecked(w, RosePlotOptIds::Resultant);
            magnitude = IsChecked(w, RosePlotOptIds::UseMagnitude);
            average = IsChecked(w, RosePlotOptIds::RunningAverage);
            window = ControlText(w, RosePlotOptIds::WindowSize);
            windowOn = IsEnabled(w, RosePlotOptIds::WindowSize);
            // Showing the page put text into its edits: it counts as changed.
            changed = Sheet->IsChanged();
            // Of the colour block shared with the plot colours template, the line, plane and
            // special swatches are hidden, and the fault and lineation swatches read "Boundary"
            // and "Fill".
            hidden = !w.GetDlgItem(Block::LineSwatch)->isVisible() &&
                     !w.GetDlgItem(Block::PlaneSwatch)->isVisible() &&
                     !w.GetDlgItem(Block::SpecialSwatch)->isVisible();
            boundary = ControlText(w, Block::FaultSwatch);
            fillCaption = ControlText(w, Block::LineationSwatch);
        })
        .Press(owl::IDCANCEL);
    // Cancel ends the sheet, so only what showing the page did is seen.
    EXPECT_FALSE(Run());
    EXPECT_EQ(start, "0");
    EXPECT_TRUE(bySize);
    EXPECT_EQ(size, "20");
    // At class size 20, eighteen classes cover 360 degrees; the count control is disabled while
    // class size is in use.
    EXPECT_EQ(count, "18");
    EXPECT_TRUE(sizeOn);
    EXPECT_FALSE(countOn);
    EXPECT_TRUE(vectors);
    EXPECT_TRUE(regular);
    EXPECT_TRUE(petals);
    EXPECT_EQ(scaling, "Area scaling (default)");
    EXPECT_TRUE(fill && classes && frequencies && resultant);
    EXPECT_FALSE(magnitude);
    EXPECT_FALSE(average);
    EXPECT_EQ(window, "40");
    EXPECT_FALSE(windowOn);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(boundary, "Boundary");
    EXPECT_EQ(fillCaption, "Fill");
}

TEST_F(RosePageTest, OkWritesTheOptionsAndTellsTheClient) {
    bool countOn = false, sizeOn = true;
    Expect()
        .SetText(RosePlotOptIds::ClassStart, "15")
        .Click(RosePlotOptIds::UseNumClasses)
        .Do([&](owl::TWindow&) {
            // Choosing a class count enables its combo and disables class size.
            countOn = IsEnabled(*Page, RosePlotOptIds::NumClasses);
            sizeOn = IsEnabled(*Page, RosePlotOptIds::ClassSize);
        })
        .Select(RosePlotOptIds::NumClasses, 3)  // "5"
        .Click(RosePlotOptIds::Bidirectional)
        .Select(RosePlotOptIds::Scaling, 1)
        .Check(RosePlotOptIds::RunningAverage, true)
        .SetText(RosePlotOptIds::WindowSize, "360")
        .Check(RosePlotOptIds::UseMagnitude, true)
        .Click(RosePlotOptIds::Outline)
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(countOn);
    EXPECT_FALSE(sizeOn);
    EXPECT_EQ(params.getClassStart(), 15u);
    EXPECT_FALSE(params.getUseClassSize());
    EXPECT_EQ(params.getNumClasses(), 5u);
    // With 5 classes chosen, the class size is derived as 360 / 5 = 72.
    EXPECT_EQ(params.getClassSize(), 72u);
    EXPECT_FALSE(params.getIsUnidirectional());
    // Scaling index 1 turns area scaling off.
    EXPECT_FALSE(params.getIsAreaProportional());
    EXPECT_TRUE(params.getApplyRunningAverage());
    // 360 is the top of the accepted window range, and it is stored.
    EXPECT_EQ(params.getRunningAverageWindowSize(), 360u);
    EXPECT_TRUE(params.useMagnitude());
    EXPECT_TRUE(params.getGenerateRoseOutline());
    // Choosing outline turns petals off.
    EXPECT_FALSE(params.getGenerateRosePetals());
    EXPECT_TRUE(flags.has(PlotState::Display_Options_Changed));
    // Exactly one rose apply notice reaches the receiver.
    EXPECT_EQ(receiver.Notices, std::vector<int>{CM_APPLYROSE});
}

TEST_F(RosePageTest, OutOfRangeInputIsRefusedOnceAndNothingStored) {
    struct Case {
        int Edit;
        const char* Text;
        const char* Title;
        const char* Message;
    };
    const char* windowText = "Running average window size\n must be 1 ... 360.";
    const char* startText = "Bin start value\n must be 0 ... 359.";
    // Values just outside each range, plus text that is not a number, for the window edit (1 to
    // 360) and the class start (0 to 359).
    const Case cases[] = {{RosePlotOptIds::WindowSize, "0", "Window size error", windowText},
                          {RosePlotOptIds::WindowSize, "361", "Window size error", windowText},
                          {RosePlotOptIds::WindowSize, "abc", "Window size error", windowText},
                          {RosePlotOptIds::ClassStart, "400", "Bin start error", startText},
                          {RosePlotOptIds::ClassStart, "-10", "Bin start error", startText},
                          {RosePlotOptIds::ClassStart, "abc", "Bin start error", startText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Params are reset for each case with a known start and window, so any stored value would
        // show.
        params = kxCore::RosePlotParams();
        params.setClassStart(30);
        params.setRunningAverageWindowSize(25);
        bool open = false;
        int shownPage = -1;
        // The running average and direction changes are made alongside the bad edit, to show that
        // none of them is stored.
        Expect()
            .Check(RosePlotOptIds::RunningAverage, true)
            .SetText(c.Edit, c.Text)
            .Click(RosePlotOptIds::Bidirectional)
            .Press(owl::IDOK)
            .Do([&](owl::TWindow&) {
                // Read after the refused OK: the sheet has not ended and shows page 0, the rose
                // page.
                open = !Sheet->IsModalEnded();
                shownPage = Sheet->GetCurrentIndex();
            })
            .Press(owl::IDCANCEL);
        // The driver's message list grows across cases, so the check counts from here.
        const std::size_t before = driver.Messages().size();
        driver.ExpectMessage(owl::IDOK);
        EXPECT_FALSE(Run());
        ASSERT_EQ(driver.Messages().size(), before + 1);
        EXPECT_EQ(driver.Messages().back().Caption, c.Title);
        EXPECT_EQ(driver.Messages().back().Text, c.Message);
        EXPECT_TRUE(open);
        EXPECT_EQ(shownPage, 0);
        EXPECT_EQ(params.getClassStart(), 30u);
        EXPECT_EQ(params.getRunningAverageWindowSize(), 25u);
        // The running average check and the bidirectional click were both dropped along with the
        // bad value.
        EXPECT_FALSE(params.getApplyRunningAverage());
        EXPECT_TRUE(params.getIsUnidirectional());
        // Notices is not cleared between cases; it stays empty because no case sends a notice.
        EXPECT_TRUE(receiver.Notices.empty());
    }
}

TEST_F(RosePageTest, AnUncheckedAverageKeepsItsWindowWhateverTheEditHolds) {
    // Window 25 is kept: with running average unchecked at OK, the 0 in the edit is neither
    // checked nor stored.
    params.setRunningAverageWindowSize(25);
    Expect()
        .Check(RosePlotOptIds::RunningAverage, true)
        .SetText(RosePlotOptIds::WindowSize, "0")
        .Check(RosePlotOptIds::RunningAverage, false)
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_FALSE(params.getApplyRunningAverage());
    EXPECT_EQ(params.getRunningAverageWindowSize(), 25u);
}

TEST_F(RosePageTest, CancelClosesTheSheetFromThisPage) {
    // With Cancel, the invalid class start is not checked: the sheet closes from this page, and
    // the start stays 0.
    Expect().SetText(RosePlotOptIds::ClassStart, "abc").Press(owl::IDCANCEL);
    EXPECT_FALSE(Run());
    EXPECT_EQ(params.getClassStart(), 0u);
}

}  // namespace
