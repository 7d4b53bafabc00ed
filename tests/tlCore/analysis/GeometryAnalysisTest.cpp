#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/SpecialData.h"

using kxCore::AnalyzeParams;
using kxCore::Analyzer;
using kxCore::AnalyzeResults;
namespace Error_Code = kxCore::Error_Code;
using namespace dataFixtures;

namespace {

struct Request {
    explicit Request(AnalyzeParams::DataList items) : data(std::move(items)) {
        results.setResult(-5, -5);
    }

    AnalyzeParams::DataList data;
    AnalyzeParams params{data};
    std::list<kxCore::SpecialData> resultData;
    AnalyzeResults results{resultData};
    Analyzer analyzer{params, results};
};

std::shared_ptr<kxCore::FaultData> normalFault(int strike, int dip) {
    return fault(strike, dip, -1, -1, -1, kxCore::GDSlipTypes::GDSlipType_NormalSlip);
}

}  // namespace

TEST(IntersectionOfPlanes, LinesWorkedOutByHand) {
    struct Case {
        const char* what;
        AnalyzeParams::DataList data;
        int trend;
        int plunge;
    };
    // Strike 0 dip 45 is z = -x, strike 90 dip 45 is z = y: they share the
    // direction (1, -1, -1), trend 135, plunge asin(1/sqrt 3) = 35.26.
    // Strike 0 dip 90 (x = 0) and strike 0 dip 30: the strike line, 0/0 or
    // 180/0. Two vertical planes meet in the vertical. A vertical plane
    // striking 90 (y = 0) and strike 0 dip 60 (z = -x tan 60): the east-west
    // line of the vertical plane inside the dipping one, (1, 0, -1.732),
    // trend 90, plunge 60. A fault counts as its plane.
    std::vector<Case> cases;
    cases.push_back({"45/45", {plane(0, 45), plane(90, 45)}, 135, 35});
    cases.push_back({"same strike", {plane(0, 90), plane(0, 30)}, 0, 0});
    cases.push_back({"vertical", {plane(30, 90), plane(100, 90)}, -1, 90});
    cases.push_back({"fault", {normalFault(90, 90), plane(0, 60)}, 90, 60});
    for (Case& c : cases) {
        Request request(c.data);
        request.analyzer.computeIntersection();
        ASSERT_FALSE(request.results.isError()) << c.what;
        const auto& result = request.results.getResult();
        if (c.trend >= 0 && c.plunge == 0) {
            // A horizontal line is the same either way along it.
            EXPECT_TRUE(result.x() == c.trend || result.x() == c.trend + 180) << c.what;
        } else if (c.trend >= 0) {
            EXPECT_EQ(result.x(), c.trend) << c.what;
        }
        EXPECT_EQ(result.y(), c.plunge) << c.what;
        EXPECT_EQ(request.results.getResultType(), kxCore::Result_Geometric);
        ASSERT_EQ(request.resultData.size(), 1u) << c.what;
        const kxCore::SpecialData& datum = request.resultData.front();
        EXPECT_EQ(datum.data()->getType(), kxCore::GDTypes::GDType_ISect);
        EXPECT_EQ(datum.data()->getTrend(), result.x());
        EXPECT_EQ(datum.data()->getPlunge(), result.y());
        EXPECT_EQ(datum.tokens()->getComment(), "Line of intersection");
    }
}

TEST(IntersectionOfPlanes, LabelIsNotApplied) {
    Request request({plane(0, 45), plane(90, 45)});
    request.params.setResultLabel("L");
    request.analyzer.computeIntersection();
    ASSERT_EQ(request.resultData.size(), 1u);
    EXPECT_EQ(request.resultData.front().tokens()->getComment(), "Line of intersection");
}

TEST(IntersectionOfPlanes, RefusalsLeaveTheResultAlone) {
    struct Case {
        const char* what;
        AnalyzeParams::DataList data;
        int code;
    };
    std::vector<Case> cases;
    cases.push_back({"one plane", {plane(0, 45)}, Error_Code::Too_Few_Data});
    cases.push_back({"three planes",
                     {plane(0, 45), plane(90, 45), plane(10, 10)},
                     Error_Code::Too_Many_Objects});
    cases.push_back({"a line", {plane(0, 45), line(90, 45)}, Error_Code::Line_Intersection});
    cases.push_back(
        {"one plane twice", {plane(20, 35), plane(20, 35)}, Error_Code::No_Intersection});
    // The same planes written two ways: their poles differ by rounding only.
    cases.push_back({"vertical by opposite strikes",
                     {plane(0, 90), plane(180, 90)},
                     Error_Code::No_Intersection});
    cases.push_back(
        {"horizontal, strikes differ", {plane(0, 0), plane(90, 0)}, Error_Code::No_Intersection});
    for (Case& c : cases) {
        Request request(c.data);
        request.analyzer.computeIntersection();
        EXPECT_EQ(request.results.getError(), c.code) << c.what;
        EXPECT_EQ(request.results.getResult().x(), -5) << c.what;
        EXPECT_TRUE(request.resultData.empty()) << c.what;
    }
}

TEST(AngleBetweenObjects, AnglesWorkedOutByHand) {
    struct Case {
        const char* what;
        AnalyzeParams::DataList data;
        int angle;
    };
    std::vector<Case> cases;
    // Lines in one vertical plane: the difference of their plunges.
    cases.push_back({"lines, one azimuth", {line(40, 10), line(40, 55)}, 45});
    // Horizontal lines: the difference of their trends.
    cases.push_back({"horizontal lines", {line(10, 0), line(80, 0)}, 70});
    // One line written both ways along it is no angle at all.
    cases.push_back({"line both ways", {line(0, 0), line(180, 0)}, 0});
    // Horizontal lines 130 degrees apart in trend are 50 apart as lines.
    cases.push_back({"obtuse lines", {line(0, 0), line(130, 0)}, 50});
    // Planes of one strike: the difference of their dips.
    cases.push_back({"planes, one strike", {plane(30, 20), plane(30, 75)}, 55});
    // A plane and a fault: the angle between their poles.
    cases.push_back({"plane and fault", {plane(0, 90), normalFault(90, 90)}, 90});
    // A conjugate pair dipping 60 either way meets at 60 degrees.
    cases.push_back({"conjugate planes", {plane(0, 60), plane(180, 60)}, 60});
    cases.push_back({"vertical plane both ways", {plane(0, 90), plane(180, 90)}, 0});
    // A line and a least-squares result are both lines.
    cases.push_back({"line and result", {line(40, 10), special(40, 30)}, 20});
    for (Case& c : cases) {
        Request request(c.data);
        request.analyzer.computeAngleBetweenObjects();
        ASSERT_FALSE(request.results.isError()) << c.what;
        EXPECT_EQ(request.results.getResult().x(), c.angle) << c.what;
        EXPECT_EQ(request.results.getResult().y(), 0) << c.what;
        EXPECT_EQ(request.results.getResultType(), kxCore::Result_Geometric);
        EXPECT_TRUE(request.resultData.empty());
        EXPECT_EQ(request.results.getResultString(), "");
    }
}

TEST(AngleBetweenObjects, RefusalsLeaveTheResultAlone) {
    struct Case {
        const char* what;
        AnalyzeParams::DataList data;
        int code;
    };
    std::vector<Case> cases;
    cases.push_back({"one line", {line(0, 10)}, Error_Code::Too_Few_Data});
    cases.push_back(
        {"three lines", {line(0, 10), line(0, 20), line(0, 30)}, Error_Code::Too_Many_Objects});
    cases.push_back(
        {"plane and line", {plane(0, 10), line(0, 20)}, Error_Code::Mixed_Object_Types});
    cases.push_back(
        {"line and plane", {line(0, 20), plane(0, 10)}, Error_Code::Mixed_Object_Types});
    cases.push_back({"unknown kind",
                     {line(0, 20), special(0, 10, kxCore::GDTypes::GDType_Unknown)},
                     Error_Code::Mixed_Object_Types});
    for (Case& c : cases) {
        Request request(c.data);
        request.analyzer.computeAngleBetweenObjects();
        EXPECT_EQ(request.results.getError(), c.code) << c.what;
        EXPECT_EQ(request.results.getResult().x(), -5) << c.what;
    }
}
