// The subset dialog: the criteria it shows and writes, the refusals, the
// station and attribute choices of one run, and "Apply" while it stays open.

#include <gtest/gtest.h>

#include "Trevalinor/dialogs/datatools/SubsetDataDlg.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/StationDisplayIds.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/data/AttrGroup.h"
#include "tlCore/data/GDSlipTypes.h"

namespace {

namespace Ids = SubsetDataIds;
using Criteria = kxCore::SubsetParams::Subset_Criteria;
using kxCore::GDSlipTypes;
using kxCore::SubsetParams;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

// Stands for the client: keeps the parameters as each Apply left them.
class Owner : public owl::TWindow {
public:
    explicit Owner(const SubsetParams& params) : owl::TWindow(nullptr), Params(params) {}
    std::vector<SubsetParams> Applied;

protected:
    void CmApplySubset() { Applied.push_back(Params); }

private:
    const SubsetParams& Params;
    DECLARE_RESPONSE_TABLE(Owner);
};
DEFINE_RESPONSE_TABLE1(Owner, owl::TWindow)
EV_COMMAND(CM_APPLYSUBSET, CmApplySubset), END_RESPONSE_TABLE;

// The dialog with an attribute chooser that answers from the test.
class ChooserSubsetDlg : public TSubsetDataDlg {
public:
    using TSubsetDataDlg::TSubsetDataDlg;
    int Answer = owl::IDOK;
    std::list<std::string> Names;
    unsigned Mask = kxCore::Bad_Attr_Mask;

protected:
    bool HasAttributeChooser() const override { return true; }
    int ChooseAttributes(std::list<std::string>& names, unsigned& mask) override {
        names = Names;
        mask = Mask;
        return Answer;
    }
};

struct SubsetDialog : ::testing::Test {
    SubsetDialog() : record("faults.kxd", {"North 7", "East 1"}), owner(params) {}
    TSubsetDataDlg::TData record;
    SubsetParams params;
    Owner owner;
    owl::testing::Driver driver;
};

// An earlier run's choice of a plane strike range, far locations, two slip
// senses, a station and an attribute.
SubsetParams EarlierRun() {
    SubsetParams p;
    p.set(Criteria::Plane_Strike);
    p.planeStrike = {90, 270};
    p.set(Criteria::X_Location);
    p.xRange = {4512345.5, 4512400.25};
    p.set(Criteria::Fault_Slip);
    p.slipMask = GDSlipTypes::GDSlipType_NormalSlip | GDSlipTypes::GDSlipType_LeftLatSlip;
    p.stations = {"North 7"};
    p.selectStations = true;
    p.attributeMask = 2;
    p.selectAttributes = true;
    p.createNew = true;
    return p;
}

TEST_F(SubsetDialog, OpensOnTheCriteriaSetHighlightingAndNoStationOrAttribute) {
    params = EarlierRun();
    driver.ExpectDialog(Ids::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(IsChecked(w, Ids::PlaneStrike));
            EXPECT_EQ(ControlText(w, Ids::PlaneStrikeFrom), "90");
            EXPECT_EQ(ControlText(w, Ids::PlaneStrikeTo), "270");
            EXPECT_TRUE(IsEnabled(w, Ids::PlaneStrikeTo));
            EXPECT_FALSE(IsChecked(w, Ids::PlaneDip));
            EXPECT_FALSE(IsEnabled(w, Ids::PlaneDipFrom));
            EXPECT_EQ(ControlText(w, Ids::XFrom), "4512345.5");
            EXPECT_EQ(ControlText(w, Ids::XTo), "4512400.25");
            EXPECT_TRUE(IsChecked(w, Ids::FaultSlip));
            EXPECT_TRUE(IsChecked(w, Ids::SlipNormal));
            EXPECT_TRUE(IsChecked(w, Ids::SlipLeftLateral));
            EXPECT_FALSE(IsChecked(w, Ids::SlipReverse));
            EXPECT_TRUE(IsEnabled(w, Ids::SlipReverse));
            EXPECT_TRUE(IsChecked(w, Ids::Highlight));
            EXPECT_FALSE(IsChecked(w, Ids::CreateNew));
            EXPECT_EQ(ControlText(w, Ids::StationsShown), "No stations selected");
            EXPECT_EQ(ControlText(w, Ids::AttributesShown), "No attributes selected");
            EXPECT_FALSE(IsEnabled(w, Ids::Apply));
            EXPECT_FALSE(IsEnabled(w, Ids::ChooseAttributes));
        })
        .Press(owl::IDOK);
    EXPECT_EQ(TSubsetDataDlg(&record, &params, &owner).Execute(), owl::IDOK);
    // The shown criteria come back unchanged; the earlier station and
    // attribute criteria do not.
    EXPECT_TRUE(params.getCriteria(Criteria::Plane_Strike));
    EXPECT_EQ(params.planeStrike, ornShared::Range<int>(90, 270));
    EXPECT_EQ(params.xRange, ornShared::Range<double>(4512345.5, 4512400.25));
    EXPECT_EQ(params.slipMask, EarlierRun().slipMask);
    EXPECT_FALSE(params.selectStations);
    EXPECT_TRUE(params.stations.empty());
    EXPECT_FALSE(params.selectAttributes);
    EXPECT_EQ(params.attributeMask, kxCore::Bad_Attr_Mask);
    EXPECT_FALSE(params.createNew);
}

TEST_F(SubsetDialog, OkWritesEachCheckedCriterionWithItsGroup) {
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::PlaneDip)
        .SetText(Ids::PlaneDipFrom, "60")
        .SetText(Ids::PlaneDipTo, "10")
        .Check(Ids::LineTrend)
        .SetText(Ids::LineTrendFrom, "0")
        .SetText(Ids::LineTrendTo, "360")
        .Check(Ids::FaultSlip)
        .Check(Ids::SlipReverse)
        .Check(Ids::SlipRightLateral)
        .Check(Ids::MeasuredDepth)
        .SetText(Ids::MDFrom, "-5.5")
        .SetText(Ids::MDTo, "1e3")
        .Check(Ids::CreateNew)
        .Press(owl::IDOK);
    EXPECT_EQ(TSubsetDataDlg(&record, &params, &owner).Execute(), owl::IDOK);
    EXPECT_EQ(params.get(), unsigned(Criteria::Plane_Dip | Criteria::Line_Trend |
                                     Criteria::Fault_Slip | Criteria::Measured_Depth));
    EXPECT_EQ(params.planeDip, ornShared::Range<int>(10, 60));
    EXPECT_EQ(params.lineTrend, ornShared::Range<int>(0, 360));
    EXPECT_EQ(params.mdRange, ornShared::Range<double>(-5.5, 1000.0));
    EXPECT_EQ(params.slipMask,
              GDSlipTypes::GDSlipType_ReverseSlip | GDSlipTypes::GDSlipType_RightLatSlip);
    EXPECT_TRUE(params.selectPlanes && params.selectLines && params.selectFaults &&
                params.selectMD);
    EXPECT_FALSE(params.selectX);
    EXPECT_TRUE(params.createNew);
    EXPECT_TRUE(owner.Applied.empty());
}

struct BadCase {
    const char* What;
    std::function<void(owl::testing::DialogScript&)> Enter;
    const char* Title;
    const char* Message;
};

TEST_F(SubsetDialog, RefusedCriteriaKeepTheDialogOpenAndWriteNothing) {
    const auto range = [](int box, int from, int to, const char* a, const char* b) {
        return [=](owl::testing::DialogScript& s) { s.Check(box).SetText(from, a).SetText(to, b); };
    };
    const BadCase cases[] = {
        {"nothing checked", [](owl::testing::DialogScript&) {}, "Subset error",
         "No subset parameters defined.  Please select parameters or cancel."},
        {"slip without a sense", [](owl::testing::DialogScript& s) { s.Check(Ids::FaultSlip); },
         "Subset error", "No subset parameters defined.  Please select parameters or cancel."},
        {"a strike range through north",
         range(Ids::PlaneStrike, Ids::PlaneStrikeFrom, Ids::PlaneStrikeTo, "270", "90"),
         "Subset criteria error",
         "Invalid plane strike criteria. A range runs from the lower to the higher value.\n"},
        {"a fault strike range through north",
         range(Ids::FaultStrike, Ids::FaultStrikeFrom, Ids::FaultStrikeTo, "350", "10"),
         "Subset criteria error",
         "Invalid fault strike criteria. A range runs from the lower to the higher value.\n"},
        {"an empty bound", range(Ids::LinePlunge, Ids::LinePlungeFrom, Ids::LinePlungeTo, "10", ""),
         "Subset criteria error", "Invalid line plunge criteria.\n"},
        {"a dip beyond 90", range(Ids::FaultDip, Ids::FaultDipFrom, Ids::FaultDipTo, "10", "95"),
         "Subset criteria error", "Invalid fault dip criteria.\n"},
        {"a rake beyond 180",
         range(Ids::FaultRake, Ids::FaultRakeFrom, Ids::FaultRakeTo, "0", "181"),
         "Subset criteria error", "Invalid fault rake criteria.\n"},
        {"letters for a location", range(Ids::YLocation, Ids::YFrom, Ids::YTo, "abc", "10"),
         "Subset criteria error", "Invalid Y location criteria.\n"},
        {"a valid and two bad criteria",
         [](owl::testing::DialogScript& s) {
             s.Check(Ids::PlaneDip)
                 .SetText(Ids::PlaneDipFrom, "10")
                 .SetText(Ids::PlaneDipTo, "20")
                 .Check(Ids::LineTrend)
                 .SetText(Ids::LineTrendFrom, "400")
                 .SetText(Ids::LineTrendTo, "10")
                 .Check(Ids::ZLocation)
                 .SetText(Ids::ZFrom, "1")
                 .SetText(Ids::ZTo, "1e39");
         },
         "Subset criteria error", "Invalid line trend criteria.\nInvalid Z location criteria.\n"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.What);
        SubsetParams before = EarlierRun();
        params = before;
        owl::testing::Driver local;
        owl::testing::DialogScript& script = local.ExpectDialog(Ids::Dialog)
                                                 .Check(Ids::PlaneStrike, false)
                                                 .Check(Ids::XLocation, false)
                                                 .Check(Ids::SlipNormal, false)
                                                 .Check(Ids::SlipLeftLateral, false)
                                                 .Check(Ids::FaultSlip, false);
        c.Enter(script);
        script.Press(owl::IDOK).Press(Ids::Apply).Press(owl::IDCANCEL);
        local.ExpectMessage(owl::IDOK);
        local.ExpectMessage(owl::IDOK);
        EXPECT_EQ(TSubsetDataDlg(&record, &params, &owner).Execute(), owl::IDCANCEL);
        ASSERT_EQ(local.Messages().size(), 2u);
        EXPECT_EQ(local.Messages()[0].Caption, c.Title);
        EXPECT_EQ(local.Messages()[0].Text, c.Message);
        EXPECT_EQ(params, before);
        EXPECT_TRUE(owner.Applied.empty());
    }
}

TEST_F(SubsetDialog, StationsChosenInThisRunAreWrittenAndShown) {
    params = EarlierRun();
    driver.ExpectDialog(Ids::Dialog)
        .Click(Ids::ChooseStations)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, Ids::StationsShown), "East 1, North 7");
        })
        .Press(owl::IDOK);
    driver.ExpectDialog(StationDisplayIds::Dialog)
        .SelectMany(StationDisplayIds::Stations, {0, 1})
        .Press(owl::IDOK);
    EXPECT_EQ(TSubsetDataDlg(&record, &params, &owner).Execute(), owl::IDOK);
    EXPECT_TRUE(params.selectStations);
    EXPECT_EQ(params.stations, (std::vector<std::string>{"East 1", "North 7"}));
}

TEST_F(SubsetDialog, CancellingTheStationChoiceLeavesNoStationCriterion) {
    driver.ExpectDialog(Ids::Dialog)
        .Click(Ids::ChooseStations)
        .Click(Ids::ChooseStations)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, Ids::StationsShown), "No stations selected");
        })
        .Press(owl::IDOK)
        .Press(owl::IDCANCEL);
    driver.ExpectDialog(StationDisplayIds::Dialog)
        .Select(StationDisplayIds::Stations, 1)
        .Press(owl::IDOK);
    driver.ExpectDialog(StationDisplayIds::Dialog).Press(owl::IDCANCEL);
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(TSubsetDataDlg(&record, &params, &owner).Execute(), owl::IDCANCEL);
    EXPECT_EQ(driver.Messages()[0].Caption, "Subset error");
    EXPECT_FALSE(params.selectStations);
}

TEST_F(SubsetDialog, AttributesChosenInThisRunGiveTheirMask) {
    ChooserSubsetDlg dlg(&record, &params, &owner);
    dlg.Names = {"Bedding", "Joint"};
    dlg.Mask = 6;
    driver.ExpectDialog(Ids::Dialog)
        .Click(Ids::ChooseAttributes)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, Ids::AttributesShown), "Bedding, Joint");
            EXPECT_TRUE(IsEnabled(w, Ids::Apply));
        })
        .Press(owl::IDOK);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_TRUE(params.selectAttributes);
    EXPECT_EQ(params.attributeMask, 6u);

    dlg.Answer = owl::IDCANCEL;
    driver.ExpectDialog(Ids::Dialog)
        .Click(Ids::ChooseAttributes)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, Ids::AttributesShown), "No attributes selected");
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
}

TEST_F(SubsetDialog, ApplyHighlightsWhileOpenAndWaitsForTheNextChange) {
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::FaultSlip)
        .Check(Ids::SlipNormal)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, Ids::Apply)); })
        .Press(Ids::Apply)
        .Do([](owl::TWindow& w) { EXPECT_FALSE(IsEnabled(w, Ids::Apply)); })
        .Check(Ids::SlipReverse)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, Ids::Apply)); })
        .Press(Ids::Apply)
        .Check(Ids::SlipLeftLateral)
        .Check(Ids::CreateNew)
        .Do([](owl::TWindow& w) { EXPECT_FALSE(IsEnabled(w, Ids::Apply)); })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(TSubsetDataDlg(&record, &params, &owner).Execute(), owl::IDCANCEL);
    ASSERT_EQ(owner.Applied.size(), 2u);
    EXPECT_EQ(owner.Applied[0].slipMask, GDSlipTypes::GDSlipType_NormalSlip);
    EXPECT_EQ(owner.Applied[1].slipMask,
              GDSlipTypes::GDSlipType_NormalSlip | GDSlipTypes::GDSlipType_ReverseSlip);
    EXPECT_TRUE(owner.Applied[1].getCriteria(Criteria::Fault_Slip));
}

}  // namespace
