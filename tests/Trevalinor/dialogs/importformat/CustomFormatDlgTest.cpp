// The custom format dialog: the preview follows the delimiters and column
// kinds as they are clicked, OK writes the whole choice (and refuses two
// columns of one kind), anything but OK leaves the options as they were, a
// text buffer is never previewed from a file, and the export mode offers its
// own controls. The advanced options dialog edits its switches on OK.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QWidget>
#include <fstream>
#include <string>
#include <vector>

#include "Trevalinor/dialogs/importformat/ChooseAdvIEOptDlg.h"
#include "Trevalinor/dialogs/importformat/CustomFormatDlg.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"
#include "tlCore/files/kxIEDataTypeOptions.h"

namespace {

using Delim = ornShared::ieColumnOptions::Column_Delim;
using Option = kxCore::kxIEColumnOptions::IE_Option;
using owl::testing::DialogScript;

// Fixture for the custom format dialog. Each dialog gets the addresses of `types` and `columns`,
// so after `Run` returns a test reads these same objects to see what OK or Cancel wrote. `Dialog`
// is set only while a dialog runs, so the helpers below are called from script steps.
class CustomFormat : public testSupport::CleanCoreTest {
protected:
    // Runs the dialog on the file (or on text, in text-buffer mode), playing
    // script; answers the id it closed with.
    int Run(const std::string& source, int mode, const std::function<void(DialogScript&)>& script,
            const std::string& text = "", bool exportMode = false) {
        // Both option objects are handed over by pointer, so the clicks and OK edit the fixture's
        // own copies.
        TCustomFormatDlg dialog(source, mode, &types, &columns, exportMode, nullptr);
        // `SetPreviewText` is called only for non-empty text. With the default "" a text-buffer
        // dialog starts with an empty buffer.
        if (!text.empty()) dialog.SetPreviewText(text);
        owl::testing::Driver driver;
        DialogScript& steps = driver.ExpectDialog(CustomFormatIds::Dialog);
        // This step is queued before the test's own steps, so `Dialog` already points at the live
        // window when the first scripted step runs.
        steps.Do([&](owl::TWindow& w) { Dialog = &w; });
        script(steps);
        // `queue` lets a test add driver expectations after the dialog script, such as a message
        // box that the dialog raises during it.
        queue(driver);
        // `Execute` runs the dialog modally while the driver plays the queued steps, and answers
        // the id of the button that closed it.
        return dialog.Execute();
    }
    // The preview's rows, each its cells joined by "|".
    std::vector<std::string> Rows() const {
        // If the preview control is missing or is not a `TCustomDisplayBrowse`, `grid` is null,
        // the loop never runs and the result is empty.
        auto* grid =
            dynamic_cast<TCustomDisplayBrowse*>(Dialog->ChildWithId(CustomFormatIds::Preview));
        std::vector<std::string> rows;
        for (int row = 0; grid && row < grid->GetItemCount(); ++row) {
            std::string cells;
            // Only the first three columns are read. Column 0 gets no separator and columns 1 and
            // 2 are each prefixed with "|", so cells "7", "8", "" give "7|8|".
            for (int column = 0; column < 3; ++column)
                cells += (column ? "|" : "") + grid->GetItemText(row, column);
            rows.push_back(cells);
        }
        return rows;
    }
    std::string Heading(int column) const {
        auto* grid =
            dynamic_cast<TCustomDisplayBrowse*>(Dialog->ChildWithId(CustomFormatIds::Preview));
        // Gives "" when there is no preview grid.
        return grid ? grid->GetColumnText(column) : "";
    }
    // `isVisibleTo` is measured against the dialog's own handle, so this tells whether the control
    // would show with the dialog, whatever the dialog's own state.
    bool Shown(int id) const { return Dialog->GetDlgItem(id)->isVisibleTo(Dialog->GetHandle()); }
    bool Enabled(int id) const { return Dialog->GetDlgItem(id)->isEnabled(); }
    std::string Text(int id) const {
        QWidget* w = Dialog->GetDlgItem(id);
        // A plain text edit is read through `toPlainText`. Other widgets use "currentText" when
        // they have it (as a combo box does), or else "text". An absent property gives "".
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return edit->toPlainText().toStdString();
        return w->property("currentText").isValid()
                   ? w->property("currentText").toString().toStdString()
                   : w->property("text").toString().toStdString();
    }

    // Does nothing by default; a test assigns it before calling `Run`.
    std::function<void(owl::testing::Driver&)> queue = [](owl::testing::Driver&) {};
    kxCore::kxIEDataTypeOptions types;
    kxCore::kxIEColumnOptions columns;
    owl::TWindow* Dialog = nullptr;
};

// Binary mode writes "\r\n" unchanged. The temporary stream is flushed and closed at the end of
// the statement, before the name is returned.
std::string FileWith(testSupport::TempFile& file, const std::string& text) {
    std::ofstream(file.name(), std::ios::binary) << text;
    return file.name();
}

TEST_F(CustomFormat, ThePreviewFollowsTheDelimitersAsTheyAreClicked) {
    testSupport::TempFile file(".txt");
    FileWith(file, "N30E,40;x\r\nS10W,20;y\r\n");
    // Clearing tab should leave no delimiter on, so each whole line lands in the first cell, as
    // the first expectation checks.
    columns.unsetColumnDelim(Delim::Tab_Delim);
    std::vector<std::string> none, comma, both;
    std::string source;
    // Trace: "N30E,40;x" stays one cell, then comma gives "N30E" and "40;x", and semicolon as well
    // gives three cells. The CRLF endings never appear in a cell.
    EXPECT_EQ(Run(file.name(), TCustomFormatDlg::Import_Mode,
                  [&](DialogScript& steps) {
                      steps
                          .Do([&](owl::TWindow&) {
                              none = Rows();
                              source = Text(CustomFormatIds::SourceName);
                          })
                          .Check(CustomFormatIds::Comma)
                          .Do([&](owl::TWindow&) { comma = Rows(); })
                          .Check(CustomFormatIds::Semicolon)
                          .Do([&](owl::TWindow&) { both = Rows(); })
                          .Press(owl::IDOK);
                  }),
              owl::IDOK);
    // The source name control shows the path the dialog was given.
    EXPECT_EQ(source, file.name());
    EXPECT_EQ(none, (std::vector<std::string>{"N30E,40;x||", "S10W,20;y||"}));
    EXPECT_EQ(comma, (std::vector<std::string>{"N30E|40;x|", "S10W|20;y|"}));
    EXPECT_EQ(both, (std::vector<std::string>{"N30E|40|x", "S10W|20|y"}));
    // OK keeps the two delimiters that were clicked on, and tab stays off.
    EXPECT_TRUE(columns.getColumnDelim(Delim::Comma_Delim));
    EXPECT_TRUE(columns.getColumnDelim(Delim::Semicolon_Delim));
    EXPECT_FALSE(columns.getColumnDelim(Delim::Tab_Delim));
}

// The column kinds head the preview's columns; OK stores them, and a column
// left on the first entry gets the default choice.
TEST_F(CustomFormat, OkStoresTheColumnKindsAndTheOptions) {
    testSupport::TempFile file(".txt");
    FileWith(file, "30\t40\n");
    // Choice 3 starts as Trend, so selecting entry 0 on `Column4` has something to reset.
    columns.setColumnChoice(3, kxCore::IE_Trend);
    std::string heading;
    EXPECT_EQ(Run(file.name(), TCustomFormatDlg::Import_Mode,
                  [&](DialogScript& steps) {
                      // `Column1`, `Column2` and `Column4` write choices 0, 1 and 3, as the
                      // assertions below read them.
                      steps.Select(CustomFormatIds::Column1, kxCore::IE_Strike)
                          .Select(CustomFormatIds::Column2, kxCore::IE_Dip)
                          .Select(CustomFormatIds::Column4, 0)
                          .Do([&](owl::TWindow&) { heading = Heading(0) + "," + Heading(1); })
                          .Check(CustomFormatIds::SuppressErrors, false)
                          .Check(CustomFormatIds::QueryNewAttribute, false)
                          .Check(CustomFormatIds::MergeDelimiters)
                          .Press(owl::IDOK);
                  }),
              owl::IDOK);
    EXPECT_EQ(heading, "Strike,Dip");
    EXPECT_EQ(columns.getColumnChoice(0), kxCore::IE_Strike);
    EXPECT_EQ(columns.getColumnChoice(1), kxCore::IE_Dip);
    // Entry 0 is stored as `Bad_Order_Index`.
    EXPECT_EQ(columns.getColumnChoice(3), ornShared::ieColumnOptions::Bad_Order_Index);
    EXPECT_TRUE(columns.getIEOption(Option::Report_Errors));
    EXPECT_FALSE(columns.getIEOption(Option::Query_New_Attribute));
    EXPECT_TRUE(columns.getColumnOption(ornShared::ieColumnOptions::Merge_Delims));
}

TEST_F(CustomFormat, TwoColumnsOfOneKindAreRefusedAndTheDialogStaysOpen) {
    // The copy keeps the choices so the test can prove the refused OK wrote none of them.
    const kxCore::kxIEColumnOptions before = columns;
    bool stayedOpen = false;
    // The refusal raises one message box, which the driver answers with OK.
    queue = [](owl::testing::Driver& driver) { driver.ExpectMessage(owl::IDOK); };
    EXPECT_EQ(Run("", TCustomFormatDlg::Import_Mode,
                  [&](DialogScript& steps) {
                      steps.Select(CustomFormatIds::Column1, kxCore::IE_Strike)
                          .Select(CustomFormatIds::Column3, kxCore::IE_Strike)
                          .Press(owl::IDOK)
                          .Do([&](owl::TWindow& w) { stayedOpen = w.IsWindow(); })
                          .Press(owl::IDCANCEL);
                  }),
              owl::IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(columns.getColumnChoice(0), before.getColumnChoice(0));
    EXPECT_EQ(columns.getColumnChoice(2), before.getColumnChoice(2));
}

// Builds the driver by hand instead of calling `Run`, so the recorded messages can be read
// afterwards.
TEST_F(CustomFormat, TheDuplicateMessageIsTheSystemsOwn) {
    owl::testing::Driver driver;
    // Columns 2 and 5 both get Dip, which triggers the duplicate check on OK.
    driver.ExpectDialog(CustomFormatIds::Dialog)
        .Select(CustomFormatIds::Column2, kxCore::IE_Dip)
        .Select(CustomFormatIds::Column5, kxCore::IE_Dip)
        .Press(owl::IDOK)
        .Press(owl::IDCANCEL);
    driver.ExpectMessage(owl::IDOK);
    TCustomFormatDlg dialog("", TCustomFormatDlg::Import_Mode, &types, &columns, false, nullptr);
    EXPECT_EQ(dialog.Execute(), owl::IDCANCEL);
    // Exactly one message was recorded for the one refused OK.
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Duplicate column types");
    EXPECT_EQ(driver.Messages()[0].Text,
              "Duplicate column types are selected.  Please fix or select \"Cancel\".");
}

// What the clicks wrote for the preview goes again with Cancel.
TEST_F(CustomFormat, CancelPutsBackWhatTheClicksWrote) {
    columns.setColumnChoice(0, kxCore::IE_Strike);
    // The three masks and choice 0 are saved before the clicks, and each is compared after Cancel.
    const unsigned delimiters = columns.getColumnDelimMask();
    const unsigned options = columns.getColumnOptionMask();
    const unsigned bits = columns.getIEOptionMask();
    EXPECT_EQ(Run("", TCustomFormatDlg::Import_Mode,
                  [&](DialogScript& steps) {
                      // The steps touch a delimiter turned on, a delimiter turned off, a switch
                      // and a column kind, so every saved value has something to undo.
                      steps.Check(CustomFormatIds::Comma)
                          .Check(CustomFormatIds::Tab, false)
                          .Check(CustomFormatIds::SkipWhiteSpace)
                          .Select(CustomFormatIds::Column1, kxCore::IE_Dip)
                          .Press(owl::IDCANCEL);
                  }),
              owl::IDCANCEL);
    EXPECT_EQ(columns.getColumnDelimMask(), delimiters);
    EXPECT_EQ(columns.getColumnOptionMask(), options);
    EXPECT_EQ(columns.getIEOptionMask(), bits);
    EXPECT_EQ(columns.getColumnChoice(0), kxCore::IE_Strike);
}

// A text buffer is previewed from its text only: an empty buffer previews
// nothing, even when a file of the name shown exists.
TEST_F(CustomFormat, ATextBufferIsNeverPreviewedFromAFile) {
    testSupport::TempFile file(".txt");
    // A file with two rows exists under the name the dialog is given, so an empty preview cannot
    // come from a missing file.
    FileWith(file, "30\t40\n50\t60\n");
    std::vector<std::string> empty, typed;
    // No text is passed, so the buffer is empty.
    EXPECT_EQ(Run(file.name(), TCustomFormatDlg::Text_Buffer_Mode,
                  [&](DialogScript& steps) {
                      steps.Do([&](owl::TWindow&) { empty = Rows(); }).Press(owl::IDOK);
                  }),
              owl::IDOK);
    // The buffer holds "7\t8\n", and only its row appears, not the file's "30\t40" rows.
    EXPECT_EQ(Run(
                  file.name(), TCustomFormatDlg::Text_Buffer_Mode,
                  [&](DialogScript& steps) {
                      steps.Do([&](owl::TWindow&) { typed = Rows(); }).Press(owl::IDOK);
                  },
                  "7\t8\n"),
              owl::IDOK);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(typed, (std::vector<std::string>{"7|8|"}));
}

TEST_F(CustomFormat, APreviewTheParserRefusesIsSaidOnceAndLeavesTheGridEmpty) {
    testSupport::TempFile file(".txt");
    // The row is split by a space and names no layout, so the stereonet parser refuses it.
    FileWith(file, "30 40\n");
    columns.initStereonet();  // its first line must name a layout
    std::vector<std::string> rows;
    std::string shown;
    // The refusal is reported once, as a message box answered with OK.
    queue = [](owl::testing::Driver& driver) { driver.ExpectMessage(owl::IDOK); };
    EXPECT_EQ(Run(file.name(), TCustomFormatDlg::Import_Mode,
                  [&](DialogScript& steps) {
                      steps
                          .Do([&](owl::TWindow&) {
                              rows = Rows();
                              // The error label counts only if visible. A hidden label leaves
                              // `shown` as "".
                              shown = Shown(CustomFormatIds::PreviewError)
                                          ? Text(CustomFormatIds::PreviewError)
                                          : "";
                          })
                          .Press(owl::IDCANCEL);
                  }),
              owl::IDCANCEL);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(shown, "An error occurred creating file preview.");
}

TEST_F(CustomFormat, ExportModeOffersOneDelimiterAndTheExportOptions) {
    // Each flag starts at the opposite of what the test expects, so a step that never ran cannot
    // pass by chance.
    bool importShown = true, exportShown = false, listEnabled = true, listEnabledAfter = false;
    std::string delimiter;
    // `exportMode` is true. "out.txt" is never created, since export mode builds no preview from a
    // file.
    EXPECT_EQ(Run(
                  "out.txt", TCustomFormatDlg::Export_Mode,
                  [&](DialogScript& steps) {
                      steps
                          .Do([&](owl::TWindow&) {
                              // This is false only if all four import controls are hidden.
                              importShown = Shown(CustomFormatIds::Tab) ||
                                            Shown(CustomFormatIds::Comma) ||
                                            Shown(CustomFormatIds::SkipWhiteSpace) ||
                                            Shown(CustomFormatIds::SuppressErrors);
                              // This is true only if all three export controls show.
                              exportShown = Shown(CustomFormatIds::ExportDelimiter) &&
                                            Shown(CustomFormatIds::ExportRhr) &&
                                            Shown(CustomFormatIds::ExportAttributes);
                              delimiter = Text(CustomFormatIds::ExportDelimiter);
                              // "As list" starts disabled and becomes enabled only after
                              // `ExportAttributes` is checked.
                              listEnabled = Enabled(CustomFormatIds::ExportAsList);
                          })
                          .Check(CustomFormatIds::ExportAttributes)
                          .Do([&](owl::TWindow&) {
                              listEnabledAfter = Enabled(CustomFormatIds::ExportAsList);
                          })
                          .Select(CustomFormatIds::ExportDelimiter, 1)  // Comma
                          .Check(CustomFormatIds::ExportUnderHeadings)
                          .Press(owl::IDOK);
                  },
                  "", true),
              owl::IDOK);
    EXPECT_FALSE(importShown);
    EXPECT_TRUE(exportShown);
    EXPECT_EQ(delimiter, "Tab");
    EXPECT_FALSE(listEnabled);
    EXPECT_TRUE(listEnabledAfter);
    // The mask equals the comma bit alone, so choosing one export delimiter drops the initial tab.
    EXPECT_EQ(columns.getColumnDelimMask(), static_cast<unsigned>(Delim::Comma_Delim));
    EXPECT_TRUE(columns.getIEOption(Option::Export_Attributes));
    EXPECT_TRUE(columns.getIEOption(Option::Export_Attributes_Under_Headings));
    // This stays false: the box was enabled but never checked.
    EXPECT_FALSE(columns.getIEOption(Option::Export_Attributes_As_List));
}

// --- Advanced options ---

class AdvancedOptions : public testSupport::CleanCoreTest {
protected:
    // No `queue` hook is used here, since the advanced dialog raises no message box in these
    // tests.
    int Run(const std::function<void(DialogScript&)>& script) {
        TChooseAdvIEOptDlg dialog(&columns, nullptr);
        owl::testing::Driver driver;
        DialogScript& steps = driver.ExpectDialog(AdvIEOptIds::Dialog);
        steps.Do([&](owl::TWindow& w) { Dialog = &w; });
        script(steps);
        return dialog.Execute();
    }
    // Reads the "checked" property, which gives false for a control that lacks it.
    bool Checked(int id) const { return Dialog->GetDlgItem(id)->property("checked").toBool(); }
    bool Enabled(int id) const { return Dialog->GetDlgItem(id)->isEnabled(); }

    kxCore::kxIEColumnOptions columns;
    owl::TWindow* Dialog = nullptr;
};

TEST_F(AdvancedOptions, WithNeitherRakeBitTheRakeIsExportedAsEnteredOnOk) {
    // After the reset only `Query_New_Attribute` is set. Neither rake bit is on, so the dialog
    // must pick "as entered" itself.
    columns.resetIEOptions();
    columns.setIEOption(Option::Query_New_Attribute);
    bool asEntered = false, attributes = true, list = true;
    EXPECT_EQ(Run([&](DialogScript& steps) {
                  steps
                      .Do([&](owl::TWindow&) {
                          // Read before any click, these show the initial state: "as entered" is
                          // checked, and both attribute export controls are disabled.
                          asEntered = Checked(AdvIEOptIds::RakeAsEntered);
                          attributes = Enabled(AdvIEOptIds::ExportAttributes);
                          list = Enabled(AdvIEOptIds::ExportAsList);
                      })
                      .Check(AdvIEOptIds::AttributesNotLinked)
                      .Check(AdvIEOptIds::SkipLeadingWhiteSpace)
                      .Press(owl::IDOK);
              }),
              owl::IDOK);
    EXPECT_TRUE(asEntered);
    EXPECT_FALSE(attributes);
    EXPECT_FALSE(list);
    // OK writes the shown "as entered" choice back as a bit, and RHR stays clear.
    EXPECT_TRUE(columns.getIEOption(Option::Export_Rake_As_Entered));
    EXPECT_FALSE(columns.getIEOption(Option::Export_Rake_RHR));
    EXPECT_TRUE(columns.getIEOption(Option::Attributes_Not_Linked));
    EXPECT_TRUE(columns.getColumnOption(ornShared::ieColumnOptions::Trim_White_Space));
    // The hidden "Query on new attribute" writes back what it was given.
    EXPECT_TRUE(columns.getIEOption(Option::Query_New_Attribute));
}

TEST_F(AdvancedOptions, CancelWritesNothing) {
    // Uses the options as the fixture built them. Cancel after checking RHR must leave the whole
    // mask unchanged.
    const unsigned bits = columns.getIEOptionMask();
    EXPECT_EQ(
        Run([&](DialogScript& steps) { steps.Check(AdvIEOptIds::RakeRhr).Press(owl::IDCANCEL); }),
        owl::IDCANCEL);
    EXPECT_EQ(columns.getIEOptionMask(), bits);
}

}  // namespace
