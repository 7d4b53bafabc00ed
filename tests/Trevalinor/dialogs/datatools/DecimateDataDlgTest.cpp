// The decimate dialog: how it opens from the kept parameters, which controls
// each method enables, what OK writes, and the refusals of bad intervals and
// of anything but one kind of data.

#include <gtest/gtest.h>

#include <tuple>

#include "Trevalinor/dialogs/datatools/DecimateDataDlg.h"
#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

namespace Ids = DecimateDataIds;
namespace Kinds = AnalyzeDataTypeIds;
using kxCore::DatasetContains;
using kxCore::DecimateParams;
using kxCore::GDTypes;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

using Written = std::tuple<int, double, int, int, int, int, bool>;
Written Of(const DecimateParams& p) {
    return {p.type(),
            p.interval(),
            p.order(),
            p.distanceType(),
            p.loc(),
            p.dataType(),
            p.createIndividualDatasets()};
}

const DatasetContains PlanesOnly(DatasetContains::Planes);
const DatasetContains FaultsAndLines(DatasetContains::Faults | DatasetContains::Lines |
                                     DatasetContains::Lineations);

int Decimate(DecimateParams& params, const DatasetContains& kinds = PlanesOnly) {
    return DecimateDataDlg("field.kxd", &params, kinds, nullptr).Execute();
}

void ExpectEnabled(owl::TWindow& w, std::initializer_list<int> on, std::initializer_list<int> off) {
    for (int id : on) EXPECT_TRUE(IsEnabled(w, id)) << id;
    for (int id : off) EXPECT_FALSE(IsEnabled(w, id)) << id;
}

TEST(DecimateDataDlg, OpensOnEveryKthDatumWithTheTablesListedAndTheOneKindTicked) {
    DecimateParams params;
    owl::testing::Driver driver;
    driver.ExpectDialog(Ids::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, Ids::DatasetName), "field.kxd");
            EXPECT_TRUE(IsChecked(w, Ids::KthData));
            EXPECT_FALSE(IsChecked(w, Ids::MovingWindow));
            EXPECT_TRUE(IsChecked(w, Ids::DataInterval));
            EXPECT_EQ(ControlText(w, Ids::KthInterval), "1");
            const std::vector<std::string> orders = {"Original Order", "Current Order"};
            EXPECT_EQ(owl::testing::ListEntries(w, Ids::KthOrder), orders);
            EXPECT_EQ(owl::testing::ListEntries(w, Ids::WindowOrder), orders);
            EXPECT_EQ(owl::testing::ListEntries(w, Ids::DistanceType),
                      (std::vector<std::string>{"X", "Y", "Z", "MD"}));
            EXPECT_EQ(owl::testing::ListEntries(w, Ids::ResultLocation),
                      (std::vector<std::string>{"Midpoint", "Start", "End"}));
            EXPECT_EQ(ControlText(w, Ids::KthOrder), "Current Order");
            EXPECT_EQ(ControlText(w, Ids::WindowOrder), "Current Order");
            EXPECT_EQ(ControlText(w, Ids::DistanceType), "MD");
            EXPECT_EQ(ControlText(w, Ids::ResultLocation), "Midpoint");
            ExpectEnabled(
                w, {Ids::KthInterval, Ids::KthOrder, Kinds::Planes},
                {Ids::DataInterval, Ids::WindowInterval, Ids::WindowOrder, Ids::DataDistance,
                 Ids::Distance, Ids::DistanceType, Ids::ResultLocation, Ids::PerTypeDatasets,
                 Kinds::Faults, Kinds::Lines, Kinds::Lineations, Kinds::Special});
            EXPECT_TRUE(IsChecked(w, Kinds::Planes));
        })
        .Press(owl::IDCANCEL);
    const Written before = Of(params);
    EXPECT_EQ(Decimate(params), owl::IDCANCEL);
    EXPECT_EQ(Of(params), before);
}

TEST(DecimateDataDlg, EachMethodEnablesItsOwnFields) {
    DecimateParams params;
    owl::testing::Driver driver;
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::MovingWindow)
        .Do([](owl::TWindow& w) {
            ExpectEnabled(w, {Ids::DataInterval, Ids::WindowInterval, Ids::WindowOrder},
                          {Ids::KthInterval, Ids::KthOrder, Ids::Distance, Ids::DistanceType,
                           Ids::ResultLocation, Ids::PerTypeDatasets});
        })
        .Check(Ids::DataDistance)
        .Do([](owl::TWindow& w) {
            ExpectEnabled(
                w, {Ids::Distance, Ids::DistanceType, Ids::ResultLocation},
                {Ids::WindowInterval, Ids::WindowOrder, Ids::KthInterval, Ids::PerTypeDatasets});
        })
        .Check(Ids::KthData)
        .Do([](owl::TWindow& w) {
            ExpectEnabled(w, {Ids::KthInterval, Ids::KthOrder},
                          {Ids::DataInterval, Ids::DataDistance, Ids::Distance, Ids::WindowInterval,
                           Ids::ResultLocation});
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Decimate(params), owl::IDCANCEL);
}

struct OkCase {
    const char* What;
    std::function<void(owl::testing::DialogScript&)> Choose;
    Written Expected;
};

TEST(DecimateDataDlg, OkWritesTheChoice) {
    const int plane = GDTypes::GDType_Plane;
    const OkCase cases[] = {
        {"every third in the original order",
         [](owl::testing::DialogScript& s) {
             s.SetText(Ids::KthInterval, "3").Select(Ids::KthOrder, 0);
         },
         {1, 3.0, 1, 4, 1, plane, false}},
        {"a fractional k kept as given",
         [](owl::testing::DialogScript& s) { s.SetText(Ids::KthInterval, "2.5"); },
         {1, 2.5, 2, 4, 1, plane, false}},
        {"windows of four data",
         [](owl::testing::DialogScript& s) {
             s.Check(Ids::MovingWindow).SetText(Ids::WindowInterval, "4");
         },
         {2, 4.0, 2, 4, 1, plane, false}},
        {"windows 12.5 along Y, the merged datum at the end",
         [](owl::testing::DialogScript& s) {
             s.Check(Ids::MovingWindow)
                 .Check(Ids::DataDistance)
                 .SetText(Ids::Distance, "12.5")
                 .Select(Ids::DistanceType, 1)
                 .Select(Ids::ResultLocation, 2);
         },
         {3, 12.5, 2, 2, 3, plane, false}},
        {"a tiny distance",
         [](owl::testing::DialogScript& s) {
             s.Check(Ids::MovingWindow).Check(Ids::DataDistance).SetText(Ids::Distance, "1e-3");
         },
         {3, 0.001, 2, 4, 1, plane, false}},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.What);
        DecimateParams params;
        owl::testing::Driver driver;
        owl::testing::DialogScript& script = driver.ExpectDialog(Ids::Dialog);
        c.Choose(script);
        script.Press(owl::IDOK);
        EXPECT_EQ(Decimate(params), owl::IDOK);
        EXPECT_EQ(Of(params), c.Expected);
    }
}

TEST(DecimateDataDlg, ReopensOnTheLastChoice) {
    struct Case {
        DecimateParams::Decimate_Type Type;
        double Interval;
        int Edit, Radio;
        const char* Shown;
    } cases[] = {
        {DecimateParams::Decimate_Kth_Data, 2.5, Ids::KthInterval, Ids::KthData, "2"},
        {DecimateParams::Decimate_Count, 7.9, Ids::WindowInterval, Ids::DataInterval, "7"},
        {DecimateParams::Decimate_Distance, 12.5, Ids::Distance, Ids::DataDistance, "12.5000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        DecimateParams params;
        params.type() = c.Type;
        params.interval() = c.Interval;
        params.order() = DecimateParams::Data_Order_Original;
        params.distanceType() = DecimateParams::Distance_Y;
        params.loc() = DecimateParams::Data_Loc_End;
        owl::testing::Driver driver;
        driver.ExpectDialog(Ids::Dialog)
            .Do([&](owl::TWindow& w) {
                EXPECT_EQ(ControlText(w, c.Edit), c.Shown);
                EXPECT_TRUE(IsChecked(w, c.Radio));
                EXPECT_EQ(IsChecked(w, Ids::MovingWindow), c.Radio != Ids::KthData);
                EXPECT_EQ(IsChecked(w, Ids::KthData), c.Radio == Ids::KthData);
                EXPECT_EQ(ControlText(w, Ids::KthOrder), "Original Order");
                EXPECT_EQ(ControlText(w, Ids::DistanceType), "Y");
                EXPECT_EQ(ControlText(w, Ids::ResultLocation), "End");
                // Only the handler of the chosen method ran: the k-th fields
                // keep the state they start in.
                if (c.Type == DecimateParams::Decimate_Count)
                    ExpectEnabled(w, {Ids::KthInterval, Ids::KthOrder, Ids::WindowInterval},
                                  {Ids::Distance});
                if (c.Type == DecimateParams::Decimate_Distance)
                    ExpectEnabled(w, {Ids::Distance, Ids::ResultLocation}, {Ids::WindowInterval});
            })
            .Press(owl::IDOK);
        EXPECT_EQ(Decimate(params), owl::IDOK);
        EXPECT_EQ(params.type(), c.Type);
        EXPECT_EQ(params.order(), DecimateParams::Data_Order_Original);
    }
}

struct BadCase {
    int Method;  // the radio of the method, or 0 for the k-th datum
    const char* Interval;
};

TEST(DecimateDataDlg, BadIntervalsAreRefusedAndNothingIsWritten) {
    const BadCase cases[] = {
        {0, ""},
        {0, "0"},
        {0, "-1"},
        {0, "abc"},
        {0, "0.5"},
        {0, "1e-30"},
        {0, "2x"},
        {0, " 3"},
        {0, "inf"},
        {0, "nan"},
        {Ids::DataInterval, "0.9"},
        {Ids::DataInterval, ""},
        {Ids::DataDistance, "0"},
        {Ids::DataDistance, "-1"},
        {Ids::DataDistance, "abc"},
        {Ids::DataDistance, ""},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Method) + " '" + c.Interval + "'");
        DecimateParams params;
        params.interval() = 6;
        const Written before = Of(params);
        owl::testing::Driver driver;
        owl::testing::DialogScript& script = driver.ExpectDialog(Ids::Dialog);
        if (c.Method == 0) script.SetText(Ids::KthInterval, c.Interval);
        if (c.Method != 0) script.Check(Ids::MovingWindow).Check(c.Method);
        if (c.Method == Ids::DataInterval) script.SetText(Ids::WindowInterval, c.Interval);
        if (c.Method == Ids::DataDistance) script.SetText(Ids::Distance, c.Interval);
        // Refused: the dialog is still open for Cancel.
        script.Press(owl::IDOK).Press(owl::IDCANCEL);
        driver.ExpectMessage(owl::IDOK);
        EXPECT_EQ(Decimate(params), owl::IDCANCEL);
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages()[0].Caption, "Decimate error");
        EXPECT_EQ(driver.Messages()[0].Text, "Please enter a valid interval.");
        EXPECT_EQ(Of(params), before);
    }
}

TEST(DecimateDataDlg, ExactlyOneKindOfDataMustBeTicked) {
    struct Case {
        const char* What;
        std::vector<int> Ticked;
        int Kind;  // -1: refused
    } cases[] = {{"faults", {Kinds::Faults}, GDTypes::GDType_Fault},
                 {"lines", {Kinds::Lines}, GDTypes::GDType_Line},
                 {"none", {}, -1},
                 {"faults and lines", {Kinds::Faults, Kinds::Lines}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DecimateParams params;
        const Written before = Of(params);
        owl::testing::Driver driver;
        owl::testing::DialogScript& script = driver.ExpectDialog(Ids::Dialog);
        script.Do([](owl::TWindow& w) {
            ExpectEnabled(w, {Kinds::Faults, Kinds::Lines},
                          {Kinds::Planes, Kinds::Special, Kinds::Lineations});
            for (int id : {Kinds::Faults, Kinds::Lines, Kinds::Lineations})
                EXPECT_FALSE(IsChecked(w, id));
        });
        for (int id : c.Ticked) script.Check(id);
        script.Press(owl::IDOK);
        if (c.Kind < 0) {
            script.Press(owl::IDCANCEL);
            driver.ExpectMessage(owl::IDOK);
        }
        EXPECT_EQ(Decimate(params, FaultsAndLines), c.Kind < 0 ? owl::IDCANCEL : owl::IDOK);
        if (c.Kind >= 0) {
            EXPECT_EQ(params.dataType(), c.Kind);
            continue;
        }
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages()[0].Caption, "Decimate error");
        EXPECT_EQ(driver.Messages()[0].Text, "Please select one data type to decimate.");
        EXPECT_EQ(Of(params), before);
    }
}

TEST(DecimateDataDlg, AnOrderWithoutANameIsShownAsNoneAndRefused) {
    DecimateParams params;
    params.order() = static_cast<DecimateParams::Decimate_Data_Order>(9);
    owl::testing::Driver driver;
    driver.ExpectDialog(Ids::Dialog)
        .Do([](owl::TWindow& w) { EXPECT_EQ(ControlText(w, Ids::KthOrder), ""); })
        .Press(owl::IDOK)
        .Select(Ids::KthOrder, 0)
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(Decimate(params), owl::IDOK);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text, "An error occurred setting data order parameter.");
    EXPECT_EQ(params.order(), DecimateParams::Data_Order_Original);
}

}  // namespace
