#include "platform/owl/detail/WideLines.h"

#include <QtAlgorithms>
#include <QtNumeric>
#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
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
        Fitted = Fitted && x - X0 >= -128 && x - X0 <= 127 && length <= 255;
        Runs.push_back({static_cast<signed char>(x - X0), static_cast<unsigned char>(length)});
        ++Rows;
    }
    int FirstRow = 0;
    int Rows = 0;
    bool Fitted = true;  // every offset and length fits a byte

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
    static constexpr int Reach = 40;
    // Runs are stored in bytes: offsets reach Reach plus the pen's width.
    static constexpr double Widest = 16;

    explicit ExtentRuns(double width)
        : Width(width), Entries((2 * Reach + 1) * (2 * Reach + 1), Entry{0, Unknown, 0}) {}

    double PenWidth() const { return Width; }

    struct Rows {
        const RowRun* First;
        int Count;  // -1: not kept, to be drawn directly
        int FirstRow;
    };

    // The runs of the line from (0, 0) to (dx, dy); |dx|, |dy| <= Reach.
    Rows Of(int dx, int dy) {
        Entry& entry = Entries[(dy + Reach) * (2 * Reach + 1) + (dx + Reach)];
        if (entry.Count == Unknown) Work(entry, dx, dy);
        if (entry.Count == Unkept) return {nullptr, -1, 0};
        return {Pool.data() + entry.First, int(entry.Count), -int(entry.Above)};
    }

private:
    // Four bytes an extent, so that the table stays in the nearest cache.
    struct Entry {
        unsigned First : 20;
        unsigned Count : 6;
        unsigned Above : 6;  // rows above the first end point
    };
    static constexpr unsigned Unknown = 63, Unkept = 62;

    void Work(Entry& entry, int dx, int dy) {
        const std::size_t first = Pool.size();
        // Worked out away from the image's edges, then made relative.
        constexpr int Origin = 4 * Reach;
        RowRecorder recorder(Pool, Origin, Origin);
        DrawLine(recorder, QPointF(Origin, Origin), QPointF(Origin + dx, Origin + dy), Width);
        if (first >= (1u << 20) || recorder.Rows >= int(Unkept) || -recorder.FirstRow < 0 ||
            -recorder.FirstRow >= 64 || !recorder.Fitted) {
            Pool.resize(first);
            entry.Count = Unkept;
            return;
        }
        entry.First = static_cast<unsigned>(first);
        entry.Count = static_cast<unsigned>(recorder.Rows);
        entry.Above = static_cast<unsigned>(-recorder.FirstRow);
    }

    double Width;
    std::vector<Entry> Entries;
    std::vector<RowRun> Pool;
};

// The pixels a batch of lines covers, one bit each: a mask of a plot image
// stays in the processor's nearest cache where the image does not, and
// hundreds of great circles cross every pixel of a busy plot.
class CoverageMask {
public:
    void Reset(int width, int height) {
        // One word more than the pixels need: runs are set through unaligned
        // eight-byte stores that may reach past the row's last pixel.
        WordsPerRow = (width + 63) / 64 + 1;
        Rows = height;
        Words.assign(static_cast<std::size_t>(WordsPerRow) * height, 0);
        Top = height;
        Bottom = -1;
    }
    bool Fits(int width, int height) const {
        return WordsPerRow == (width + 63) / 64 + 1 && Rows == height;
    }

    void Span(int x, int length, int y) {
        Top = std::min(Top, y);
        Bottom = std::max(Bottom, y);
        Set(Row(y), x, length);
    }
    void Runs(const ExtentRuns::Rows& rows, int x0, int y0) {
        const int first = y0 + rows.FirstRow;
        Top = std::min(Top, first);
        Bottom = std::max(Bottom, first + rows.Count - 1);
        quint64* row = Row(first);
        const int stride = WordsPerRow;
        for (int i = 0; i < rows.Count; ++i, row += stride)
            Set(row, x0 + rows.First[i].X, rows.First[i].Length);
    }

    // Writes pixel into image wherever a bit is set, and clears the bits.
    void WriteTo(QImage& image, QRgb pixel) {
        // The painter's own buffer, shared or not: it must not detach.
        uchar* bits = const_cast<uchar*>(image.constBits());
        const qsizetype stride = image.bytesPerLine();
        for (int y = Top; y <= Bottom; ++y) {
            auto* to = reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * stride);
            quint64* row = Row(y);
            for (int w = 0; w + 1 < WordsPerRow; ++w) {
                for (quint64 word = row[w]; word != 0; word &= word - 1)
                    to[w * 64 + qCountTrailingZeroBits(word)] = pixel;
                row[w] = 0;
            }
        }
        Top = Rows;
        Bottom = -1;
    }

private:
    quint64* Row(int y) { return Words.data() + static_cast<std::size_t>(y) * WordsPerRow; }
    static void Set(quint64* row, int x, int length) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        // Most runs are short: one unaligned read-modify-write of the eight
        // bytes from the run's first byte covers them.
        if (length <= 56) {
            uchar* at = reinterpret_cast<uchar*>(row) + (x >> 3);
            quint64 bits;
            std::memcpy(&bits, at, sizeof bits);
            bits |= ((quint64(1) << length) - 1) << (x & 7);
            std::memcpy(at, &bits, sizeof bits);
            return;
        }
#endif
        while (length > 0) {
            const int bit = x & 63;
            const int n = std::min(length, 64 - bit);
            const quint64 ones = n == 64 ? ~quint64(0) : ((quint64(1) << n) - 1);
            row[x >> 6] |= ones << bit;
            x += n;
            length -= n;
        }
    }

    int WordsPerRow = 0;
    int Rows = 0;
    int Top = 0;
    int Bottom = -1;
    std::vector<quint64> Words;
};

// One thread's share of the drawing: its mask and its runs per pen width.
class LineDrawer {
public:
    CoverageMask Mask;

    void Polyline(const QPoint* points, int count, double width) {
        if (width > ExtentRuns::Widest) {
            for (int i = 1; i < count; ++i)
                DrawLine(Mask, QPointF(points[i - 1]), QPointF(points[i]), width);
            return;
        }
        ExtentRuns& extents = RunsFor(width);
        for (int i = 1; i < count; ++i) {
            const QPoint a = points[i - 1];
            const QPoint d = points[i] - a;
            if (std::abs(d.x()) <= ExtentRuns::Reach && std::abs(d.y()) <= ExtentRuns::Reach) {
                if (const ExtentRuns::Rows rows = extents.Of(d.x(), d.y()); rows.Count >= 0) {
                    Mask.Runs(rows, a.x(), a.y());
                    continue;
                }
            }
            DrawLine(Mask, QPointF(a), QPointF(points[i]), width);
        }
    }

private:
    ExtentRuns& RunsFor(double width) {
        // A program uses a handful of pen widths.
        for (auto& table : Tables) {
            if (table->PenWidth() == width) return *table;
        }
        if (Tables.size() >= 8) Tables.erase(Tables.begin());
        Tables.push_back(std::make_unique<ExtentRuns>(width));
        return *Tables.back();
    }
    std::vector<std::unique_ptr<ExtentRuns>> Tables;
};

// Polylines handed to a helper thread at once: their points one after the
// other, and where each ends with its pen width.
struct Chunk {
    std::vector<QPoint> Points;
    std::vector<std::pair<int, double>> Ends;
    void Clear() {
        Points.clear();
        Ends.clear();
    }
};

// Helper threads that work out the coverage of handed-over polylines, each
// in its own mask; the drawing thread writes the masks into the image.
class LineHelpers {
public:
    // Points a chunk is made with room for.
    static constexpr std::size_t Reserve = 8192;

    ~LineHelpers() { Stop(); }

    void Start(int count) {
        Stop();
        Stopping = false;
        for (int i = 0; i < count; ++i) Drawers.push_back(std::make_unique<LineDrawer>());
        for (int i = 0; i < count; ++i) Threads.emplace_back([this, i] { Run(*Drawers[i]); });
    }
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(M);
            Stopping = true;
        }
        Work.notify_all();
        for (std::thread& t : Threads) t.join();
        Threads.clear();
        Drawers.clear();
        Queue.clear();
    }
    bool Running() const { return !Threads.empty(); }
    const std::vector<std::unique_ptr<LineDrawer>>& AllDrawers() const { return Drawers; }

    // Hands the chunk's polylines over; the chunk comes back empty.
    void Submit(Chunk& chunk) {
        {
            std::lock_guard<std::mutex> lock(M);
            Queue.push_back(std::move(chunk));
            if (Spare.empty()) {
                chunk = Chunk();
                chunk.Points.reserve(Reserve);
            } else {
                chunk = std::move(Spare.back());
                Spare.pop_back();
            }
        }
        chunk.Clear();
        Work.notify_one();
    }
    // Until every handed-over polyline is in a mask.
    void Wait() {
        std::unique_lock<std::mutex> lock(M);
        Done.wait(lock, [this] { return Queue.empty() && Busy == 0; });
    }

private:
    void Run(LineDrawer& drawer) {
        std::unique_lock<std::mutex> lock(M);
        for (;;) {
            Work.wait(lock, [this] { return Stopping || !Queue.empty(); });
            if (Stopping) return;
            Chunk chunk = std::move(Queue.front());
            Queue.pop_front();
            ++Busy;
            lock.unlock();
            int begin = 0;
            for (const auto& [end, width] : chunk.Ends) {
                drawer.Polyline(chunk.Points.data() + begin, end - begin, width);
                begin = end;
            }
            chunk.Clear();
            lock.lock();
            Spare.push_back(std::move(chunk));
            --Busy;
            if (Queue.empty() && Busy == 0) Done.notify_all();
        }
    }

    std::mutex M;
    std::condition_variable Work;
    std::condition_variable Done;
    std::deque<Chunk> Queue;
    std::vector<Chunk> Spare;
    int Busy = 0;
    bool Stopping = false;
    std::vector<std::unique_ptr<LineDrawer>> Drawers;
    std::vector<std::thread> Threads;
};

// The lines drawn but not yet written: one colour on one image. The facade
// draws on the GUI thread only; helpers only fill their own masks.
struct PendingLines {
    QImage* Image = nullptr;
    QRgb Pixel = 0;
    int Threads = 0;  // 0 until chosen
    LineDrawer Own;
    Chunk Current;
    LineHelpers Helpers;
    bool Submitted = false;  // a helper has had lines since the last flush
};

PendingLines& Pending() {
    // Never destroyed: images freed during the program's exit still flush
    // through it, and its helpers simply end with the process.
    static PendingLines* const pending = new PendingLines;
    return *pending;
}

// Points handed to a helper at a time: enough that handing over costs little
// against the drawing, few enough that the helpers start early.
constexpr std::size_t Chunk_Points = 4096;

}  // namespace

bool WideLinesFitIn(const QImage& image, const QRect& bounds, double width) {
    const double margin = width + 2.0;
    return bounds.left() >= margin && bounds.top() >= margin &&
           bounds.right() <= image.width() - margin && bounds.bottom() <= image.height() - margin;
}

void SetWideLineThreads(int threads) {
    PendingLines& pending = Pending();
    FlushWideLines();
    pending.Helpers.Stop();
    pending.Threads = std::max(1, threads);
    if (pending.Threads > 1) pending.Helpers.Start(pending.Threads - 1);
}

int WideLineThreads() {
    PendingLines& pending = Pending();
    if (pending.Threads == 0) {
        // A helper where the machine has a core to spare.
        SetWideLineThreads(std::thread::hardware_concurrency() >= 2 ? 2 : 1);
    }
    return pending.Threads;
}

void DrawWidePolyline(QImage& image, const QPoint* points, int count, double width, QRgb pixel) {
    PendingLines& pending = Pending();
    WideLineThreads();
    if (pending.Image != &image || pending.Pixel != pixel) {
        FlushWideLines();
        const auto fit = [&](CoverageMask& mask) {
            if (!mask.Fits(image.width(), image.height()))
                mask.Reset(image.width(), image.height());
        };
        fit(pending.Own.Mask);
        for (const auto& drawer : pending.Helpers.AllDrawers()) fit(drawer->Mask);
        pending.Image = &image;
        pending.Pixel = pixel;
    }
    if (!pending.Helpers.Running()) {
        pending.Own.Polyline(points, count, width);
        return;
    }
    Chunk& chunk = pending.Current;
    chunk.Points.insert(chunk.Points.end(), points, points + count);
    chunk.Ends.emplace_back(static_cast<int>(chunk.Points.size()), width);
    if (chunk.Points.size() >= Chunk_Points) {
        pending.Helpers.Submit(chunk);
        pending.Submitted = true;
    }
}

void FlushWideLines() {
    PendingLines& pending = Pending();
    if (!pending.Image) return;
    if (pending.Helpers.Running()) {
        // The lines not handed over yet are drawn here: handing a few lines
        // to a helper and waiting for it costs more than drawing them, and a
        // plot of many colours flushes at every change of colour.
        int begin = 0;
        for (const auto& [end, width] : pending.Current.Ends) {
            pending.Own.Polyline(pending.Current.Points.data() + begin, end - begin, width);
            begin = end;
        }
        pending.Current.Clear();
        if (pending.Submitted) {
            pending.Helpers.Wait();
            for (const auto& drawer : pending.Helpers.AllDrawers())
                drawer->Mask.WriteTo(*pending.Image, pending.Pixel);
            pending.Submitted = false;
        }
    }
    pending.Own.Mask.WriteTo(*pending.Image, pending.Pixel);
    pending.Image = nullptr;
}

}  // namespace owl::detail
