// Wide lines and small shapes on a plain image are written straight to its
// pixels. Each case is drawn twice through the same calls: once on a plain
// image, once on an image whose painter has a (do-nothing) view transform,
// which the painter alone draws on. The two must agree in every pixel.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/owl/DC.h"

namespace {

// Both images share this size, and Agree and Inked scan every pixel inside it; the random points
// reach up to 10 past each edge, so strokes get clipped at the borders.
constexpr int Width = 160, Height = 120;

struct Pair {
    // painted is built from direct and takes its size and format; each is then filled white, so
    // both start with identical pixels before anything is drawn.
    Pair() : direct(Width, Height, QImage::Format_RGB32), painted(direct) {
        direct.fill(Qt::white);
        painted.fill(Qt::white);
    }
    // Runs draw on a context over each image; false when they differ, with
    // the first differing pixel in where.
    bool Agree(const std::function<void(owl::TDC&)>& draw, std::string& where) {
        {
            // Each painter lives in its own block, so its painting has ended on the image before
            // the pixel comparison below reads it.
            QPainter painter(&direct);
            owl::TPrintDC dc(painter);
            draw(dc);
        }
        {
            QPainter painter(&painted);
            // Viewport and window both equal the image rectangle, so every point maps onto itself
            // and any pixel difference comes from how the drawing was done, not from where.
            painter.setViewport(direct.rect());
            painter.setWindow(direct.rect());
            owl::TPrintDC dc(painter);
            draw(dc);
        }
        // The scan runs row by row and stops at the first mismatch, so where names the topmost,
        // then leftmost, differing pixel.
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                if (direct.pixel(x, y) != painted.pixel(x, y)) {
                    where = std::to_string(x) + "," + std::to_string(y);
                    return false;
                }
            }
        }
        return true;
    }
    // Counts the non-white pixels of direct only, so a test can show that something was drawn and
    // that two blank images did not simply agree.
    int Inked() const {
        int n = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) n += direct.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }
    QImage direct;
    QImage painted;
};

// Strokes the points as one path in the order given; points must hold at least one entry, because
// front() is read without a check.
void Polyline(owl::TDC& dc, const std::vector<owl::TPoint>& points) {
    dc.BeginPath();
    dc.MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) dc.LineTo(points[i]);
    dc.EndPath();
    dc.StrokePath();
}

TEST(DirectDrawing, WideLinesCoverThePaintersPixels) {
    // The fixed seed makes every run draw the same polylines, so the width and trial in a failure
    // message find that case again.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> x(-10, Width + 10), y(-10, Height + 10), step(-40, 40),
        shape(0, 9), count(2, 8);
    for (int width : {2, 3, 4, 5, 8, 20}) {
        for (int trial = 0; trial < 60; ++trial) {
            std::vector<owl::TPoint> points{{x(random), y(random)}};
            const int n = count(random);
            for (int i = 1; i < n; ++i) {
                int dx = step(random), dy = step(random);
                // shape draws 0 to 9, so each of cases 0 to 5 comes about one step in ten and the
                // rest keep the random step; in case 4, dx -37 becomes -3, because integer
                // division truncates toward zero.
                switch (shape(random)) {
                    case 0:
                        dy = 0;
                        break;  // across
                    case 1:
                        dx = 0;
                        break;  // down
                    case 2:
                        dy = dx;
                        break;  // diagonal
                    case 3:
                        dx = dy = 0;
                        break;  // back on itself
                    case 4:
                        dx /= 10;
                        dy /= 10;
                        break;  // short
                    case 5:
                        dx *= 3;
                        break;  // longer than the cached extents
                    default:
                        break;
                }
                points.push_back({points.back().x + dx, points.back().y + dy});
            }
            Pair pair;
            std::string where;
            // The colour changes from trial to trial: trial 3 gives red 111, green 273 % 256 = 17
            // and blue 40.
            const owl::TColor colour(trial * 37 % 256, trial * 91 % 256, 40);
            EXPECT_TRUE(pair.Agree(
                [&](owl::TDC& dc) {
                    // The lambda captures by reference and runs once for each image, so both
                    // images get the same pen and the same points.
                    dc.SelectObject(owl::TPen(colour, width));
                    Polyline(dc, points);
                },
                where))
                << "width " << width << " trial " << trial << " at " << where;
        }
    }
}

TEST(DirectDrawing, LinesOfEveryExtentAtManyPlaces) {
    // Every extent the cached runs hold, at several places, in one image.
    for (int width : {2, 3}) {
        Pair pair;
        std::string where;
        EXPECT_TRUE(pair.Agree(
            [&](owl::TDC& dc) {
                dc.SelectObject(owl::TPen(owl::TColor::Black, width));
                // dy goes from -33 to 33 in steps of 3 (23 values) and dx takes every value in
                // that range (67), so each width draws 1541 two-point lines.
                for (int dy = -33; dy <= 33; dy += 3) {
                    for (int dx = -33; dx <= 33; ++dx) {
                        // The modulo keeps the sign of its left side, so x0 stays within 6..144
                        // and y0 within 26..84; the ends can still go up to 33 past these, beyond
                        // the right edge.
                        const int x0 = 40 + (dx * 7 + dy * 13) % 70 + 35;
                        const int y0 = 40 + (dx * 3 + dy * 5) % 30 + 15;
                        Polyline(dc, {{x0, y0}, {x0 + dx, y0 + dy}});
                    }
                }
            },
            where))
            << "width " << width << " at " << where;
        EXPECT_GT(pair.Inked(), 1000);
    }
}

TEST(DirectDrawing, SmallShapesCoverThePaintersPixels) {
    std::mt19937 random(9);
    // size 0 gives an empty shape, and pen 0 and brush 0 pick the null stock objects, so the draws
    // include outline only, fill only and neither.
    std::uniform_int_distribution<int> x(-5, Width), y(-5, Height), size(0, 40), pen(0, 4),
        brush(0, 2), kind(0, 1);
    for (int trial = 0; trial < 300; ++trial) {
        const int left = x(random), top = y(random);
        // right and bottom are never less than left and top, so no shape gets reversed corners.
        const int right = left + size(random), bottom = top + size(random);
        const int penKind = pen(random), brushKind = brush(random);
        const bool ellipse = kind(random) == 1;
        Pair pair;
        std::string where;
        EXPECT_TRUE(pair.Agree(
            [&](owl::TDC& dc) {
                if (penKind == 0)
                    dc.SelectStockObject(owl::NULL_PEN);
                else
                    dc.SelectObject(owl::TPen(owl::TColor(200, 0, penKind * 50), penKind));
                if (brushKind == 0)
                    dc.SelectStockObject(owl::NULL_BRUSH);
                else
                    dc.SelectObject(owl::TBrush(owl::TColor(0, brushKind * 100, 0)));
                if (ellipse)
                    dc.Ellipse(left, top, right, bottom);
                else
                    dc.Rectangle(left, top, right, bottom);
                // The same shape again elsewhere: now from the stamp.
                if (ellipse)
                    dc.Ellipse(left + 17, top + 9, right + 17, bottom + 9);
                else
                    dc.Rectangle(left + 17, top + 9, right + 17, bottom + 9);
            },
            where))
            << "trial " << trial << (ellipse ? " ellipse " : " rectangle ") << left << "," << top
            << "-" << right << "," << bottom << " pen " << penKind << " brush " << brushKind
            << " at " << where;
    }
}

}  // namespace
