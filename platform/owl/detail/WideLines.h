#pragma once

// Solid aliased lines wider than one pixel, square-capped, written straight
// into a 32-bit image. Each line covers exactly the pixels the raster paint
// engine's own line rasterizer covers (the same corner snapping to 1/64 and
// 16.16 edge stepping), so the image is the one the painter would draw; the
// painter costs some hundred nanoseconds a line more, which plots with
// thousands of great circles pay many times over.

#include <QImage>
#include <QPoint>
#include <QRect>

namespace owl::detail {

// True when lines between points within bounds stay inside the image with a
// margin, so that no clipping is needed; the painter draws the others.
bool WideLinesFitIn(const QImage& image, const QRect& bounds, double width);

// Draws the lines from each point to the next in the opaque colour pixel
// (0xffRRGGBB). The image must be RGB32 or (A)RGB32 premultiplied and the
// lines must fit in it. Lines of one colour on one image are gathered and
// written when FlushWideLines runs.
void DrawWidePolyline(QImage& image, const QPoint* points, int count, double width, QRgb pixel);

// Writes the gathered lines into their image. Whatever else draws on, reads,
// copies, resizes or frees an image that lines may have been drawn on calls
// this first.
void FlushWideLines();

// Threads that work out which pixels the lines cover: 1 is the drawing
// thread alone; more start helpers, each gathering its share in a mask of
// its own (the drawing thread still writes every pixel). Two by default where
// the machine has two cores or more.
void SetWideLineThreads(int threads);
int WideLineThreads();

}  // namespace owl::detail
