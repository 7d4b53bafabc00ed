// The sort dialog: its fixed start, what "Sort" writes, and the refused
// "Null" field.

#include <gtest/gtest.h>

#include "Trevalinor/dialogs/datatools/SortDataDlg.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

using kxCore::SortByField;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

// The field list must match this vector in full, order included (byte order, with "#" first and
// "MD" before "Magnitude").
const std::vector<std::string> FieldNames = {
    "#",    "Comment", "Dip",    "DipDir", "MD",   "Magnitude", "Null", "Plunge", "Rake",
    "Slip", "Station", "Strike", "Trend",  "Type", "XLoc",      "YLoc", "ZLoc"};

// Returns the position of a name in FieldNames; a name not in the list gives FieldNames.size(),
// one past the last entry.
int FieldIndex(const std::string& name) {
    return static_cast<int>(std::find(FieldNames.begin(), FieldNames.end(), name) -
                            FieldNames.begin());
}

// With a default key the dialog opens on the original order, ascending, with "#" shown in a
// disabled field list that only By Field enables.
TEST(SortDataDlg, OpensOnTheOriginalOrderAscendingWithTheFieldsListed) {
    SortByField key;
    owl::testing::Driver driver;
    driver.ExpectDialog(SortDataIds::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(owl::testing::ListEntries(w, SortDataIds::Field), FieldNames);
            EXPECT_EQ(owl::testing::ControlText(w, SortDataIds::Field), "#");
            EXPECT_TRUE(IsChecked(w, SortDataIds::OriginalOrder));
            EXPECT_TRUE(IsChecked(w, SortDataIds::Ascending));
            EXPECT_FALSE(IsEnabled(w, SortDataIds::Field));
        })
        .Check(SortDataIds::ByField)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, SortDataIds::Field)); })
        .Check(SortDataIds::OriginalOrder)
        .Do([](owl::TWindow& w) { EXPECT_FALSE(IsEnabled(w, SortDataIds::Field)); })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(SortDataDlg(&key, nullptr).Execute(), owl::IDCANCEL);
    // Cancel writes nothing: the key stays 0 and useDirection stays false.
    EXPECT_EQ(key.key, 0u);
    EXPECT_FALSE(key.useDirection);
}

// Original is the expected originalOrder and Key the expected sort key; Field is used only when
// ByField is set.
struct SortCase {
    const char* What;
    bool ByField;
    const char* Field;
    bool Descending;
    bool Original;
    unsigned Key;
};

TEST(SortDataDlg, SortWritesTheKeyAndTheDirectionToUse) {
    // The original order writes key 0 whichever direction is chosen; a field writes its
    // SortByField value, and "#" writes Sort_Id.
    const SortCase cases[] = {
        {"original order", false, "", false, true, 0},
        {"original order reversed", false, "", true, true, 0},
        {"by strike", true, "Strike", false, false, SortByField::Sort_Strike},
        {"by the number", true, "#", true, false, SortByField::Sort_Id},
        {"by station", true, "Station", false, false, SortByField::Sort_Station},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.What);
        SortByField key;
        owl::testing::Driver driver;
        owl::testing::DialogScript& script = driver.ExpectDialog(SortDataIds::Dialog);
        if (c.ByField)
            script.Check(SortDataIds::ByField).Select(SortDataIds::Field, FieldIndex(c.Field));
        if (c.Descending) script.Check(SortDataIds::Descending);
        script.Press(owl::IDOK);
        EXPECT_EQ(SortDataDlg(&key, nullptr).Execute(), owl::IDOK);
        EXPECT_EQ(key.key, c.Key);
        EXPECT_EQ(key.originalOrder, c.Original);
        // ascending is the opposite of the Descending radio button, and every accepted sort sets
        // useDirection.
        EXPECT_EQ(key.ascending, !c.Descending);
        EXPECT_TRUE(key.useDirection);
    }
}

// Choosing "Null" is refused with a message, and the dialog stays open for Cancel; useDirection
// stays false, so nothing was written.
TEST(SortDataDlg, TheNullFieldIsRefusedAndTheDialogStaysOpen) {
    SortByField key;
    owl::testing::Driver driver;
    driver.ExpectDialog(SortDataIds::Dialog)
        .Check(SortDataIds::ByField)
        .Select(SortDataIds::Field, FieldIndex("Null"))
        .Press(owl::IDOK)
        .Press(owl::IDCANCEL);
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(SortDataDlg(&key, nullptr).Execute(), owl::IDCANCEL);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Sort error");
    EXPECT_EQ(driver.Messages()[0].Text, "An error occurred setting sort key.");
    EXPECT_FALSE(key.useDirection);
}

}  // namespace
