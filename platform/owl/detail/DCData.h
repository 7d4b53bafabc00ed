#pragma once

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRegion>
#include <functional>
#include <memory>
#include <vector>

#include "platform/owl/DC.h"
#include "platform/owl/detail/ShapeStamps.h"

namespace owl::detail {

// What a context has selected and set. Every drawing call puts it on the
// painter first, so contexts that share a painter do not disturb each other.
struct TDCState {
    QPen Pen;
    QBrush Brush;
    QFont Font;
    int BkMode = OPAQUE;
    QColor BkColor = Qt::white;
    QColor TextColor = Qt::black;
    int Rop = R2_COPYPEN;
    int MapMode = MM_TEXT;
    TSize WindowExt{1, 1}, ViewportExt{1, 1};
    TPoint WindowOrg, ViewportOrg;
    QPoint Current;
    bool ClipSet = false;
    QRegion Clip;  // device units
};

// The pen and brush last made from the facade's objects.
struct TMadeObjects {
    bool HasPen = false;
    TPen Pen{TColor::Black};
    QPen QtPen;
    bool HasBrush = false;
    TBrush Brush{TColor::White};
    QBrush QtBrush;
};

// The pen last judged for drawing wide lines directly.
struct TWidePen {
    QPen Pen{Qt::NoPen};
    bool Solid = false;
    QRgb Pixel = 0;
    double Width = 0;
};

struct TDCData {
    QPaintDevice* Device = nullptr;
    // A printer: its fonts and pens are made for paper.
    bool OnPrinter = false;
    // Device pixels per pen pixel, when pens keep their screen thickness on
    // the device whatever the mapping (a printer's); 0: pens as on screen.
    double PenPixel = 0;
    std::unique_ptr<QPainter> Own;
    QPainter* Borrowed = nullptr;
    std::function<QPainter*()> Source;  // a painter found at each call (client contexts)
    TDCState Initial;
    TDCState S;
    std::vector<TDCState> Saved;
    TMadeObjects Made;
    TWidePen Wide;
    const QPen NoPen{Qt::NoPen};
    const QBrush NoBrush{Qt::NoBrush};
    bool InPath = false;
    // The path between BeginPath and EndPath, kept as its vertices: a plot
    // builds tens of thousands of paths, and a painter path allocates and
    // checks at every vertex.
    struct TPathVertex {
        QPoint At;
        bool Starts;  // a MoveTo: no line leads here
    };
    std::vector<TPathVertex> Path;
    std::vector<QLineF> Lines;   // StrokePath's scratch, kept for its capacity
    std::vector<QPoint> Points;  // likewise
    // The clip last handed to a painter, and the transform it was mapped
    // with: setting it again costs (a printer writes it out each time).
    const QPainter* ClipPainter = nullptr;
    QRegion AppliedClip;
    QTransform AppliedClipTransform;

    // Draws on device from now on, with its initial pen, brush and font.
    void UseDevice(QPaintDevice* device);
    // The device's pen for a pen of the facade, and its form of a font.
    QPen MakePen(const TPen& pen) const;
    QFont DeviceFont(QFont font) const;

    QPainter* Painter() const {
        if (Source) return Source();
        return Own ? Own.get() : Borrowed;
    }
    QTransform Transform() const;
    // The path as the painter takes it.
    QPainterPath PainterPath() const;
    // The painter with this context's state on it, or null.
    QPainter* Prepare(bool withPen = true, bool withBrush = true);
    // The image the painter draws on, when this context's drawing reaches
    // it plainly: raster engine, 32-bit pixels, and a state that asks for no
    // transform, clip, opacity or raster operation. Its pixels may then be
    // written straight, without setting the painter up.
    QImage* PlainImage() const;
    // The path in the selected pen, when it is solid and wide, straight into
    // a plain image that it stays inside; false leaves it to the painter.
    bool StrokeWidePathDirectly();
    // A rectangle or ellipse in the selected pen and brush: from a stamp
    // when it is a small one on a plain image, else by the painter.
    bool DrawShape(TStampShape shape, const QRectF& rect);
};

// A context on a painter that the caller owns (paint and print passes).
class TPaintDC : public TDC {
public:
    explicit TPaintDC(QPainter& painter) { BeginOn(painter); }
    ~TPaintDC() override { End(); }
};

}  // namespace owl::detail
