/*
 * Checks ConvexHull3D on an octahedron, on 500 random points on a unit sphere, on sets that hold
 * exact and near repeats, and on inputs that must fail. Each run reads the result back through
 * triangles(), whose entries are triples of input indices, and coincident(), whose entries pair a
 * point index with the vertex it is joined to. quietCompute captures standard output and error
 * around compute and expects both to stay empty. In the failure cases a good hull is computed
 * first, so the test shows that a failed compute clears the earlier result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tlCore/analysis/ConvexHull3D.h"
#include "tlCore/data/ErrorCodes.h"

using kxCore::ConvexHull3D;
using Point = ConvexHull3D::Point;
namespace Error_Code = kxCore::Error_Code;

namespace {

// Opposite points sit side by side: 0/1 on x, 2/3 on y, 4/5 on z, so index / 2 names the axis. The
// octahedron test depends on this order.
std::vector<Point> octahedron() {
    return {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
}

// Gathers every index that appears in any triangle. The set drops repeats, so its size is the
// number of distinct corners.
std::set<int> cornersOf(const ConvexHull3D& hull) {
    std::set<int> corners;
    for (const auto& t : hull.triangles()) corners.insert(t.begin(), t.end());
    return corners;
}

// Runs compute with the terminal streams captured; both must stay empty.
int quietCompute(ConvexHull3D& hull, const std::vector<Point>& points) {
    // Capture starts before compute so that anything printed during the call lands in the buffers;
    // each Get call ends its capture.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = hull.compute(points);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    return code;
}

}  // namespace

TEST(ConvexHull3D, OctahedronHasEightFacesOfNeighbours) {
    ConvexHull3D hull;
    ASSERT_EQ(quietCompute(hull, octahedron()), 0);
    // Euler with V = 6 gives 2 * 6 - 4 = 8 faces.
    ASSERT_EQ(hull.triangles().size(), 8u);
    EXPECT_TRUE(hull.coincident().empty());
    for (const auto& t : hull.triangles()) {
        // A face joins three mutually perpendicular axes: never a point and its opposite.
        for (int k = 0; k < 3; ++k) EXPECT_NE(t[k] / 2, t[(k + 1) % 3] / 2);
    }
    // All six points must be corners, and none may be listed as coincident.
    EXPECT_EQ(cornersOf(hull).size(), 6u);
}

TEST(ConvexHull3D, EveryPointOfASphereIsACorner) {
    // Euler: a triangulated sphere with V corners has 2V - 4 faces.
    std::mt19937 random(7);
    // Three independent standard normals, divided by their length, give a direction spread evenly
    // over the sphere.
    std::normal_distribution<double> normal;
    std::vector<Point> points;
    for (int i = 0; i < 500; ++i) {
        const double x = normal(random), y = normal(random), z = normal(random);
        const double r = std::sqrt(x * x + y * y + z * z);
        // Every point lies on the unit sphere, so each one is extreme and must be a corner: 500
        // corners and 996 faces.
        points.emplace_back(x / r, y / r, z / r);
    }
    ConvexHull3D hull;
    // Unlike the other tests, this one calls compute directly, so output to the terminal is not
    // checked here.
    ASSERT_EQ(hull.compute(points), 0);
    EXPECT_EQ(hull.triangles().size(), 2 * points.size() - 4);
    EXPECT_EQ(cornersOf(hull).size(), points.size());
    EXPECT_TRUE(hull.coincident().empty());
}

TEST(ConvexHull3D, RepeatsAndNearRepeatsAreJoinedToTheirTwin) {
    std::vector<Point> points = octahedron();
    points.push_back({0, 0, 1});                          // 6: exact repeat of 4
    points.push_back({-0.0, 1, 0});                       // 7: repeat of 2 with a negative zero
    points.push_back({1, 1e-17, 0});                      // 8: within rounding of 0
    points.push_back({0, -1, std::nextafter(0.0, 1.0)});  // 9: within rounding of 3
    ConvexHull3D hull;
    ASSERT_EQ(quietCompute(hull, points), 0);

    // Each face edge is stored in both directions, so a lookup finds a pair whichever order it is
    // written in.
    std::set<std::pair<int, int>> joined;
    for (const auto& t : hull.triangles()) {
        for (int k = 0; k < 3; ++k) {
            joined.emplace(t[k], t[(k + 1) % 3]);
            joined.emplace(t[(k + 1) % 3], t[k]);
        }
    }
    std::set<int> placed = cornersOf(hull);
    // A listed point counts as joined to its twin and as placed, even though it is not a corner.
    for (const auto& c : hull.coincident()) {
        joined.emplace(c.point, c.vertex);
        joined.emplace(c.vertex, c.point);
        placed.insert(c.point);
    }
    // Ten points in all: six octahedron points plus four repeats.
    EXPECT_EQ(placed.size(), points.size());  // every point is a corner or listed
    // Exact repeats are listed with the first of their kind.
    ASSERT_GE(hull.coincident().size(), 2u);
    // The two exact repeats must come first, each joined to the lower index it repeats. The near
    // repeats 8 and 9 may either become corners or be listed, so they are only checked through
    // joined.
    EXPECT_EQ(hull.coincident()[0].point, 6);
    EXPECT_EQ(hull.coincident()[0].vertex, 4);
    EXPECT_EQ(hull.coincident()[1].point, 7);
    EXPECT_EQ(hull.coincident()[1].vertex, 2);
    // A listed point must not also appear as a corner.
    EXPECT_EQ(cornersOf(hull).count(6) + cornersOf(hull).count(7), 0u);
    // Near repeats are neighbours, by a face edge or as listed.
    EXPECT_EQ(joined.count({8, 0}), 1u);
    EXPECT_EQ(joined.count({9, 3}), 1u);
    // Point indices in the coincident list must strictly increase, so the list is sorted and holds
    // no point twice.
    for (std::size_t k = 1; k < hull.coincident().size(); ++k)
        EXPECT_LT(hull.coincident()[k - 1].point, hull.coincident()[k].point);
}

TEST(ConvexHull3D, FailuresComeBackAsCodesAndStayOffTheTerminal) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<Point> square;  // a flat ring: eight points on the equator
    // Steps of 0.7 radian put eight points on the unit circle in the plane z = 0. They enclose no
    // volume.
    for (int k = 0; k < 8; ++k) square.emplace_back(std::cos(k * 0.7), std::sin(k * 0.7), 0.0);
    std::vector<Point> withNaN = octahedron();
    // Point 3 gets a NaN y coordinate. Point 5 below gets a z of minus infinity.
    withNaN[3].setY(nan);
    std::vector<Point> withInf = octahedron();
    withInf[5].setZ(-inf);
    // In each case the name labels failures and the code is the value compute must return. Four
    // points with one repeat leave only three distinct points, which is why that case also expects
    // Too_Few_Data.
    const struct {
        const char* name;
        std::vector<Point> points;
        int code;
    } cases[] = {
        {"none", {}, Error_Code::Too_Few_Data},
        {"three", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, Error_Code::Too_Few_Data},
        {"four, one repeated",
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
         Error_Code::Too_Few_Data},
        {"flat", square, Error_Code::Too_Few_Data},
        {"on a line",
         {{1, 0, 0}, {-1, 0, 0}, {2, 0, 0}, {-3, 0, 0}, {0.5, 0, 0}},
         Error_Code::Too_Few_Data},
        {"not a number", withNaN, Error_Code::Bad_Input_Value},
        {"infinite", withInf, Error_Code::Bad_Input_Value},
    };
    for (const auto& c : cases) {
        ConvexHull3D hull;
        // Starting from a good hull shows that the failed compute below empties triangles and
        // coincident rather than keeping the old result.
        ASSERT_EQ(hull.compute(octahedron()), 0);
        EXPECT_EQ(quietCompute(hull, c.points), c.code) << c.name;
        EXPECT_TRUE(hull.triangles().empty()) << c.name;
        EXPECT_TRUE(hull.coincident().empty()) << c.name;
    }
}
