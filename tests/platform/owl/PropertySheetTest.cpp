// A property sheet's OK checks every page shown once and only then applies
// them; Cancel closes whatever page shows.

#include <gtest/gtest.h>

#include "platform/owl/Controls.h"
#include "platform/owl/PropertySheet.h"
#include "tests/support/gui/Driver.h"

namespace {

using owl::TControlKind;

// Two page templates and the edit on the Rose page.
constexpr int PageRose = 9841, PageCommon = 9842, WindowId = 3170;

// The lambda runs once during static initialization and registers both page templates before any
// sheet is built.
const bool propertySheetTestRegistered = [] {
    owl::RegisterDialogTemplate({PageRose,
                                 "",
                                 100,
                                 60,
                                 {{-1, TControlKind::Static, "Window:"},
                                  {WindowId, TControlKind::Edit, ""},
                                  {1, TControlKind::PushButton, "OK", 0, true},
                                  {2, TControlKind::PushButton, "Cancel", 0, true}}});
    owl::RegisterDialogTemplate(
        {PageCommon, "", 100, 60, {{3052, TControlKind::AutoCheckBox, "Plot net"}}});
    return true;
}();

// A page whose check refuses while Bad is set, reporting it as pages do.
class CheckedPage : public owl::TPropertyPage {
public:
    // The base class is built before Name, so it still receives the intact name; only after that
    // is the string moved into Name.
    CheckedPage(owl::TPropertySheet* sheet, int resId, std::string name,
                std::vector<std::string>& log)
        : owl::TPropertyPage(sheet, resId, name), Name(std::move(name)), Log(log) {}
    // Every call is logged, so the log shows how often the sheet checks each page. While Bad is
    // set, the message box goes through the driver, which counts it, and leaving the page is
    // refused.
    bool CanClose() override {
        Log.push_back("check " + Name);
        if (!Bad) return true;
        MessageBox("Running average must be 1 ... 360.", "Rose options");
        return false;
    }
    // A set Answer overrides the result; otherwise the base class's Apply decides.
    int Apply(owl::TNotify& n) override {
        Log.push_back("apply " + Name);
        return Answer != owl::PSNRET_NOERROR ? Answer : owl::TPropertyPage::Apply(n);
    }
    // The Cancel tests log a reset only for pages that were shown: Unseen never appears in any
    // log.
    void Reset(owl::TNotify&) override { Log.push_back("reset " + Name); }
    std::string Name;
    std::vector<std::string>& Log;
    bool Bad = false;
    int Answer = owl::PSNRET_NOERROR;
};

// log is declared before the pages, so it is built before and destroyed after the pages that hold
// a reference to it. Unseen reuses the Common template but is never shown.
struct Sheet : public ::testing::Test {
    Sheet()
        : sheet(nullptr, "Plot Options"),
          rose(&sheet, PageRose, "Rose", log),
          common(&sheet, PageCommon, "Common", log),
          unseen(&sheet, PageCommon, "Unseen", log) {}
    std::vector<std::string> log;
    owl::TPropertySheet sheet;
    CheckedPage rose, common, unseen;
    owl::testing::Driver driver;
};

// Switching to page 1 checks Rose once; OK then checks Rose and Common again, and only after both
// pass are they applied, in page order.
TEST_F(Sheet, OkChecksEachShownPageOnceThenAppliesThem) {
    driver.ExpectSheet("Plot Options").Page(1).Press(owl::IDOK);
    EXPECT_NE(sheet.Execute(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"check Rose",  // leaving the page
                                             "check Rose", "check Common", "apply Rose",
                                             "apply Common"}));
}

// Traced: Bad is cleared so that leaving Rose passes; on page 1 it is set again and the log
// cleared. OK checks Rose, which fails, so the sheet goes back to page 0 (index 0). Cancel then
// resets both shown pages, and the one message box is answered OK.
TEST_F(Sheet, AFailingCheckReportsOnceAndKeepsTheSheetOnItsPage) {
    rose.Bad = true;
    int shownAfterOk = -1;
    driver.ExpectSheet("Plot Options")
        .Do([&](owl::TWindow&) { rose.Bad = false; })
        .Page(1)
        .Do([&](owl::TWindow&) {
            rose.Bad = true;
            log.clear();
        })
        .Press(owl::IDOK)
        .Do([&](owl::TWindow& w) {
            shownAfterOk = static_cast<owl::TPropertySheet&>(w).GetCurrentIndex();
        })
        .Press(owl::IDCANCEL);
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(sheet.Execute(), 0);
    EXPECT_EQ(shownAfterOk, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"check Rose", "reset Rose", "reset Common"}));
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text, "Running average must be 1 ... 360.");
}

// Cancel on the first page runs no check, even with Bad set.
TEST_F(Sheet, CancelClosesWhateverPageShows) {
    rose.Bad = true;
    driver.ExpectSheet("Plot Options").Press(owl::IDCANCEL);
    EXPECT_EQ(sheet.Execute(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"reset Rose"}));
}

// Common refuses in Apply after both pages were shown, so after OK the sheet shows Common's index,
// 1.
TEST_F(Sheet, AnApplyThatRefusesShowsItsPage) {
    common.Answer = owl::PSNRET_INVALID;
    int shown = -1;
    driver.ExpectSheet("Plot Options")
        .Page(1)
        .Page(0)
        .Press(owl::IDOK)
        .Do([&](owl::TWindow& w) {
            shown = static_cast<owl::TPropertySheet&>(w).GetCurrentIndex();
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(sheet.Execute(), 0);
    EXPECT_EQ(shown, 1);
}

}  // namespace
