/*
 * Checks the error-reporting types. A bare Error shows nothing, answers 0 and carries an
 * assignable default title and message. ErrorStream writes notifications and queries as text lines
 * to an ostream. ornErrorTable maps codes to messages, each registered with a flag. RecordingTable
 * replaces the display hooks with a log, so the tests can see which title, message and buttons
 * reach them. An entry registered with false is shown as the default message, while one registered
 * with true shows its own text followed by any detail.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ornShared/ErrorStream.h"
#include "ornShared/ornErrorTable.h"

namespace {

class SilentError : public ornShared::Error {};

// Records what reaches the notification hooks.
class RecordingTable : public ornShared::ornErrorTable<int> {
public:
    // Passes "Error" to the table base. In the first table test, retrieving a code the table does
    // not hold gives this same text.
    RecordingTable() : ornErrorTable<int>("Error") {}

    struct Shown {
        std::string title, message, buttons;
    };
    // mutable because the hooks it records from are const.
    mutable std::vector<Shown> shown;
    // The value queryImpl returns; the query test sets it to 7 to tell it apart from the base's 0.
    int answer = 6;

    using ornErrorTable<int>::retrieveMessage;

private:
    void notifyImpl(const std::string& t, const std::string& m,
                    const std::string& b) const override {
        shown.push_back({t, m, b});
    }
    int queryImpl(const std::string& t, const std::string& m, const std::string& b) const override {
        shown.push_back({t, m, b});
        return answer;
    }
};

}  // namespace

TEST(Error, BaseHooksShowNothingAndAnswerZero) {
    SilentError error;
    EXPECT_EQ(error.query("t", "m", "YesNo"), 0);
    error.notify("t", "m", "Ok");
    EXPECT_EQ(error.defaultTitle(), "Error");
    EXPECT_EQ(error.defaultMessage(), "Warning : ");
    // The non-const defaultTitle returns a reference that can be assigned, and the const overload
    // then reads the new text.
    error.defaultTitle() = "Other";
    EXPECT_EQ(std::as_const(error).defaultTitle(), "Other");
}

TEST(ErrorStream, WritesTheDefaultMessageAndBothTexts) {
    std::ostringstream out;
    ornShared::ErrorStream stream(out);
    stream.notify("Title", "Text", "Ok");
    EXPECT_EQ(out.str(), "Warning : Title\nText\n");
    // A query writes the title and the text on their own lines without the warning prefix, and
    // ErrorStream answers 0.
    EXPECT_EQ(stream.query("Q", "Sure?", "YesNo"), 0);
    EXPECT_EQ(out.str(), "Warning : Title\nText\nQ\nSure?\n");
}

TEST(ErrorStream, WritesNothingToAFailedStream) {
    std::ostringstream out;
    // With failbit set, nothing is written, even after the state is cleared.
    out.setstate(std::ios::failbit);
    ornShared::ErrorStream stream(out);
    stream.notify("Title", "Text", "Ok");
    out.clear();
    EXPECT_EQ(out.str(), "");
}

TEST(ornErrorTable, RetrieveFromAnEmptyTableGivesTheBadMessage) {
    RecordingTable table;
    std::string message;
    EXPECT_FALSE(table.retrieveMessage(-5, message, true));
    EXPECT_EQ(message, "Error");
    // Registering returns true even for a code already present, and the later text replaces the
    // earlier one.
    EXPECT_TRUE(table.registerError(-5, "secondary", false));
    EXPECT_TRUE(table.retrieveMessage(-5, message, false));
    EXPECT_EQ(message, "secondary");
    EXPECT_TRUE(table.registerError(-5, "again", false));
    EXPECT_TRUE(table.retrieveMessage(-5, message, false));
    EXPECT_EQ(message, "again");
}

TEST(ornErrorTable, ShowsOnlyPrimaryMessages) {
    RecordingTable table;
    table.registerError(-5, "a", false);
    table.tableNotify(-5, std::string(), std::string(), "Ok");
    ASSERT_EQ(table.shown.size(), 1u);
    EXPECT_EQ(table.shown[0].title, "Error");
    EXPECT_EQ(table.shown[0].message, "Warning : ");
    EXPECT_EQ(table.shown[0].buttons, "Ok");
}

TEST(ornErrorTable, AppendsTheDetailOnItsOwnLine) {
    RecordingTable table;
    table.registerError(-7, "Broken", true);
    // A detail string is added below the message after a newline. An empty title falls back to
    // "Error", while a title that is given replaces it.
    table.tableNotify(-7, std::string("x"), std::string(), "Ok");
    table.tableNotify(-7, std::string(), std::string("Mine"), "YesNo");
    ASSERT_EQ(table.shown.size(), 2u);
    EXPECT_EQ(table.shown[0].title, "Error");
    EXPECT_EQ(table.shown[0].message, "Broken\nx");
    EXPECT_EQ(table.shown[1].title, "Mine");
    EXPECT_EQ(table.shown[1].message, "Broken");
}

TEST(ornErrorTable, IntegerOverloadShowsNothing) {
    RecordingTable table;
    table.registerError(-7, "Broken", true);
    table.tableNotify(-7, 3, std::string("t"), std::string("Ok"));
    EXPECT_TRUE(table.shown.empty());
}

TEST(ornErrorTable, QueryAsksWithTheCodesMessageAndReturnsTheAnswer) {
    RecordingTable table;
    table.answer = 7;
    // The code -99 was never registered, so the query shows "Unknown error" and returns the hook's
    // answer.
    EXPECT_EQ(table.tableQuery(-99, std::string(), std::string(), "YesNo"), 7);
    ASSERT_EQ(table.shown.size(), 1u);
    EXPECT_EQ(table.shown[0].message, "Unknown error");
    EXPECT_EQ(table.shown[0].buttons, "YesNo");
}
