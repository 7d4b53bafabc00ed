#pragma once

// Solid aliased lines wider than one pixel, square-capped, written straight
// into a 32-bit image. Each line covers exactly the pixels the raster paint
// engine's own line rasterizer covers (the same corner snapping to 1/64 and
// 16.16 edge stepping), so the image is the one the painter would draw; the
// painter costs some hundred nanoseconds a line more, which plots with
// thousands of great circles pay many times over.

#include <QImage>
#include <QLineF>

namespace owl::detail {

// True when every line's outline stays inside the image with a margin, so
// that no clipping is needed; the painter draws the others.
bool WideLinesFitIn(const QImage& image, const QLineF* lines, int count, double width);

// Draws the lines in the opaque colour pixel (0xffRRGGBB). The image must be
// RGB32 or (A)RGB32 premultiplied and the lines must fit in it.
void DrawWideLines(QImage& image, const QLineF* lines, int count, double width, QRgb pixel);

}  // namespace owl::detail
