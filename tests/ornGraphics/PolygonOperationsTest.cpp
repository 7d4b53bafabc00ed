/*
 * Checks the 2D polygon Boolean operations and circle clipping against areas and end points worked
 * out by hand. Each fixture is an axis-aligned box, stored as a closed five-point path. Each
 * result is copied into point rings and measured by counting grid cells whose centres pass an
 * even-odd inside test, so the checks do not depend on ring order, direction or starting vertex.
 * When intersect2D refuses, its output stays as it was, while clip empties its output when nothing
 * is left. A shared vertex tolerance is 0 after resetPolygonTolerance and 1e-4 after an
 * intersect2D call, so the tolerance test resets it at both ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ornGraphics/PolygonOperations.h"

using namespace ornGraphics;
using P = TwoDPoint<float>;

namespace {

// A style other than the default, so the clip tests can check that a piece keeps the style of the
// path it came from.
const GraphicsStyle Green(RGBColor(0, 255, 0), Style_Dashed, Size_2, Symbol_None);

// Pushes the points in order and adds no closing point, so a path counts as a ring only if the
// caller repeats its first point at the end.
GraphicsPath pathOf(const std::vector<P>& points, const GraphicsStyle& style = GraphicsStyle()) {
    GraphicsPath path(style);
    for (const auto& p : points) {
        path.push_back(p);
    }
    return path;
}

// Five points with the first one repeated: box(0, 0, 1, 1) gives (0,0), (1,0), (1,1), (0,1),
// (0,0), which is counter-clockwise when x1 < x2 and y1 < y2.
GraphicsPath box(float x1, float y1, float x2, float y2,
                 const GraphicsStyle& style = GraphicsStyle()) {
    return pathOf({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}, style);
}

using Rings = std::vector<std::vector<P>>;

// Copies each result path into a plain point vector so that the inside test can index vertices
// directly.
Rings ringsOf(const MultiPath& multi) {
    Rings rings;
    for (const auto& path : multi) {
        rings.emplace_back(path.begin(), path.end());
    }
    return rings;
}

// Even-odd inside test over every ring of the result.
bool inside(const Rings& rings, double x, double y) {
    bool in = false;
    for (const auto& v : rings) {
        // j trails i by one and starts at the last vertex, so the wrap-around edge is tested too;
        // the zero-length edge of a ring that repeats its first point is skipped by the straddle
        // test.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            // An edge counts only if one end is strictly above y and the other is not, which also
            // keeps its y difference from being zero in the division. It must also cross that
            // horizontal line to the right of x. Parity is toggled across all rings, so a hole
            // ring cancels the ring around it.
            if ((v[i].y() > y) != (v[j].y() > y) &&
                x < (v[j].x() - v[i].x()) * (y - v[i].y()) / (v[j].y() - v[i].y()) + v[i].x()) {
                in = !in;
            }
        }
    }
    return in;
}

// Area by counting cell centres of a 0.01 grid: the fixtures' edges lie on
// multiples of 0.25, so no centre sits on an edge and the count is exact.
double area(const MultiPath& multi) {
    const Rings rings = ringsOf(multi);
    int count = 0;
    // Cell centres from -0.995 to 3.995 in both axes, wide enough for every fixture from -0.5 out
    // to 3.
    for (int i = -100; i < 400; ++i) {
        for (int j = -100; j < 400; ++j) {
            if (inside(rings, i * 0.01 + 0.005, j * 0.01 + 0.005)) {
                ++count;
            }
        }
    }
    // Each cell is 0.01 × 0.01 = 1e-4, so 2500 centres inside give an area of 0.25.
    return count * 1e-4;
}

}  // namespace

// The unit box and the box from 0.5 to 1.5 overlap in the square from 0.5 to 1. The result must be
// a single closed ring of five points with the default style, and it must also have segments.
TEST(PolygonOperationsTest, OverlappingSquaresIntersectToOneRing) {
    MultiPath out;
    ASSERT_TRUE(intersect2D(box(0, 0, 1, 1), box(0.5f, 0.5f, 1.5f, 1.5f), out, Poly_Intersection));
    ASSERT_EQ(out.size(), 1u);
    const GraphicsPath& ring = out.paths().front();
    EXPECT_TRUE(ring.closed());
    EXPECT_EQ(ring.size(), 5u);
    EXPECT_EQ(ring.style(), GraphicsStyle());
    BoundingBox bb;
    ring.bb(bb);
    EXPECT_EQ(bb, BoundingBox(0.5f, 0.5f, 1, 1));
    EXPECT_FALSE(out.segments().empty());
}

// Expected areas follow from |a| = 1: difference = 1 − intersection, union = 1 + |b| −
// intersection, xor = union − intersection. For the crossing strip, |b| = 2 × 0.5 = 1 and the
// intersection is 0.5, which gives 0.5, 1.5 and 1.0.
TEST(PolygonOperationsTest, EveryOperationOnEveryFixture) {
    struct Case {
        const char* name;
        GraphicsPath b;
        double intersection, difference, unionArea, exclusive;
    };
    const Case cases[] = {
        {"overlap", box(0.5f, 0.5f, 1.5f, 1.5f), 0.25, 0.75, 1.75, 1.5},
        {"disjoint", box(2, 2, 3, 3), 0.0, 1.0, 2.0, 2.0},
        {"contained", box(0.25f, 0.25f, 0.75f, 0.75f), 0.25, 0.75, 1.0, 0.75},
        {"crossing", box(-0.5f, 0.25f, 1.5f, 0.75f), 0.5, 0.5, 1.5, 1.0},
    };
    const GraphicsPath a = box(0, 0, 1, 1);
    for (const auto& c : cases) {
        const std::pair<PolyOperatorType, double> expected[] = {{Poly_Intersection, c.intersection},
                                                                {Poly_Difference, c.difference},
                                                                {Poly_Union, c.unionArea},
                                                                {Poly_Xor, c.exclusive}};
        for (const auto& [operation, expectedArea] : expected) {
            MultiPath out;
            out.push_back(box(7, 7, 8, 8));  // replaced by the result
            ASSERT_TRUE(intersect2D(a, c.b, out, operation)) << c.name << " " << operation;
            EXPECT_NEAR(area(out), expectedArea, 1e-9) << c.name << " " << operation;
            for (const auto& ring : out) {
                EXPECT_TRUE(ring.closed()) << c.name << " " << operation;
            }
        }
    }
    // Counts the area check cannot see: a disjoint intersection gives no rings, a contained box
    // cut out gives an outer ring plus a hole ring, and the strip cuts the square into a bottom
    // piece and a top piece.
    MultiPath none;
    ASSERT_TRUE(intersect2D(a, box(2, 2, 3, 3), none, Poly_Intersection));
    EXPECT_TRUE(none.empty());
    MultiPath hole;
    ASSERT_TRUE(intersect2D(a, box(0.25f, 0.25f, 0.75f, 0.75f), hole, Poly_Difference));
    EXPECT_EQ(hole.size(), 2u);
    MultiPath pieces;
    ASSERT_TRUE(intersect2D(a, box(-0.5f, 0.25f, 1.5f, 0.75f), pieces, Poly_Difference));
    EXPECT_EQ(pieces.size(), 2u);
}

TEST(PolygonOperationsTest, AnOpenPathIsClosedAsAPolygon) {
    MultiPath out;
    ASSERT_TRUE(intersect2D(pathOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), box(0.5f, 0.5f, 1.5f, 1.5f),
                            out, Poly_Intersection));
    EXPECT_NEAR(area(out), 0.25, 1e-9);
}

// Refused inputs: a two-point path, operation value 7, a single repeated point, a NaN coordinate
// and an infinite coordinate. Every call must return false.
TEST(PolygonOperationsTest, RefusalsLeaveTheOutputAlone) {
    const GraphicsPath square = box(0, 0, 1, 1);
    MultiPath out;
    out.push_back(box(7, 7, 8, 8));
    EXPECT_FALSE(intersect2D(pathOf({{0, 0}, {1, 1}}), square, out, Poly_Intersection));
    EXPECT_FALSE(intersect2D(square, square, out, static_cast<PolyOperatorType>(7)));
    // Paths that give no polygon: one repeated point, a coordinate that is not a number.
    EXPECT_FALSE(intersect2D(pathOf({{2, 2}, {2, 2}, {2, 2}}), square, out, Poly_Union));
    EXPECT_FALSE(
        intersect2D(square, pathOf({{0, 0}, {std::nanf(""), 1}, {1, 1}}), out, Poly_Union));
    EXPECT_FALSE(intersect2D(square,
                             pathOf({{0, 0}, {std::numeric_limits<float>::infinity(), 1}, {1, 1}}),
                             out, Poly_Union));
    // Checked only once every refusal has run, which shows that none of them cleared or added to
    // the placeholder.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.paths().front(), box(7, 7, 8, 8));
}

// Corners in the thousands must come back exactly. At 1e30 only success and a single ring are
// required.
TEST(PolygonOperationsTest, LargeAndSmallCoordinates) {
    MultiPath big;
    ASSERT_TRUE(
        intersect2D(box(0, 0, 4000, 4000), box(2000, 2000, 6000, 6000), big, Poly_Intersection));
    BoundingBox bb;
    big.paths().front().bb(bb);
    EXPECT_EQ(bb, BoundingBox(2000, 2000, 4000, 4000));
    MultiPath huge;
    EXPECT_TRUE(intersect2D(box(0, 0, 1e30f, 1e30f), box(5e29f, 5e29f, 2e30f, 2e30f), huge,
                            Poly_Intersection));
    EXPECT_EQ(huge.size(), 1u);
}

// The near path has a vertex 5e-5 from (0.5, 0). With tolerance 0, clip keeps all six points. Once
// an intersect2D call has set the tolerance to 1e-4, the same clip merges the two close vertices
// into five points, and so does intersect2D against a box that contains the path.
TEST(PolygonOperationsTest, ToleranceComesWithTheFirstIntersection) {
    resetPolygonTolerance();
    EXPECT_EQ(polygonTolerance(), 0.0f);
    // The tests below treat this as a circle of radius 1 around the origin: every clipped point
    // must lie within distance 1.
    const CircularGraphicsPath circle(P(0, 0), 1.0, 180, GraphicsStyle());
    // Two vertices 5e-5 apart on both axes.
    const GraphicsPath near =
        pathOf({{0, 0}, {0.5f, 0}, {0.50005f, 0.00005f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}});
    MultiPath before;
    ASSERT_TRUE(clip(near, circle, before, true));
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before.paths().front().size(), 6u);

    MultiPath scratch;
    // The result is ignored: the call is made only so that it sets the tolerance.
    intersect2D(box(0, 0, 1, 1), box(0, 0, 1, 1), scratch, Poly_Intersection);
    EXPECT_FLOAT_EQ(polygonTolerance(), 1e-4f);

    MultiPath after;
    ASSERT_TRUE(clip(near, circle, after, true));
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.paths().front().size(), 5u);

    MultiPath merged;
    ASSERT_TRUE(intersect2D(near, box(-1, -1, 2, 2), merged, Poly_Intersection));
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged.paths().front().size(), 5u);

    // Within the tolerance every vertex collapses: no polygon, no success.
    MultiPath tiny;
    EXPECT_FALSE(intersect2D(pathOf({{0, 0}, {0.00005f, 0}, {0, 0.00005f}}), box(-1, -1, 1, 1),
                             tiny, Poly_Intersection));
    resetPolygonTolerance();
}

// clip keeps the parts of a path inside the circle. A box entirely inside comes back as itself:
// closed, five points, its own style and area 1.
TEST(PolygonOperationsTest, ClipInsideOutsideAndCrossing) {
    const CircularGraphicsPath circle(P(0, 0), 1.0, 180, GraphicsStyle());

    MultiPath inner;
    ASSERT_TRUE(clip(box(-0.5f, -0.5f, 0.5f, 0.5f, Green), circle, inner, true));
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner.paths().front().style(), Green);
    EXPECT_TRUE(inner.paths().front().closed());
    EXPECT_EQ(inner.paths().front().size(), 5u);
    EXPECT_NEAR(area(inner), 1.0, 1e-9);

    // A box entirely outside gives false, and unlike an intersect2D refusal the placeholder is
    // removed.
    MultiPath outer;
    outer.push_back(box(7, 7, 8, 8));
    EXPECT_FALSE(clip(box(2, 2, 3, 3, Green), circle, outer, true));
    EXPECT_TRUE(outer.empty());

    // A box reaching beyond the rim on the right keeps its own edges inside,
    // ending on the rim, and no piece of the rim itself.
    MultiPath crossing;
    // The box leaves the circle where y = ±0.5, at x = sqrt(1 − 0.25) ≈ 0.866. The rim points are
    // allowed 2e-4 off radius 1.
    ASSERT_TRUE(clip(box(0, -0.5f, 2, 0.5f, Green), circle, crossing, true));
    ASSERT_EQ(crossing.size(), 1u);
    const GraphicsPath& piece = crossing.paths().front();
    EXPECT_FALSE(piece.closed());
    for (const auto& p : piece) {
        EXPECT_LE(std::hypot(p.x(), p.y()), 1.0 + 1e-6);
    }
    P first;
    P last;
    ASSERT_TRUE(piece.getEndPoint(first, GraphicsPath::Path_First));
    ASSERT_TRUE(piece.getEndPoint(last, GraphicsPath::Path_Last));
    EXPECT_NEAR(std::hypot(first.x(), first.y()), 1.0, 2e-4);
    EXPECT_NEAR(std::hypot(last.x(), last.y()), 1.0, 2e-4);
    EXPECT_NEAR(std::fabs(first.y()), 0.5, 1e-6);
    EXPECT_EQ(piece.size(), 4u);  // rim, (0, +-0.5), (0, -+0.5), rim
}

// The cup is three edges, all inside the circle. The piece stays open with four points and three
// segments, with no edge from (0.5, 0.5) back to (-0.5, 0.5).
TEST(PolygonOperationsTest, ClippingAnOpenPathAddsNoClosingEdge) {
    const CircularGraphicsPath circle(P(0, 0), 1.0, 180, GraphicsStyle());
    const GraphicsPath cup =
        pathOf({{-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}, Green);
    MultiPath out;
    ASSERT_TRUE(clip(cup, circle, out, true));
    ASSERT_EQ(out.size(), 1u);
    const GraphicsPath& result = out.paths().front();
    EXPECT_FALSE(result.closed());
    EXPECT_EQ(result.size(), 4u);
    EXPECT_EQ(out.segments().size(), 3u);

    // A path of one segment inside the circle is refused.
    MultiPath shortPath;
    EXPECT_FALSE(clip(pathOf({{0, 0}, {0.5f, 0}}), circle, shortPath, true));
}

// Open paths with runs of collinear edges, crossing the rim: each clipped
// piece runs from the path's first inside vertex to the rim, never out
// beyond it and never back over itself.
TEST(PolygonOperationsTest, ClippedPiecesOfCollinearRunsStayInside) {
    // In the first row the walk along y = -0.264 leaves the circle between 0.924 and 0.968, since
    // 0.968² + 0.264² ≈ 1.007. In the second row only the last vertex, (0.396, -0.90933), is
    // inside.
    const CircularGraphicsPath circle(P(0, 0), 1.0, 180, GraphicsStyle());
    // lastX is where the row's horizontal run meets the rim, sqrt(1 − y²). For y = -0.264 that is
    // sqrt(0.930304) ≈ 0.9645, and for y = -0.90933 it is ≈ 0.4161.
    const struct {
        const char* why;
        std::vector<P> points;
        P first;
        float lastX;
    } rows[] = {
        {"along y = -0.264",
         {{0.88f, -0.264f},
          {0.924f, -0.264f},
          {0.968f, -0.264f},
          {0.968f, -0.308f},
          {1.012f, -0.33f},
          {1.023f, -0.308f},
          {1.023f, -0.264f},
          {1.012f, -0.24933f}},
         {0.88f, -0.264f},
         0.9644f},
        {"along y = -0.90933, inwards",
         {{0.44f, -0.93867f}, {0.462f, -0.924f}, {0.44f, -0.90933f}, {0.396f, -0.90933f}},
         {0.396f, -0.90933f},
         0.4158f},
    };
    for (const auto& r : rows) {
        MultiPath out;
        ASSERT_TRUE(clip(pathOf(r.points), circle, out, true)) << r.why;
        ASSERT_EQ(out.size(), 1u) << r.why;
        const GraphicsPath& piece = out.paths().front();
        std::vector<P> points(piece.begin(), piece.end());
        for (const P& p : points) EXPECT_LE(std::hypot(p.x(), p.y()), 1.0 + 1e-6) << r.why;
        // The test does not fix the direction of the piece, so its points are reversed when the
        // expected first vertex is at the other end.
        if (points.front() != r.first) std::reverse(points.begin(), points.end());
        EXPECT_EQ(points.front(), r.first) << r.why;
        EXPECT_NEAR(points.back().x(), r.lastX, 1e-3) << r.why;
        // Exact equality: the rim point must keep the y of the horizontal edge it ends on.
        EXPECT_EQ(points.back().y(), r.first.y()) << r.why;
        EXPECT_NEAR(std::hypot(points.back().x(), points.back().y()), 1.0, 2e-4) << r.why;
    }
}
