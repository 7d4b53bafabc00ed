/*
 * Tests the double-valued Grid and LocatedGrid. For Grid it checks sizing, bounds, filling and
 * maximum. For LocatedGrid it checks that extents are stored in ascending order, that they are
 * expanded by a factor about their centres, that node indices map to coordinates, and that copies
 * do not share data.
 */
#include <gtest/gtest.h>

#include "ornGraphics/Grid.h"
#include "ornGraphics/LocatedGrid.h"

using Grid = ornGraphics::Grid<double>;
using LocatedGrid = ornGraphics::LocatedGrid<double>;
using Extent = LocatedGrid::Extent;

TEST(Grid, ResizeFillClearAndMaximum) {
    Grid grid(3);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid(2, 2), 0.0);
    // After resizing to 2 by 4, inBounds accepts rows 0..1 and columns 0..3 and rejects any
    // negative index.
    grid.resize(2, 4);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 4);
    EXPECT_TRUE(grid.inBounds(1, 3));
    EXPECT_FALSE(grid.inBounds(2, 0));
    EXPECT_FALSE(grid.inBounds(0, -1));
    grid.fill(-2.0);
    grid(1, 3) = 4.5;
    grid(0, 1) = 1.0;
    EXPECT_EQ(grid.maximum(), 4.5);
    // clear leaves rows() at 2 even though no cell is in bounds afterwards; a negative size
    // resizes to zero rows.
    grid.clear();
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_FALSE(grid.inBounds(0, 0));
    grid.resize(-4);
    EXPECT_EQ(grid.rows(), 0);
    EXPECT_FALSE(grid.inBounds(0, 0));
}

TEST(LocatedGrid, ExpandedExtentsAndNodeLocations) {
    const LocatedGrid grid(50, Extent(-1.0, 1.0), Extent(-1.0, 1.0), 1.1);
    EXPECT_DOUBLE_EQ(grid.expandedXRange().min(), -1.1);
    EXPECT_DOUBLE_EQ(grid.expandedXRange().max(), 1.1);
    EXPECT_DOUBLE_EQ(grid.expandedYRange().min(), -1.1);
    EXPECT_DOUBLE_EQ(grid.expandedYRange().max(), 1.1);
    EXPECT_DOUBLE_EQ(grid.expandedWidth(), 2.2);
    EXPECT_DOUBLE_EQ(grid.expandedHeight(), 2.2);
    EXPECT_DOUBLE_EQ(grid.width(), 2.0);
    EXPECT_DOUBLE_EQ(grid.height(), 2.0);
    EXPECT_EQ(grid.factor(), 1.1);

    // Nodes are spaced by the expanded width divided by the node count, not by the count minus
    // one. Here the spacing is 2.2 / 50 = 0.044, so node 49 lies at -1.1 + 49 × 0.044 = 1.056 and
    // node 25 at 0. The first index gives x and the second gives y.
    const auto first = grid.nodeLocation(0, 0);
    EXPECT_DOUBLE_EQ(first.x(), -1.1);
    EXPECT_DOUBLE_EQ(first.y(), -1.1);
    const auto last = grid.nodeLocation(49, 49);
    EXPECT_NEAR(last.x(), 1.056, 1e-12);
    EXPECT_NEAR(last.y(), 1.056, 1e-12);
    const auto mixed = grid.nodeLocation(25, 0);
    EXPECT_NEAR(mixed.x(), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(mixed.y(), -1.1);
}

TEST(LocatedGrid, RangesAreStoredAscending) {
    // The reversed extents are stored ascending and then expanded about their centres. With factor
    // 2, x 1..3 becomes 0..4 and y -2..0 becomes -3..1. Four nodes then give a spacing of 1, so
    // node (1, 3) sits at (1, 0).
    LocatedGrid grid(4, Extent(3.0, 1.0), Extent(0.0, -2.0), 2.0);
    EXPECT_EQ(grid.xRange(), Extent(1.0, 3.0));
    EXPECT_EQ(grid.yRange(), Extent(-2.0, 0.0));
    EXPECT_EQ(grid.expandedXRange(), Extent(0.0, 4.0));
    EXPECT_EQ(grid.expandedYRange(), Extent(-3.0, 1.0));
    EXPECT_EQ(grid.nodeLocation(1, 3).x(), 1.0);
    EXPECT_EQ(grid.nodeLocation(1, 3).y(), 0.0);
}

TEST(LocatedGrid, CopiesAreIndependent) {
    LocatedGrid source(3, Extent(-1.0, 1.0), Extent(-1.0, 1.0), 1.1);
    source(0, 1) = 2.0;
    LocatedGrid copy(source);
    copy(0, 1) = 3.0;
    copy.setExtent(Extent(0.0, 1.0), Extent(0.0, 1.0), 1.0);
    EXPECT_EQ(source(0, 1), 2.0);
    EXPECT_DOUBLE_EQ(source.expandedWidth(), 2.2);

    const Grid plain(source);
    EXPECT_EQ(plain.rows(), 3);
    EXPECT_EQ(plain(0, 1), 2.0);
}
