/*
 * Pins down BoundingBox and the float TwoDPoint it is built from: point ordering and arithmetic,
 * the empty box, corner ordering on construction, inclusive containment, symmetric overlap, corner
 * distance checks and scaling about the centre. The empty-box tests check that copying, assigning,
 * resetting and scaling all keep a box in the same empty state.
 */
#include <gtest/gtest.h>

#include "ornGraphics/BoundingBox.h"
#include "ornGraphics/TwoDPoint.h"

using ornGraphics::BoundingBox;
using P = ornGraphics::TwoDPoint<float>;

TEST(TwoDPointTest, OrderingDistanceAndRotation) {
    // Points order by x first and by y only when x ties; the distance from the origin to (3, 4)
    // squared is 9 + 16 = 25.
    EXPECT_TRUE(P(1, 5) < P(2, 0));
    EXPECT_TRUE(P(1, 0) < P(1, 5));
    EXPECT_FALSE(P(1, 5) < P(1, 5));
    EXPECT_FLOAT_EQ(P(0, 0).squaredDistance(P(3, 4)), 25.0f);
    P sum(1, 2);
    sum += P(3, 4);
    EXPECT_EQ(sum, P(4, 6));
    sum.scale(0.5f);
    EXPECT_EQ(sum, P(2, 3));

    ornGraphics::TwoDPoint<double> north(0.0, 1.0);
    // A clockwise turn of 90 degrees takes north (0, 1) to east (1, 0).
    north.rotateClockwise(90.0);
    EXPECT_NEAR(north.x(), 1.0, 1e-12);
    EXPECT_NEAR(north.y(), 0.0, 1e-12);
}

TEST(BoundingBoxTest, EmptyBox) {
    const BoundingBox box;
    EXPECT_FALSE(box.valid());
    // An empty box reports width and height -2e37, and reset() brings a real box back to exactly
    // that state.
    EXPECT_FLOAT_EQ(box.width(), -2e37f);
    EXPECT_FLOAT_EQ(box.height(), -2e37f);
    EXPECT_FALSE(box.contains(P(0, 0)));
    EXPECT_EQ(box, BoundingBox());
    BoundingBox other(0, 0, 1, 1);
    other.reset();
    EXPECT_EQ(box, other);
}

TEST(BoundingBoxTest, CopiesOfAnEmptyBoxStayEmpty) {
    const BoundingBox empty;
    const BoundingBox copy(empty);
    EXPECT_FALSE(copy.valid());
    EXPECT_FALSE(copy.contains(P(0, 0)));
    EXPECT_EQ(copy, empty);

    BoundingBox assigned(0, 0, 1, 1);
    assigned = empty;
    EXPECT_FALSE(assigned.valid());
    EXPECT_FALSE(assigned.contains(P(0.5f, 0.5f)));

    // Scaling an empty box must leave its extents as they were, not turn them into a real box.
    assigned.scale(2.0f, 2.0f);
    EXPECT_EQ(assigned, empty);
}

TEST(BoundingBoxTest, ConstructionOrdersCorners) {
    // Corners given in any order are sorted: (5, 1, 2, 4) becomes minimum (2, 1) and maximum (5,
    // 4).
    const BoundingBox box(5, 1, 2, 4);
    EXPECT_EQ(box.minimum(), P(2, 1));
    EXPECT_EQ(box.maximum(), P(5, 4));
    const BoundingBox fromPoints(P(3, -1), P(-2, 6));
    EXPECT_EQ(fromPoints, BoundingBox(-2, -1, 3, 6));
    BoundingBox set;
    set.set(P(1, 1), P(0, 0));
    EXPECT_TRUE(set.valid());
    EXPECT_FLOAT_EQ(set.width(), 1.0f);
}

TEST(BoundingBoxTest, ContainsCountsEdges) {
    const BoundingBox box(0, 0, 10, 10);
    // Points on an edge count as inside; 10.001 is just past the right edge.
    EXPECT_TRUE(box.contains(P(10, 5)));
    EXPECT_TRUE(box.contains(P(0, 0)));
    EXPECT_FALSE(box.contains(P(10.001f, 5)));
    EXPECT_TRUE(box.contains(box));
    EXPECT_TRUE(box.contains(BoundingBox(1, 1, 2, 2)));
    EXPECT_FALSE(box.contains(BoundingBox(5, 5, 11, 6)));
}

TEST(BoundingBoxTest, IntersectsSeesEveryOverlap) {
    struct Case {
        BoundingBox a;
        BoundingBox b;
        bool expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, true},    // corner overlap
        {{0, 4, 10, 6}, {4, 0, 6, 10}, true},      // a cross: no corner of either inside the other
        {{0, 0, 10, 10}, {-5, 5, 5, 15}, true},    // only an upper-left corner inside
        {{0, 0, 10, 10}, {5, -5, 15, 5}, true},    // only a lower-right corner inside
        {{0, 0, 10, 10}, {2, 2, 3, 3}, true},      // contained
        {{0, 0, 10, 10}, {10, 10, 12, 12}, true},  // touching at a corner
        {{0, 0, 10, 10}, {11, 0, 12, 10}, false},  // apart in x
        {{0, 0, 10, 10}, {0, -3, 10, -1}, false},  // apart in y
        {{0, 0, 10, 10}, BoundingBox(), false},    // empty
    };
    // Each case is checked both ways round, since overlap must be symmetric; the message prints
    // b's minimum corner to tell failing cases apart.
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.intersects(c.b), c.expected) << c.b.xMin() << "," << c.b.yMin();
        EXPECT_EQ(c.b.intersects(c.a), c.expected) << c.b.xMin() << "," << c.b.yMin();
    }
}

TEST(BoundingBoxTest, CheckDistance) {
    const BoundingBox unit(0, 0, 0.6f, 0.8f);  // corner (0.6, 0.8) lies exactly on the unit circle
    // The flag picks the check: false asks whether every corner lies within the radius, true
    // whether every corner lies beyond it. The corner at distance exactly 1 counts as within.
    EXPECT_TRUE(unit.checkDistance(P(0, 0), 1.0, false));
    EXPECT_FALSE(unit.checkDistance(P(0, 0), 1.0, true));
    const BoundingBox far(5, 5, 6, 6);
    EXPECT_TRUE(far.checkDistance(P(0, 0), 1.0, true));
    EXPECT_FALSE(far.checkDistance(P(0, 0), 1.0, false));
    // A circle inside a big box: every corner outside it.
    EXPECT_TRUE(BoundingBox(-5, -5, 5, 5).checkDistance(P(0, 0), 1.0, true));
}

TEST(BoundingBoxTest, Scale) {
    BoundingBox box(0, 0, 4, 4);
    box.scale(2.0f, 0.5f);
    // Scaling is about the centre (2, 2): half-width 2 doubles to 4, giving x from -2 to 6, and
    // half-height 2 halves to 1, giving y from 1 to 3. The next two cases show a negative factor
    // acting as its magnitude.
    EXPECT_EQ(box, BoundingBox(-2, 1, 6, 3));
    BoundingBox same(1, 2, 3, 7);
    same.scale(-1.0f, -1.0f);
    EXPECT_EQ(same, BoundingBox(1, 2, 3, 7));
    BoundingBox negative(0, 0, 4, 4);
    negative.scale(-2.0f, -2.0f);
    EXPECT_EQ(negative, BoundingBox(-2, -2, 6, 6));
}
