// The "Column Order" page: headings move between the lists, group headings
// are copied, Up and Down reorder, and a table is never left without a
// column.

#include <gtest/gtest.h>

#include "Trevalinor/dialogs/datadisplay/ChooseDataDispOrderDlg.h"
#include "Trevalinor/shell/GenericPropertySheet.h"
#include "platform/owl/Controls.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/gui/Driver.h"

namespace {

using Strings = std::vector<std::string>;

// Drives the column order page inside a property sheet and checks the heading lists it leaves
// behind. The fixture fills the standard, group and heading lists the page is built over. Run
// builds the sheet and page, queues a script for the driver, presses the closing button and
// executes the sheet. Page is captured from inside the running sheet so that Items and Enabled can
// read its controls in later script steps, and the tests then compare the lists after the sheet
// returns.
class ColumnOrderPage : public testSupport::CleanCoreTest {
protected:
    // Strike and Type are both standard fields and headings, so the tests can see shown headings
    // withheld from the choices and given back on removal.
    ColumnOrderPage() {
        for (const char* name : {"Comment", "Dip", "Strike", "Type"})
            lists.Standard.AddString(name);
        for (const char* name : {"All", "Colour"}) lists.Groups.AddString(name);
        for (const char* name : {"Type", "Strike"}) lists.Headings.AddString(name);
    }
    // Runs the sheet with the page, playing script, then OK.
    int Run(const std::function<void(owl::testing::DialogScript&)>& script, int close = owl::IDOK) {
        GenericPropertySheet sheet(nullptr, "Data Display Options");
        TChooseDataDispOrderDlg page(&lists, &sheet);
        sheet.AddPage(page);
        owl::testing::Driver driver;
        owl::testing::DialogScript& steps = driver.ExpectSheet("Data Display Options");
        // This is the first step, so every later step of the script can reach the page through
        // Page.
        steps.Do([&](owl::TWindow&) { Page = &page; });
        script(steps);
        // Pressed after the script, so its steps run before the sheet closes.
        steps.Press(close);
        return sheet.Execute();
    }
    Strings Items(int id) const {
        Strings items;
        // When the id is not a list box the cast gives null, which ends the loop at once and
        // yields an empty vector.
        auto* list = dynamic_cast<owl::TListBox*>(Page->ChildWithId(id));
        for (int i = 0; list && i < list->GetCount(); ++i) items.push_back(list->GetString(i));
        return items;
    }
    bool Enabled(int id) const { return Page->ChildWithId(id)->IsWindowEnabled(); }

    TChooseDataDispOrderDlg::TData lists;
    TChooseDataDispOrderDlg* Page = nullptr;
};

TEST_F(ColumnOrderPage, StartsWithoutTheShownHeadingsAmongTheChoicesAndTheButtonsOff) {
    Strings standard;
    bool anyEnabled = true;
    // Execute gives nonzero when the sheet closes with OK and 0 on Cancel, as the last case
    // checks.
    EXPECT_NE(Run([&](owl::testing::DialogScript& steps) {
                  steps.Do([&](owl::TWindow&) {
                      standard = Items(ChooseDataDispOrderIds::StandardChoices);
                      anyEnabled = Enabled(ChooseDataDispOrderIds::Add) ||
                                   Enabled(ChooseDataDispOrderIds::Remove) ||
                                   Enabled(ChooseDataDispOrderIds::Up) ||
                                   Enabled(ChooseDataDispOrderIds::Down);
                  });
              }),
              0);
    // Strike and Type are headings already, so only Comment and Dip are offered, and with nothing
    // selected no button is enabled.
    EXPECT_EQ(standard, (Strings{"Comment", "Dip"}));
    EXPECT_FALSE(anyEnabled);
}

TEST_F(ColumnOrderPage, AFieldMovesAndAGroupIsCopiedOnce) {
    EXPECT_NE(Run([&](owl::testing::DialogScript& steps) {
                  steps
                      .Select(ChooseDataDispOrderIds::StandardChoices, 1)  // Dip
                      .Click(ChooseDataDispOrderIds::Add)
                      .Select(ChooseDataDispOrderIds::GroupChoices, 1)  // Colour
                      .Click(ChooseDataDispOrderIds::Add)
                      .Click(ChooseDataDispOrderIds::Add);
              }),
              0);
    // Dip moved out of the standard list, and Strike and Type, which are shown as headings, are
    // gone from it as well.
    EXPECT_EQ(lists.Standard.Strings, (Strings{"Comment"}));
    // The group stays on offer: Colour is copied rather than moved, and the second Add still
    // leaves only one Colour heading.
    EXPECT_EQ(lists.Groups.Strings, (Strings{"All", "Colour"}));
    EXPECT_EQ(lists.Headings.Strings, (Strings{"Type", "Strike", "Dip", "Colour"}));
}

TEST_F(ColumnOrderPage, RemovingAGroupHeadingDoesNotOfferItAsAField) {
    lists.Headings.AddString("Colour");
    // Headings start as Type Strike Colour; index 2 removes Colour, then index 0 removes Type.
    EXPECT_NE(Run([&](owl::testing::DialogScript& steps) {
                  steps.Select(ChooseDataDispOrderIds::Headings, 2)
                      .Click(ChooseDataDispOrderIds::Remove)
                      .Select(ChooseDataDispOrderIds::Headings, 0)
                      .Click(ChooseDataDispOrderIds::Remove);
              }),
              0);
    EXPECT_EQ(lists.Headings.Strings, (Strings{"Strike"}));
    // Type comes back among the standard choices, but the group heading Colour does not.
    EXPECT_EQ(lists.Standard.Strings, (Strings{"Comment", "Dip", "Type"}));
}

TEST_F(ColumnOrderPage, UpAndDownMoveTheHeadingAndStopAtTheEnds) {
    lists.Headings.AddString("Dip");
    bool upOnFirstClears = false;
    EXPECT_NE(
        Run([&](owl::testing::DialogScript& steps) {
            steps
                .Select(ChooseDataDispOrderIds::Headings, 2)  // Dip
                .Click(ChooseDataDispOrderIds::Up)            // Type Dip Strike
                .Click(ChooseDataDispOrderIds::Up)            // Dip Type Strike
                .Click(ChooseDataDispOrderIds::Up)            // first: the selection goes
                .Do([&](owl::TWindow&) { upOnFirstClears = !Enabled(ChooseDataDispOrderIds::Up); })
                .Select(ChooseDataDispOrderIds::Headings, 1)  // Type
                .Click(ChooseDataDispOrderIds::Down)          // Dip Strike Type
                .Click(ChooseDataDispOrderIds::Down);         // last: stays last
        }),
        0);
    // Down on the last heading changes nothing, so the order is the one left by the first Down.
    EXPECT_TRUE(upOnFirstClears);
    EXPECT_EQ(lists.Headings.Strings, (Strings{"Dip", "Strike", "Type"}));
}

// An empty table can be neither selected nor edited: OK with no heading is
// refused, and the sheet stays open until a heading is chosen.
TEST_F(ColumnOrderPage, ATableNeedsOneHeadingAtLeast) {
    // Built here rather than with Run, because this script needs two OK presses, one refused and
    // one accepted.
    GenericPropertySheet sheet(nullptr, "Data Display Options");
    TChooseDataDispOrderDlg page(&lists, &sheet);
    sheet.AddPage(page);
    owl::testing::Driver driver;
    // Both headings are removed and the first OK is refused with a message; then Comment, the
    // first standard choice, is added and the second OK closes the sheet.
    driver.ExpectSheet("Data Display Options")
        .Select(ChooseDataDispOrderIds::Headings, 0)
        .Click(ChooseDataDispOrderIds::Remove)
        .Select(ChooseDataDispOrderIds::Headings, 0)
        .Click(ChooseDataDispOrderIds::Remove)
        .Press(owl::IDOK)
        .Do([&](owl::TWindow&) { Page = &page; })
        .Select(ChooseDataDispOrderIds::StandardChoices, 0)
        .Click(ChooseDataDispOrderIds::Add)
        .Press(owl::IDOK);
    // Queues OK as the answer to the single refusal message.
    driver.ExpectMessage(owl::IDOK);
    EXPECT_NE(sheet.Execute(), 0);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Column Order");
    // Only the heading added after the refusal remains.
    EXPECT_EQ(lists.Headings.Strings, (Strings{"Comment"}));
}

TEST_F(ColumnOrderPage, CancelChecksNothing) {
    // The empty table is checked only on OK: Cancel returns 0 with both headings removed and no
    // message queued.
    EXPECT_EQ(Run(
                  [&](owl::testing::DialogScript& steps) {
                      steps.Select(ChooseDataDispOrderIds::Headings, 0)
                          .Click(ChooseDataDispOrderIds::Remove)
                          .Select(ChooseDataDispOrderIds::Headings, 0)
                          .Click(ChooseDataDispOrderIds::Remove);
                  },
                  owl::IDCANCEL),
              0);
}

}  // namespace
