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

}  // namespace
