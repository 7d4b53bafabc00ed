/*
 * Tests the error manager, which shows messages through a message service scripted by
 * MessageScript; the script records each call and each shown message, supplies queued answers, and
 * can act as absent or as a service of another kind. Error codes map to fixed table texts, and
 * codes with no text show "Warning : ". Reported input errors build a text buffer of at most 250
 * entries, and an error count that initializeErrorHandler keeps and resetErrorHandler clears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/MessageScript.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/ErrorReport.h"

namespace Error_Code = kxCore::Error_Code;

namespace {

using testSupport::MessageScript;
using Calls = std::vector<std::string>;

class ErrorManagerTest : public testSupport::CleanCoreTest {
protected:
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    MessageScript& script = MessageScript::instance();

    // Builds a report entry for one input line and hands it to the manager.
    void report(int code, unsigned int line, const char* text) {
        kxCore::ErrorReport entry;
        entry.Init(code, line, text);
        errors.reportError(entry);
    }
};

// What the message of a code reads when shown without detail.
std::string shownMessage(int code) {
    MessageScript& script = MessageScript::instance();
    const std::size_t before = script.shown().size();
    script.queueAnswer(1);  // Ok
    kxCore::ErrorManager::instance().tableNotify(code, "", "", "Ok");
    if (script.shown().size() != before + 1) return "<nothing shown>";
    return script.shown().back().message;
}

}  // namespace

TEST_F(ErrorManagerTest, NotifyCallsTheMessageServiceInOrder) {
    script.queueAnswer(1);
    script.queueAnswer(1);
    errors.notify("", "Something failed", "Ok");
    // An empty title is shown as "Error", and a notification sets no icon.
    EXPECT_EQ(script.calls(), (Calls{"create", "title:Error", "message:Something failed",
                                     "buttons:Ok", "execute"}));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].icon, "");

    errors.notify("File error", "x", "Ok");
    EXPECT_EQ(script.shown().back().title, "File error");
}

TEST_F(ErrorManagerTest, QueryAsksWithTheQuestionIconAndReturnsTheAnswer) {
    script.queueAnswer(6);
    script.queueAnswer(7);
    EXPECT_EQ(errors.query("", "Link the data?", "YesNo"), 6);
    // A query adds the question icon just before execute.
    EXPECT_EQ(script.calls(), (Calls{"create", "title:", "message:Link the data?", "buttons:YesNo",
                                     "icon:Question", "execute"}));
    EXPECT_EQ(errors.query("Modify attribute", "Again?", "YesNo"), 7);
    ASSERT_EQ(script.shown().size(), 2u);
    // Unlike a notification, a query keeps an empty title empty.
    EXPECT_EQ(script.shown()[0].title, "");  // a question keeps an empty title
    EXPECT_EQ(script.shown()[1].title, "Modify attribute");
    EXPECT_EQ(script.shown()[1].icon, "Question");
    // Both queued answers were used, one per query, in order.
    EXPECT_EQ(script.pendingAnswers(), 0u);
}

TEST_F(ErrorManagerTest, TableNotifyShowsTheCodeAndTheDetail) {
    script.queueAnswer(1);
    script.queueAnswer(1);
    errors.tableNotify(Error_Code::Invalid_Dip, "", "", "Ok");
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Error");
    // With no detail the message is the table text alone, under the "Error" title.
    EXPECT_EQ(script.shown()[0].message, "Error on input value\nInvalid dip value");
    EXPECT_EQ(script.shown()[0].buttons, "Ok");
    EXPECT_EQ(script.calls(),
              (Calls{"create", "title:Error", "message:Error on input value\nInvalid dip value",
                     "buttons:Ok", "execute"}));

    errors.tableNotify(Error_Code::File_Reading, "data.kxd", "File error", "Ok");
    EXPECT_EQ(script.shown()[1].title, "File error");
    // A detail is appended on its own line, and a given title replaces "Error".
    EXPECT_EQ(script.shown()[1].message, "General file reading error\ndata.kxd");
}

TEST_F(ErrorManagerTest, TableNotifyOfAnUnknownCodeShowsTheDefaultMessage) {
    script.queueAnswer(1);
    script.queueAnswer(1);
    errors.tableNotify(-100, "", "", "Ok");
    // The table has no code between these two.
    errors.tableNotify(Error_Code::Mineral_Definition - 1, "detail", "", "Ok");
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].message, "Warning : ");
    // The detail is appended even to the default message.
    EXPECT_EQ(script.shown()[1].message, "Warning : \ndetail");
}

TEST_F(ErrorManagerTest, TableQueryAsksWithTheCodesMessage) {
    script.queueAnswer(6);
    EXPECT_EQ(errors.tableQuery(Error_Code::Duplicate_Attribute_Label, "Link?", "Modify attribute",
                                "YesNo"),
              6);
    // The table text comes first, then the question on its own line, with the question icon.
    EXPECT_EQ(script.shown().back().message,
              "Error creating new data attribute\nDuplicate attribute label\nLink?");
    EXPECT_EQ(script.shown().back().icon, "Question");
}

TEST_F(ErrorManagerTest, TableHoldsEveryNamedCodeAndNoOther) {
    // The loop runs from Invalid_Dip down to Unknown_Internal, so codes fall in value along the
    // table.
    for (int code = Error_Code::Invalid_Dip; code >= Error_Code::Unknown_Internal; --code) {
        const std::string message = shownMessage(code);
        // No code is named between these two.
        if (code < Error_Code::Mineral_Definition && code > Error_Code::Bad_FaultKin_Format) {
            EXPECT_EQ(message, "Warning : ") << code;
        } else {
            EXPECT_NE(message, "Warning : ") << code;
            EXPECT_FALSE(message.empty()) << code;
        }
    }
    // 0, 1 and Lowest_Nonfatal lie outside the table and show the default.
    EXPECT_EQ(shownMessage(0), "Warning : ");
    EXPECT_EQ(shownMessage(Error_Code::Lowest_Nonfatal), "Warning : ");
    EXPECT_EQ(shownMessage(1), "Warning : ");
}

TEST_F(ErrorManagerTest, TableTextsAreKeptExactly) {
    const std::vector<std::pair<int, std::string>> texts = {
        {Error_Code::File_Writing, "General file writing error"},
        {Error_Code::Bad_Input_File, "Error interpreting input file"},
        {Error_Code::Too_Many_Attributes,
         "Error creating new data attribute\nToo many existing attributes"},
        {Error_Code::Too_Many_Objects,
         "Error analyzing data\nToo many objects to analyze\nAngle between two objects only"},
        {Error_Code::Bad_Fault_Data, "Error on input value\nIncorrect data for type <fault >"},
        {Error_Code::Too_Many_Groups, "Error creating attribute group\nToo many groups already"},
        {Error_Code::Invalid_Dataset_Id,
         "Internal data manager error\nInvalid dataset id\nSend bug report please!"},
        {Error_Code::Deprecated_Format,
         "Deprecated Kestrix or Trevalinor file format\nUse older version of software resave data "
         "as text"},
        {Error_Code::No_Intersection, "Error analyzing data\nThese objects don't intersect"},
        {Error_Code::Mineral_Definition,
         "Error with mineral definition\nCheck percentage, type, etc."},
        {Error_Code::Bad_FaultKin_Format,
         "Error reading FaultKin format\nPlease verify this is a FaultKin file"},
        {Error_Code::Bad_ShaleBin_Format,
         "Error reading ShaleBin format\nPlease verify this is a ShaleBin file"},
        {Error_Code::Unknown_Internal, "Unknown internal error\nPlease save and exit"},
    };
    for (const auto& [code, text] : texts) EXPECT_EQ(shownMessage(code), text) << code;
}

TEST_F(ErrorManagerTest, NoMessageServiceDropsNotificationsAndAnswersNo) {
    // With no service, nothing is shown or called and a query answers 0.
    script.setMode(MessageScript::Mode::Absent);
    errors.notify("t", "m", "Ok");
    errors.tableNotify(Error_Code::Invalid_Dip, "", "", "Ok");
    EXPECT_EQ(errors.query("t", "m", "YesNo"), 0);
    EXPECT_TRUE(script.shown().empty());
    EXPECT_TRUE(script.calls().empty());
}

TEST_F(ErrorManagerTest, ServiceOfAnotherKindIsNotUsed) {
    script.setMode(MessageScript::Mode::WrongKind);
    script.queueAnswer(6);
    errors.notify("t", "m", "Ok");
    EXPECT_EQ(errors.query("t", "m", "YesNo"), 0);
    // The service is created for each call, but nothing else is called on it, so the queued answer
    // stays unused and the query returns 0.
    EXPECT_EQ(script.calls(), (Calls{"create", "create"}));
    EXPECT_EQ(script.pendingAnswers(), 1u);
}

TEST_F(ErrorManagerTest, OnlyCodesBelowLowestNonfatalAreFatal) {
    // Only codes strictly below Lowest_Nonfatal are fatal; Unknown_Internal and positive codes are
    // not.
    const std::vector<std::pair<int, bool>> cases = {{1, false},
                                                     {0, false},
                                                     {Error_Code::Invalid_Dip, false},
                                                     {Error_Code::Unknown_Internal, false},
                                                     {Error_Code::Lowest_Nonfatal, false},
                                                     {Error_Code::Lowest_Nonfatal - 1, true},
                                                     {-1000, true}};
    for (const auto& [code, fatal] : cases) EXPECT_EQ(errors.isFatal(code), fatal) << code;
}

TEST_F(ErrorManagerTest, ReportEntryHasLineNumberAndMessage) {
    report(Error_Code::Missing_Input_Value, 4, "abc,,12");
    report(-100, 9, "zz");
    // Each entry is the line text, then "<Line N> :", then a tab and the table text. An unknown
    // code reads "Unknown error" here, not the "Warning : " of notifications.
    EXPECT_EQ(errors.errorReportBuffer(),
              "abc,,12\n<Line 4> :\n\tError on input value\nMissing input value\n"
              "zz\n<Line 9> :\n\tUnknown error\n");
    EXPECT_EQ(errors.errorCount(), 2u);
    EXPECT_TRUE(errors.errorsOccurred());
}

TEST_F(ErrorManagerTest, ReportStopsAtTwoHundredFiftyEntriesWithOneTerminatingLine) {
    // 260 reports are sent, but the count stops at 250.
    for (unsigned int line = 1; line <= 260; ++line) report(Error_Code::Bad_Input_Value, line, "x");
    const std::string entry =
        "\n<Line 250> :\n\tError on input value\nError interpreting input value\n";
    const std::string terminator = "\nToo many errors : Error report generation terminated.\n";
    const std::string& text = errors.errorReportBuffer();
    EXPECT_EQ(errors.errorCount(), 250u);
    ASSERT_GE(text.size(), entry.size() + terminator.size());
    EXPECT_EQ(text.substr(text.size() - terminator.size()), terminator);
    EXPECT_EQ(text.substr(text.size() - terminator.size() - entry.size(), entry.size()), entry);
    EXPECT_EQ(text.find("<Line 251>"), std::string::npos);
    EXPECT_EQ(text.find(terminator), text.rfind(terminator));

    // A new report text gets its own terminating line; the count stays.
    errors.initializeErrorHandler();
    report(Error_Code::Bad_Input_Value, 261, "x");
    report(Error_Code::Bad_Input_Value, 262, "x");
    EXPECT_EQ(errors.errorReportBuffer(), terminator);
    EXPECT_EQ(errors.errorCount(), 250u);
}

TEST_F(ErrorManagerTest, InitializeKeepsTheCountResetClearsIt) {
    for (unsigned int line = 1; line <= 3; ++line) report(Error_Code::Invalid_Dip, line, "bad");
    errors.initializeErrorHandler();
    // Initializing keeps the flag and the count while clearing the text; reset clears all three.
    EXPECT_TRUE(errors.errorsOccurred());
    EXPECT_EQ(errors.errorCount(), 3u);
    EXPECT_EQ(errors.errorReportBuffer(), "");
    errors.resetErrorHandler();
    EXPECT_FALSE(errors.errorsOccurred());
    EXPECT_EQ(errors.errorCount(), 0u);
    report(Error_Code::Invalid_Dip, 1, "bad");
    EXPECT_EQ(errors.errorCount(), 1u);
}

TEST(ErrorReport, FreshAndInitialised) {
    kxCore::ErrorReport report;
    EXPECT_EQ(report.GetErrorCode(), 1);
    EXPECT_EQ(report.GetLineNumber(), 0);
    EXPECT_EQ(report.GetLineBuffer(), "");
    char text[] = "abc";
    report.Init(Error_Code::Missing_Input_Value, 4, text);
    EXPECT_EQ(report.GetErrorCode(), Error_Code::Missing_Input_Value);
    EXPECT_EQ(report.GetLineNumber(), 4);
    EXPECT_EQ(report.GetLineBuffer(), "abc");
    // The copy keeps its own code and text after the original is re-initialised with a null text,
    // which leaves the original's text empty.
    const kxCore::ErrorReport copy = report;
    EXPECT_EQ(copy.GetLineBuffer(), "abc");
    report.Init(Error_Code::File_Reading, 7, nullptr);
    EXPECT_EQ(report.GetLineBuffer(), "");
    EXPECT_EQ(copy.GetErrorCode(), Error_Code::Missing_Input_Value);
}
