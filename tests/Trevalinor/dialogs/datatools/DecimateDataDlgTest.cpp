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

namespace Kinds = AnalyzeDataTypeIds;
using kxCore::DatasetContains;
using kxCore::DecimateParams;
using kxCore::GDTypes;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

using Written = std::tuple<int, double, int, int, int, int, bool>;
// Tests the decimate dialog over a set of DecimateParams. It checks the controls the dialog opens
// with, which fields each method radio enables, and what OK writes. It also checks that invalid
// intervals or data kinds are refused with a message while the dialog stays open. Of flattens the
// written fields into a tuple, so a whole result, or an unchanged one, is checked in one
// comparison. Decimate runs the dialog for a dataset named field.kxd that holds the given kinds,
// planes only by default, after each test has queued its driver script.
Written Of(const DecimateParams& p) {
    return {p.type(),
            p.interval(),
            p.order(),
            p.distanceType(),
            p.loc(),
            p.dataType(),
            p.createIndividualDatasets()};
}

// With only one kind present, its box is enabled and ticked at once; FaultsAndLines offers several
// kinds and ticks none.
const DatasetContains PlanesOnly(DatasetContains::Planes);
const DatasetContains FaultsAndLines(DatasetContains::Faults | DatasetContains::Lines |
                                     DatasetContains::Lineations);

int Decimate(DecimateParams& params, const DatasetContains& kinds = PlanesOnly) {
    return DecimateDataDlg("field.kxd", &params, kinds, nullptr).Execute();
}

// The id is streamed into each failure, so the wrong control is named.
void ExpectEnabled(owl::TWindow& w, std::initializer_list<int> on, std::initializer_list<int> off) {
    for (int id : on) EXPECT_TRUE(IsEnabled(w, id)) << id;
    for (int id : off) EXPECT_FALSE(IsEnabled(w, id)) << id;
}

TEST(DecimateDataDlg, OpensOnEveryKthDatumWithTheTablesListedAndTheOneKindTicked) {
    DecimateParams params;
    owl::testing::Driver driver;
    driver.ExpectDialog(DecimateDataIds::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, DecimateDataIds::DatasetName), "field.kxd");
            EXPECT_TRUE(IsChecked(w, DecimateDataIds::KthData));
            EXPECT_FALSE(IsChecked(w, DecimateDataIds::MovingWindow));
            // DataInterval starts checked though disabled, so switching to a moving window starts
            // on counting data.
            EXPECT_TRUE(IsChecked(w, DecimateDataIds::DataInterval));
            EXPECT_EQ(ControlText(w, DecimateDataIds::KthInterval), "1");
            const std::vector<std::string> orders = {"Original Order", "Current Order"};
            EXPECT_EQ(owl::testing::ListEntries(w, DecimateDataIds::KthOrder), orders);
            EXPECT_EQ(owl::testing::ListEntries(w, DecimateDataIds::WindowOrder), orders);
            EXPECT_EQ(owl::testing::ListEntries(w, DecimateDataIds::DistanceType),
                      (std::vector<std::string>{"X", "Y", "Z", "MD"}));
            EXPECT_EQ(owl::testing::ListEntries(w, DecimateDataIds::ResultLocation),
                      (std::vector<std::string>{"Midpoint", "Start", "End"}));
            // With default params the combos start on Current Order, MD and Midpoint.
            EXPECT_EQ(ControlText(w, DecimateDataIds::KthOrder), "Current Order");
            EXPECT_EQ(ControlText(w, DecimateDataIds::WindowOrder), "Current Order");
            EXPECT_EQ(ControlText(w, DecimateDataIds::DistanceType), "MD");
            EXPECT_EQ(ControlText(w, DecimateDataIds::ResultLocation), "Midpoint");
            ExpectEnabled(w,
                          {DecimateDataIds::KthInterval, DecimateDataIds::KthOrder, Kinds::Planes},
                          {DecimateDataIds::DataInterval, DecimateDataIds::WindowInterval,
                           DecimateDataIds::WindowOrder, DecimateDataIds::DataDistance,
                           DecimateDataIds::Distance, DecimateDataIds::DistanceType,
                           DecimateDataIds::ResultLocation, DecimateDataIds::PerTypeDatasets,
                           Kinds::Faults, Kinds::Lines, Kinds::Lineations, Kinds::Special});
            EXPECT_TRUE(IsChecked(w, Kinds::Planes));
        })
        .Press(owl::IDCANCEL);
    // Captured before the run, so Cancel can be shown to write nothing.
    const Written before = Of(params);
    EXPECT_EQ(Decimate(params), owl::IDCANCEL);
    EXPECT_EQ(Of(params), before);
}

TEST(DecimateDataDlg, EachMethodEnablesItsOwnFields) {
    DecimateParams params;
    owl::testing::Driver driver;
    driver.ExpectDialog(DecimateDataIds::Dialog)
        .Check(DecimateDataIds::MovingWindow)
        .Do([](owl::TWindow& w) {
            // The moving window with the count radio enables the count interval and window order,
            // and disables the k-th and distance fields.
            ExpectEnabled(w,
                          {DecimateDataIds::DataInterval, DecimateDataIds::WindowInterval,
                           DecimateDataIds::WindowOrder},
                          {DecimateDataIds::KthInterval, DecimateDataIds::KthOrder,
                           DecimateDataIds::Distance, DecimateDataIds::DistanceType,
                           DecimateDataIds::ResultLocation, DecimateDataIds::PerTypeDatasets});
        })
        .Check(DecimateDataIds::DataDistance)
        .Do([](owl::TWindow& w) {
            // Distance mode enables the distance, its axis and the place of the merged datum, and
            // disables the count fields.
            ExpectEnabled(w,
                          {DecimateDataIds::Distance, DecimateDataIds::DistanceType,
                           DecimateDataIds::ResultLocation},
                          {DecimateDataIds::WindowInterval, DecimateDataIds::WindowOrder,
                           DecimateDataIds::KthInterval, DecimateDataIds::PerTypeDatasets});
        })
        .Check(DecimateDataIds::KthData)
        .Do([](owl::TWindow& w) {
            // Back on k-th data, the window and distance fields are disabled again.
            ExpectEnabled(w, {DecimateDataIds::KthInterval, DecimateDataIds::KthOrder},
                          {DecimateDataIds::DataInterval, DecimateDataIds::DataDistance,
                           DecimateDataIds::Distance, DecimateDataIds::WindowInterval,
                           DecimateDataIds::ResultLocation});
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Decimate(params), owl::IDCANCEL);
}

// One scripted choice and the tuple that OK must write for it.
struct OkCase {
    const char* What;
    std::function<void(owl::testing::DialogScript&)> Choose;
    Written Expected;
};

TEST(DecimateDataDlg, OkWritesTheChoice) {
    // Planes only, so the kind ticked at open is written as the data type in every case.
    const int plane = GDTypes::GDType_Plane;
    // The tuples trace the combos into numbers. KthOrder index 0 writes order 1, while the default
    // Current Order writes 2. Y, index 1 of X Y Z MD, writes 2, and the default MD writes 4. End,
    // index 2, writes location 3, and the default Midpoint writes 1. The type is 1 for k-th, 2 for
    // a data count and 3 for a distance.
    const OkCase cases[] = {
        {"every third in the original order",
         [](owl::testing::DialogScript& s) {
             s.SetText(DecimateDataIds::KthInterval, "3").Select(DecimateDataIds::KthOrder, 0);
         },
         {1, 3.0, 1, 4, 1, plane, false}},
        {"a fractional k kept as given",
         [](owl::testing::DialogScript& s) { s.SetText(DecimateDataIds::KthInterval, "2.5"); },
         {1, 2.5, 2, 4, 1, plane, false}},
        {"windows of four data",
         [](owl::testing::DialogScript& s) {
             s.Check(DecimateDataIds::MovingWindow).SetText(DecimateDataIds::WindowInterval, "4");
         },
         {2, 4.0, 2, 4, 1, plane, false}},
        {"windows 12.5 along Y, the merged datum at the end",
         [](owl::testing::DialogScript& s) {
             s.Check(DecimateDataIds::MovingWindow)
                 .Check(DecimateDataIds::DataDistance)
                 .SetText(DecimateDataIds::Distance, "12.5")
                 .Select(DecimateDataIds::DistanceType, 1)
                 .Select(DecimateDataIds::ResultLocation, 2);
         },
         {3, 12.5, 2, 2, 3, plane, false}},
        {"a tiny distance",
         [](owl::testing::DialogScript& s) {
             s.Check(DecimateDataIds::MovingWindow)
                 .Check(DecimateDataIds::DataDistance)
                 .SetText(DecimateDataIds::Distance, "1e-3");
         },
         {3, 0.001, 2, 4, 1, plane, false}},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.What);
        DecimateParams params;
        // A fresh driver for each case, so each case's script and messages are its own.
        owl::testing::Driver driver;
        owl::testing::DialogScript& script = driver.ExpectDialog(DecimateDataIds::Dialog);
        c.Choose(script);
        script.Press(owl::IDOK);
        EXPECT_EQ(Decimate(params), owl::IDOK);
        EXPECT_EQ(Of(params), c.Expected);
    }
}

TEST(DecimateDataDlg, ReopensOnTheLastChoice) {
    // Params kept from an earlier OK, the edit and radio that should show them, and the text
    // expected in that edit.
    struct Case {
        DecimateParams::Decimate_Type Type;
        double Interval;
        int Edit, Radio;
        const char* Shown;
    } cases[] = {{DecimateParams::Decimate_Kth_Data, 2.5, DecimateDataIds::KthInterval,
                  DecimateDataIds::KthData, "2"},
                 {DecimateParams::Decimate_Count, 7.9, DecimateDataIds::WindowInterval,
                  DecimateDataIds::DataInterval, "7"},
                 {DecimateParams::Decimate_Distance, 12.5, DecimateDataIds::Distance,
                  DecimateDataIds::DataDistance, "12.5000"}};
    // The edit shows the kept interval for each method: a k of 2.5 shows 2 and a count of 7.9
    // shows 7, both truncated, while a distance of 12.5 shows four decimals as 12.5000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        DecimateParams params;
        params.type() = c.Type;
        params.interval() = c.Interval;
        params.order() = DecimateParams::Data_Order_Original;
        params.distanceType() = DecimateParams::Distance_Y;
        params.loc() = DecimateParams::Data_Loc_End;
        owl::testing::Driver driver;
        driver.ExpectDialog(DecimateDataIds::Dialog)
            .Do([&](owl::TWindow& w) {
                EXPECT_EQ(ControlText(w, c.Edit), c.Shown);
                EXPECT_TRUE(IsChecked(w, c.Radio));
                // Count and distance both sit under the moving window radio, so it is checked for
                // them and KthData is not.
                EXPECT_EQ(IsChecked(w, DecimateDataIds::MovingWindow),
                          c.Radio != DecimateDataIds::KthData);
                EXPECT_EQ(IsChecked(w, DecimateDataIds::KthData),
                          c.Radio == DecimateDataIds::KthData);
                EXPECT_EQ(ControlText(w, DecimateDataIds::KthOrder), "Original Order");
                EXPECT_EQ(ControlText(w, DecimateDataIds::DistanceType), "Y");
                EXPECT_EQ(ControlText(w, DecimateDataIds::ResultLocation), "End");
                // Only the handler of the chosen method ran: the k-th fields
                // keep the state they start in.
                if (c.Type == DecimateParams::Decimate_Count)
                    ExpectEnabled(w,
                                  {DecimateDataIds::KthInterval, DecimateDataIds::KthOrder,
                                   DecimateDataIds::WindowInterval},
                                  {DecimateDataIds::Distance});
                if (c.Type == DecimateParams::Decimate_Distance)
                    ExpectEnabled(w, {DecimateDataIds::Distance, DecimateDataIds::ResultLocation},
                                  {DecimateDataIds::WindowInterval});
            })
            .Press(owl::IDOK);
        EXPECT_EQ(Decimate(params), owl::IDOK);
        // OK without edits writes the same method and order back.
        EXPECT_EQ(params.type(), c.Type);
        EXPECT_EQ(params.order(), DecimateParams::Data_Order_Original);
    }
}

struct BadCase {
    // The k-th datum needs no radio click because KthData is checked on open.
    int Method;  // the radio of the method, or 0 for the k-th datum
    const char* Interval;
};

TEST(DecimateDataDlg, BadIntervalsAreRefusedAndNothingIsWritten) {
    // The cases mark the valid range: k must be a plain finite number of at least 1, with no
    // leading space or trailing text; a window count must be at least 1; a distance must be a
    // positive number.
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
        {DecimateDataIds::DataInterval, "0.9"},
        {DecimateDataIds::DataInterval, ""},
        {DecimateDataIds::DataDistance, "0"},
        {DecimateDataIds::DataDistance, "-1"},
        {DecimateDataIds::DataDistance, "abc"},
        {DecimateDataIds::DataDistance, ""},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Method) + " '" + c.Interval + "'");
        DecimateParams params;
        // A non-default interval, so writing any value on the refused OK would change the tuple.
        params.interval() = 6;
        const Written before = Of(params);
        owl::testing::Driver driver;
        owl::testing::DialogScript& script = driver.ExpectDialog(DecimateDataIds::Dialog);
        if (c.Method == 0) script.SetText(DecimateDataIds::KthInterval, c.Interval);
        // The window methods need the moving window radio checked before their own radio.
        if (c.Method != 0) script.Check(DecimateDataIds::MovingWindow).Check(c.Method);
        if (c.Method == DecimateDataIds::DataInterval)
            script.SetText(DecimateDataIds::WindowInterval, c.Interval);
        if (c.Method == DecimateDataIds::DataDistance)
            script.SetText(DecimateDataIds::Distance, c.Interval);
        // Refused: the dialog is still open for Cancel.
        script.Press(owl::IDOK).Press(owl::IDCANCEL);
        // Answers the refusal box with OK; Cancel then closes the dialog, which is still open, so
        // Execute returns IDCANCEL.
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
        owl::testing::DialogScript& script = driver.ExpectDialog(DecimateDataIds::Dialog);
        script.Do([](owl::TWindow& w) {
            // Faults and lines are offered, while planes, special and lineations are not, and
            // nothing starts ticked because more than one kind is offered.
            ExpectEnabled(w, {Kinds::Faults, Kinds::Lines},
                          {Kinds::Planes, Kinds::Special, Kinds::Lineations});
            for (int id : {Kinds::Faults, Kinds::Lines, Kinds::Lineations})
                EXPECT_FALSE(IsChecked(w, id));
        });
        for (int id : c.Ticked) script.Check(id);
        script.Press(owl::IDOK);
        // A refusal needs Cancel after OK and one message to answer; an accepted OK closes the
        // dialog at once.
        if (c.Kind < 0) {
            script.Press(owl::IDCANCEL);
            driver.ExpectMessage(owl::IDOK);
        }
        EXPECT_EQ(Decimate(params, FaultsAndLines), c.Kind < 0 ? owl::IDCANCEL : owl::IDOK);
        if (c.Kind >= 0) {
            // The one ticked box is written as its GDTypes value.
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
    // 9 matches no entry of the order combo, so the combo opens blank.
    params.order() = static_cast<DecimateParams::Decimate_Data_Order>(9);
    owl::testing::Driver driver;
    driver.ExpectDialog(DecimateDataIds::Dialog)
        .Do([](owl::TWindow& w) { EXPECT_EQ(ControlText(w, DecimateDataIds::KthOrder), ""); })
        .Press(owl::IDOK)
        .Select(DecimateDataIds::KthOrder, 0)
        .Press(owl::IDOK);
    // The first OK is refused with the order error; choosing Original Order then lets the second
    // OK close the dialog.
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(Decimate(params), owl::IDOK);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text, "An error occurred setting data order parameter.");
    // Index 0 of the order combo writes Data_Order_Original.
    EXPECT_EQ(params.order(), DecimateParams::Data_Order_Original);
}

}  // namespace
