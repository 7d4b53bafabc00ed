// Typing text into a dataset as a person does it: Add Data by text editor,
// pasted text, lines that cannot be read coming back as the error report and
// going into the dataset they were typed for, and the General Options.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ErrorReportIds.h"
#include "Trevalinor/resources/GeneralOptIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "tests/Trevalinor/shell/ShellFixtures.h"
#include "tests/Trevalinor/shell/client/TextEntryFixture.h"
#include "tlCore/data/DataManager.h"

namespace {

namespace Format = CustomFormatIds;
using dataWindowTest::PlanesFile;
using ::testing::HasSubstr;
using textEntryTest::FormatColumns;
using textEntryTest::PlaneLines;

class TextEntryRoad : public textEntryTest::ClientWindowTest {
protected:
    void TearDown() override {
        QApplication::clipboard()->clear();
        textEntryTest::ClientWindowTest::TearDown();
    }
    // Reads the Buffer control of a dialog as plain text. The text entry dialog and the error
    // report both use this id. If the control is not a QPlainTextEdit, qobject_cast gives null and
    // the result is an empty string, so the test fails on a comparison instead of crashing.
    static std::string BufferText(owl::TWindow& dialog) {
        auto* edit = qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(TextEntryIds::Buffer));
        return edit ? edit->toPlainText().toStdString() : "";
    }
    // Asks the data manager how many data a dataset holds. This counts data with or without a
    // window showing them, so it also works for the file opened with no window.
    static unsigned Count(const kxCore::DatasetId& dataset) {
        return kxCore::DataManager::instance().getNumData(dataset);
    }
};

// Ten typed lines become rows; the window is changed (Save is on) and asks
// before it closes.
TEST_F(TextEntryRoad, AddByTextEditorAddsRowsAndClosingAsks) {
    // Three planes from a file give three rows, and the window starts unchanged, so Save starts
    // off.
    PlanesFile file({30, 40, 50});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(frame->IsCommandEnabled(CM_SAVE));
    // Ten typed lines on top of the file's three give the 13 rows checked below.
    const std::vector<int> strikes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    owl::testing::Driver driver;
    // Set Format is clicked before OK. The FormatColumns script after this one answers the format
    // dialog that the click opens.
    driver.ExpectDialog(TextEntryIds::Dialog)
        .SetText(TextEntryIds::Buffer, PlaneLines(strikes))
        .Click(TextEntryIds::SetFormat)
        .Press(owl::IDOK);
    FormatColumns(driver, {kxCore::IE_Strike, kxCore::IE_Dip}).Press(owl::IDOK);
    frame->EvCommand(CM_ADDDATABYTEXT);
    // An empty message list means every typed line was read.
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(window->GetGrid()->GetItemCount(), 13);
    EXPECT_TRUE(window->Changed);
    // Adding typed text marks the window untitled as well as changed, though it came from a file.
    EXPECT_TRUE(window->Untitled);
    EXPECT_TRUE(frame->IsCommandEnabled(CM_SAVE));

    // No to the save question closes the window without writing anything.
    driver.ExpectMessage(owl::IDNO);
    window->CloseWindow();
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Dataset has changed");
    EXPECT_TRUE(DataWindows().empty());
}

TEST_F(TextEntryRoad, CancelAddsNothingAndMarksNothing) {
    PlanesFile file({30});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    owl::testing::Driver driver;
    driver.ExpectDialog(TextEntryIds::Dialog)
        .SetText(TextEntryIds::Buffer, PlaneLines({1, 2}))
        .Click(TextEntryIds::SetFormat)
        .Press(owl::IDCANCEL);
    // The format is set and confirmed, but Cancel on the text entry still adds no row and sets
    // neither flag.
    FormatColumns(driver, {kxCore::IE_Strike, kxCore::IE_Dip}).Press(owl::IDOK);
    frame->EvCommand(CM_ADDDATABYTEXT);
    EXPECT_EQ(window->GetGrid()->GetItemCount(), 1);
    EXPECT_FALSE(window->Changed);
    EXPECT_FALSE(window->Untitled);
}

// Nothing readable: the program's message, the count of the lines refused (the
// report is off), and the dialog stays open with the text; a second text
// entry meanwhile is ignored.
TEST_F(TextEntryRoad, TextWithNoValidLineSaysSoAndTheDialogStaysOpen) {
    PlanesFile file({30});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    owl::testing::Driver driver;
    bool open = false;
    std::string text;
    driver.ExpectDialog(TextEntryIds::Dialog)
        .SetText(TextEntryIds::Buffer, "north\tsteep\n")
        .Click(TextEntryIds::SetFormat)
        .Press(owl::IDOK)
        .Do([&](owl::TWindow& dialog) {
            open = dialog.IsWindow();
            text = BufferText(dialog);
            client->TextEntry("ignored");
        })
        .Press(owl::IDCANCEL);
    FormatColumns(driver, {kxCore::IE_Strike, kxCore::IE_Dip}).Press(owl::IDOK);
    // Two OKs are needed: one for "No valid data added" and one for the count of refused lines.
    driver.ExpectMessage(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_ADDDATABYTEXT);
    EXPECT_TRUE(open);
    EXPECT_EQ(text, "north\tsteep\n");
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Text input");
    EXPECT_EQ(driver.Messages()[0].Text, "No valid data added.\n");
    EXPECT_EQ(driver.Messages()[1].Caption, "Text input");
    EXPECT_EQ(driver.Messages()[1].Text, "Lines that could not be read: 1\nThey were not added.");
    EXPECT_FALSE(window->Changed);
}

// With reporting on, the refused line comes back in the error report; once
// corrected it lands in the dataset it was typed for, although another file
// was opened (and made current, without a window) while the report was open.
TEST_F(TextEntryRoad, ACorrectedLineLandsInTheDatasetItWasTypedFor) {
    PlanesFile typedFor({30});
    PlanesFile other({100, 110});
    TDataDisplayMDIChild* window = Open(typedFor.Name());
    ASSERT_NE(window, nullptr);
    const kxCore::DatasetId dataset = window->GetDatasetId();
    kxCore::DatasetId opened;
    std::string report;
    bool fromReport = false;
    owl::testing::Driver driver;
    driver.ExpectDialog(TextEntryIds::Dialog)
        .SetText(TextEntryIds::Buffer, "50\t40\n400\t40\n")
        .Click(TextEntryIds::SetFormat)
        .Press(owl::IDOK);
    FormatColumns(driver, {kxCore::IE_Strike, kxCore::IE_Dip})
        .Check(Format::SuppressErrors, false)
        .Press(owl::IDOK);
    // While the report is open, the callback records its text and the TextBufferFromError flag. It
    // then opens the other file and replaces 400 by 60 before the format is set again.
    driver.ExpectDialog(ErrorReportIds::Dialog)
        .Do([&](owl::TWindow& dialog) {
            report = BufferText(dialog);
            fromReport = client->TextBufferFromError;
            // Auto display is off, so the other file becomes current without getting a window.
            client->DataDisplay.setAutoDisplayUponOpen(false);
            opened = client->OpenFile(other.Name(), true);
            auto* edit = qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(TextEntryIds::Buffer));
            edit->setPlainText(QString::fromStdString(report).replace("400\t40", "60\t40"));
        })
        .Click(TextEntryIds::SetFormat)
        .Press(owl::IDOK);
    // The other file's information message comes up inside the callback, so it is expected before
    // the format dialog for the corrected text.
    driver.ExpectMessage(owl::IDOK);  // the other file's information
    FormatColumns(driver, {kxCore::IE_Strike, kxCore::IE_Dip}).Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);  // the information after the report
    frame->EvCommand(CM_ADDDATABYTEXT);

    EXPECT_THAT(
        report,
        HasSubstr("400\t40\n% <Line 2> :\n% Error on input value\n% Invalid strike value\n"));
    EXPECT_TRUE(fromReport);
    // The flag is cleared once the report has been handled.
    EXPECT_FALSE(client->TextBufferFromError);
    ASSERT_TRUE(opened.good());
    EXPECT_EQ(Count(opened), 2u);
    // The typed-for dataset holds 30, 50 and 60, which is 3, although the other file was current.
    // The other file keeps its own 2.
    EXPECT_EQ(Count(dataset), 3u);
    EXPECT_EQ(dataWindowTest::ColumnTexts(*window, dataWindowTest::ColumnOf(*window, "Strike")),
              (std::vector<std::string>{"30", "50", "60"}));
    EXPECT_TRUE(window->Changed);
    EXPECT_EQ(driver.Messages().back().Caption, "Dataset Information");
}

// The question on new attributes stays as the format dialog left it (on).
TEST_F(TextEntryRoad, TheFormatsQuestionOnNewAttributesIsAsked) {
    PlanesFile file({30});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    owl::testing::Driver driver;
    driver.ExpectDialog(TextEntryIds::Dialog)
        .SetText(TextEntryIds::Buffer, "50\t40\tsandstone\n")
        .Click(TextEntryIds::SetFormat)
        .Press(owl::IDOK);
    // QueryNewAttribute is on, so the unknown "sandstone" raises the Attribute import question.
    // Yes adds the row, which gives 1 + 1 = 2.
    FormatColumns(driver, {kxCore::IE_Strike, kxCore::IE_Dip, kxCore::IE_Attr1})
        .Check(Format::QueryNewAttribute)
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDYES);
    frame->EvCommand(CM_ADDDATABYTEXT);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Attribute import");
    EXPECT_THAT(driver.Messages()[0].Text, HasSubstr("<sandstone>"));
    EXPECT_EQ(window->GetGrid()->GetItemCount(), 2);
}

TEST_F(TextEntryRoad, PastedTextOpensTheTextEntryWithIt) {
    PlanesFile file({30});
    ASSERT_NE(Open(file.Name()), nullptr);
    // TearDown clears this clipboard text again.
    QApplication::clipboard()->setText("120\t30\n");
    std::string text;
    owl::testing::Driver driver;
    driver.ExpectDialog(TextEntryIds::Dialog)
        .Do([&](owl::TWindow& dialog) { text = BufferText(dialog); })
        .Press(owl::IDCANCEL);
    client->PasteClipboardText();
    EXPECT_EQ(text, "120\t30\n");
}

TEST_F(TextEntryRoad, AddDataWithAPlotWindowActiveDoesNothing) {
    // Activating the plot window through WM_MDIACTIVATE makes a non-data child the active one.
    auto* plot = new shellTest::TestWindow(*client, 77, TWindowKind::Stereo);
    plot->Create();
    client->ReceiveMessage(owl::WM_MDIACTIVATE, reinterpret_cast<owl::TParam1>(plot->GetHandle()));
    owl::testing::Driver driver;
    // The command is handled, but neither it nor the paste shows any message.
    EXPECT_TRUE(client->SendCommand(CM_ADDDATABYTEXT));
    client->PasteClipboardText();
    EXPECT_TRUE(driver.Messages().empty());
}

// --- General Options ---

using GeneralOptions = textEntryTest::ClientWindowTest;

// Two options are set off by hand, and OK without touching the dialog leaves them off. The three
// display settings still read true.
TEST_F(GeneralOptions, OkWithoutChangesKeepsAllFour) {
    client->DataEntryByDialog = false;
    client->CloseDatasetOnClose = false;
    owl::testing::Driver driver;
    driver.ExpectDialog(GeneralOptIds::Dialog).Press(owl::IDOK);
    frame->EvCommand(CM_GENERALOPTIONS);
    EXPECT_FALSE(client->DataEntryByDialog);
    EXPECT_FALSE(client->CloseDatasetOnClose);
    EXPECT_TRUE(client->DataDisplay.getQueryOnClose());
    EXPECT_TRUE(client->DataDisplay.getAutoDisplayUponOpen());
    EXPECT_TRUE(client->PlotDisplay.getQueryOnClose());
}

// The choice holds for the open windows too: activating one does not bring
// the old setting back, and a changed window then closes without a question.
TEST_F(GeneralOptions, TheChoiceHoldsForOpenWindowsAndSurvivesActivation) {
    PlanesFile first({30});
    PlanesFile second({40});
    TDataDisplayMDIChild* a = Open(first.Name());
    TDataDisplayMDIChild* b = Open(second.Name());
    ASSERT_TRUE(a && b);
    owl::testing::Driver driver;
    // Clearing PromptSaveOnClose turns off the close question for both data and plot windows.
    // DisplayOnOpen and EntryByText set the other two options.
    driver.ExpectDialog(GeneralOptIds::Dialog)
        .Check(GeneralOptIds::PromptSaveOnClose, false)
        .Check(GeneralOptIds::DisplayOnOpen, false)
        .Check(GeneralOptIds::EntryByText)
        .Press(owl::IDOK);
    frame->EvCommand(CM_GENERALOPTIONS);
    // Activating an open window must not bring back the settings it had before the dialog.
    Activate(a);
    EXPECT_FALSE(client->DataDisplay.getQueryOnClose());
    EXPECT_FALSE(client->DataDisplay.getAutoDisplayUponOpen());
    EXPECT_FALSE(client->PlotDisplay.getQueryOnClose());
    EXPECT_FALSE(client->DataEntryByDialog);
    // Changed is set by hand. With the question off, the window closes silently and one window
    // remains.
    a->Changed = true;
    a->CloseWindow();
    EXPECT_EQ(DataWindows().size(), 1u);
    EXPECT_TRUE(driver.Messages().empty());
}

// With the text editor chosen, a new dataset starts with the text entry.
TEST_F(GeneralOptions, WithTheTextEditorANewDatasetStartsWithTheTextEntry) {
    // With the text editor chosen, New Dataset goes straight to the text entry dialog instead of
    // the Enter Data form.
    client->DataEntryByDialog = false;
    owl::testing::Driver driver;
    driver.ExpectDialog(TextEntryIds::Dialog)
        .SetText(TextEntryIds::Buffer, PlaneLines({10, 20}))
        .Click(TextEntryIds::SetFormat)
        .Press(owl::IDOK);
    FormatColumns(driver, {kxCore::IE_Strike, kxCore::IE_Dip}).Press(owl::IDOK);
    frame->EvCommand(CM_NEWDATASET);
    TDataDisplayMDIChild* window = ActiveDataWindow();
    ASSERT_NE(window, nullptr);
    // The two typed lines make two rows on an untitled, changed window, and the client's window
    // kind becomes Data.
    EXPECT_EQ(window->GetGrid()->GetItemCount(), 2);
    EXPECT_TRUE(window->Untitled);
    EXPECT_TRUE(window->Changed);
    EXPECT_EQ(client->WindowKind, TWindowKind::Data);
}

}  // namespace
