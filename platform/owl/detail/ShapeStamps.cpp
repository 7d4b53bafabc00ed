#include "platform/owl/detail/ShapeStamps.h"

#include <QPainter>
#include <memory>
#include <vector>

namespace owl::detail {

namespace {

// Stamps are for symbols: larger shapes gain little and would fill the cache.
constexpr int Largest = 32;
// Room around the shape for a wide pen.
constexpr int Margin = 8;
constexpr std::size_t Cache_Size = 64;

bool IsWhole(double v) {
    return v == static_cast<double>(static_cast<int>(v));
}

bool Opaque(const QPen& pen) {
    if (pen.style() == Qt::NoPen) return true;
    return pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern &&
           pen.color().alpha() == 255;
}

bool Opaque(const QBrush& brush) {
    return brush.style() == Qt::NoBrush ||
           (brush.style() == Qt::SolidPattern && brush.color().alpha() == 255);
}

// A run of one colour, relative to the shape's top-left corner.
struct Run {
    short X;
    short Y;
    short Length;
    QRgb Pixel;
};

struct Stamp {
    QPen Pen;
    QBrush Brush;
    TStampShape Shape;
    double Width;
    double Height;
    std::vector<Run> Runs;
};

void Draw(QPainter& painter, TStampShape shape, const QRectF& rect) {
    if (shape == TStampShape::Rectangle)
        painter.drawRect(rect);
    else
        painter.drawEllipse(rect);
}

// The painter's drawing of the shape at (Margin, Margin) on a clear image,
// read back as runs of drawn pixels.
std::vector<Run> RunsOf(const QPen& pen, const QBrush& brush, TStampShape shape, double width,
                        double height) {
    const int side = Largest + 2 * Margin + 2;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setPen(pen);
        painter.setBrush(brush);
        Draw(painter, shape, QRectF(Margin, Margin, width, height));
    }
    std::vector<Run> runs;
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < side;) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < side && row[end] == row[x]) ++end;
            runs.push_back({static_cast<short>(x - Margin), static_cast<short>(y - Margin),
                            static_cast<short>(end - x), row[x]});
            x = end;
        }
    }
    return runs;
}

// The stamp of the shape, made when the pen and brush are opaque; null when
// they are not.
const Stamp* StampFor(const QPen& pen, const QBrush& brush, TStampShape shape, double width,
                      double height) {
    // The facade draws on the GUI thread only.
    static std::vector<std::unique_ptr<Stamp>> stamps;
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        const Stamp& s = *stamps[i];
        if (s.Shape == shape && s.Width == width && s.Height == height && s.Pen == pen &&
            s.Brush == brush) {
            // Keep the ones in use at the front.
            if (i == 0) return stamps[0].get();
            std::swap(stamps[i], stamps[i - 1]);
            return stamps[i - 1].get();
        }
    }
    if (!Opaque(pen) || !Opaque(brush)) return nullptr;
    if (stamps.size() >= Cache_Size) stamps.pop_back();
    stamps.push_back(std::make_unique<Stamp>(
        Stamp{pen, brush, shape, width, height, RunsOf(pen, brush, shape, width, height)}));
    return stamps.back().get();
}

}  // namespace

bool DrawStamped(QImage& image, const QPen& pen, const QBrush& brush, TStampShape shape,
                 const QRectF& rect) {
    if (!IsWhole(rect.x()) || !IsWhole(rect.y()) || !IsWhole(rect.width()) ||
        !IsWhole(rect.height()) || rect.width() < 0 || rect.height() < 0 ||
        rect.width() > Largest || rect.height() > Largest)
        return false;
    const int x0 = static_cast<int>(rect.x());
    const int y0 = static_cast<int>(rect.y());
    if (x0 < Margin || y0 < Margin || x0 + Largest + Margin + 2 > image.width() ||
        y0 + Largest + Margin + 2 > image.height())
        return false;
    const Stamp* stamp = StampFor(pen, brush, shape, rect.width(), rect.height());
    if (!stamp) return false;
    // The painter's own buffer, shared or not: it must not detach.
    uchar* bits = const_cast<uchar*>(image.constBits());
    const qsizetype stride = image.bytesPerLine();
    for (const Run& run : stamp->Runs) {
        QRgb* to = reinterpret_cast<QRgb*>(bits + (y0 + run.Y) * stride) + x0 + run.X;
        for (int i = 0; i < run.Length; ++i) to[i] = run.Pixel;
    }
    return true;
}

}  // namespace owl::detail
