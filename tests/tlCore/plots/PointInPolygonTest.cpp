/*
 * Runs pointInPolygon over a table of cases that pins down the even-odd rule and its edge
 * conventions. The cases cover points on the lower and upper sides of a square, points level with
 * a triangle's vertex, and the self-crossing pentagram. They also cover a ring that repeats its
 * first vertex and rings with zero, one or two distinct vertices, none of which enclose anything.
 * Each case names itself, and that name is printed beside any failed expectation.
 */
#include "tlCore/plots/PointInPolygon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kxCore::pointInPolygon;
using Point = ornGraphics::TwoDPoint<float>;
using Polygon = std::vector<Point>;

namespace {

// Side 2, with horizontal bottom and top edges, so the points at y = 0 and y = 2 lie exactly on an
// edge.
const Polygon square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
// Its right corner (2, 1) is level with the points tested at y = 1.
const Polygon triangle{{0, 0}, {2, 1}, {0, 2}};
// Drawn in one stroke: the even-odd rule leaves the middle pentagon out.
const Polygon pentagram{{0, 1}, {-0.59f, -0.81f}, {0.95f, 0.31f}, {-0.95f, 0.31f}, {0.59f, -0.81f}};

struct Case {
    std::string what;
    Polygon polygon;
    Point point;
    bool inside;
};

}  // namespace

TEST(PointInPolygon, FollowsTheEvenOddRule) {
    const std::vector<Case> cases = {
        {"square, centre", square, {1, 1}, true},
        {"square, right of it", square, {3, 1}, false},
        {"square, above it", square, {1, 3}, false},
        {"on the bottom edge: the sides count from their lower end", square, {1, 0}, true},
        {"on the top edge: the sides stop short of their upper end", square, {1, 2}, false},
        {"left of the bottom edge, which is horizontal and never counts", square, {-1, 0}, false},
        {"left of the top edge", square, {-1, 2}, false},
        {"level with a vertex, inside: only the edge starting there counts",
         triangle,
         {1, 1},
         true},
        {"level with a vertex, left of the polygon", triangle, {-1, 1}, false},
        {"level with a vertex, right of it", triangle, {3, 1}, false},
        {"pentagram, a point", pentagram, {0, 0.8f}, true},
        {"pentagram, the pentagon in the middle", pentagram, {0, 0}, false},
        {"closed ring repeating its first vertex",
         {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
         {1, 1},
         true},
        {"no vertex", {}, {0, 0}, false},
        {"one vertex, the point itself", {{1, 1}}, {1, 1}, false},
        {"two vertices, a point on the segment", {{0, 0}, {2, 2}}, {1, 1}, false},
        {"two vertices closed to three", {{0, 0}, {2, 2}, {0, 0}}, {0.5f, 1}, false},
    };
    for (const Case& c : cases) {
        // The case's text goes into the failure message, so a failing row is found by its label
        // rather than by its index.
        EXPECT_EQ(pointInPolygon(c.polygon, c.point), c.inside) << c.what;
    }
}
