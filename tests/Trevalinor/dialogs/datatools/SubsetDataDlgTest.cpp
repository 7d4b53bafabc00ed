// The subset dialog: the criteria it shows and writes, the refusals, the
// station and attribute choices of one run, and "Apply" while it stays open.
// The attributes to choose from are those of a small dataset that the
// attribute facade serves.

#include <gtest/gtest.h>

#include "Trevalinor/dialogs/datatools/SubsetDataDlg.h"
#include "Trevalinor/resources/AttrDisplayIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/StationDisplayIds.h"
#include "tests/Trevalinor/dialogs/ControlProbes.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/data/AttrGroup.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/GDSlipTypes.h"

namespace {

using Criteria = kxCore::SubsetParams::Subset_Criteria;
using kxCore::GDSlipTypes;
using kxCore::SubsetParams;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

// Stands for the client: keeps the parameters as each Apply left them.
class Owner : public owl::TWindow {
public:
    // Owner keeps a reference to the params, so each Apply copies them exactly as the dialog had
    // written them at that moment.
    explicit Owner(const SubsetParams& params) : owl::TWindow(nullptr), Params(params) {}
    std::vector<SubsetParams> Applied;

protected:
    // One copy per Apply, so tests can count the Apply commands and check each one.
    void CmApplySubset() { Applied.push_back(Params); }

private:
    const SubsetParams& Params;
    DECLARE_RESPONSE_TABLE(Owner);
};
// Routes CM_APPLYSUBSET from the dialog to CmApplySubset; this is how the tests see an Apply.
DEFINE_RESPONSE_TABLE1(Owner, owl::TWindow)
EV_COMMAND(CM_APPLYSUBSET, CmApplySubset), END_RESPONSE_TABLE;

// Attributes "Bedding", "Cleavage" and "Joint" with the group "Set A" of
// Bedding and Joint.
struct SubsetDialog : testSupport::CleanCoreTest {
    // params is declared before owner, so it is constructed before owner binds its reference to
    // it; the record carries the dataset name and two unsorted stations.
    SubsetDialog() : record("faults.kxd", {"North 7", "East 1"}), owner(params) {}
    // The core is reset before the dataset is built, and the test stops here if the dataset could
    // not be made.
    void SetUp() override {
        CleanCoreTest::SetUp();
        dataset = dialogTest::AttributeDataset();
        ASSERT_NE(dataset, nullptr);
    }
    // Each call builds a new dialog with owner as its parent and uses the next dialog expectation
    // queued on the driver.
    int Run() { return TSubsetDataDlg(&record, &params, Facade(), &owner).Execute(); }
    static kxCore::DeprecatedAttributeManager& Facade() {
        return kxCore::DeprecatedAttributeManager::instance();
    }
    // Lets tests get the expected attribute mask from the dataset instead of hard-coding bit
    // values.
    unsigned MaskOf(const std::list<std::string>& names) {
        return dataset->getAttributeIndexMask(names);
    }
    TSubsetDataDlg::TData record;
    SubsetParams params;
    Owner owner;
    std::shared_ptr<kxCore::Data> dataset;
    // The driver is shared by every Run in a test, so expectations queued for several runs are
    // used in order.
    owl::testing::Driver driver;
};

// An earlier run's choice of a plane strike range, far locations, two slip
// senses, a station and an attribute.
SubsetParams EarlierRun() {
    // Three range or slip criteria that the dialog shows again, plus a station, a raw attribute
    // mask and create-new, which it does not.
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

// The criteria come back checked and filled in, but create-new and the earlier station and
// attribute choices do not, and Apply is disabled until something changes.
TEST_F(SubsetDialog, OpensOnTheCriteriaSetHighlightingAndNoStationOrAttribute) {
    params = EarlierRun();
    driver.ExpectDialog(SubsetDataIds::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(IsChecked(w, SubsetDataIds::PlaneStrike));
            EXPECT_EQ(ControlText(w, SubsetDataIds::PlaneStrikeFrom), "90");
            EXPECT_EQ(ControlText(w, SubsetDataIds::PlaneStrikeTo), "270");
            EXPECT_TRUE(IsEnabled(w, SubsetDataIds::PlaneStrikeTo));
            EXPECT_FALSE(IsChecked(w, SubsetDataIds::PlaneDip));
            EXPECT_FALSE(IsEnabled(w, SubsetDataIds::PlaneDipFrom));
            // Locations are shown with the digits they hold, without padding or rounding.
            EXPECT_EQ(ControlText(w, SubsetDataIds::XFrom), "4512345.5");
            EXPECT_EQ(ControlText(w, SubsetDataIds::XTo), "4512400.25");
            EXPECT_TRUE(IsChecked(w, SubsetDataIds::FaultSlip));
            EXPECT_TRUE(IsChecked(w, SubsetDataIds::SlipNormal));
            EXPECT_TRUE(IsChecked(w, SubsetDataIds::SlipLeftLateral));
            EXPECT_FALSE(IsChecked(w, SubsetDataIds::SlipReverse));
            EXPECT_TRUE(IsEnabled(w, SubsetDataIds::SlipReverse));
            EXPECT_TRUE(IsChecked(w, SubsetDataIds::Highlight));
            EXPECT_FALSE(IsChecked(w, SubsetDataIds::CreateNew));
            EXPECT_EQ(ControlText(w, SubsetDataIds::StationsShown), "No stations selected");
            EXPECT_EQ(ControlText(w, SubsetDataIds::AttributesShown), "No attributes selected");
            EXPECT_FALSE(IsEnabled(w, SubsetDataIds::Apply));
            EXPECT_TRUE(IsEnabled(w, SubsetDataIds::ChooseAttributes));
        })
        .Press(owl::IDOK);
    // OK with nothing changed is accepted because the earlier criteria are still checked.
    EXPECT_EQ(Run(), owl::IDOK);
    // The shown criteria come back unchanged; the earlier station and
    // attribute criteria do not.
    EXPECT_TRUE(params.getCriteria(Criteria::Plane_Strike));
    EXPECT_EQ(params.planeStrike, ornShared::Range<int>(90, 270));
    EXPECT_EQ(params.xRange, ornShared::Range<double>(4512345.5, 4512400.25));
    EXPECT_EQ(params.slipMask, EarlierRun().slipMask);
    EXPECT_FALSE(params.selectStations);
    EXPECT_TRUE(params.stations.empty());
    EXPECT_FALSE(params.selectAttributes);
    // Bad_Attr_Mask stands for no attribute criterion.
    EXPECT_EQ(params.attributeMask, kxCore::Bad_Attr_Mask);
    EXPECT_FALSE(params.createNew);
}

// A dip range typed as 60 to 10 is written ordered as 10 to 60, "1e3" is read as 1000, each
// checked box sets its bit in get() and its select flag, and with no Apply pressed the owner sees
// nothing.
TEST_F(SubsetDialog, OkWritesEachCheckedCriterionWithItsGroup) {
    driver.ExpectDialog(SubsetDataIds::Dialog)
        .Check(SubsetDataIds::PlaneDip)
        .SetText(SubsetDataIds::PlaneDipFrom, "60")
        .SetText(SubsetDataIds::PlaneDipTo, "10")
        .Check(SubsetDataIds::LineTrend)
        .SetText(SubsetDataIds::LineTrendFrom, "0")
        .SetText(SubsetDataIds::LineTrendTo, "360")
        .Check(SubsetDataIds::FaultSlip)
        .Check(SubsetDataIds::SlipReverse)
        .Check(SubsetDataIds::SlipRightLateral)
        .Check(SubsetDataIds::MeasuredDepth)
        .SetText(SubsetDataIds::MDFrom, "-5.5")
        .SetText(SubsetDataIds::MDTo, "1e3")
        .Check(SubsetDataIds::CreateNew)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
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
    // Returns a script step that checks a criterion box and fills its two bounds with the given
    // text.
    const auto range = [](int box, int from, int to, const char* a, const char* b) {
        return [=](owl::testing::DialogScript& s) { s.Check(box).SetText(from, a).SetText(to, b); };
    };
    // With no criterion, or slip checked with no sense, the message asks for parameters; bad
    // ranges give one line each in a single message, and a valid criterion alongside adds no line.
    const BadCase cases[] = {
        {"nothing checked", [](owl::testing::DialogScript&) {}, "Subset error",
         "No subset parameters defined.  Please select parameters or cancel."},
        {"slip without a sense",
         [](owl::testing::DialogScript& s) { s.Check(SubsetDataIds::FaultSlip); }, "Subset error",
         "No subset parameters defined.  Please select parameters or cancel."},
        {"a strike beyond 360",
         range(SubsetDataIds::PlaneStrike, SubsetDataIds::PlaneStrikeFrom,
               SubsetDataIds::PlaneStrikeTo, "361", "10"),
         "Subset criteria error", "Invalid plane strike criteria.\n"},
        {"an empty bound",
         range(SubsetDataIds::LinePlunge, SubsetDataIds::LinePlungeFrom,
               SubsetDataIds::LinePlungeTo, "10", ""),
         "Subset criteria error", "Invalid line plunge criteria.\n"},
        {"a dip beyond 90",
         range(SubsetDataIds::FaultDip, SubsetDataIds::FaultDipFrom, SubsetDataIds::FaultDipTo,
               "10", "95"),
         "Subset criteria error", "Invalid fault dip criteria.\n"},
        {"a rake beyond 180",
         range(SubsetDataIds::FaultRake, SubsetDataIds::FaultRakeFrom, SubsetDataIds::FaultRakeTo,
               "0", "181"),
         "Subset criteria error", "Invalid fault rake criteria.\n"},
        {"letters for a location",
         range(SubsetDataIds::YLocation, SubsetDataIds::YFrom, SubsetDataIds::YTo, "abc", "10"),
         "Subset criteria error", "Invalid Y location criteria.\n"},
        {"a valid and two bad criteria",
         [](owl::testing::DialogScript& s) {
             s.Check(SubsetDataIds::PlaneDip)
                 .SetText(SubsetDataIds::PlaneDipFrom, "10")
                 .SetText(SubsetDataIds::PlaneDipTo, "20")
                 .Check(SubsetDataIds::LineTrend)
                 .SetText(SubsetDataIds::LineTrendFrom, "400")
                 .SetText(SubsetDataIds::LineTrendTo, "10")
                 .Check(SubsetDataIds::ZLocation)
                 .SetText(SubsetDataIds::ZFrom, "1")
                 .SetText(SubsetDataIds::ZTo, "1e39");
         },
         "Subset criteria error", "Invalid line trend criteria.\nInvalid Z location criteria.\n"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.What);
        // params starts as EarlierRun, so the script first unchecks the strike, X and slip boxes
        // that the dialog shows again; only the case's own input is left.
        SubsetParams before = EarlierRun();
        params = before;
        // A local driver per case, so its messages are counted for this case alone.
        owl::testing::Driver local;
        owl::testing::DialogScript& script = local.ExpectDialog(SubsetDataIds::Dialog)
                                                 .Check(SubsetDataIds::PlaneStrike, false)
                                                 .Check(SubsetDataIds::XLocation, false)
                                                 .Check(SubsetDataIds::SlipNormal, false)
                                                 .Check(SubsetDataIds::SlipLeftLateral, false)
                                                 .Check(SubsetDataIds::FaultSlip, false);
        c.Enter(script);
        // OK and Apply are each refused with a message, so two message answers are queued before
        // Cancel closes the dialog; only the first message is compared.
        script.Press(owl::IDOK).Press(SubsetDataIds::Apply).Press(owl::IDCANCEL);
        local.ExpectMessage(owl::IDOK);
        local.ExpectMessage(owl::IDOK);
        EXPECT_EQ(Run(), owl::IDCANCEL);
        ASSERT_EQ(local.Messages().size(), 2u);
        EXPECT_EQ(local.Messages()[0].Caption, c.Title);
        EXPECT_EQ(local.Messages()[0].Text, c.Message);
        EXPECT_EQ(params, before);
        // Refused input writes nothing to the params, and a refused Apply sends nothing to the
        // owner.
        EXPECT_TRUE(owner.Applied.empty());
    }
}

// Choose Stations opens the station chooser, listed sorted from the record; picking both shows
// them joined by ", " in that order, and OK writes them.
TEST_F(SubsetDialog, StationsChosenInThisRunAreWrittenAndShown) {
    params = EarlierRun();
    driver.ExpectDialog(SubsetDataIds::Dialog)
        .Click(SubsetDataIds::ChooseStations)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, SubsetDataIds::StationsShown), "East 1, North 7");
        })
        .Press(owl::IDOK);
    driver.ExpectDialog(StationDisplayIds::Dialog)
        .SelectMany(StationDisplayIds::Stations, {0, 1})
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_TRUE(params.selectStations);
    EXPECT_EQ(params.stations, (std::vector<std::string>{"East 1", "North 7"}));
}

// The first choice picks index 1 of the sorted list, "North 7"; cancelling the second choice
// clears it, and with no criterion left OK is refused, so Cancel closes the dialog.
TEST_F(SubsetDialog, CancellingTheStationChoiceLeavesNoStationCriterion) {
    driver.ExpectDialog(SubsetDataIds::Dialog)
        .Click(SubsetDataIds::ChooseStations)
        .Click(SubsetDataIds::ChooseStations)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, SubsetDataIds::StationsShown), "No stations selected");
        })
        .Press(owl::IDOK)
        .Press(owl::IDCANCEL);
    driver.ExpectDialog(StationDisplayIds::Dialog)
        .Select(StationDisplayIds::Stations, 1)
        .Press(owl::IDOK);
    driver.ExpectDialog(StationDisplayIds::Dialog).Press(owl::IDCANCEL);
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_EQ(driver.Messages()[0].Caption, "Subset error");
    EXPECT_FALSE(params.selectStations);
}

// The chooser lists the dataset's attributes and groups; the two chosen
// become the criterion that Apply hands on, and a cancelled second choice
// keeps them.
TEST_F(SubsetDialog, TwoChosenAttributesBecomeTheCriterionAndACancelledChoiceKeepsThem) {
    // The chooser's lists and its parent's label are captured here and compared after Run, once
    // both dialogs have closed.
    std::vector<std::string> attributes, groups, shownWhileChoosing;
    driver.ExpectDialog(SubsetDataIds::Dialog)
        .Click(SubsetDataIds::ChooseAttributes)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, SubsetDataIds::AttributesShown), "Bedding, Joint");
            // A new attribute choice enables Apply.
            EXPECT_TRUE(IsEnabled(w, SubsetDataIds::Apply));
        })
        .Press(SubsetDataIds::Apply)
        .Click(SubsetDataIds::ChooseAttributes)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, SubsetDataIds::AttributesShown), "Bedding, Joint");
            // After Apply, a cancelled second choice keeps "Bedding, Joint" and leaves Apply
            // disabled.
            EXPECT_FALSE(IsEnabled(w, SubsetDataIds::Apply));
        })
        .Press(owl::IDOK);
    driver.ExpectDialog(AttrDisplayIds::Dialog)
        .Do([&](owl::TWindow& w) {
            attributes = owl::testing::ListEntries(w, AttrDisplayIds::Attributes);
            groups = owl::testing::ListEntries(w, AttrDisplayIds::Groups);
            // The chooser's parent is the subset dialog, which reads "Selecting attributes ..."
            // while the chooser is open.
            shownWhileChoosing = {ControlText(*w.GetParentO(), SubsetDataIds::AttributesShown)};
        })
        .SelectMany(AttrDisplayIds::Attributes, {0, 2})
        .Press(owl::IDOK);
    driver.ExpectDialog(AttrDisplayIds::Dialog)
        .Select(AttrDisplayIds::Attributes, 1)
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(attributes, (std::vector<std::string>{"Bedding", "Cleavage", "Joint"}));
    EXPECT_EQ(groups, (std::vector<std::string>{"All", "Set A"}));
    EXPECT_EQ(shownWhileChoosing, std::vector<std::string>{"Selecting attributes ..."});
    const unsigned both = MaskOf({"Bedding", "Joint"});
    // The mask must be valid, or the comparisons with it below would prove nothing.
    ASSERT_NE(both, kxCore::Bad_Attr_Mask);
    // The one Apply carried the two chosen attributes, and OK wrote the same mask.
    ASSERT_EQ(owner.Applied.size(), 1u);
    EXPECT_TRUE(owner.Applied[0].selectAttributes);
    EXPECT_EQ(owner.Applied[0].attributeMask, both);
    EXPECT_TRUE(params.selectAttributes);
    EXPECT_EQ(params.attributeMask, both);
}

// A group stands for its attributes; choosing nothing, or cancelling the
// first choice, leaves no attribute criterion.
TEST_F(SubsetDialog, AGroupChoosesItsAttributesAndAnEmptyChoiceChoosesNone) {
    driver.ExpectDialog(SubsetDataIds::Dialog)
        .Click(SubsetDataIds::ChooseAttributes)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, SubsetDataIds::AttributesShown), "Bedding, Joint");
        })
        .Press(owl::IDOK);
    driver.ExpectDialog(AttrDisplayIds::Dialog)
        .Select(AttrDisplayIds::Groups, 1)
        .Press(owl::IDOK);  // Set A
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(params.attributeMask, MaskOf({"Bedding", "Joint"}));

    // OK with nothing picked and Cancel of the first choice both leave no attribute criterion; a
    // plane dip range is checked so that OK is accepted, and params is reset before each run.
    for (int answer : {owl::IDOK, owl::IDCANCEL}) {
        SCOPED_TRACE(answer);
        params = SubsetParams();
        driver.ExpectDialog(SubsetDataIds::Dialog)
            .Check(SubsetDataIds::PlaneDip)
            .SetText(SubsetDataIds::PlaneDipFrom, "0")
            .SetText(SubsetDataIds::PlaneDipTo, "90")
            .Click(SubsetDataIds::ChooseAttributes)
            .Do([](owl::TWindow& w) {
                EXPECT_EQ(ControlText(w, SubsetDataIds::AttributesShown), "No attributes selected");
            })
            .Press(owl::IDOK);
        driver.ExpectDialog(AttrDisplayIds::Dialog).Press(answer);
        EXPECT_EQ(Run(), owl::IDOK);
        EXPECT_FALSE(params.selectAttributes);
        EXPECT_EQ(params.attributeMask, kxCore::Bad_Attr_Mask);
    }
}

// A strike or trend range from the higher value is the arc through north:
// it is written as given and shown so again; the other angles are ordered.
TEST_F(SubsetDialog, StrikeAndTrendRangesFromTheHigherValueAreKeptAsGiven) {
    // Strike 350 to 10, strike 360 to 0 and trend 300 to 45 are kept as given, while rake 170 to
    // 10 is reordered to 10 to 170.
    driver.ExpectDialog(SubsetDataIds::Dialog)
        .Check(SubsetDataIds::PlaneStrike)
        .SetText(SubsetDataIds::PlaneStrikeFrom, "350")
        .SetText(SubsetDataIds::PlaneStrikeTo, "10")
        .Check(SubsetDataIds::FaultStrike)
        .SetText(SubsetDataIds::FaultStrikeFrom, "360")
        .SetText(SubsetDataIds::FaultStrikeTo, "0")
        .Check(SubsetDataIds::LineTrend)
        .SetText(SubsetDataIds::LineTrendFrom, "300")
        .SetText(SubsetDataIds::LineTrendTo, "45")
        .Check(SubsetDataIds::FaultRake)
        .SetText(SubsetDataIds::FaultRakeFrom, "170")
        .SetText(SubsetDataIds::FaultRakeTo, "10")
        .Press(SubsetDataIds::Apply)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    // Both the copy Apply sent and the params written by OK are checked.
    for (const SubsetParams& written : {owner.Applied.at(0), params}) {
        EXPECT_EQ(written.planeStrike, ornShared::Range<int>(350, 10));
        EXPECT_EQ(written.faultStrike, ornShared::Range<int>(360, 0));
        EXPECT_EQ(written.lineTrend, ornShared::Range<int>(300, 45));
        EXPECT_EQ(written.faultRake, ornShared::Range<int>(10, 170));
        EXPECT_TRUE(written.getCriteria(Criteria::Plane_Strike));
        EXPECT_TRUE(written.selectPlanes && written.selectFaults && written.selectLines);
    }
    // A second run with the same params shows the strike range as 350 to 10 again.
    driver.ExpectDialog(SubsetDataIds::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, SubsetDataIds::PlaneStrikeFrom), "350");
            EXPECT_EQ(ControlText(w, SubsetDataIds::PlaneStrikeTo), "10");
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
}

// Apply is enabled by a change and disabled after use until the next change; with Create New
// checked it stays disabled even after a new slip sense, and Cancel does not take back the two
// Applies already sent.
TEST_F(SubsetDialog, ApplyHighlightsWhileOpenAndWaitsForTheNextChange) {
    driver.ExpectDialog(SubsetDataIds::Dialog)
        .Check(SubsetDataIds::FaultSlip)
        .Check(SubsetDataIds::SlipNormal)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, SubsetDataIds::Apply)); })
        .Press(SubsetDataIds::Apply)
        .Do([](owl::TWindow& w) { EXPECT_FALSE(IsEnabled(w, SubsetDataIds::Apply)); })
        .Check(SubsetDataIds::SlipReverse)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, SubsetDataIds::Apply)); })
        .Press(SubsetDataIds::Apply)
        .Check(SubsetDataIds::SlipLeftLateral)
        .Check(SubsetDataIds::CreateNew)
        .Do([](owl::TWindow& w) { EXPECT_FALSE(IsEnabled(w, SubsetDataIds::Apply)); })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    ASSERT_EQ(owner.Applied.size(), 2u);
    EXPECT_EQ(owner.Applied[0].slipMask, GDSlipTypes::GDSlipType_NormalSlip);
    EXPECT_EQ(owner.Applied[1].slipMask,
              GDSlipTypes::GDSlipType_NormalSlip | GDSlipTypes::GDSlipType_ReverseSlip);
    EXPECT_TRUE(owner.Applied[1].getCriteria(Criteria::Fault_Slip));
}

}  // namespace
