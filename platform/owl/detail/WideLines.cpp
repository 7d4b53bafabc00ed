#include "platform/owl/detail/WideLines.h"

#include <QtNumeric>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace owl::detail {

namespace {

using Q16Dot16 = int;

Q16Dot16 ToQ16Dot16(double x) {
    return static_cast<Q16Dot16>(x * 65536.0);
}

// A slope in 16.16, kept finite for flat edges.
double SafeDivide(double x, double y) {
    if (qFuzzyIsNull(y)) return x < 0 ? -65536.0 : 65536.0;
    return x / y;
}

Q16Dot16 SafeToQ16Dot16(double x) {
    const double scaled = x * 65536.0;
    if (scaled >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (scaled <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<Q16Dot16>(scaled);
}

// floor for the small values here, without a library call on the baseline
// instruction set; exact below 2^52.
double Floor(double v) {
    const double t = static_cast<double>(static_cast<long long>(v));
    return t > v ? t - 1.0 : t;
}

QPointF SnapTo26Dot6(const QPointF& p) {
    return QPointF(Floor(p.x() * 64) / 64, Floor(p.y() * 64) / 64);
}

// One line of absolute width from a to b with square caps: the outline is the
// line lengthened by half the width at each end, as wide as the pen.
template <typename Sink>
void DrawLine(Sink& out, QPointF a, QPointF b, double width) {
    bool squareCap = true;
    if (a == b) {
        // A dot: a line across it as long as the pen is wide, not lengthened.
        a = QPointF(a.x() - width * 0.5, a.y());
        b = QPointF(b.x() + width * 0.5, b.y());
        squareCap = false;
    }
    // The width relative to the line's length, as the rasterizer takes it.
    double relative = width / QLineF(a, b).length();
    QPointF pa = a;
    QPointF pb = b;
    if (squareCap) {
        const QPointF delta = pb - pa;
        pa -= (0.5 * relative) * delta;
        pb += (0.5 * relative) * delta;
    }
    {
        const QPointF d0 = a - b;
        const double w0 = d0.x() * d0.x() + d0.y() * d0.y();
        const QPointF d = pa - pb;
        const double w = d.x() * d.x() + d.y() * d.y();
        if (w == 0) return;
        relative *= std::sqrt(w0 / w);
    }
    if (qFuzzyCompare(pa.y(), pb.y())) {
        // Horizontal: turned into the vertical case below.
        const double x = (pa.x() + pb.x()) * 0.5;
        const double dx = std::fabs(pb.x() - pa.x()) * 0.5;
        const double y = pa.y();
        const double dy = relative * dx;
        pa = QPointF(x, y - dy);
        pb = QPointF(x, y + dy);
        relative = 1 / relative;
    }
    if (qFuzzyCompare(pa.x(), pb.x())) {
        if (pa.y() > pb.y()) std::swap(pa, pb);
        const double halfWidth = 0.5 * relative * (pb.y() - pa.y());
        const int left = int(pa.x() - halfWidth + 0.5);
        const int right = int(pa.x() + halfWidth + 0.5);
        const int top = int(pa.y() + 0.5);
        const int bottom = int(pb.y() + 0.5);
        if (left == right) return;
        for (int y = top; y < bottom; ++y) out.Span(left, right - left, y);
        return;
    }
    if (pa.y() > pb.y()) std::swap(pa, pb);
    QPointF delta = pb - pa;
    delta *= 0.5 * relative;
    const QPointF perp(delta.y(), -delta.x());
    QPointF top, left, right, bottom;
    if (pa.x() < pb.x()) {
        top = pa + perp;
        left = pa - perp;
        right = pb + perp;
        bottom = pb - perp;
    } else {
        top = pa - perp;
        left = pb - perp;
        right = pa + perp;
        bottom = pb + perp;
    }
    top = SnapTo26Dot6(top);
    bottom = SnapTo26Dot6(bottom);
    left = SnapTo26Dot6(left);
    right = SnapTo26Dot6(right);

    const QPointF topLeft = left - top, topRight = right - top;
    const QPointF bottomLeft = bottom - left, bottomRight = bottom - right;
    const double topLeftSlope = SafeDivide(topLeft.x(), topLeft.y());
    const double bottomLeftSlope = SafeDivide(bottomLeft.x(), bottomLeft.y());
    const double topRightSlope = SafeDivide(topRight.x(), topRight.y());
    const double bottomRightSlope = SafeDivide(bottomRight.x(), bottomRight.y());
    const Q16Dot16 topLeftStep = SafeToQ16Dot16(topLeftSlope);
    const Q16Dot16 bottomLeftStep = SafeToQ16Dot16(bottomLeftSlope);
    const Q16Dot16 topRightStep = SafeToQ16Dot16(topRightSlope);
    const Q16Dot16 bottomRightStep = SafeToQ16Dot16(bottomRightSlope);

    // Rows whose centres lie in the outline: from the top corner to the
    // upper of the side corners, then to the lower, then to the bottom.
    const int iTop = int(top.y() + 0.5);
    const int iLeft = int(left.y() + 0.5) - 1;
    const int iRight = int(right.y() + 0.5) - 1;
    const int iBottom = int(bottom.y() + 0.5) - 1;

    Q16Dot16 leftAbove = ToQ16Dot16(top.x() + 0.5 + (iTop + 0.5 - top.y()) * topLeftSlope);
    Q16Dot16 leftBelow = ToQ16Dot16(left.x() + 0.5 + (iLeft + 1.5 - left.y()) * bottomLeftSlope);
    Q16Dot16 rightAbove = ToQ16Dot16(top.x() - 0.5 + (iTop + 0.5 - top.y()) * topRightSlope);
    Q16Dot16 rightBelow =
        ToQ16Dot16(right.x() - 0.5 + (iRight + 1.5 - right.y()) * bottomRightSlope);

    int y = iTop;
    const auto rows = [&](int last, Q16Dot16& l, Q16Dot16& r, Q16Dot16 ls, Q16Dot16 rs) {
        for (; y <= last; ++y) {
            const int x1 = l >> 16;
            const int x2 = r >> 16;
            if (x2 >= x1) out.Span(x1, x2 - x1 + 1, y);
            l += ls;
            r += rs;
        }
    };
    rows(std::min(iLeft, iRight), leftAbove, rightAbove, topLeftStep, topRightStep);
    if (iLeft < iRight)
        rows(iRight, leftBelow, rightAbove, bottomLeftStep, topRightStep);
    else
        rows(iLeft, leftAbove, rightBelow, topLeftStep, bottomRightStep);
    rows(iBottom, leftBelow, rightBelow, bottomLeftStep, bottomRightStep);
}

// A line's pixels row by row, relative to its first end point: one run
// per row from the line's first row down (length 0 where a row has none).
struct RowRun {
    signed char X;
    unsigned char Length;
};

class RowRecorder {
public:
    RowRecorder(std::vector<RowRun>& runs, int x0, int y0) : Runs(runs), X0(x0), Y0(y0) {}
    void Span(int x, int length, int y) {
        if (Rows == 0) {
            FirstRow = y - Y0;
        } else {
            for (; FirstRow + Rows < y - Y0; ++Rows) Runs.push_back({0, 0});
        }
        Runs.push_back({static_cast<signed char>(x - X0), static_cast<unsigned char>(length)});
        ++Rows;
    }
    int FirstRow = 0;
    int Rows = 0;

private:
    std::vector<RowRun>& Runs;
    int X0;
    int Y0;
};

// Lines between whole-pixel points cover the same pixels wherever they lie
// (every step of the rasterizer shifts by whole pixels with them), so the
// runs of each extent are worked out once per pen width. Plots draw hundreds
// of thousands of short segments with a few thousand extents; the tables are
// kept small enough to stay in the processor's nearest caches.
class ExtentRuns {
public:
    static constexpr int Reach = 32;
    // Runs are stored in bytes: offsets reach Reach plus the pen's width.
    static constexpr double Widest = 16;

    explicit ExtentRuns(double width) : Width(width), Entries((2 * Reach + 1) * (2 * Reach + 1)) {}

    double PenWidth() const { return Width; }

    struct Rows {
        const RowRun* First;
        int Count;
        int FirstRow;
    };

    // The runs of the line from (0, 0) to (dx, dy); |dx|, |dy| <= Reach.
    Rows Of(int dx, int dy) {
        Entry& entry = Entries[(dy + Reach) * (2 * Reach + 1) + (dx + Reach)];
        if (entry.Count < 0) {
            entry.First = static_cast<unsigned>(Pool.size());
            // Worked out away from the image's edges, then made relative.
            constexpr int Origin = 4 * Reach;
            RowRecorder recorder(Pool, Origin, Origin);
            DrawLine(recorder, QPointF(Origin, Origin), QPointF(Origin + dx, Origin + dy), Width);
            entry.Count = static_cast<short>(recorder.Rows);
            entry.FirstRow = static_cast<short>(recorder.FirstRow);
        }
        return {Pool.data() + entry.First, entry.Count, entry.FirstRow};
    }

private:
    struct Entry {
        unsigned First = 0;
        short Count = -1;  // not worked out yet
        short FirstRow = 0;
    };
    double Width;
    std::vector<Entry> Entries;
    std::vector<RowRun> Pool;
};

ExtentRuns& RunsFor(double width) {
    // One table per width in use; a program uses a handful of pen widths.
    // The facade draws on the GUI thread only.
    static std::vector<std::unique_ptr<ExtentRuns>> tables;
    for (auto& table : tables) {
        if (table->PenWidth() == width) return *table;
    }
    if (tables.size() >= 8) tables.erase(tables.begin());
    tables.push_back(std::make_unique<ExtentRuns>(width));
    return *tables.back();
}

bool IsWhole(double v) {
    return v == static_cast<double>(static_cast<int>(v));
}

class SpanWriter {
public:
    SpanWriter(QImage& image, QRgb pixel)
        // The painter's own buffer, shared or not: it must not detach.
        : Bits(const_cast<uchar*>(image.constBits())),
          Stride(image.bytesPerLine()),
          Pixel(pixel),
          Pair(static_cast<quint64>(pixel) << 32 | pixel) {}

    void Span(int x, int length, int y) const { Fill(Row(y) + x, length); }
    void Fill(QRgb* to, int length) const {
        // Mostly two to four pixels: two pixel-pair stores that may overlap
        // (the same colour twice) cover them without a loop.
        if (length >= 2 && length <= 4) {
            std::memcpy(to, &Pair, sizeof Pair);
            std::memcpy(to + length - 2, &Pair, sizeof Pair);
        } else {
            for (int i = 0; i < length; ++i) to[i] = Pixel;
        }
    }
    void Runs(const ExtentRuns::Rows& rows, int x0, int y0) const {
        QRgb* row = Row(y0 + rows.FirstRow) + x0;
        for (int i = 0; i < rows.Count; ++i) {
            Fill(row + rows.First[i].X, rows.First[i].Length);
            row = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(row) + Stride);
        }
    }

private:
    QRgb* Row(int y) const {
        return reinterpret_cast<QRgb*>(Bits + static_cast<qsizetype>(y) * Stride);
    }
    uchar* Bits;
    qsizetype Stride;
    QRgb Pixel;
    quint64 Pair;
};

}  // namespace

bool WideLinesFitIn(const QImage& image, const QLineF* lines, int count, double width) {
    // The outline reaches at most width/2 * sqrt(2) beyond an end point.
    const double margin = width + 2.0;
    const double maxX = image.width() - margin;
    const double maxY = image.height() - margin;
    for (int i = 0; i < count; ++i) {
        for (const QPointF& p : {lines[i].p1(), lines[i].p2()}) {
            if (!(p.x() >= margin && p.x() <= maxX && p.y() >= margin && p.y() <= maxY))
                return false;
        }
    }
    return true;
}

void DrawWideLines(QImage& image, const QLineF* lines, int count, double width, QRgb pixel) {
    SpanWriter out(image, pixel);
    ExtentRuns& extents = RunsFor(width);
    const bool cached = width <= ExtentRuns::Widest;
    for (int i = 0; i < count; ++i) {
        const QPointF a = lines[i].p1();
        const QPointF b = lines[i].p2();
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        if (cached && IsWhole(a.x()) && IsWhole(a.y()) && IsWhole(b.x()) && IsWhole(b.y()) &&
            std::fabs(dx) <= ExtentRuns::Reach && std::fabs(dy) <= ExtentRuns::Reach) {
            out.Runs(extents.Of(int(dx), int(dy)), int(a.x()), int(a.y()));
        } else {
            DrawLine(out, a, b, width);
        }
    }
}

}  // namespace owl::detail
