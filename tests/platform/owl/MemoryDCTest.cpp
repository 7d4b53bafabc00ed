// Drawing on a memory device context, compared pixel by pixel.

#include <gtest/gtest.h>

#include "platform/owl/DC.h"

namespace {

// '.' white, '#' black, 'r' red.
void ExpectImage(const owl::TBitmap& bitmap, const std::vector<std::string>& rows) {
    ASSERT_EQ(bitmap.Height(), int(rows.size()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string got;
        for (int x = 0; x < bitmap.Width(); ++x) {
            owl::TColor c = bitmap.GetPixel(x, y);
            got += c == owl::TColor::White       ? '.'
                   : c == owl::TColor::Black     ? '#'
                   : c == owl::TColor(255, 0, 0) ? 'r'
                                                 : '?';
        }
        EXPECT_EQ(got, rows[y]) << "row " << y;
    }
}

TEST(MemoryDC, ShapesFollowTheDeviceContextRules) {
    owl::TMemoryDC dc;
    owl::TBitmap bitmap(dc, 12, 8);
    dc.SelectObject(bitmap);
    dc.FillRect(owl::TRect(0, 0, 12, 8), owl::TBrush(owl::TColor::White));
    dc.SelectObject(owl::TPen(owl::TColor::Black));
    dc.SelectStockObject(owl::NULL_BRUSH);
    dc.Rectangle(1, 1, 6, 5);  // right and bottom outside
    dc.MoveTo(7, 1);
    dc.LineTo(11, 1);  // end point left out
    dc.FillRect(owl::TRect(7, 3, 10, 6), owl::TBrush(owl::TColor(255, 0, 0)));
    ExpectImage(bitmap, {"............", ".#####.####.", ".#...#......", ".#...#.rrr..",
                         ".#####.rrr..", ".......rrr..", "............", "............"});
}

TEST(MemoryDC, InvertingTwiceRestoresTheImage) {
    owl::TMemoryDC dc;
    owl::TBitmap bitmap(dc, 6, 3);
    dc.SelectObject(bitmap);
    dc.FillRect(owl::TRect(0, 0, 6, 3), owl::TBrush(owl::TColor::White));
    dc.SetROP2(owl::R2_NOT);
    dc.MoveTo(0, 1);
    dc.LineTo(6, 1);
    ExpectImage(bitmap, {"......", "######", "......"});
    dc.MoveTo(0, 1);
    dc.LineTo(6, 1);
    ExpectImage(bitmap, {"......", "......", "......"});
}

TEST(MemoryDC, RestoreObjectsPutsBackTheFirstPen) {
    owl::TMemoryDC dc;
    owl::TBitmap bitmap(dc, 4, 1);
    dc.SelectObject(bitmap);
    dc.FillRect(owl::TRect(0, 0, 4, 1), owl::TBrush(owl::TColor::White));
    dc.SelectObject(owl::TPen(owl::TColor(255, 0, 0)));
    dc.RestoreObjects();
    dc.MoveTo(0, 0);
    dc.LineTo(4, 0);
    ExpectImage(bitmap, {"####"});
}

// A stroked polyline has every vertex once: also when inverting, where a
// vertex drawn twice would come back white.
TEST(MemoryDC, StrokedPathsDrawEachVertexOnce) {
    for (int rop : {owl::R2_COPYPEN, owl::R2_NOT}) {
        owl::TMemoryDC dc;
        owl::TBitmap bitmap(dc, 7, 5);
        dc.SelectObject(bitmap);
        dc.FillRect(owl::TRect(0, 0, 7, 5), owl::TBrush(owl::TColor::White));
        dc.SelectObject(owl::TPen(owl::TColor::Black));
        dc.SetROP2(rop);
        dc.BeginPath();
        dc.MoveTo(1, 1);
        dc.LineTo(5, 1);
        dc.LineTo(5, 3);
        dc.LineTo(1, 3);
        dc.EndPath();
        dc.StrokePath();
        ExpectImage(bitmap, {".......", ".#####.", ".....#.", ".#####.", "......."});
    }
}

// The columns where text starts: the first dark pixel of each run of inked
// columns.
std::vector<int> TextStarts(const owl::TBitmap& bitmap) {
    std::vector<int> starts;
    bool inked = false;
    int blank = 0;
    for (int x = 0; x < bitmap.Width(); ++x) {
        bool dark = false;
        for (int y = 0; y < bitmap.Height() && !dark; ++y)
            dark = bitmap.GetPixel(x, y) != owl::TColor::White;
        if (dark && !inked) starts.push_back(x);
        blank = dark ? 0 : blank + 1;
        if (dark) inked = true;
        if (blank > 6) inked = false;
    }
    return starts;
}

// Each tab goes on to the first stop past the text before it; past the last
// stop (or with none) stops lie every 8 average character widths.
TEST(MemoryDC, TabbedTextStartsAtItsStops) {
    owl::TMemoryDC dc;
    owl::TBitmap bitmap(dc, 400, 20);
    dc.SelectObject(bitmap);
    dc.FillRect(owl::TRect(0, 0, 400, 20), owl::TBrush(owl::TColor::White));
    dc.SetBkMode(owl::TRANSPARENT);
    owl::TTextMetric metrics;
    dc.GetTextMetrics(metrics);
    const int step = 8 * metrics.tmAveCharWidth;
    ASSERT_GT(step, 0);
    dc.TabbedTextOut(10, 2, "I\tI\t\tI\tI", {60, 100, 140});
    const std::vector<int> starts = TextStarts(bitmap);
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_NEAR(starts[0], 10, 2);
    EXPECT_NEAR(starts[1], 60, 2);
    EXPECT_NEAR(starts[2], 140, 2);  // two tabs: past 100 to 140
    EXPECT_NEAR(starts[3], 140 + step, 2);
}

// A clip holds for every shape drawn while it is set, and goes with the
// state it was set in; a narrower clip and a restored state take effect at
// once, however often the same clip was used before.
TEST(MemoryDC, AClipHoldsUntilItsStateIsRestored) {
    owl::TMemoryDC dc;
    owl::TBitmap bitmap(dc, 10, 3);
    dc.SelectObject(bitmap);
    dc.FillRect(owl::TRect(0, 0, 10, 3), owl::TBrush(owl::TColor::White));
    dc.SelectObject(owl::TPen(owl::TColor::Black));
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(owl::TRect(2, 0, 8, 3));
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    dc.MoveTo(0, 1);
    dc.LineTo(10, 1);
    dc.IntersectClipRect(owl::TRect(4, 0, 6, 3));
    dc.MoveTo(0, 2);
    dc.LineTo(10, 2);
    dc.RestoreDC(saved);
    dc.MoveTo(0, 1);
    dc.LineTo(1, 1);
    ExpectImage(bitmap, {"..######..", "#.######..", "....##...."});
}

}  // namespace
