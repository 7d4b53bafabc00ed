/*
 * Unit tests for GraphicsPath, PathSegment, MultiPath and CircularGraphicsPath, built on small
 * fixed coordinates so each expected point list can be checked by hand. pathOf builds a path by
 * pushing points in order, and pointsOf copies them back into a vector, so a whole path can be
 * compared with one EXPECT_EQ. The tests pin down how paths close, join, merge, reverse and are
 * cut. They also check how loose segments are gathered into paths, and how a circle is sampled and
 * addressed by angle. Red is the one non-default style and shows whether a style is carried over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ornGraphics/CircularGraphicsPath.h"
#include "ornGraphics/GraphicsPath.h"
#include "ornGraphics/MultiPath.h"
#include "ornGraphics/PathSegment.h"

using namespace ornGraphics;
using P = TwoDPoint<float>;

namespace {

// The points keep the order given, and the style defaults to GraphicsStyle(), so a path made
// without a style has the default one.
GraphicsPath pathOf(const std::vector<P>& points, const GraphicsStyle& style = GraphicsStyle()) {
    GraphicsPath path(style);
    for (const auto& p : points) {
        path.push_back(p);
    }
    return path;
}

// Copies through the iterator range, so the comparison covers both the order and the count of
// points.
std::vector<P> pointsOf(const GraphicsPath& path) {
    return {path.begin(), path.end()};
}

const GraphicsStyle Red(RGBColor(255, 0, 0), Style_Solid, Size_1, Symbol_None);

}  // namespace

// An empty path stays empty and unclosed after close(), while a single point already counts as
// closed. Closing an open path appends its first point (3 points become 4), and closing it again
// adds nothing.
TEST(GraphicsPathTest, ClosingAndEnds) {
    GraphicsPath empty;
    empty.close();
    EXPECT_TRUE(empty.empty());
    EXPECT_FALSE(empty.closed());

    GraphicsPath one = pathOf({{1, 1}});
    EXPECT_TRUE(one.closed());

    GraphicsPath open = pathOf({{0, 0}, {1, 0}, {1, 1}});
    P end;
    EXPECT_TRUE(open.getEndPoint(end, GraphicsPath::Path_Last));
    EXPECT_EQ(end, P(1, 1));
    EXPECT_TRUE(open.getEndPoint(end, GraphicsPath::Path_First));
    EXPECT_EQ(end, P(0, 0));
    // A side value outside the enum makes getEndPoint fail rather than pick an end.
    EXPECT_FALSE(open.getEndPoint(end, static_cast<GraphicsPath::Graphics_Path_Side>(2)));
    open.close();
    EXPECT_EQ(open.size(), 4u);
    EXPECT_TRUE(open.closed());
    open.close();
    EXPECT_EQ(open.size(), 4u);
    // Once the path is closed, asking for its first end fails as well.
    EXPECT_FALSE(open.getEndPoint(end, GraphicsPath::Path_First));
}

TEST(GraphicsPathTest, BoxTranslateAndDistance) {
    GraphicsPath path = pathOf({{0, 0}, {2, -1}, {1, 3}});
    BoundingBox box;
    // The box is min x 0, min y -1, max x 2, max y 3, the extremes taken over all three points.
    ASSERT_TRUE(path.bb(box));
    EXPECT_EQ(box, BoundingBox(0, -1, 2, 3));
    path.translate(P(1, 1));
    EXPECT_EQ(pointsOf(path), (std::vector<P>{{1, 1}, {3, 0}, {2, 4}}));
    // box was valid from the call above, so this also checks that bb on an empty path leaves the
    // box invalid.
    EXPECT_FALSE(GraphicsPath().bb(box));
    EXPECT_FALSE(box.valid());

    // (0.6, 0.8) lies exactly at distance 1 from the origin, since 0.36 + 0.64 = 1, and (0, 0.5)
    // lies at 0.5. The flag alone flips the result for these points, and an empty path always
    // gives false.
    const GraphicsPath inside = pathOf({{0.6f, 0.8f}, {0, 0.5f}});
    EXPECT_TRUE(inside.checkDistance(P(0, 0), 1.0, false));
    EXPECT_FALSE(inside.checkDistance(P(0, 0), 1.0, true));
    EXPECT_FALSE(GraphicsPath().checkDistance(P(0, 0), 1.0, false));
}

TEST(GraphicsPathTest, WindingDirection) {
    const std::vector<P> square = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const std::vector<P> reversed = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    // The square is listed clockwise with y up. Winding_Standard reverses it, a second call leaves
    // it as it is, and a value outside the enum leaves the points untouched.
    GraphicsPath path = pathOf(square);
    path.setWindingDirection(Winding_Standard);
    EXPECT_EQ(pointsOf(path), reversed);
    path.setWindingDirection(Winding_Standard);
    EXPECT_EQ(pointsOf(path), reversed);
    GraphicsPath other = pathOf(square);
    other.setWindingDirection(static_cast<Path_Winding_Direction>(2));
    EXPECT_EQ(pointsOf(other), square);
    // Top as the last point: its predecessor decides.
    GraphicsPath lastTop = pathOf({{0, 0}, {1, 0}, {2, 1}});
    lastTop.setWindingDirection(Winding_Standard);
    EXPECT_EQ(pointsOf(lastTop), (std::vector<P>{{2, 1}, {1, 0}, {0, 0}}));
}

// The first segment added to an empty path gives the path its style (Red), and later segments with
// other styles do not change it.
TEST(GraphicsPathTest, AddJoinsWithinTolerance) {
    GraphicsPath path;
    ASSERT_TRUE(path.add(PathSegment(P(0, 0), P(1, 0), Red)));
    EXPECT_EQ(path.style(), Red);
    // An end 0.000005 away from the path's last point joins without adding a duplicate point, but
    // one 0.00002 away is refused. The join tolerance therefore lies between the two.
    EXPECT_TRUE(path.add(PathSegment(P(1.000005f, 0), P(2, 0), GraphicsStyle())));
    EXPECT_EQ(pointsOf(path), (std::vector<P>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(path.style(), Red);
    EXPECT_FALSE(path.add(PathSegment(P(2.00002f, 0), P(3, 0), Red)));
    // This segment's end matches the path's first point, so its other end is put in front of the
    // path.
    EXPECT_TRUE(path.add(PathSegment(P(-1, 5), P(0, 0), Red)));
    EXPECT_EQ(path.begin()->x(), -1.0f);
}

// Each case shares a single end with the base (0,0)-(1,0), and the shared point appears once in
// the result. A join at the base's start puts the other path's free end first; a join at its end
// appends the other path's points.
TEST(GraphicsPathTest, MergeEveryEnd) {
    struct Case {
        std::vector<P> other;
        std::vector<P> expected;
    };
    const std::vector<P> base = {{0, 0}, {1, 0}};
    const Case cases[] = {
        {{{0, 0}, {0, 1}, {0, 2}}, {{0, 2}, {0, 1}, {0, 0}, {1, 0}}},
        {{{0, 2}, {0, 1}, {0, 0}}, {{0, 2}, {0, 1}, {0, 0}, {1, 0}}},
        {{{1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {{{3, 0}, {2, 0}, {1, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    };
    for (const auto& c : cases) {
        GraphicsPath path = pathOf(base);
        ASSERT_TRUE(path.merge(pathOf(c.other)));
        EXPECT_EQ(pointsOf(path), c.expected);
    }
    GraphicsPath path = pathOf(base);
    // A path with no shared end is refused, and the base stays unchanged.
    EXPECT_FALSE(path.merge(pathOf({{5, 5}, {6, 6}})));
    EXPECT_EQ(pointsOf(path), base);
}

TEST(GraphicsPathTest, CleanDuplicate) {
    // With tolerance 0.5, (0.2, 0.1) is 0.22 from (0,0) and is dropped, and the repeated (3,3) is
    // dropped even though it is not next to the first one.
    GraphicsPath path = pathOf({{0, 0}, {3, 3}, {0.2f, 0.1f}, {3, 3}, {5, 5}});
    path.clean_duplicate(0.5f);
    EXPECT_EQ(pointsOf(path), (std::vector<P>{{0, 0}, {3, 3}, {5, 5}}));
    // Here the earlier point (1,1) is the one removed, and the later (0.9, 1.0), 0.1 away,
    // survives.
    GraphicsPath cluster = pathOf({{1, 1}, {0.9f, 1.0f}, {2, 2}});
    cluster.clean_duplicate(0.5f);
    EXPECT_EQ(pointsOf(cluster), (std::vector<P>{{0.9f, 1.0f}, {2, 2}}));
}

TEST(GraphicsPathTest, Extract) {
    // A closed 3-by-1 rectangle whose first and last points are both (0,0).
    const GraphicsPath ring = pathOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {0, 1}, {0, 0}});
    GraphicsPath direct;
    // The ends are given as (3,0) then (1,0), yet the result runs in path order, from (1,0) to
    // (3,0).
    ASSERT_TRUE(ring.extract(P(3, 0), P(1, 0), direct, false, false));
    EXPECT_EQ(pointsOf(direct), (std::vector<P>{{1, 0}, {2, 0}, {3, 0}}));

    GraphicsPath around;
    // With the first flag set, the result takes the other way round, through the closing point
    // (0,0). The count flag gives the same points here.
    ASSERT_TRUE(ring.extract(P(1, 0), P(0, 1), around, true, false));
    EXPECT_EQ(pointsOf(around), (std::vector<P>{{0, 1}, {0, 0}, {1, 0}}));
    GraphicsPath byCount;
    ASSERT_TRUE(ring.extract(P(1, 0), P(0, 1), byCount, true, true));
    EXPECT_EQ(pointsOf(byCount), (std::vector<P>{{0, 1}, {0, 0}, {1, 0}}));

    GraphicsPath missing;
    EXPECT_FALSE(ring.extract(P(9, 9), P(1, 0), missing, false, false));
    GraphicsPath single;
    // Equal start and end give that point twice, not an empty path.
    ASSERT_TRUE(ring.extract(P(2, 0), P(2, 0), single, false, false));
    EXPECT_EQ(pointsOf(single), (std::vector<P>{{2, 0}, {2, 0}}));
}

// The constructor stores the end with the smaller x as the start, so (2,0),(1,5) starts at (1,5).
// With equal x the given order is kept. The midpoint is the average of the ends, (1.5, 2.5).
TEST(PathSegmentTest, EndsAreOrderedByX) {
    const PathSegment s(P(2, 0), P(1, 5), Red);
    EXPECT_EQ(s.getStart(), P(1, 5));
    EXPECT_EQ(s.getEnd(), P(2, 0));
    const PathSegment vertical(P(0, 2), P(0, 1), Red);
    EXPECT_EQ(vertical.getStart(), P(0, 2));
    P mid;
    s.midpoint(mid);
    EXPECT_EQ(mid, P(1.5f, 2.5f));
    // The end matching accepts an offset of 0.000005 and rejects 0.0001, the same kind of
    // tolerance that add uses.
    EXPECT_TRUE(s.isStart(P(1.000005f, 5)));
    EXPECT_FALSE(s.isEnd(P(2.0001f, 0)));
    // With equal x at the start, the lower start y sorts first.
    EXPECT_TRUE(PathSegment(P(0, 0), P(1, 1), Red) < PathSegment(P(0, 1), P(1, 1), Red));
}

// addSegment grows an existing path when a segment shares one of its ends. b-c extends a-b, giving
// a,b,c, but it does not also join the separate c-d path, so two paths remain until makePaths
// joins them. segments() keeps all three added segments.
TEST(MultiPathTest, SegmentsJoinIntoPaths) {
    const P a(0, 0), b(1, 0), c(2, 1), d(3, 3);
    MultiPath multi;
    multi.addSegment(PathSegment(a, b, Red));
    multi.addSegment(PathSegment(c, d, Red));
    multi.addSegment(PathSegment(b, c, Red));
    ASSERT_EQ(multi.size(), 2u);
    EXPECT_EQ(pointsOf(multi.paths().front()), (std::vector<P>{a, b, c}));
    multi.makePaths();
    ASSERT_EQ(multi.size(), 1u);
    EXPECT_EQ(pointsOf(multi.paths().front()), (std::vector<P>{a, b, c, d}));
    EXPECT_EQ(multi.segments().size(), 3u);

    MultiPath other;
    other.push_back(pathOf({{9, 9}, {8, 8}}));
    // swap exchanges the segment lists as well as the paths.
    multi.swap(other);
    EXPECT_EQ(multi.size(), 1u);
    EXPECT_TRUE(multi.segments().empty());
    EXPECT_EQ(other.segments().size(), 3u);

    other.closePaths();
    EXPECT_TRUE(other.paths().front().closed());
    // Destroying end() removes nothing; destroying begin() removes the one path.
    other.destroyPath(other.end());
    EXPECT_EQ(other.size(), 1u);
    other.destroyPath(other.begin());
    EXPECT_TRUE(other.empty());
    multi.destroy();
    EXPECT_TRUE(multi.empty());
}

// The square's segments are added out of order (0, 2, 1, 3). makePaths still builds one closed
// ring of 5 points, the first repeated at the end, in the segments' style.
TEST(MultiPathTest, RingFromScatteredSegments) {
    const P square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    MultiPath multi;
    for (int i : {0, 2, 1, 3}) {
        PathSegment s(square[i], square[(i + 1) % 4], Red);
        multi.addSegment(s);
    }
    multi.makePaths();
    ASSERT_EQ(multi.size(), 1u);
    const GraphicsPath& ring = multi.paths().front();
    EXPECT_EQ(ring.size(), 5u);
    EXPECT_TRUE(ring.closed());
    EXPECT_EQ(ring.style(), Red);
}

// n segments give n + 1 points. The first point is at angle 0, (1,0), and the points run
// counter-clockwise and return to the start.
TEST(CircularGraphicsPathTest, Ring) {
    const CircularGraphicsPath circle(P(0, 0), 1.0, 4, Red);
    const std::vector<P> ring = pointsOf(circle);
    ASSERT_EQ(ring.size(), 5u);
    const P expected[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(ring[i].x(), expected[i].x(), 1e-6);
        EXPECT_NEAR(ring[i].y(), expected[i].y(), 1e-6);
    }
    EXPECT_EQ(ring.back(), ring.front());
    EXPECT_EQ(circle.style(), Red);

    // The count is held within 1 to 360: 0 becomes 1 and 500 becomes 360, giving 361 points.
    EXPECT_EQ(CircularGraphicsPath(P(0, 0), 1.0, 0, Red).segments(), 1);
    EXPECT_EQ(CircularGraphicsPath(P(0, 0), 1.0, 500, Red).segments(), 360);
    EXPECT_EQ(CircularGraphicsPath(P(0, 0), 1.0, 500, Red).size(), 361u);

    // A count that does not divide 360 still closes evenly.
    const CircularGraphicsPath seven(P(0, 0), 2.0, 7, Red);
    const std::vector<P> pts = pointsOf(seven);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        // Each chord of an even n-gon of radius r is 2r sin(pi/n); with r = 2 and n = 7 that is 4
        // sin(pi/7), about 1.7355.
        EXPECT_NEAR(std::hypot(pts[i + 1].x() - pts[i].x(), pts[i + 1].y() - pts[i].y()),
                    4 * std::sin(M_PI / 7), 1e-5);
    }
}

// Assignment and copying carry the segment count and compare equal to the source.
TEST(CircularGraphicsPathTest, CopyAndAngles) {
    CircularGraphicsPath four(P(0, 0), 1.0, 4, Red);
    const CircularGraphicsPath eight(P(0, 0), 1.0, 8, Red);
    four = eight;
    EXPECT_EQ(four.segments(), 8);
    EXPECT_EQ(four, eight);
    const CircularGraphicsPath copy(eight);
    EXPECT_EQ(copy, eight);

    P p;
    // angleToPoint counts degrees clockwise from (0,1), compass style: 0 gives (0,1) and 90 gives
    // (1,0). pointToAngle is its inverse, so (-1,0) is 270. This differs from the
    // counter-clockwise order in which the ring's points run.
    ASSERT_TRUE(eight.angleToPoint(0, p));
    EXPECT_NEAR(p.x(), 0.0f, 1e-6);
    EXPECT_NEAR(p.y(), 1.0f, 1e-6);
    ASSERT_TRUE(eight.angleToPoint(90, p));
    EXPECT_NEAR(p.x(), 1.0f, 1e-6);
    EXPECT_NEAR(p.y(), 0.0f, 1e-6);
    double degrees = 0;
    ASSERT_TRUE(eight.pointToAngle(P(-1, 0), degrees));
    EXPECT_NEAR(degrees, 270.0, 1e-9);
}

TEST(CircularGraphicsPathTest, ExtractGivesTheArc) {
    const CircularGraphicsPath circle(P(0, 0), 1.0, 8, Red);
    // The path starts with a stray point (7,7), and the four results below all lie on the unit
    // circle, so extract replaces the output rather than appending to it.
    GraphicsPath arc = pathOf({{7, 7}});
    ASSERT_TRUE(circle.extract(10.0, 100.0, arc));
    const std::vector<P> pts = pointsOf(arc);
    ASSERT_EQ(pts.size(), 4u);  // 10, 45, 90, 100 degrees
    for (const auto& p : pts) {
        EXPECT_NEAR(std::hypot(p.x(), p.y()), 1.0, 1e-6);
    }
    // These angles come from atan2, measured counter-clockwise from the x axis. The arc from 10 to
    // 100 degrees holds both ends plus the 8-gon's corners at 45 and 90 that lie between them.
    EXPECT_NEAR(std::atan2(pts[1].y(), pts[1].x()) * 180 / M_PI, 45.0, 1e-4);
    EXPECT_NEAR(std::atan2(pts.back().y(), pts.back().x()) * 180 / M_PI, 100.0, 1e-4);
}
