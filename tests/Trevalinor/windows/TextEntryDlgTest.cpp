// The text entry dialog and the error report built on it: OK waits for a
// format and closes only when the buffer's reader added data; Tab types a
// tab; Paste... shows only with text on the clipboard; Import... reads whole
// lines of any length; a file that cannot be read or written is reported and
// leaves the typed text as it was.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Trevalinor/resources/CustomFormatIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/DisplayErrorReportDlg.h"
#include "Trevalinor/windows/TextEntryDlg.h"
#include "platform/owl/ListViewCtrl.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"

namespace {

using owl::testing::DialogScript;
using ::testing::HasSubstr;

// The parent that reads the buffer on 3010, as the MDI client does: it keeps
// what it read and says whether that added data.
class BufferReader : public owl::TWindow {
public:
    BufferReader() : owl::TWindow(nullptr, "reader") {}
    // Run sets this before Execute; CmTextBuffer dereferences it, so the dialog must not send
    // CM_TEXTBUFFER before Run has set it.
    TTextEntryDlg* Dialog = nullptr;
    // One entry per CM_TEXTBUFFER, in the order received, so a test can count how often OK reached
    // the reader as well as what it read.
    std::vector<std::string> Read;
    // Handed to SetBufferRead; the tests set it false to make an OK that added nothing keep the
    // dialog open.
    bool AddsData = true;

protected:
    // Takes the text before answering, so Read holds the buffer exactly as the dialog offered it
    // at the moment of OK.
    void CmTextBuffer() {
        Read.push_back(Dialog->GetText());
        Dialog->SetBufferRead(AddsData);
    }
    DECLARE_RESPONSE_TABLE(BufferReader);
};
// Routes CM_TEXTBUFFER from the dialog to CmTextBuffer; without this entry Read stays empty and
// the dialog never hears whether data was added.
DEFINE_RESPONSE_TABLE1(BufferReader, owl::TWindow)
EV_COMMAND(CM_TEXTBUFFER, CmTextBuffer), END_RESPONSE_TABLE;

// Null when the Buffer item is missing or is not a QPlainTextEdit; most callers dereference the
// result directly.
QPlainTextEdit* BufferOf(owl::TWindow& dialog) {
    return qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(TextEntryIds::Buffer));
}

// Gives an empty string when there is no edit, so a missing buffer shows up as a failed comparison
// instead of a crash.
std::string BufferText(owl::TWindow& dialog) {
    QPlainTextEdit* edit = BufferOf(dialog);
    return edit ? edit->toPlainText().toStdString() : "";
}

class TextEntry : public testSupport::CleanCoreTest {
protected:
    // Clears the clipboard so text set by the Paste test cannot change whether Paste shows in
    // later tests.
    void TearDown() override {
        QApplication::clipboard()->clear();
        CleanCoreTest::TearDown();
    }
    // Runs the dialog on text, its steps made by script; more queues what
    // comes after the dialog's own entry.
    int Run(const std::string& text, const std::function<void(DialogScript&)>& script,
            const std::function<void(owl::testing::Driver&)>& more = {}) {
        // The reader is the dialog's parent, so the dialog's CM_TEXTBUFFER goes to it.
        TTextEntryDlg dialog(&types, &columns, text, &reader);
        reader.Dialog = &dialog;
        owl::testing::Driver driver;
        // Execute is modal, so every answer is queued before it runs: first the steps inside this
        // dialog, then whatever more queues (format dialogs, file pickers, message boxes) in the
        // order the dialog opens them.
        script(driver.ExpectDialog(TextEntryIds::Dialog));
        if (more) more(driver);
        const int result = dialog.Execute();
        // Copied while the driver is alive, so tests can check the message boxes after Run
        // returns.
        messages = driver.Messages();
        return result;
    }

    BufferReader reader;
    kxCore::kxIEDataTypeOptions types;
    kxCore::kxIEColumnOptions columns;
    std::vector<owl::testing::Driver::Message> messages;
};

// OK is greyed until Set Format... ends with OK; a cancelled format leaves
// it greyed.
TEST_F(TextEntry, OkWaitsForAFormat) {
    std::vector<bool> okEnabled;
    // Samples the enabled state of item 1 at each point in the script.
    const auto ok = [&](owl::TWindow& w) { okEnabled.push_back(w.GetDlgItem(1)->isEnabled()); };
    EXPECT_EQ(Run(
                  "30\t40\n",
                  [&](DialogScript& steps) {
                      steps.Do(ok)
                          .Click(TextEntryIds::SetFormat)
                          .Do(ok)
                          .Click(TextEntryIds::SetFormat)
                          .Do(ok)
                          .Press(owl::IDOK);
                  },
                  [](owl::testing::Driver& driver) {
                      // Answers the two Set Format... clicks in order: the first is cancelled and
                      // the second accepted.
                      driver.ExpectDialog(CustomFormatIds::Dialog).Press(owl::IDCANCEL);
                      driver.ExpectDialog(CustomFormatIds::Dialog).Press(owl::IDOK);
                  }),
              owl::IDOK);
    // Samples: before any format gives false, after the cancelled format false, after the accepted
    // one true.
    EXPECT_EQ(okEnabled, (std::vector<bool>{false, false, true}));
    // Read exactly once, with the text as it was given, so OK went through the reader only after
    // the accepted format.
    EXPECT_EQ(reader.Read, (std::vector<std::string>{"30\t40\n"}));
}

// A buffer that added nothing keeps the dialog open with its text.
TEST_F(TextEntry, OkThatAddedNothingKeepsTheDialogOpenWithItsText) {
    // SetBufferRead(false) tells the dialog the buffer added no data.
    reader.AddsData = false;
    bool open = false;
    std::string text;
    EXPECT_EQ(Run(
                  "no data here",
                  [&](DialogScript& steps) {
                      steps.Click(TextEntryIds::SetFormat)
                          .Press(owl::IDOK)
                          .Do([&](owl::TWindow& w) {
                              // Checked just after OK, while the script still owns the dialog, to
                              // see that it did not close.
                              open = w.IsWindow();
                              text = BufferText(w);
                          })
                          .Press(owl::IDCANCEL);
                  },
                  [](owl::testing::Driver& driver) {
                      driver.ExpectDialog(CustomFormatIds::Dialog).Press(owl::IDOK);
                  }),
              owl::IDCANCEL);
    EXPECT_TRUE(open);
    EXPECT_EQ(text, "no data here");
    // One read only: the later Cancel ends the dialog without asking the reader.
    EXPECT_EQ(reader.Read.size(), 1u);
}

// The format dialog previews the buffer as it stands.
TEST_F(TextEntry, SetFormatPreviewsTheBuffer) {
    int rows = -1;
    EXPECT_EQ(Run(
                  "",
                  [&](DialogScript& steps) {
                      // Replaces the empty starting text before the format dialog opens, so the
                      // preview must come from the edit as it stands now, not from the
                      // constructor's text.
                      steps.SetText(TextEntryIds::Buffer, "10\t20\n30\t40\n50\t60\n")
                          .Click(TextEntryIds::SetFormat)
                          .Press(owl::IDCANCEL);
                  },
                  [&](owl::testing::Driver& driver) {
                      driver.ExpectDialog(CustomFormatIds::Dialog)
                          .Do([&](owl::TWindow& w) {
                              auto* grid = dynamic_cast<owl::TListViewCtrl*>(
                                  w.ChildWithId(CustomFormatIds::Preview));
                              rows = grid ? grid->GetItemCount() : -1;
                          })
                          .Press(owl::IDOK);
                  }),
              owl::IDCANCEL);
    // Three newline-ended lines give three preview rows; the final newline adds no empty row.
    EXPECT_EQ(rows, 3);
}

// The buffer read is always the edit's text: the text given at the start
// with its line ends as the edit keeps them, then each change (typed, set,
// undone) as soon as it is made.
TEST_F(TextEntry, TheTextReadIsTheEditsTextAfterEveryChange) {
    std::vector<std::string> read;
    // Pushes the dialog's text, then the edit's own, so each pair in the result must match.
    const auto readBoth = [&](owl::TWindow& w) {
        read.push_back(dynamic_cast<TTextEntryDlg&>(w).GetText());
        read.push_back(BufferText(w));
    };
    // The starting text uses CR LF; the expected reads show the edit keeping only LF.
    EXPECT_EQ(Run("10\t20\r\n30\t40",
                  [&](DialogScript& steps) {
                      steps.Do(readBoth)
                          .Do([](owl::TWindow& w) {
                              QPlainTextEdit* edit = BufferOf(w);
                              edit->moveCursor(QTextCursor::End);
                              // A key press carrying "5" at the end of the text turns "30\t40"
                              // into "30\t405".
                              QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
                              QApplication::sendEvent(edit, &five);
                          })
                          .Do(readBoth)
                          .Do([](owl::TWindow& w) { BufferOf(w)->undo(); })
                          .Do(readBoth)
                          .SetText(TextEntryIds::Buffer, "50\t60\n")
                          .Do(readBoth)
                          .Press(owl::IDCANCEL);
                  }),
              owl::IDCANCEL);
    // Pairs in order: the starting text, after the typed 5, after undo back to the start, and
    // after SetText.
    EXPECT_EQ(read, (std::vector<std::string>{"10\t20\n30\t40", "10\t20\n30\t40", "10\t20\n30\t405",
                                              "10\t20\n30\t405", "10\t20\n30\t40", "10\t20\n30\t40",
                                              "50\t60\n", "50\t60\n"}));
}

TEST_F(TextEntry, TabTypesATabAndKeepsTheFocus) {
    std::string text;
    bool focused = false;
    EXPECT_EQ(Run("30",
                  [&](DialogScript& steps) {
                      steps
                          .Do([&](owl::TWindow& w) {
                              QPlainTextEdit* edit = BufferOf(w);
                              // Focus is set first because the check below compares the window's
                              // focus widget with the edit after the Tab.
                              edit->setFocus();
                              edit->moveCursor(QTextCursor::End);
                              QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
                              QApplication::sendEvent(edit, &tab);
                              text = BufferText(w);
                              // A Tab that moved the focus would leave another widget here.
                              focused = edit->window()->focusWidget() == edit;
                          })
                          .Press(owl::IDCANCEL);
                  }),
              owl::IDCANCEL);
    EXPECT_EQ(text, "30\t");
    EXPECT_TRUE(focused);
}

TEST_F(TextEntry, PasteShowsOnlyWithTextOnTheClipboardAndPastesAtTheCaret) {
    QApplication::clipboard()->clear();
    // Each flag starts at the opposite of its expected value, so a step that never runs fails the
    // test.
    bool shownWithout = true, shownWith = false;
    std::string text;
    EXPECT_EQ(Run("a\n",
                  [&](DialogScript& steps) {
                      steps
                          .Do([&](owl::TWindow& w) {
                              // Visibility is asked relative to the dialog, not the screen.
                              shownWithout =
                                  w.GetDlgItem(TextEntryIds::Paste)->isVisibleTo(w.GetHandle());
                              QApplication::clipboard()->setText("120\t30\n");
                              // The test reruns the control-state update so Paste reflects the
                              // newly set clipboard before it is checked again.
                              static_cast<owl::TDialog&>(w).UpdateControlStates();
                              shownWith =
                                  w.GetDlgItem(TextEntryIds::Paste)->isVisibleTo(w.GetHandle());
                              // With the caret at the end the paste lands after "a\n", giving
                              // "a\n120\t30\n".
                              BufferOf(w)->moveCursor(QTextCursor::End);
                          })
                          .Click(TextEntryIds::Paste)
                          .Do([&](owl::TWindow& w) { text = BufferText(w); })
                          .Press(owl::IDCANCEL);
                  }),
              owl::IDCANCEL);
    EXPECT_FALSE(shownWithout);
    EXPECT_TRUE(shownWith);
    EXPECT_EQ(text, "a\n120\t30\n");
}

// Lines of any length arrive whole, each line's carriage return dropped,
// inserted at the caret; the text there stays.
TEST_F(TextEntry, ImportReadsWholeLinesOfAnyLength) {
    testSupport::TempFile file(".txt");
    const std::string longLine(1000, '7');
    // CR LF lines, a 1000-character line and a last LF-only line; the expected text has every CR
    // dropped and every line whole.
    std::ofstream(file.name(), std::ios::binary) << "10\t20\r\n" << longLine << "\r\n30\t40\n";
    std::string text;
    EXPECT_EQ(Run(
                  "typed\n",
                  [&](DialogScript& steps) {
                      // The caret goes to the end so the imported lines follow "typed\n".
                      steps.Do([&](owl::TWindow& w) { BufferOf(w)->moveCursor(QTextCursor::End); })
                          .Click(TextEntryIds::Import)
                          .Do([&](owl::TWindow& w) { text = BufferText(w); })
                          .Press(owl::IDCANCEL);
                  },
                  [&](owl::testing::Driver& driver) { driver.ExpectFileOpen(file.name()); }),
              owl::IDCANCEL);
    EXPECT_EQ(text, "typed\n10\t20\n" + longLine + "\n30\t40\n");
}

TEST_F(TextEntry, AFileThatCannotBeImportedIsReportedAndTheTextStays) {
    // The TempFile object ends with this statement and only its name is kept; the test expects
    // opening that name to fail.
    const std::string missing = testSupport::TempFile(".txt").name();
    std::string text;
    EXPECT_EQ(Run(
                  "typed",
                  [&](DialogScript& steps) {
                      steps.Click(TextEntryIds::Import)
                          .Do([&](owl::TWindow& w) { text = BufferText(w); })
                          .Press(owl::IDCANCEL);
                  },
                  [&](owl::testing::Driver& driver) {
                      driver.ExpectFileOpen(missing);
                      driver.ExpectMessage(owl::IDOK);
                  }),
              owl::IDCANCEL);
    EXPECT_EQ(text, "typed");
    // Exactly one message box: the error, with the path, a newline and the error text.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Caption, "Import Buffer");
    EXPECT_EQ(messages[0].Text, missing + "\nError opening file for import");
}

TEST_F(TextEntry, ExportWritesTheBufferAndAFailedExportLeavesItAsTyped) {
    testSupport::TempFile file(".txt");
    // The file is removed first, so only the export can have created it.
    std::filesystem::remove(file.path());
    // A path inside a folder that does not exist, so this second export has to fail.
    const std::string nowhere = file.name() + "-folder/out.txt";
    std::string after;
    EXPECT_EQ(Run(
                  "10\t20\n30\t40",
                  [&](DialogScript& steps) {
                      // The two clicks use the two queued file-save answers in order.
                      steps.Click(TextEntryIds::Export)
                          .Click(TextEntryIds::Export)
                          .Do([&](owl::TWindow& w) { after = BufferText(w); })
                          .Press(owl::IDCANCEL);
                  },
                  [&](owl::testing::Driver& driver) {
                      driver.ExpectFileSave(file.name());
                      driver.ExpectMessage(owl::IDOK);
                      driver.ExpectFileSave(nowhere);
                      driver.ExpectMessage(owl::IDOK);
                  }),
              owl::IDCANCEL);
    // The file holds the buffer byte for byte, including the missing final newline.
    EXPECT_EQ(file.read(), "10\t20\n30\t40");
    EXPECT_EQ(after, "10\t20\n30\t40");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Caption, "Export Buffer");
    EXPECT_EQ(messages[0].Text, file.name() + "\nText buffer exported successfully");
    EXPECT_EQ(messages[1].Caption, "Export Buffer");
    // HasSubstr, since the failure text can carry more after the path and the error line.
    EXPECT_THAT(messages[1].Text, HasSubstr(nowhere + "\nError with export file"));
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

// --- The error report ---

using ErrorReport = testSupport::CleanCoreTest;

TEST_F(ErrorReport, ShowsTheFileTheCountAndTheReport) {
    QApplication::clipboard()->clear();
    kxCore::kxIEDataTypeOptions types;
    kxCore::kxIEColumnOptions columns;
    // "/data/" plus 300 characters plus ".txt" is 310 characters; the dialog shows only the first
    // 259.
    const std::string longName = "/data/" + std::string(300, 'f') + ".txt";
    struct Case {
        std::string name;
        int count;
        std::string shownName, shownCount;
    } cases[] = {{"faults.txt", 0, "faults.txt", "0"},
                 {longName, 12, longName.substr(0, 259), "12"}};
    for (const Case& c : cases) {
        // The count (0 or 12) labels which case failed.
        SCOPED_TRACE(c.count);
        TDisplayErrorReportDlg::ReportHeader header{c.name, c.count};
        // No parent here, so no reader is attached; the report text fills the buffer.
        TDisplayErrorReportDlg dialog(&header, "400\t30\n<Line 2> :\n\tBad value\n", &types,
                                      &columns, nullptr);
        owl::testing::Driver driver;
        std::string name, count, report;
        // Both flags start true so that a Do step which never runs fails the checks below.
        bool pasteShown = true, okEnabled = true;
        driver.ExpectDialog(ErrorReportIds::Dialog)
            .Do([&](owl::TWindow& w) {
                name = w.GetDlgItem(ErrorReportIds::FileName)
                           ->property("text")
                           .toString()
                           .toStdString();
                count = w.GetDlgItem(ErrorReportIds::ErrorCount)
                            ->property("text")
                            .toString()
                            .toStdString();
                report = BufferText(w);
                pasteShown = w.GetDlgItem(TextEntryIds::Paste)->isVisibleTo(w.GetHandle());
                okEnabled = w.GetDlgItem(owl::IDOK)->isEnabled();
            })
            .Press(owl::IDCANCEL);
        EXPECT_EQ(dialog.Execute(), owl::IDCANCEL);
        EXPECT_EQ(name, c.shownName);
        EXPECT_EQ(count, c.shownCount);
        EXPECT_EQ(report, "400\t30\n<Line 2> :\n\tBad value\n");
        // The error report hides Paste and greys OK even though the clipboard was cleared and the
        // buffer holds text.
        EXPECT_FALSE(pasteShown);
        EXPECT_FALSE(okEnabled);
    }
}

}  // namespace
