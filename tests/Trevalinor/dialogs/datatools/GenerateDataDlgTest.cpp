// The synthetic-data dialog: its start, what OK writes for random and
// Fisher data, and the refusals of bad counts, seeds and K values.

#include <gtest/gtest.h>

#include "Trevalinor/dialogs/datatools/GenerateDataDlg.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

using kxCore::GenerateDataParams;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

// Every field the dialog writes, to compare parameters whole.
struct Written {
    // The default operator== compares these fields one by one, so a test fails if any single
    // written value differs, and the message shows the whole set.
    bool NewDataset, Lines, Planes;
    int Count;
    GenerateDataParams::GENERATEDATADIST Distribution;
    int Azimuth, Plunge;
    float K;
    bool operator==(const Written&) const = default;
};

// Gathers everything the dialog can write into one comparable value; the seed comes back from
// getSeed through the two locals, which start at zero.
Written Of(const GenerateDataParams& p) {
    int azimuth = 0, plunge = 0;
    p.distParams().getSeed(azimuth, plunge);
    return {p.newDataset(),   p.lines(), p.planes(), p.count(),
            p.distribution(), azimuth,   plunge,     p.distParams().getDistParam()};
}

// GoogleTest prints a Written through this on a failed comparison; the three flags print as
// adjacent digits, e.g. a new dataset of lines that are not planes prints "110", and the
// distribution prints as its enum value.
std::ostream& operator<<(std::ostream& out, const Written& w) {
    return out << w.NewDataset << w.Lines << w.Planes << " " << w.Count << " " << w.Distribution
               << " " << w.Azimuth << "/" << w.Plunge << " K " << w.K;
}

// The params ask for planes in the current dataset, yet the dialog opens on lines into a new
// dataset and OK writes exactly that, so those choices are not taken from the params; the count,
// seed and K fields do show the params' numbers.
TEST(GenerateDataDlg, OpensOnRandomLinesIntoANewDatasetWithTheParametersNumbers) {
    GenerateDataParams params;
    params.newDataset(false);
    params.planes(true);
    owl::testing::Driver driver;
    driver.ExpectDialog(GenerateDataIds::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(IsChecked(w, GenerateDataIds::NewDataset));
            EXPECT_TRUE(IsChecked(w, GenerateDataIds::Linear));
            EXPECT_TRUE(IsChecked(w, GenerateDataIds::Random));
            EXPECT_EQ(ControlText(w, GenerateDataIds::Count), "100");
            EXPECT_EQ(ControlText(w, GenerateDataIds::SeedAzimuth), "0");
            EXPECT_EQ(ControlText(w, GenerateDataIds::SeedPlunge), "45");
            // K is shown with six decimals, so 40 appears as "40.000000".
            EXPECT_EQ(ControlText(w, GenerateDataIds::K), "40.000000");
            // Under Random the seed and K fields are disabled; checking Fisher enables all three,
            // and going back to Random disables K again.
            for (int id :
                 {GenerateDataIds::SeedAzimuth, GenerateDataIds::SeedPlunge, GenerateDataIds::K})
                EXPECT_FALSE(IsEnabled(w, id));
        })
        .Check(GenerateDataIds::Fisher)
        .Do([](owl::TWindow& w) {
            for (int id :
                 {GenerateDataIds::SeedAzimuth, GenerateDataIds::SeedPlunge, GenerateDataIds::K})
                EXPECT_TRUE(IsEnabled(w, id));
        })
        .Check(GenerateDataIds::Random)
        .Do([](owl::TWindow& w) { EXPECT_FALSE(IsEnabled(w, GenerateDataIds::K)); })
        .Press(owl::IDOK);
    // Execute runs the steps queued on the driver above, in order, and then returns the button
    // that closed the dialog.
    EXPECT_EQ(TGenerateDataDlg(nullptr, &params).Execute(), owl::IDOK);
    EXPECT_EQ(Of(params),
              (Written{true, true, false, 100, GenerateDataParams::Random_Dist, 0, 45, 40.0f}));
}

// Choose adds a case's steps to the dialog script; OK is pressed after them, and Expected is
// compared with everything written.
struct OkCase {
    const char* What;
    std::function<void(owl::testing::DialogScript&)> Choose;
    Written Expected;
};

TEST(GenerateDataDlg, OkWritesTheChoice) {
    const auto Fisher = GenerateDataParams::Fisher_Dist;
    const OkCase cases[] = {
        {"planes into the current dataset",
         [](owl::testing::DialogScript& s) {
             // 999999 is the largest count accepted; the refusal message gives the range as 1 to
             // 999999.
             s.Check(GenerateDataIds::CurrentDataset)
                 .Check(GenerateDataIds::Planar)
                 .SetText(GenerateDataIds::Count, "999999");
         },
         {false, false, true, 999999, GenerateDataParams::Random_Dist, 0, 45, 40.0f}},
        {"Fisher with the K shown",
         [](owl::testing::DialogScript& s) { s.Check(GenerateDataIds::Fisher); },
         {true, true, false, 100, Fisher, 0, 45, 40.0f}},
        {"Fisher about a quadrant bearing, K rounded",
         [](owl::testing::DialogScript& s) {
             // The quadrant bearing "N30E" is written as azimuth 30, and K "12.6" is written
             // rounded to 13.
             s.Check(GenerateDataIds::Fisher)
                 .SetText(GenerateDataIds::Count, "1")
                 .SetText(GenerateDataIds::SeedAzimuth, "N30E")
                 .SetText(GenerateDataIds::SeedPlunge, "20")
                 .SetText(GenerateDataIds::K, "12.6");
         },
         {true, true, false, 1, Fisher, 30, 20, 13.0f}},
        {"K of one after rounding",
         [](owl::testing::DialogScript& s) {
             // "0.5" becomes 1 and is accepted while "0.4" is refused as below 1, so K is checked
             // after rounding (0.4 rounds to 0).
             s.Check(GenerateDataIds::Fisher).SetText(GenerateDataIds::K, "0.5");
         },
         {true, true, false, 100, Fisher, 0, 45, 1.0f}},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Fresh params and a fresh driver for each case, so no case sees steps or values left by
        // another.
        GenerateDataParams params;
        owl::testing::Driver driver;
        owl::testing::DialogScript& script = driver.ExpectDialog(GenerateDataIds::Dialog);
        c.Choose(script);
        script.Press(owl::IDOK);
        EXPECT_EQ(TGenerateDataDlg(nullptr, &params).Execute(), owl::IDOK);
        EXPECT_EQ(Of(params), c.Expected);
    }
}

struct BadCase {
    const char* Count;
    const char* Azimuth;
    const char* K;
    const char* Message;
};

TEST(GenerateDataDlg, BadValuesAreRefusedAndNothingIsWritten) {
    const char* count = "Please enter a whole number of data from 1 to 999999.";
    const char* seed = "Error interpreting azimuth and/or plunge values.";
    const char* k = "Please enter a K value of at least 1.";
    // Each row has exactly one bad field: the count rejects empty, zero, negative, letters and a
    // fraction; the seed azimuth rejects letters and 400; K rejects empty, negative, 0.4 and
    // letters.
    const BadCase cases[] = {
        {"", "0", "40", count},     {"0", "0", "40", count},    {"-5", "0", "40", count},
        {"abc", "0", "40", count},  {"12.5", "0", "40", count}, {"100", "abc", "40", seed},
        {"100", "400", "40", seed}, {"100", "0", "", k},        {"100", "0", "-1", k},
        {"100", "0", "0.4", k},     {"100", "0", "abc", k},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(std::string(c.Count) + " / " + c.Azimuth + " / " + c.K);
        GenerateDataParams params;
        // newDataset is false here, while any accepted OK writes true, so an unwanted write would
        // show up in the final comparison.
        params.newDataset(false);
        const Written before = Of(params);
        owl::testing::Driver driver;
        // Fisher is checked so that the seed and K fields are enabled and are read when OK is
        // pressed.
        driver.ExpectDialog(GenerateDataIds::Dialog)
            .Check(GenerateDataIds::Planar)
            .SetText(GenerateDataIds::Count, c.Count)
            .Check(GenerateDataIds::Fisher)
            .SetText(GenerateDataIds::SeedAzimuth, c.Azimuth)
            .SetText(GenerateDataIds::K, c.K)
            .Press(owl::IDOK)
            .Press(owl::IDCANCEL);
        // Answers the single error box with OK.
        driver.ExpectMessage(owl::IDOK);
        EXPECT_EQ(TGenerateDataDlg(nullptr, &params).Execute(), owl::IDCANCEL);
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages()[0].Caption, "Generate synthetic data error");
        EXPECT_EQ(driver.Messages()[0].Text, c.Message);
        // Nothing is written when OK is refused, not even the choices that were valid.
        EXPECT_EQ(Of(params), before);
    }
}

}  // namespace
