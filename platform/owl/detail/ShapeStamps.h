#pragma once

// Small outlined or filled shapes (a plot's symbols) copied into a 32-bit
// image from a stamp the painter drew once. Aliased shapes at whole-pixel
// positions cover the same pixels wherever they lie, so the copy is the
// painter's own drawing; it costs a few spans where the painter costs a few
// microseconds a shape.

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QRectF>

namespace owl::detail {

enum class TStampShape { Rectangle, Ellipse };

// Draws the shape with the pen and brush as the painter would (aliased, no
// transform or clip) when it is small, lies at whole pixels well inside the
// image and its colours are opaque; false leaves it to the painter.
bool DrawStamped(QImage& image, const QPen& pen, const QBrush& brush, TStampShape shape,
                 const QRectF& rect);

}  // namespace owl::detail
