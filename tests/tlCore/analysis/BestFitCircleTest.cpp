/*
 * Tests the best-fit great-circle analysis. girdleAbout builds lines and planes every 5 degrees
 * around a known axis, and Request runs Analyzer on them with lines and planes selected. The tests
 * check that the reported pole lies near the axis and check the single result datum, its comment,
 * the exact result text and the export file. Further cases cover which data count under the type
 * selections, when too few data give an error, and that Analyze_Best_Fit_2 matches the first type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

#include "ornShared/Matrix_1.h"
#include "ornShared/MyMath.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/SpecialData.h"

using kxCore::AnalyzeParams;
using kxCore::Analyzer;
using kxCore::AnalyzeResults;
using kxCore::GDTypes;
using ornShared::Matrix_1;
namespace Error_Code = kxCore::Error_Code;
using namespace dataFixtures;

namespace {

constexpr double Deg = M_PI / 180.0;

struct Request {
    // Lines and planes are selected by default; some tests change the selection after
    // construction.
    explicit Request(AnalyzeParams::DataList items,
                     kxCore::Analyze_Type type = kxCore::Analyze_Best_Fit)
        : data(std::move(items)) {
        params.setAnalyzeType(type);
        params.types().lines(true);
        params.types().planes(true);
    }

    // Analyze returns true even when the result carries Too_Few_Data. The assertion ends only this
    // helper, not the calling test.
    void run() { ASSERT_TRUE(analyzer.Analyze()); }

    AnalyzeParams::DataList data;
    AnalyzeParams params{data};
    std::list<kxCore::SpecialData> resultData;
    AnalyzeResults results{resultData};
    Analyzer analyzer{params, results};
};

Matrix_1 byHand(double trend, double plunge) {
    return Matrix_1(std::cos(plunge * Deg) * std::sin(trend * Deg),
                    std::cos(plunge * Deg) * std::cos(trend * Deg), -std::sin(plunge * Deg));
}

Matrix_1 cross(const Matrix_1& a, const Matrix_1& b) {
    return Matrix_1(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                    a[0] * b[1] - a[1] * b[0]);
}

double lineAngle(const Matrix_1& a, const Matrix_1& b) {
    const double cosine =
        std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (a.vectorLength() * b.vectorLength());
    // The cosine's absolute value makes opposite directions the same line, so the angle falls
    // between 0 and 90 degrees. The clamp keeps rounding just above 1 from giving NaN in acos.
    return std::acos(std::fmin(1.0, cosine)) / Deg;
}

// Whole-degree trend and plunge of a line, by hand.
void wholeDegrees(Matrix_1 v, int& trend, int& plunge) {
    // Upward vectors are flipped down so that the plunge is never negative. Trend runs clockwise
    // from north, so (0, -1, 0) gives atan2(0, -1), which is 180.
    if (v[2] > 0.0) v.scale(-1.0);
    const double t = std::atan2(v[0], v[1]) / Deg;
    // The modulo turns a trend that rounds up to 360 into 0.
    trend = static_cast<int>(std::lround(t < 0.0 ? t + 360.0 : t)) % 360;
    plunge = static_cast<int>(std::lround(std::asin(std::fmin(1.0, -v[2])) / Deg));
}

// Lines every 5 degrees around the great circle whose pole is the axis, as
// whole degrees: every other one given as a plane whose pole it is (the
// planes of a cylindrical fold about the axis).
AnalyzeParams::DataList girdleAbout(int axisTrend, int axisPlunge) {
    const Matrix_1 axis = byHand(axisTrend, axisPlunge);
    // Crossing the axis with vertical gives a horizontal vector at right angles to the axis. For a
    // vertical axis the result is zero, so east is used instead.
    Matrix_1 first = cross(axis, Matrix_1(0.0, 0.0, 1.0));
    if (first.vectorLength() < 1e-9) first = Matrix_1(1.0, 0.0, 0.0);
    first.scale(1.0 / first.vectorLength());
    // first and the axis are unit vectors at right angles, so second is a unit vector too.
    // Together, first and second span the circle whose pole is the axis.
    const Matrix_1 second = cross(axis, first);
    AnalyzeParams::DataList data;
    // The loop gives 72 directions: 36 at multiples of 10 are kept as lines and the other 36
    // become planes. Directions 180 degrees apart flip to the same line, so each line appears
    // twice.
    for (int angle = 0; angle < 360; angle += 5) {
        const Matrix_1 v = first * std::cos(angle * Deg) + second * std::sin(angle * Deg);
        int trend = 0;
        int plunge = 0;
        wholeDegrees(v, trend, plunge);
        if (angle % 10 == 0) {
            data.push_back(line(trend, plunge));
        } else {
            ornShared::MyMath::computePlaneFromPole(trend, plunge);
            data.push_back(plane(trend, plunge));
        }
    }
    return data;
}

}  // namespace

TEST(BestFitCircle, FindsThePoleOfAGirdleWithinHalfADegree) {
    const struct {
        int trend, plunge;
    } axes[] = {{123, 35}, {17, 72}, {301, 8}, {250, 0}, {0, 90}, {90, 45}};
    for (const auto& axis : axes) {
        SCOPED_TRACE(testing::Message() << axis.trend << "/" << axis.plunge);
        Request request(girdleAbout(axis.trend, axis.plunge));
        request.run();
        ASSERT_FALSE(request.results.isError()) << request.results.getError();
        const auto pole = request.results.getResult();
        // The inputs are rounded to whole degrees, so the pole is only expected within half a
        // degree of the axis.
        EXPECT_LT(lineAngle(byHand(pole.x(), pole.y()), byHand(axis.trend, axis.plunge)), 0.5)
            << pole.x() << "/" << pole.y();
        // All 72 inputs count: 36 lines, plus 36 planes taken by their poles.
        EXPECT_EQ(request.results.getNumDataAnalyzed(), 72);
        EXPECT_EQ(request.results.getResultType(), kxCore::Result_Geometric);

        ASSERT_EQ(request.resultData.size(), 1u);
        const kxCore::SpecialData& datum = request.resultData.front();
        EXPECT_EQ(datum.getAz(), pole.x());
        EXPECT_EQ(datum.getPl(), pole.y());
        EXPECT_EQ(datum.data()->getType(), GDTypes::GDType_LSq);

        // The plane named in the text and the comment is the circle: its pole
        // is the axis.
        int strike = -1;
        int dip = -1;
        ASSERT_EQ(std::sscanf(datum.tokens()->getComment().c_str(),
                              "Best fit pole: Plane is (%d, %d)", &strike, &dip),
                  2)
            << datum.tokens()->getComment();
        // The pole of a plane is at trend strike - 90 and plunge 90 - dip; for example, strike 0
        // and dip 30 give 270/60. The wider 0.8 degree tolerance allows for strike and dip being
        // whole degrees.
        EXPECT_LT(lineAngle(byHand(strike - 90, 90 - dip), byHand(axis.trend, axis.plunge)), 0.8);
        EXPECT_EQ(request.results.getResultString(),
                  "Results of best fit analysis:\n"
                  "\n"
                  "Number of analyzed data: 72\n"
                  "Best-fit great circle:\n"
                  " --As plane (strike, dip): (" +
                      std::to_string(strike) + ", " + std::to_string(dip) +
                      ")\n"
                      " --As pole to plane (azimuth, plunge): (" +
                      std::to_string(pole.x()) + ", " + std::to_string(pole.y()) + ")\n");
    }
}

// Both types must give the same pole and the same text for the same girdle.
TEST(BestFitCircle, SecondTypeDoesTheSame) {
    Request first(girdleAbout(123, 35));
    first.run();
    Request second(girdleAbout(123, 35), kxCore::Analyze_Best_Fit_2);
    second.run();
    EXPECT_EQ(second.results.getResult(), first.results.getResult());
    EXPECT_EQ(second.results.getResultString(), first.results.getResultString());
}

TEST(BestFitCircle, DataTakenAsTheTypesSay) {
    const auto planeAsSpecial = special(10, 20, GDTypes::GDType_Plane);
    const struct {
        AnalyzeParams::DataList data;
        bool planes, special;
        int code;
        int count;
    } cases[] = {
        // Planes not selected are skipped: one line left.
        {{plane(10, 20), plane(30, 40), line(5, 5)}, false, false, Error_Code::Too_Few_Data, 0},
        {{plane(10, 20), plane(30, 40), line(5, 5)}, true, false, 1, 3},
        // A special datum counts by its line when special data are selected,
        // whatever its type, but never a universal-stage or unknown one.
        {{planeAsSpecial, line(100, 10)}, false, false, Error_Code::Too_Few_Data, 0},
        {{planeAsSpecial, line(100, 10)}, false, true, 1, 2},
        {{special(5, 5, GDTypes::GDType_UStage), line(100, 10)},
         false,
         true,
         Error_Code::Too_Few_Data,
         0},
        {{special(5, 5, GDTypes::GDType_Unknown), line(100, 10)},
         false,
         true,
         Error_Code::Too_Few_Data,
         0},
        {{}, true, true, Error_Code::Too_Few_Data, 0},
    };
    for (const auto& c : cases) {
        // The pointer difference is the row's index in the table.
        SCOPED_TRACE(testing::Message() << &c - cases);
        Request request(c.data);
        request.params.types().planes(c.planes);
        request.params.types().special(c.special);
        request.run();
        EXPECT_EQ(request.results.getError(), c.code);
        EXPECT_EQ(request.results.getNumDataAnalyzed(), c.count);
        // When the analysis fails, no datum is added, the text stays empty and the result stays
        // (0, 0).
        if (c.code != 1) {
            EXPECT_TRUE(request.resultData.empty());
            EXPECT_TRUE(request.results.getResultString().empty());
            EXPECT_EQ(request.results.getResult(), ornGraphics::TwoDPoint<int>(0, 0));
        }
    }
}

TEST(BestFitCircle, TwoLinesGiveThePoleOfTheirPlaneAndTheLabelLeadsTheComment) {
    // Lines due north and due east, horizontal: the circle is the horizontal
    // plane, its pole vertical.
    Request request({line(0, 0), line(90, 0)});
    request.params.setResultLabel("Fold 2");
    request.run();
    ASSERT_FALSE(request.results.isError());
    // Two horizontal lines lie in the horizontal plane, so the pole is vertical, with plunge 90.
    EXPECT_EQ(request.results.getResult().y(), 90);
    EXPECT_EQ(request.resultData.front().tokens()->getComment().substr(0, 30),
              "Fold 2, Best fit pole: Plane i");
}

TEST(BestFitCircle, ExportFileHoldsTheTextAndThePlane) {
    testSupport::TempFile file(".txt");
    // Three lines of the vertical east-west plane.
    Request request({line(90, 30), line(270, 30), line(90, 0)});
    request.params.setResultLabel("F1");
    request.params.setExportToFile(true);
    request.params.setExportFileName(file.name().c_str());
    request.run();
    ASSERT_FALSE(request.results.isError());
    EXPECT_EQ(request.results.getResult().y(), 0);
    EXPECT_EQ(request.results.getResult().x() % 180, 0);
    const std::string content = file.read();
    const std::string text = request.results.getResultString();
    // The file starts with the result text and a newline. A header line follows, then the plane's
    // strike, dip, the attribute Best_Fit_GC and the label, separated by tabs.
    ASSERT_EQ(content.substr(0, text.size() + 1), text + "\n");
    const std::string rest = content.substr(text.size() + 1);
    EXPECT_EQ(rest.substr(0, rest.find('\n') + 1), "Strike\tDip\tAttribute\tComment\n");
    int strike = -1;
    int dip = -1;
    ASSERT_EQ(std::sscanf(request.resultData.front().tokens()->getComment().c_str(),
                          "F1, Best fit pole: Plane is (%d, %d)", &strike, &dip),
              2);
    EXPECT_EQ(rest.substr(rest.find('\n') + 1),
              std::to_string(strike) + "\t" + std::to_string(dip) + "\tBest_Fit_GC\tF1\n");
}
