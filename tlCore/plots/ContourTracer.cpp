/*
 * Turns a grid of values into contour drawings. trace picks the levels, their colours and the
 * legend entries. For each level in turn, traceLevel walks every grid cell, and cellSegments and
 * crossing find where the level cuts the cell's edges. chainSegments then joins the pieces into
 * paths in the store, which drawLines or drawFilled draw against the unit clip circle. The store
 * is emptied around each level and released when trace ends, and each trace builds a new clip
 * circle, so the draw methods only have paths while trace runs.
 */
#include "tlCore/plots/ContourTracer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <set>
#include <utility>

#include "ornGraphics/BoundingBox.h"
#include "ornGraphics/ColorHelper.h"
#include "ornGraphics/PolygonOperations.h"
#include "ornShared/MyMath.h"

namespace kxCore {

using ornGraphics::BoundingBox;
using ornGraphics::GraphicsPath;
using ornGraphics::GraphicsStyle;
using ornGraphics::MultiPath;
using ornGraphics::TwoDPoint;

namespace {

// The floor for a computed interval, and the slack added to the maximum so that a level equal to
// the maximum is still traced.
constexpr double Smallest_Interval = 1e-6;
constexpr int Largest_Legend = 10;
// The number of segments that approximate the clip circle.
constexpr int Clip_Circle_Segments = 180;
// The centre of the unit circle that the draw tests measure from.
const TwoDPoint<float> Centre(0.0f, 0.0f);

// Edge bits of a cell, in the order the corners run round it.
enum Edge : int { Edge_1 = 1, Edge_2 = 2, Edge_4 = 4, Edge_8 = 8 };

double distance(const TwoDPoint<double>& a, const TwoDPoint<double>& b) {
    return ornShared::MyMath::distance(a.x(), a.y(), b.x(), b.y());
}

struct Segment {
    TwoDPoint<float> a;
    TwoDPoint<float> b;
};

// A point's exact float coordinates as one key (the two zeros as one).
std::uint64_t keyOf(const TwoDPoint<float>& p) {
    // The comparison with 0.0f is also true for -0.0, so both zeros get the bits of +0 and a point
    // computed as -0 still meets its neighbour. x fills the high 32 bits and y the low 32 bits.
    const float x = p.x() == 0.0f ? 0.0f : p.x();
    const float y = p.y() == 0.0f ? 0.0f : p.y();
    std::uint32_t bx = 0;
    std::uint32_t by = 0;
    std::memcpy(&bx, &x, sizeof bx);
    std::memcpy(&by, &y, sizeof by);
    return (static_cast<std::uint64_t>(bx) << 32) | by;
}

// Joins segments that share end points into paths, in the order the cells
// gave them. Neighbouring cells compute the crossing on their common edge
// identically, so ends match exactly; sorting the ends finds each match in
// logarithmic time, where joining path by path would be quadratic or worse.
void chainSegments(const std::vector<Segment>& segments, const GraphicsStyle& style,
                   MultiPath& store) {
    // Ends sort by key, then by segment, so all ends at one point sit together and a search with
    // segment 0 lands on the first of them.
    struct End {
        std::uint64_t key;
        std::uint32_t segment;
        bool operator<(const End& other) const {
            return key != other.key ? key < other.key : segment < other.segment;
        }
    };
    std::vector<End> ends;
    ends.reserve(2 * segments.size());
    for (std::uint32_t i = 0; i < segments.size(); ++i) {
        ends.push_back({keyOf(segments[i].a), i});
        ends.push_back({keyOf(segments[i].b), i});
    }
    std::sort(ends.begin(), ends.end());
    std::vector<bool> used(segments.size(), false);
    // Takes an unused segment at p and gives its other end.
    const auto next = [&](const TwoDPoint<float>& p, TwoDPoint<float>& other) {
        const std::uint64_t key = keyOf(p);
        auto at = std::lower_bound(ends.begin(), ends.end(), End{key, 0});
        for (; at != ends.end() && at->key == key; ++at) {
            if (used[at->segment]) continue;
            used[at->segment] = true;
            const Segment& s = segments[at->segment];
            // The matched end is told by key, so a match on b hands back a, and a match on a hands
            // back b.
            other = keyOf(s.a) == key ? s.b : s.a;
            return true;
        }
        return false;
    };
    // Each unused segment starts a path that grows forward from its b end, then backward from its
    // a end. Where more than two segments meet at a point, the lowest-numbered unused one is
    // taken. A closed contour ends with its first point repeated, because the forward walk returns
    // to a and the backward walk then finds nothing.
    for (std::uint32_t i = 0; i < segments.size(); ++i) {
        if (used[i]) continue;
        used[i] = true;
        GraphicsPath path(style);
        path.push_back(segments[i].a);
        path.push_back(segments[i].b);
        TwoDPoint<float> other;
        for (TwoDPoint<float> p = segments[i].b; next(p, other); p = other) path.push_back(other);
        for (TwoDPoint<float> p = segments[i].a; next(p, other); p = other) path.push_front(other);
        store.push_back(path);
    }
}

// The whole part of a legend level; false beyond the range of int.
bool wholeLevel(double level, int& out) {
    const double whole = std::trunc(level);
    // The negated range test refuses NaN as well.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) return false;
    out = static_cast<int>(whole);
    return true;
}

}  // namespace

ContourTracer::ContourTracer(ornGraphics::GraphicsPort* port,
                             ornGraphics::LocatedGrid<double>* grid, ContourParams* settings,
                             ContourCounter* counter, std::vector<ContourInfo>* levels)
    : m_port(port), m_grid(grid), m_settings(settings), m_counter(counter), m_levels(levels) {}

ContourTracer::~ContourTracer() = default;

bool ContourTracer::crossing(const TwoDPoint<double>& a, double valueA, const TwoDPoint<double>& b,
                             double valueB, double level, TwoDPoint<double>& at) {
    if (level == valueA) {
        at = a;
        return true;
    }
    // Leaving a level equal to b to the next edge means a corner on the level is counted once in
    // the cell, not by both edges that meet there.
    if (level == valueB) return false;
    // With the level on the same side of both values there is no crossing. Equality with a was
    // already taken above.
    if ((level - valueA > 0.0) == (level - valueB > 0.0)) return false;
    // The two cells that share an edge walk it in opposite directions, and this choice of start
    // undoes that. For value 1 at p, 3 at q and level 2, t is 0.5, which is the midpoint.
    const bool fromA = !(b < a);
    const TwoDPoint<double>& p = fromA ? a : b;
    const TwoDPoint<double>& q = fromA ? b : a;
    const double vp = fromA ? valueA : valueB;
    const double vq = fromA ? valueB : valueA;
    const double t = (level - vp) / (vq - vp);
    at.set(p.x() + t * (q.x() - p.x()), p.y() + t * (q.y() - p.y()));
    return true;
}

bool ContourTracer::trace() {
    // A missing pointer refuses the run before the legend is touched.
    if (m_port == nullptr || m_grid == nullptr || m_settings == nullptr || m_levels == nullptr) {
        return false;
    }
    const ContourParams& settings = *m_settings;
    GraphicsStyle lineStyle;
    lineStyle.setSize(static_cast<ornGraphics::Graphics_Size>(settings.contourThickness()));

    const double maximum = m_grid->maximum();
    double start = settings.startingContour();
    // Zero contours count as one, so the division below never divides by zero.
    const unsigned contours = settings.numContours() == 0 ? 1 : settings.numContours();
    double interval = settings.contourInterval();
    if (!settings.useContourInterval()) {
        // For maximum 50, start 10 and 4 contours, the interval is 10. The negated test also lifts
        // zero, negative and NaN results to Smallest_Interval.
        interval = (maximum - start) / contours;
        if (!(interval > Smallest_Interval)) interval = Smallest_Interval;
    }
    // Seismic overrides both values, even an interval just computed.
    if (settings.contourMethod() == Contour_Seismic) {
        start = 1.0;
        interval = 1.0;
    }
    // Levels that do not climb never reach the maximum.
    if (!(interval > 0.0)) return false;

    // Refuse what cannot be drawn before anything is drawn or written.
    const double top = maximum + Smallest_Interval;
    // For start 10, interval 10 and maximum 50, top is 50.000001, giving floor(4.0000001) + 1 = 5
    // levels: 10 to 50. A start above top gives none. A NaN count fails the test below.
    const double levelCount = top > start ? std::floor((top - start) / interval) + 1.0 : 0.0;
    if (!(levelCount <= Max_Contour_Levels)) return false;
    // With a fixed interval, colours count the levels up to the maximum without the slack.
    // Otherwise there is one colour per requested contour.
    const double colourCount = settings.useContourInterval()
                                   ? std::floor((maximum - start) / interval) + 1.0
                                   : static_cast<double>(contours);
    if (!(colourCount >= 0.0 && colourCount <= Max_Contour_Levels)) return false;
    const int colourTotal = static_cast<int>(colourCount);
    std::vector<ornGraphics::RGBColor> colours;
    ornGraphics::ColorHelper::interpolateColors(colours, settings.startColor(), settings.endColor(),
                                                colourTotal);

    // The legend lists whole-number levels, at most ten of them.
    m_levels->clear();
    // With 25 colours the step is 3, so the legend takes colours 0, 3, ..., 24, which is nine
    // entries. Each entry's level moves on by step whole intervals.
    const int step = colourTotal > Largest_Legend ? colourTotal / Largest_Legend + 1 : 1;
    double legendLevel = std::trunc(start);
    std::size_t index = 0;
    for (int entry = 0; entry < Largest_Legend; ++entry) {
        int whole = 0;
        // The legend ends at the first level above the maximum, past the last colour, or outside
        // int.
        if (legendLevel > maximum || index >= colours.size() || !wholeLevel(legendLevel, whole)) {
            break;
        }
        m_levels->emplace_back(whole, colours[index]);
        legendLevel += step * std::trunc(interval);
        index += static_cast<std::size_t>(step);
    }

    // The store is kept across calls and only emptied, while the clip circle is rebuilt for every
    // trace.
    if (!m_store) m_store = std::make_unique<MultiPath>();
    m_store->destroy();
    m_clip = std::make_unique<ornGraphics::CircularGraphicsPath>(
        TwoDPoint<float>(0.0f, 0.0f), 1.0, Clip_Circle_Segments, GraphicsStyle());

    bool drawn = true;
    // The loop stops after the first level whose drawing fails. If start is not below top, the
    // loop ends at once and trace returns true.
    for (long i = 0; drawn; ++i) {
        // Each level is computed from i, not by repeated addition, so rounding does not build up.
        const double level = start + static_cast<double>(i) * interval;
        if (!(level < top)) break;
        m_store->destroy();
        // Levels past the colour count reuse the last colour. For example, with start 10, maximum
        // 50 and 4 contours there are five levels and four colours, so level 50 gets colour 3.
        const std::size_t colour =
            std::min<std::size_t>(static_cast<std::size_t>(i), colours.size() - 1);
        lineStyle.setColor(colours[colour]);
        traceLevel(level, lineStyle);
        drawn = settings.fillContourPaths() ? drawFilled() : drawLines();
        if (m_store) m_store->destroy();
    }
    m_store.reset();
    return drawn;
}

int ContourTracer::cellSegments(const TwoDPoint<double> corners[4], const double values[4],
                                double level, TwoDPoint<double> ends[4]) {
    TwoDPoint<double> x[4];  // the crossing on the edge starting at each corner
    int edges = 0;
    // Bit e is set when the edge starting at corner e has a crossing.
    for (int e = 0; e < 4; ++e) {
        const int next = (e + 1) % 4;
        if (crossing(corners[e], values[e], corners[next], values[next], level, x[e])) {
            edges |= 1 << e;
        }
    }
    // For example, values {0, 2, 2, 0} at level 1 cross edges 0 and 2. That gives 1 | 4, one
    // segment from x[0] to x[2].
    switch (edges) {
        case Edge_1 | Edge_2:
        case Edge_1 | Edge_4:
        case Edge_2 | Edge_4:
        case Edge_1 | Edge_8:
        case Edge_2 | Edge_8:
        case Edge_4 | Edge_8: {
            // From the crossing of the lower bit to that of the higher.
            int found = 0;
            for (int e = 0; e < 4; ++e) {
                if (edges & (1 << e)) ends[found++] = x[e];
            }
            return 1;
        }
        case Edge_1 | Edge_2 | Edge_4 | Edge_8:
            // A saddle: of the two pairings, the shorter one.
            if (distance(x[0], x[3]) + distance(x[1], x[2]) >
                distance(x[0], x[1]) + distance(x[2], x[3])) {
                ends[0] = x[0];
                ends[1] = x[1];
                ends[2] = x[2];
                ends[3] = x[3];
            } else {
                ends[0] = x[1];
                ends[1] = x[2];
                ends[2] = x[0];
                ends[3] = x[3];
            }
            return 2;
        default:
            return 0;
    }
}

void ContourTracer::traceLevel(double level, const GraphicsStyle& style) {
    const ornGraphics::LocatedGrid<double>& grid = *m_grid;
    std::vector<Segment> segments;
    // A level equal to both nodes of an edge runs along it, and both cells
    // that share the edge find it: it is taken once, or the contour would
    // run along it and back.
    std::set<std::pair<std::uint64_t, std::uint64_t>> cornerToCorner;
    TwoDPoint<double> ends[4];
    const auto single = [](const TwoDPoint<double>& p) {
        return TwoDPoint<float>(static_cast<float>(p.x()), static_cast<float>(p.y()));
    };
    // A grid with fewer than two rows or columns has no cells, so it yields no segments.
    for (int r = 0; r + 1 < grid.rows(); ++r) {
        for (int c = 0; c + 1 < grid.cols(); ++c) {
            // The values are listed in the corner order that cellSegments expects.
            const double values[4] = {grid(r, c), grid(r + 1, c), grid(r + 1, c + 1),
                                      grid(r, c + 1)};
            // No level can be placed on an edge to a node of no value.
            if (!std::all_of(std::begin(values), std::end(values),
                             [](double v) { return std::isfinite(v); })) {
                continue;
            }
            const TwoDPoint<double> corners[4] = {
                grid.nodeLocation(r, c), grid.nodeLocation(r + 1, c),
                grid.nodeLocation(r + 1, c + 1), grid.nodeLocation(r, c + 1)};
            // Exact equality works because crossing hands back the corner itself when the level
            // equals its value.
            const auto isCorner = [&corners](const TwoDPoint<double>& p) {
                return std::find(std::begin(corners), std::end(corners), p) != std::end(corners);
            };
            const int count = cellSegments(corners, values, level, ends);
            for (int s = 0; s < count; ++s) {
                // Ends are rounded to float before keys are taken, so the chaining matches on
                // float bits.
                const Segment segment{single(ends[2 * s]), single(ends[2 * s + 1])};
                if (isCorner(ends[2 * s]) && isCorner(ends[2 * s + 1])) {
                    // The key pair is stored as (min, max), so the edge is found whichever
                    // direction the other cell gives it in.
                    const std::uint64_t a = keyOf(segment.a);
                    const std::uint64_t b = keyOf(segment.b);
                    if (!cornerToCorner.emplace(std::min(a, b), std::max(a, b)).second) continue;
                }
                segments.push_back(segment);
            }
        }
    }
    chainSegments(segments, style, *m_store);
}

bool ContourTracer::drawLines() {
    // Once trace has ended the store is released, so this returns false.
    if (!m_store || !m_clip) return false;
    m_store->makePaths();
    BoundingBox clipBox;
    if (!m_clip->bb(clipBox)) return false;
    // The contour thickness is used for this draw and set back to Size_1 at the end.
    m_port->setLineWidth(static_cast<ornGraphics::Graphics_Size>(m_settings->contourThickness()));
    for (GraphicsPath& path : *m_store) {
        BoundingBox box;
        if (!path.bb(box)) continue;
        // Paths that pass either test are drawn whole. The rest are clipped to the circle when the
        // test with true fails, and skipped otherwise.
        if (box.checkDistance(Centre, 1.0, false) || path.checkDistance(Centre, 1.0, false)) {
            m_port->path(path, path.style(), true, true);
        } else if (!path.checkDistance(Centre, 1.0, true)) {
            path.setWindingDirection(ornGraphics::Winding_Standard);
            MultiPath clipped;
            if (ornGraphics::clip(path, *m_clip, clipped, true)) {
                for (const GraphicsPath& part : clipped)
                    m_port->path(part, part.style(), true, true);
            }
        }
    }
    m_port->setLineWidth(ornGraphics::Size_1);
    return true;
}

bool ContourTracer::drawFilled() {
    if (!m_clip) return false;
    try {
        if (m_store) m_store->makePaths();
        BoundingBox clipBox;
        m_clip->bb(clipBox);
        // Width and style size 0 leave the fills without an outline.
        m_port->setLineWidth(ornGraphics::Size_0);
        if (m_store) {
            for (GraphicsPath& path : *m_store) {
                GraphicsStyle style = path.style();
                style.setStyle(ornGraphics::Style_Fill_Only);
                style.setSize(ornGraphics::Size_0);
                BoundingBox box;
                if (!path.bb(box)) continue;
                if (box.checkDistance(Centre, 1.0, false) ||
                    path.checkDistance(Centre, 1.0, false)) {
                    m_port->path(path, style, style, true);
                    continue;
                }
                // A ring wholly outside the circle still fills it when it
                // goes round it (a level below every value inside).
                if (path.checkDistance(Centre, 1.0, true) && !box.contains(clipBox)) continue;
                path.setWindingDirection(ornGraphics::Winding_Standard);
                MultiPath clipped;
                if (ornGraphics::intersect2D(*m_clip, path, clipped,
                                             ornGraphics::Poly_Intersection)) {
                    for (const GraphicsPath& part : clipped) m_port->path(part, style, style, true);
                }
            }
        }
        m_port->setLineWidth(ornGraphics::Size_1);
    } catch (const std::exception&) {
        m_clip.reset();
        return false;
    }
    return true;
}

}  // namespace kxCore
