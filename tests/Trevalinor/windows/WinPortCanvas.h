#pragma once

// A white off-screen image with a memory device context on it, and the pixel
// questions the drawing-port tests ask of it.

#include <algorithm>
#include <string>

#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"

namespace winPortTest {

class Canvas {
public:
    Canvas(int width, int height) : bitmap(dc, width, height) {
        dc.SelectObject(bitmap);
        dc.FillRect(owl::TRect(0, 0, width, height), owl::TBrush(owl::TColor::White));
    }

    owl::TColor at(int x, int y) const { return bitmap.GetPixel(x, y); }
    bool is(int x, int y, const owl::TColor& colour) const { return at(x, y) == colour; }
    // Pixels of the colour in [left, right) x [top, bottom).
    int count(const owl::TColor& colour, const owl::TRect& area) const {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (is(x, y, colour)) ++n;
        return n;
    }
    // Pixels that pass test (text is drawn smoothed: its pixels are blends).
    template <typename Test>
    int countIf(Test test, const owl::TRect& area) const {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (test(at(x, y))) ++n;
        return n;
    }
    int count(const owl::TColor& colour) const {
        return count(colour, owl::TRect(0, 0, bitmap.Width(), bitmap.Height()));
    }
    // A pixel of the colour within radius pixels (a square) of (x, y).
    bool near(double x, double y, const owl::TColor& colour, int radius = 2) const {
        const int cx = static_cast<int>(x + 0.5), cy = static_cast<int>(y + 0.5);
        return count(colour,
                     owl::TRect(cx - radius, cy - radius, cx + radius + 1, cy + radius + 1)) > 0;
    }
    // The smallest rectangle holding every pixel that is not white (right and
    // bottom outside); empty when all are white.
    owl::TRect inked() const {
        owl::TRect r(bitmap.Width(), bitmap.Height(), 0, 0);
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if (!is(x, y, owl::TColor::White)) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }
    // Rows as text: '.' white, '#' black, 'r' red, 'g' green, 'b' blue, '?' else.
    std::string rows(const owl::TRect& area) const {
        std::string out;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const owl::TColor c = at(x, y);
                out += c == owl::TColor::White       ? '.'
                       : c == owl::TColor::Black     ? '#'
                       : c == owl::TColor(255, 0, 0) ? 'r'
                       : c == owl::TColor(0, 255, 0) ? 'g'
                       : c == owl::TColor(0, 0, 255) ? 'b'
                                                     : '?';
            }
            out += '\n';
        }
        return out;
    }

    owl::TMemoryDC dc;
    owl::TBitmap bitmap;
};

}  // namespace winPortTest
