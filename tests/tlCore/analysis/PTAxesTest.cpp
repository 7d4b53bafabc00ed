#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <string>
#include <vector>

#include "ornShared/Matrix_1.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/AnalyzeFaultParams.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/SpecialData.h"

using kxCore::AnalyzeFaultParams;
using kxCore::AnalyzeParams;
using kxCore::Analyzer;
using kxCore::AnalyzeResults;
using kxCore::GDSlipTypes;
using kxCore::GDTypes;
using ornShared::Matrix_1;
using namespace dataFixtures;

namespace {

constexpr double Deg = M_PI / 180.0;
constexpr unsigned char Normal = GDSlipTypes::GDSlipType_NormalSlip;
constexpr unsigned char Reverse = GDSlipTypes::GDSlipType_ReverseSlip;
constexpr unsigned char LeftLateral = GDSlipTypes::GDSlipType_LeftLatSlip;
constexpr unsigned char RightLateral = GDSlipTypes::GDSlipType_RightLatSlip;

struct Request {
    explicit Request(AnalyzeParams::DataList items) : data(std::move(items)) {
        params.setAnalyzeType(kxCore::Analyze_PT_Axes);
    }

    void run() { ASSERT_TRUE(analyzer.Analyze()); }

    AnalyzeParams::DataList data;
    AnalyzeFaultParams params{data};
    std::list<kxCore::SpecialData> resultData;
    AnalyzeResults results{resultData};
    Analyzer analyzer{params, results};
};

Matrix_1 byHand(double trend, double plunge) {
    return Matrix_1(std::cos(plunge * Deg) * std::sin(trend * Deg),
                    std::cos(plunge * Deg) * std::cos(trend * Deg), -std::sin(plunge * Deg));
}

double dot(const Matrix_1& a, const Matrix_1& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Matrix_1 cross(const Matrix_1& a, const Matrix_1& b) {
    return Matrix_1(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                    a[0] * b[1] - a[1] * b[0]);
}

double lineAngle(const Matrix_1& a, const Matrix_1& b) {
    const double cosine = std::fabs(dot(a, b)) / (a.vectorLength() * b.vectorLength());
    return std::acos(std::fmin(1.0, cosine)) / Deg;
}

// The slip line at a rake from the strike direction towards the dip
// direction, whole degrees.
void slipLine(int strike, int dip, int rake, int& trend, int& plunge) {
    const Matrix_1 along = byHand(strike, 0);
    const Matrix_1 down = byHand(strike + 90, dip);
    Matrix_1 v = along * std::cos(rake * Deg) + down * std::sin(rake * Deg);
    if (v[2] > 1e-12) v.scale(-1.0);
    const double t = std::atan2(v[0], v[1]) / Deg;
    trend = static_cast<int>(std::lround(t < 0.0 ? t + 360.0 : t)) % 360;
    plunge = static_cast<int>(std::lround(std::asin(std::fmin(1.0, -v[2])) / Deg));
}

struct Axes {
    bool found = false;
    int pTrend = 0, pPlunge = 0, tTrend = 0, tPlunge = 0;
};

Axes axesOf(int strike, int dip, int trend, int plunge, int rake, unsigned char slip) {
    Request request({fault(strike, dip, trend, plunge, rake, slip)});
    request.run();
    EXPECT_FALSE(request.results.isError());
    Axes axes;
    if (request.resultData.size() != 2) {
        EXPECT_TRUE(request.resultData.empty());
        return axes;
    }
    const kxCore::SpecialData& p = request.resultData.front();
    const kxCore::SpecialData& t = request.resultData.back();
    EXPECT_EQ(p.data()->getType(), GDTypes::GDType_PAxis);
    EXPECT_EQ(t.data()->getType(), GDTypes::GDType_TAxis);
    EXPECT_EQ(p.tokens()->getComment(), "");
    axes.found = true;
    axes.pTrend = p.getAz();
    axes.pPlunge = p.getPl();
    axes.tTrend = t.getAz();
    axes.tPlunge = t.getPl();
    return axes;
}

// Vertical motion of the hanging wall: -1 down (a normal component), +1 up
// (reverse), 0 none. Left-lateral slip moves the hanging wall along the
// strike (seen from the footwall it moves left), right-lateral against it; a
// rake below 90 puts the strike end of the slip line down the dip.
int hangingWallRise(unsigned char slip, int rake) {
    if (slip == Normal) return -1;
    if (slip == Reverse) return 1;
    if (rake == 0 || rake == 180) return 0;
    const bool strikeEndDown = rake < 90;
    return (slip == LeftLateral) == strikeEndDown ? -1 : 1;
}

// Whole-degree data and whole-degree answers: a degree and a half of slack.
constexpr double Slack = 1.5;

}  // namespace

// Every strike in 15-degree steps, three dips and rakes with every slip sense:
// the axes a geologist expects.
TEST(PTAxes, SweepOfStrikesDipsRakesAndSenses) {
    const int rakes[] = {0, 30, 60, 90, 120, 150, 180};
    const unsigned char senses[] = {Normal, Reverse, LeftLateral, RightLateral};
    int checked = 0;
    for (int strike = 0; strike < 360; strike += 15) {
        for (int dip : {10, 45, 80}) {
            for (int rake : rakes) {
                for (unsigned char slip : senses) {
                    SCOPED_TRACE(testing::Message() << "strike " << strike << " dip " << dip
                                                    << " rake " << rake << " slip " << int(slip));
                    int trend = 0;
                    int plunge = 0;
                    slipLine(strike, dip, rake, trend, plunge);
                    const Axes axes = axesOf(strike, dip, trend, plunge, rake, slip);
                    const bool lateral = slip == LeftLateral || slip == RightLateral;
                    const bool fits = lateral ? rake != 90 : (rake != 0 && rake != 180);
                    ASSERT_EQ(axes.found, fits);
                    if (!fits) continue;
                    ++checked;

                    const int rise = hangingWallRise(slip, rake);
                    if (rise < 0) {
                        EXPECT_GT(axes.pPlunge, axes.tPlunge);
                    }
                    if (rise > 0) {
                        EXPECT_LT(axes.pPlunge, axes.tPlunge);
                    }
                    if (rise == 0) {
                        const double expected =
                            std::asin(std::cos(dip * Deg) / std::sqrt(2.0)) / Deg;
                        EXPECT_NEAR(axes.pPlunge, expected, 0.5 + 1e-9);
                        EXPECT_NEAR(axes.tPlunge, expected, 0.5 + 1e-9);
                    }

                    // P, T and the null axis are orthogonal, and P and T lie at
                    // 45 degrees to the plane's pole.
                    const Matrix_1 p = byHand(axes.pTrend, axes.pPlunge);
                    const Matrix_1 t = byHand(axes.tTrend, axes.tPlunge);
                    const Matrix_1 pole = byHand(strike + 270, 90 - dip);
                    const Matrix_1 null = cross(pole, byHand(trend, plunge));
                    EXPECT_NEAR(lineAngle(p, t), 90.0, Slack);
                    EXPECT_NEAR(lineAngle(p, null), 90.0, Slack);
                    EXPECT_NEAR(lineAngle(t, null), 90.0, Slack);
                    EXPECT_NEAR(lineAngle(p, pole), 45.0, Slack);
                    EXPECT_NEAR(lineAngle(t, pole), 45.0, Slack);
                }
            }
        }
    }
    // Lateral senses fit every rake but 90, dip-slip senses every rake but 0
    // and 180.
    EXPECT_EQ(checked, 24 * 3 * (2 * 6 + 2 * 5));
}

// A vertical strike-slip fault: P and T horizontal, 45 degrees either side of
// the strike, P clockwise of it for right-lateral slip.
TEST(PTAxes, StrikeSlipOnAVerticalPlane) {
    for (int strike = 0; strike < 360; strike += 15) {
        for (unsigned char slip : {RightLateral, LeftLateral}) {
            SCOPED_TRACE(testing::Message() << "strike " << strike << " slip " << int(slip));
            const Axes axes = axesOf(strike, 90, strike, 0, 0, slip);
            ASSERT_TRUE(axes.found);
            EXPECT_EQ(axes.pPlunge, 0);
            EXPECT_EQ(axes.tPlunge, 0);
            const int clockwise = (strike + 45) % 180;
            const int anticlockwise = (strike + 135) % 180;
            EXPECT_EQ(axes.pTrend % 180, slip == RightLateral ? clockwise : anticlockwise);
            EXPECT_EQ(axes.tTrend % 180, slip == RightLateral ? anticlockwise : clockwise);
        }
    }
}

TEST(PTAxes, FortyFiveDegreeNormalFaultHasAVerticalP) {
    for (int strike = 0; strike < 360; strike += 15) {
        SCOPED_TRACE(strike);
        const Axes normal = axesOf(strike, 45, (strike + 90) % 360, 45, 90, Normal);
        ASSERT_TRUE(normal.found);
        EXPECT_EQ(normal.pPlunge, 90);
        EXPECT_EQ(normal.tPlunge, 0);
        EXPECT_EQ(normal.tTrend % 180, (strike + 90) % 180);
        // Reverse slip swaps them.
        const Axes reverse = axesOf(strike, 45, (strike + 90) % 360, 45, 90, Reverse);
        ASSERT_TRUE(reverse.found);
        EXPECT_EQ(reverse.tPlunge, 90);
        EXPECT_EQ(reverse.pPlunge, 0);
    }
}

// A slip code that names no single sense, or one the slip line cannot carry,
// gives an error line in the export file and no axes; the other faults go on.
TEST(PTAxes, ExportFileAndFaultsThatDoNotFit) {
    testSupport::TempFile file(".txt");
    Request request({
        fault(0, 0, 0, 0, 0, LeftLateral),  // horizontal fault, slip along strike
        fault(0, 0, 0, 0, 0, Normal),       // normal slip along the strike
        line(10, 10),                       // not a fault: skipped, but counted
        fault(0, 60, 90, 60, 90, Normal),   // pure dip slip
        fault(0, 60, 90, 60, 90, GDSlipTypes::GDSlipType_NoSlip),
        fault(0, 60, 90, 60, 90, GDSlipTypes::GDSlipType_AmbigSlip),
        fault(0, 60, 90, 60, 90, GDSlipTypes::GDSlipType_AllSlip),
        fault(0, 60, 90, 60, 90, RightLateral),  // lateral slip down the dip
    });
    request.params.setResultLabel("Quarry");
    request.params.setExportToFile(true);
    request.params.setExportFileName(file.name().c_str());
    request.run();
    EXPECT_FALSE(request.results.isError());
    EXPECT_TRUE(request.results.getResultString().empty());
    const std::string error = "Error computing PT axis: invalid slip direction\n\n";
    EXPECT_EQ(file.read(),
              "Results of PT fault analysis\n"
              "\n"
              "Number of analyzed data: 8\n"
              "User label : Quarry\n"
              "Trend\tPlunge\tType\n"
              // Horizontal plane, the block above moving north: T plunges
              // south, P north, both at 45 degrees.
              "0\t45\tP_Axis\n"
              "180\t45\tT_Axis\n" +
                  error +
                  // Normal fault dipping 60 east: P steep to the west.
                  "270\t75\tP_Axis\n" + "90\t15\tT_Axis\n" + error + error + error + error);
    ASSERT_EQ(request.resultData.size(), 4u);
    const std::vector<kxCore::SpecialData> result(request.resultData.begin(),
                                                  request.resultData.end());
    EXPECT_EQ(result[0].data()->getType(), GDTypes::GDType_PAxis);
    EXPECT_EQ(result[1].data()->getType(), GDTypes::GDType_TAxis);
    EXPECT_EQ(result[2].getAz(), 270);
    EXPECT_EQ(result[2].getPl(), 75);
    EXPECT_EQ(result[3].getAz(), 90);
    EXPECT_EQ(result[3].getPl(), 15);
}

TEST(PTAxes, OnlyTheAxesAskedFor) {
    const struct {
        bool p, t;
        std::vector<int> types;
        const char* rows;
    } cases[] = {
        {true,
         true,
         {GDTypes::GDType_PAxis, GDTypes::GDType_TAxis},
         "270\t75\tP_Axis\n90\t15\tT_Axis\n"},
        {true, false, {GDTypes::GDType_PAxis}, "270\t75\tP_Axis\n"},
        {false, true, {GDTypes::GDType_TAxis}, "90\t15\tT_Axis\n"},
        {false, false, {}, ""},
    };
    for (const auto& c : cases) {
        testSupport::TempFile file(".txt");
        Request request({fault(0, 60, 90, 60, 90, Normal)});
        request.params.setComputeSig1(c.p);
        request.params.setComputeSig3(c.t);
        request.params.setExportToFile(true);
        request.params.setExportFileName(file.name().c_str());
        request.run();
        std::vector<int> types;
        for (const auto& datum : request.resultData) types.push_back(datum.data()->getType());
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(file.read(), std::string("Results of PT fault analysis\n\n"
                                           "Number of analyzed data: 1\n"
                                           "Trend\tPlunge\tType\n") +
                                   c.rows);
    }
}

// Plain parameters ask for neither axis: the header alone, no data.
TEST(PTAxes, PlainParametersWriteOnlyTheHeader) {
    testSupport::TempFile file(".txt");
    AnalyzeParams::DataList data{fault(0, 45, 90, 45, 90, Normal)};
    AnalyzeParams params(data);
    params.setAnalyzeType(kxCore::Analyze_PT_Axes);
    params.setExportToFile(true);
    params.setExportFileName(file.name().c_str());
    std::list<kxCore::SpecialData> resultData;
    AnalyzeResults results(resultData);
    ASSERT_TRUE(Analyzer(params, results).Analyze());
    EXPECT_FALSE(results.isError());
    EXPECT_TRUE(resultData.empty());
    EXPECT_EQ(file.read(),
              "Results of PT fault analysis\n\nNumber of analyzed data: 1\nTrend\tPlunge\tType\n");
}

TEST(PTAxes, FaultEntryRunsThemForAGraphicalAnalysis) {
    AnalyzeParams::DataList data{fault(0, 45, 90, 45, 90, Normal)};
    AnalyzeFaultParams params(data);
    std::list<kxCore::SpecialData> resultData;
    AnalyzeResults results(resultData);
    Analyzer(params, results).analyzeFaults();
    ASSERT_EQ(resultData.size(), 2u);
    EXPECT_EQ(resultData.front().getPl(), 90);
}
