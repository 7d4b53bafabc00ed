#pragma once

// Points, sizes and rectangles in device or logical units. A rectangle's right
// and bottom edges lie just outside it, as in the device contexts.

namespace owl {

struct TPoint {
    int x = 0, y = 0;
    TPoint() = default;
    TPoint(int x_, int y_) : x(x_), y(y_) {}
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int cx = 0, cy = 0;
    TSize() = default;
    TSize(int cx_, int cy_) : cx(cx_), cy(cy_) {}
    bool operator==(const TSize&) const = default;
};

struct TRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    TRect() = default;
    TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    TRect(const TPoint& origin, const TSize& size)
        : left(origin.x), top(origin.y), right(origin.x + size.cx), bottom(origin.y + size.cy) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    TSize Size() const { return {Width(), Height()}; }
    TPoint TopLeft() const { return {left, top}; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(const TPoint& p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    bool operator==(const TRect&) const = default;
};

}  // namespace owl
