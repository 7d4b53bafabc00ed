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

struct TDCData {
    QPaintDevice* Device = nullptr;
    std::unique_ptr<QPainter> Own;
    QPainter* Borrowed = nullptr;
    std::function<QPainter*()> Source;  // a painter found at each call (client contexts)
    TDCState Initial;
    TDCState S;
    std::vector<TDCState> Saved;
    const QPen NoPen{Qt::NoPen};
    const QBrush NoBrush{Qt::NoBrush};
    bool InPath = false;
    QPainterPath Path;

    QPainter* Painter() const {
        if (Source) return Source();
        return Own ? Own.get() : Borrowed;
    }
    QTransform Transform() const;
    // The painter with this context's state on it, or null.
    QPainter* Prepare(bool withPen = true, bool withBrush = true);
};

// A context on a painter that the caller owns (paint and print passes).
class TPaintDC : public TDC {
public:
    explicit TPaintDC(QPainter& painter) { BeginOn(painter); }
    ~TPaintDC() override { End(); }
};

}  // namespace owl::detail
