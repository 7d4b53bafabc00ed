// The name dialog and the annotation dialog built on it: the text, the box
// flag at OK, colours stored as they are picked, an empty text refused with
// the dialog left open.

#include <gtest/gtest.h>

#include <QWidget>

#include "Trevalinor/dialogs/plotwindow/ChooseNameDlg.h"
#include "Trevalinor/dialogs/plotwindow/CreatePlotLabelDlg.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

using ornGraphics::RGBColor;
namespace Name = ChooseNameIds;

using owl::testing::ControlText;
using owl::testing::IsEnabled;

// The driver's two queued scripts are taken in order by the two Execute calls below. The first
// reads both fields, types a new name and presses OK; the second types text and cancels, so the
// name must still read "West wall" afterwards.
TEST(ChooseNameDlg, ShowsTheNameAndOkStoresTheNewOne) {
    std::string name = "Faults of the west wall";
    std::string shown, edited;
    owl::testing::Driver driver;
    driver.ExpectDialog(Name::Dialog)
        .Do([&](owl::TWindow& w) {
            shown = ControlText(w, Name::OldName);
            edited = ControlText(w, Name::NameEdit);
        })
        .SetText(Name::NameEdit, "West wall")
        .Press(owl::IDOK);
    driver.ExpectDialog(Name::Dialog).SetText(Name::NameEdit, "ignored").Press(owl::IDCANCEL);
    // The dialog is given the address of name and writes to it only on OK, as the checks after
    // each Execute show.
    ChooseNameDlg dlg(&name, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_EQ(shown, "Faults of the west wall");
    EXPECT_EQ(edited, "Faults of the west wall");
    EXPECT_EQ(name, "West wall");
    EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
    EXPECT_EQ(name, "West wall");
}

TEST(CreatePlotLabelDlg, OkStoresTheTextAndTheBoxAndCancelNeither) {
    kxCore::TextPlotAnnotationParams params;
    // Each flag starts at the opposite of the value expected below, so a Do step that never ran
    // fails the test instead of passing by default.
    bool boxColoursAtStart = true, boxColoursChecked = false, boxColoursUnchecked = true;
    owl::testing::Driver driver;
    driver.ExpectDialog(CreatePlotLabelIds::Dialog)
        .Do([&](owl::TWindow& w) {
            // With default params the box is off, so neither swatch may be enabled; the || catches
            // either one.
            boxColoursAtStart = IsEnabled(w, CreatePlotLabelIds::FillSwatch) ||
                                IsEnabled(w, CreatePlotLabelIds::FrameSwatch);
        })
        .Check(CreatePlotLabelIds::ShowBox)
        .Do([&](owl::TWindow& w) {
            // Checking ShowBox must enable both swatches, hence the &&.
            boxColoursChecked = IsEnabled(w, CreatePlotLabelIds::FillSwatch) &&
                                IsEnabled(w, CreatePlotLabelIds::FrameSwatch);
        })
        .Check(CreatePlotLabelIds::ShowBox, false)
        .Do([&](owl::TWindow& w) {
            boxColoursUnchecked = IsEnabled(w, CreatePlotLabelIds::FillSwatch) ||
                                  IsEnabled(w, CreatePlotLabelIds::FrameSwatch);
        })
        .Check(CreatePlotLabelIds::ShowBox)
        .SetText(Name::NameEdit, "Cluster A")
        .Press(owl::IDOK);
    // The second script turns the box off and changes the text but cancels, so params keeps
    // "Cluster A" and a shown frame.
    driver.ExpectDialog(CreatePlotLabelIds::Dialog)
        .Check(CreatePlotLabelIds::ShowBox, false)
        .SetText(Name::NameEdit, "Other")
        .Press(owl::IDCANCEL);
    TCreatePlotLabelDlg dlg(&params, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_FALSE(boxColoursAtStart);
    EXPECT_TRUE(boxColoursChecked);
    EXPECT_FALSE(boxColoursUnchecked);
    EXPECT_EQ(params.text(), "Cluster A");
    EXPECT_TRUE(params.showFrame());
    EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
    EXPECT_EQ(params.text(), "Cluster A");
    EXPECT_TRUE(params.showFrame());
}

// A picked colour is stored at once (the same colour again is no change);
// cancelling the picker keeps the colour.
TEST(CreatePlotLabelDlg, ColoursAreStoredAsTheyArePicked) {
    kxCore::TextPlotAnnotationParams params;
    // The box is turned on first so that the fill and frame swatches are enabled and can be
    // clicked; the previous test shows they are disabled otherwise.
    params.showFrame(true);
    owl::testing::Driver driver;
    driver.ExpectDialog(CreatePlotLabelIds::Dialog)
        .Click(CreatePlotLabelIds::TextSwatch)
        .Click(CreatePlotLabelIds::FillSwatch)
        .Click(CreatePlotLabelIds::FrameSwatch)
        .Press(owl::IDCANCEL);
    // The picker answers are used in click order: 200,0,0 for the text, a cancelled picker for the
    // fill, and 0,0,160 for the frame.
    driver.ExpectColor(owl::TColor(200, 0, 0));
    driver.ExpectColorCancel();
    driver.ExpectColor(owl::TColor(0, 0, 160));
    TCreatePlotLabelDlg dlg(&params, nullptr);
    // The dialog itself is cancelled, yet the checks below see the picked colours, because each
    // one reaches params when it is picked.
    EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
    EXPECT_EQ(params.textColor(), RGBColor(200, 0, 0));
    // The fill keeps 255,255,255 because its picker was cancelled.
    EXPECT_EQ(params.fillColor(), RGBColor(255, 255, 255));
    EXPECT_EQ(params.strokeColor(), RGBColor(0, 0, 160));
}

// An empty text is refused with the caller's title; the dialog stays open
// with the colour just picked, and a text then closes it.
TEST(CreatePlotLabelDlg, AnEmptyTextIsRefusedAndTheDialogStaysOpen) {
    kxCore::TextPlotAnnotationParams params;
    params.text("old");
    owl::testing::Driver driver;
    // One script serves one Execute. The first OK, with an empty text, raises a message that
    // ExpectMessage answers, and the steps after it run in the same dialog, which is still open.
    driver.ExpectDialog(CreatePlotLabelIds::Dialog)
        .Click(CreatePlotLabelIds::TextSwatch)
        .SetText(Name::NameEdit, "")
        .Press(owl::IDOK)
        .SetText(Name::NameEdit, "N")
        .Press(owl::IDOK);
    driver.ExpectColor(owl::TColor(0, 128, 0));
    driver.ExpectMessage(owl::IDOK);
    TCreatePlotLabelDlg dlg(&params, nullptr);
    // The refusal's caption comes from SetEmptyTextTitle; its body, checked below, is fixed by the
    // dialog.
    dlg.SetEmptyTextTitle("Modify annotation error");
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    // There is exactly one message: the second OK, with "N", is accepted without one.
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Modify annotation error");
    EXPECT_EQ(driver.Messages()[0].Text, "Cannot create empty annotation");
    EXPECT_EQ(params.text(), "N");
    // The colour picked before the refused OK is still stored after it.
    EXPECT_EQ(params.textColor(), RGBColor(0, 128, 0));
}

TEST(CreatePlotLabelDlg, AtMost254CharactersReachTheText) {
    kxCore::TextPlotAnnotationParams params;
    owl::testing::Driver driver;
    driver.ExpectDialog(CreatePlotLabelIds::Dialog)
        .SetText(Name::NameEdit, std::string(300, 'a'))
        .Press(owl::IDOK);
    TCreatePlotLabelDlg dlg(&params, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    // 300 characters are typed and the first 254 are stored; the text is cut rather than refused,
    // since Execute still returns IDOK.
    EXPECT_EQ(params.text(), std::string(254, 'a'));
}

TEST(CreatePlotLabelDlg, AnExistingAnnotationShowsItsTextAndBox) {
    // Of these arguments the test relies only on the text "Fold axis" and on a box that is shown,
    // both read back from the open dialog.
    kxCore::TextPlotAnnotationParams params({10, 10}, 12, 40, RGBColor(255, 255, 0),
                                            RGBColor(0, 0, 0), true, true, true, "Fold axis",
                                            RGBColor(0, 0, 255));
    std::string text;
    bool box = false, fillEnabled = false;
    owl::testing::Driver driver;
    driver.ExpectDialog(CreatePlotLabelIds::Dialog)
        .Do([&](owl::TWindow& w) {
            text = ControlText(w, Name::NameEdit);
            box = w.GetDlgItem(CreatePlotLabelIds::ShowBox)->property("checked").toBool();
            fillEnabled = IsEnabled(w, CreatePlotLabelIds::FillSwatch);
        })
        .Press(owl::IDCANCEL);
    TCreatePlotLabelDlg dlg(&params, nullptr);
    // Its result is not checked; only what the dialog showed while it was open matters here.
    dlg.Execute();
    EXPECT_EQ(text, "Fold axis");
    EXPECT_TRUE(box);
    EXPECT_TRUE(fillEnabled);
}

}  // namespace
