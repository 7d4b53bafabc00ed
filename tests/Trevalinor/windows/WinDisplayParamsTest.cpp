// The window-side display and entry parameters: the display options page's
// check states, the column lists of the column order page, and the entry
// parameters' labels.

#include <gtest/gtest.h>

#include <algorithm>

#include "Trevalinor/windows/WinDataDisplayParams.h"
#include "Trevalinor/windows/WinGeoDataParams.h"
#include "tests/support/core/CoreReset.h"
#include "tlCore/data/GDSlipTypes.h"

namespace {

using kxCore::kxDisplayOptions;

using DisplayParams = testSupport::CleanCoreTest;

// Builds the parameters most tests start from: the default column order, which shows the 13
// columns listed in the column-list test, plus the default display options.
WinDataDisplayParams DefaultParams() {
    WinDataDisplayParams params;
    params.initDefaultOrder();
    params.displayOptions().setDefaultOptions();
    return params;
}

TEST_F(DisplayParams, TheTransferRecordHoldsOneStatePerOption) {
    WinDataDisplayParams params = DefaultParams();
    // Only right-hand rule and maintained widths are set here, so the other three states show the
    // defaults: rake as entered and trend/plunge with rake on, rake in right-hand rule off.
    params.displayOptions().setDisplayOption(kxDisplayOptions::Display_RHR);
    params.setMaintainColumnWidths(true);
    const DataDisplayOptTransfer transfer(params);
    EXPECT_EQ(transfer.Rhr, 1);
    EXPECT_EQ(transfer.RakeAsEntered, 1);
    EXPECT_EQ(transfer.RakeInRhr, 0);
    EXPECT_EQ(transfer.TrendPlungeWithRake, 1);
    EXPECT_EQ(transfer.MaintainWidths, 1);
    // The record's size is pinned at 10 bytes, so adding, removing or widening any state field
    // fails here.
    EXPECT_EQ(sizeof(DataDisplayOptTransfer), 10u);
}

TEST_F(DisplayParams, OnlyAStateOfExactlyOneSetsItsOption) {
    WinDataDisplayParams params = DefaultParams();
    DataDisplayOptTransfer transfer;
    transfer.Rhr = 1;
    // A state of 2 must not count as set: it turns its option off like 0, as the checks below
    // show.
    transfer.RakeAsEntered = 2;
    transfer.RakeInRhr = 1;
    transfer.TrendPlungeWithRake = 0;
    transfer.MaintainWidths = 2;
    // The call returns false while MaintainWidths is 2 and true at the second call, where only
    // that state changed to 1.
    EXPECT_FALSE(params.SetFromTransfer(transfer));
    EXPECT_TRUE(params.isRHR());
    EXPECT_FALSE(params.getDisplayOption(kxDisplayOptions::Display_Rake_As_Entered));
    EXPECT_TRUE(params.getDisplayOption(kxDisplayOptions::Display_Rake_RHR));
    EXPECT_FALSE(params.getDisplayOption(kxDisplayOptions::Display_Trend_Plunge_Rake));
    EXPECT_FALSE(params.getMaintainColumnWidths());
    transfer.MaintainWidths = 1;
    EXPECT_TRUE(params.SetFromTransfer(transfer));
    EXPECT_TRUE(params.getMaintainColumnWidths());
}

TEST_F(DisplayParams, TheColumnListsOfferEveryStandardFieldButNull) {
    const WinDataDisplayParams params = DefaultParams();
    owl::TListBoxData choices, shown;
    // Added before filling to show that FillColumnLists replaces the choices instead of appending
    // to them.
    choices.AddString("left over");
    params.FillColumnLists(choices, shown);
    EXPECT_EQ(std::count(choices.Strings.begin(), choices.Strings.end(), "Null"), 0);
    EXPECT_EQ(std::count(choices.Strings.begin(), choices.Strings.end(), "left over"), 0);
    // Sixteen choices remain once Null is left out.
    EXPECT_EQ(choices.Strings.size(), 16u);
    EXPECT_EQ(shown.Strings,
              (std::vector<std::string>{"#", "Type", "Strike", "Dip", "Rake", "Trend", "Plunge",
                                        "XLoc", "YLoc", "ZLoc", "MD", "Station", "Comment"}));
    // Without a column order nothing is shown.
    WinDataDisplayParams none;
    // The lists filled by the first call are reused, so an empty shown list proves it is cleared
    // rather than appended to.
    none.FillColumnLists(choices, shown);
    EXPECT_TRUE(shown.Strings.empty());
}

TEST_F(DisplayParams, TheShownHeadingsBecomeTheColumnOrderWithoutUnknownNames) {
    WinDataDisplayParams params = DefaultParams();
    owl::TListBoxData shown;
    // The shown list's own order is kept, not the default order, and the unknown name is dropped
    // rather than stopping the rest.
    for (const char* name : {"Dip", "No such column", "Strike", "Type"}) shown.AddString(name);
    params.SetColumns(shown);
    owl::TListBoxData choices, after;
    params.FillColumnLists(choices, after);
    EXPECT_EQ(after.Strings, (std::vector<std::string>{"Dip", "Strike", "Type"}));
    EXPECT_EQ(params.columnCount(), 3u);
}

TEST_F(DisplayParams, AssigningCopiesDeeplyAndSelfAssignmentChangesNothing) {
    WinDataDisplayParams params = DefaultParams();
    WinDataDisplayParams copy;
    // Taken before params changes, so the copy keeping all 13 columns shows the column order is
    // not shared.
    copy = params;
    owl::TListBoxData shown;
    shown.AddString("Dip");
    params.SetColumns(shown);
    EXPECT_EQ(copy.columnCount(), 13u);
    const WinDataDisplayParams& same = copy;
    // Self-assignment goes through a reference so that the copy is assigned from itself.
    copy = same;
    EXPECT_EQ(copy.columnCount(), 13u);
}

using EntryParams = testSupport::CleanCoreTest;

TEST_F(EntryParams, LabelsGiveTheCodesAndUnknownLabelsTheDefaults) {
    WinGeoDataParams params;
    params.ChosenTypeLabel = "Fault";
    std::list<std::string> slips;
    kxCore::GDSlipTypes::instance().get(slips);
    ASSERT_GE(slips.size(), 2u);
    // The slip list's second entry is expected to be a real slip, so TypesFromLabels should give
    // something other than NoSlip.
    params.ChosenSlipLabel = *std::next(slips.begin());
    params.TypesFromLabels();
    EXPECT_EQ(params.type(), kxCore::GDTypes::GDType_Fault);
    EXPECT_NE(params.slip(), kxCore::GDSlipTypes::GDSlipType_NoSlip);
    // Unknown labels fall back to Auto for the type and NoSlip for the slip.
    params.ChosenTypeLabel = "Not a type";
    params.ChosenSlipLabel = "Not a slip";
    params.TypesFromLabels();
    EXPECT_EQ(params.type(), kxCore::GDTypes::GDType_Auto);
    EXPECT_EQ(params.slip(), kxCore::GDSlipTypes::GDSlipType_NoSlip);
}

TEST_F(EntryParams, ResetEmptiesTheLabelsAndChangesAreMarkedAgainstTheStart) {
    WinGeoDataParams start;
    start.strike() = "30";
    // Copying start makes strike "30" in both; changing it to "45" and adding a comment should
    // mark only those fields.
    WinGeoDataParams now(start);
    now.TypeLabels = {"Plane"};
    now.ChosenTypeLabel = "Plane";
    now.StationNames = {"A"};
    now.strike() = "45";
    now.comment() = "new";
    kxCore::GeoDataChanged changed;
    // Called on the starting values with the current ones; the label and station lists play no
    // part in the changed flags.
    start.SetChanged(now, changed);
    EXPECT_TRUE(changed.get() & kxCore::GeoDataChanged::Strike);
    EXPECT_TRUE(changed.get() & kxCore::GeoDataChanged::Comment);
    EXPECT_FALSE(changed.get() & kxCore::GeoDataChanged::Dip);
    // reset clears the label and station lists as well as the entry fields.
    now.reset();
    EXPECT_TRUE(now.TypeLabels.empty());
    EXPECT_TRUE(now.ChosenTypeLabel.empty());
    EXPECT_TRUE(now.StationNames.empty());
    EXPECT_TRUE(now.strike().empty());
}

}  // namespace
