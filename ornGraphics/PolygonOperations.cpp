#include "ornGraphics/PolygonOperations.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace ornGraphics {

namespace {

float g_tolerance = 0.0f;

// Clipper works on integers; coordinates are scaled by a power of two that
// keeps every one within Clipper's fast range.
constexpr double Integer_Range = 1073741823.0;  // 2^30 - 1

// A path as a polygon: distinct vertices (merged within the tolerance) and
// the vertex sequence with repeats of the same vertex dropped.
struct Polygon {
    std::vector<TwoDPoint<float>> sequence;
    std::size_t edges = 0;
};

class VertexTable {
public:
    explicit VertexTable(float tolerance) : m_tolerance(tolerance) {}

    // The index of the vertex the point belongs to, inserting it when new.
    std::size_t insert(const TwoDPoint<float>& p) {
        if (m_tolerance <= 0.0f) {
            const auto found = m_exact.find(p);
            if (found != m_exact.end()) {
                return found->second;
            }
            m_vertices.push_back(p);
            m_exact.emplace(p, m_vertices.size() - 1);
            return m_vertices.size() - 1;
        }
        const double cx = std::floor(p.x() / static_cast<double>(m_tolerance));
        const double cy = std::floor(p.y() / static_cast<double>(m_tolerance));
        std::optional<std::size_t> best;
        for (double dx = -1; dx <= 1; ++dx) {
            for (double dy = -1; dy <= 1; ++dy) {
                const auto cell = m_cells.find({cx + dx, cy + dy});
                if (cell == m_cells.end()) {
                    continue;
                }
                for (std::size_t index : cell->second) {
                    const auto& v = m_vertices[index];
                    if (std::fabs(v.x() - p.x()) <= m_tolerance &&
                        std::fabs(v.y() - p.y()) <= m_tolerance && (!best || index < *best)) {
                        best = index;
                    }
                }
            }
        }
        if (best) {
            return *best;
        }
        m_vertices.push_back(p);
        m_cells[{cx, cy}].push_back(m_vertices.size() - 1);
        return m_vertices.size() - 1;
    }

    const TwoDPoint<float>& vertex(std::size_t index) const { return m_vertices[index]; }

private:
    float m_tolerance;
    std::vector<TwoDPoint<float>> m_vertices;
    std::map<TwoDPoint<float>, std::size_t> m_exact;
    std::map<std::pair<double, double>, std::vector<std::size_t>> m_cells;
};

// Edges join consecutive points of different vertices; a closed polygon gets
// the closing edge when its last vertex differs from its first. No polygon
// for a non-finite coordinate or a path without edges.
std::optional<Polygon> toPolygon(const GraphicsPath& path, bool closing) {
    VertexTable table(g_tolerance);
    std::vector<std::size_t> indices;
    for (const auto& p : path) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
            return std::nullopt;
        }
        const std::size_t index = table.insert(p);
        if (indices.empty() || indices.back() != index) {
            indices.push_back(index);
        }
    }
    Polygon polygon;
    if (indices.size() < 2) {
        return std::nullopt;
    }
    polygon.edges = indices.size() - 1;
    if (closing) {
        if (indices.back() == indices.front()) {
            indices.pop_back();
        } else {
            ++polygon.edges;
        }
    }
    for (std::size_t index : indices) {
        polygon.sequence.push_back(table.vertex(index));
    }
    return polygon;
}

double scaleFor(std::initializer_list<const Polygon*> polygons) {
    double largest = 0.0;
    for (const Polygon* polygon : polygons) {
        for (const auto& p : polygon->sequence) {
            largest = std::max({largest, std::fabs(static_cast<double>(p.x())),
                                std::fabs(static_cast<double>(p.y()))});
        }
    }
    if (largest == 0.0) {
        return 1.0;
    }
    int exponent = 0;
    std::frexp(Integer_Range / largest, &exponent);
    return std::ldexp(1.0, exponent - 1);
}

ClipperLib::Path toClipper(const Polygon& polygon, double scale) {
    ClipperLib::Path out;
    out.reserve(polygon.sequence.size());
    for (const auto& p : polygon.sequence) {
        out.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x() * scale)),
                         static_cast<ClipperLib::cInt>(std::llround(p.y() * scale)));
    }
    return out;
}

TwoDPoint<float> fromClipper(const ClipperLib::IntPoint& p, double scale) {
    return TwoDPoint<float>(static_cast<float>(static_cast<double>(p.X) / scale),
                            static_cast<float>(static_cast<double>(p.Y) / scale));
}

// Feeds the edges of one vertex chain to the multi-path (closing it when asked).
void addEdges(const ClipperLib::Path& chain, bool closed, double scale, const GraphicsStyle& style,
              MultiPath& out) {
    const std::size_t n = chain.size();
    const std::size_t edges = closed ? n : (n == 0 ? 0 : n - 1);
    for (std::size_t i = 0; i < edges; ++i) {
        const TwoDPoint<float> a = fromClipper(chain[i], scale);
        const TwoDPoint<float> b = fromClipper(chain[(i + 1) % n], scale);
        if (a != b) {
            out.addSegment(PathSegment(a, b, style));
        }
    }
}

// A convex ring's inner side, edge by edge (Cyrus and Beck).
class ConvexRing {
public:
    explicit ConvexRing(const std::vector<TwoDPoint<float>>& vertices) : m_vertices(vertices) {
        double twiceArea = 0.0;
        for (std::size_t i = 0; i < m_vertices.size(); ++i)
            twiceArea += cross(m_vertices[i], m_vertices[(i + 1) % m_vertices.size()]);
        m_sign = twiceArea < 0.0 ? -1.0 : 1.0;
    }

    // Narrows [t0, t1] to the part of a + t (b - a) on the inner side of
    // every edge; false when nothing is left.
    bool inside(const TwoDPoint<float>& a, const TwoDPoint<float>& b, double& t0,
                double& t1) const {
        const double dx = static_cast<double>(b.x()) - a.x();
        const double dy = static_cast<double>(b.y()) - a.y();
        for (std::size_t i = 0; i < m_vertices.size(); ++i) {
            const auto& p = m_vertices[i];
            const auto& q = m_vertices[(i + 1) % m_vertices.size()];
            const double ex = static_cast<double>(q.x()) - p.x();
            const double ey = static_cast<double>(q.y()) - p.y();
            // Inner side at t: start + t * rate >= 0.
            const double start = m_sign * (ex * (static_cast<double>(a.y()) - p.y()) -
                                           ey * (static_cast<double>(a.x()) - p.x()));
            const double rate = m_sign * (ex * dy - ey * dx);
            if (rate == 0.0) {
                if (start < 0.0) return false;
                continue;
            }
            const double t = -start / rate;
            if (rate > 0.0) {
                t0 = std::max(t0, t);
            } else {
                t1 = std::min(t1, t);
            }
            if (t0 > t1) return false;
        }
        return true;
    }

private:
    static double cross(const TwoDPoint<float>& a, const TwoDPoint<float>& b) {
        return static_cast<double>(a.x()) * b.y() - static_cast<double>(a.y()) * b.x();
    }

    const std::vector<TwoDPoint<float>>& m_vertices;
    double m_sign = 1.0;
};

void spliceInto(MultiPath& part, MultiPath& out) {
    out.paths().splice(out.paths().end(), part.paths());
    out.segments().splice(out.segments().end(), part.segments());
}

}  // namespace

float polygonTolerance() {
    return g_tolerance;
}

void resetPolygonTolerance() {
    g_tolerance = 0.0f;
}

bool intersect2D(const GraphicsPath& a, const GraphicsPath& b, MultiPath& out,
                 PolyOperatorType operation) {
    g_tolerance = 1e-4f;
    if (a.size() < 3 || b.size() < 3) {
        return false;
    }
    ClipperLib::ClipType clipType = ClipperLib::ctIntersection;
    switch (operation) {
        case Poly_Intersection:
            clipType = ClipperLib::ctIntersection;
            break;
        case Poly_Difference:
            clipType = ClipperLib::ctDifference;
            break;
        case Poly_Union:
            clipType = ClipperLib::ctUnion;
            break;
        case Poly_Xor:
            clipType = ClipperLib::ctXor;
            break;
        default:
            return false;
    }
    const auto polygonA = toPolygon(a, true);
    const auto polygonB = toPolygon(b, true);
    if (!polygonA || !polygonB) {
        return false;
    }
    const double scale = scaleFor({&*polygonA, &*polygonB});
    ClipperLib::Paths result;
    try {
        ClipperLib::Clipper clipper;
        clipper.AddPath(toClipper(*polygonA, scale), ClipperLib::ptSubject, true);
        clipper.AddPath(toClipper(*polygonB, scale), ClipperLib::ptClip, true);
        if (!clipper.Execute(clipType, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd)) {
            return false;
        }
    } catch (const ClipperLib::clipperException&) {
        return false;
    }
    out.destroy();
    // Each ring is chained on its own, so rings that touch at a vertex stay
    // separate rings.
    for (const auto& ring : result) {
        MultiPath part;
        addEdges(ring, true, scale, GraphicsStyle(), part);
        part.makePaths();
        if (!part.empty()) {
            part.closePaths();
        }
        spliceInto(part, out);
    }
    return true;
}

bool clip(const GraphicsPath& path, const CircularGraphicsPath& circle, MultiPath& out, bool) {
    if (path.size() < 3 || circle.size() < 3) {
        return false;
    }
    out.destroy();
    // The path is clipped as the polyline it is: a closed path repeats its
    // first point, an open one gets no closing edge.
    const auto outline = toPolygon(path, false);
    const auto ring = toPolygon(circle, true);
    if (!outline || !ring || ring->sequence.size() < 3) {
        return false;
    }
    // Edge by edge against the ring, which is convex (a circle's): the
    // general clipper mis-joins runs of collinear edges of an open path and
    // can hand back vertices outside the ring.
    const ConvexRing convex(ring->sequence);
    const auto& points = outline->sequence;
    const auto at = [&points](std::size_t i, double t) {
        const auto& a = points[i];
        const auto& b = points[i + 1];
        return TwoDPoint<float>(
            static_cast<float>(a.x() + t * (static_cast<double>(b.x()) - a.x())),
            static_cast<float>(a.y() + t * (static_cast<double>(b.y()) - a.y())));
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        double t0 = 0.0;
        double t1 = 1.0;
        if (!convex.inside(points[i], points[i + 1], t0, t1)) {
            continue;
        }
        // Whole ends stay exact, so the parts of neighbouring edges chain.
        const TwoDPoint<float> from = t0 == 0.0 ? points[i] : at(i, t0);
        const TwoDPoint<float> to = t1 == 1.0 ? points[i + 1] : at(i, t1);
        if (from != to) {
            out.addSegment(PathSegment(from, to, path.style()));
        }
    }
    if (out.segments().empty()) {
        return false;
    }
    out.makePaths();
    return true;
}

}  // namespace ornGraphics
