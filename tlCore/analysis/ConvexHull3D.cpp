#include "tlCore/analysis/ConvexHull3D.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <unordered_map>

#include "tlCore/data/ErrorCodes.h"

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

namespace kxCore {

namespace {

constexpr int Dimension = 3;

// Repeated points are merged before the hull is built: the hull library need not
// sort them out, and each repeat still finds its corner.
struct PointKey {
    double x, y, z;
    bool operator==(const PointKey& other) const {
        return x == other.x && y == other.y && z == other.z;
    }
};

struct PointKeyHash {
    std::size_t operator()(const PointKey& key) const {
        const std::hash<double> hash;
        std::size_t seed = hash(key.x);
        seed ^= hash(key.y) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        seed ^= hash(key.z) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        return seed;
    }
};

// One run of the hull library. Its messages go to a stream of our own that is
// thrown away, never to the terminal; its memory is given back when the run goes.
class QhullRun {
public:
    QhullRun() : m_qh(std::make_unique<qhT>()) {
        m_messages = ::open_memstream(&m_text, &m_size);
        if (m_messages == nullptr) m_messages = std::fopen("/dev/null", "w");
    }
    ~QhullRun() {
        if (m_started) {
            qh_freeqhull(m_qh.get(), !qh_ALL);
            int currentLong = 0;
            int totalLong = 0;
            qh_memfreeshort(m_qh.get(), &currentLong, &totalLong);
        }
        if (m_messages != nullptr) std::fclose(m_messages);
        std::free(m_text);
    }
    QhullRun(const QhullRun&) = delete;
    QhullRun& operator=(const QhullRun&) = delete;

    bool ready() const { return m_messages != nullptr; }
    qhT* qh() const { return m_qh.get(); }

    // The library's exit code; 0 when the hull was built. Its error path returns
    // here through the library's own jump point, set inside qh_new_qhull.
    int build(std::vector<coordT>& coordinates) {
        // Joggled input: points on a sphere taken from a grid of whole degrees come in
        // many sets on one circle, whose faces the library would otherwise merge and
        // split again at three times the cost. The joggle's seed is fixed, so a set
        // always gives the same faces. Points that end up on or inside the joggled
        // hull are kept with the face nearest to them.
        char options[] = "qhull QJ Qc Qi";
        qh_zero(m_qh.get(), m_messages);
        m_started = true;
        return qh_new_qhull(m_qh.get(), Dimension, static_cast<int>(coordinates.size() / Dimension),
                            coordinates.data(), False, options, nullptr, m_messages);
    }

private:
    std::unique_ptr<qhT> m_qh;
    FILE* m_messages = nullptr;
    char* m_text = nullptr;
    std::size_t m_size = 0;
    bool m_started = false;
};

double squaredDistance(const pointT* a, const pointT* b) {
    const double dx = a[0] - b[0];
    const double dy = a[1] - b[1];
    const double dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}

// The corner of the face nearest to the point; faces of a joggled hull are
// triangles. Reads the hull's sets only, so nothing can fail.
vertexT* nearestCorner(facetT* face, const pointT* point) {
    vertexT* best = nullptr;
    double bestDistance = 0.0;
    vertexT* vertex = nullptr;
    vertexT** vertexp = nullptr;
    FOREACHvertex_(face->vertices) {
        const double distance = squaredDistance(vertex->point, point);
        if (best == nullptr || distance < bestDistance) {
            best = vertex;
            bestDistance = distance;
        }
    }
    return best;
}

// Distinct points closer than this to one plane, relative to their extent, span no
// volume.
constexpr double Flat_Tolerance = 1e-12;

using Vector = std::array<double, 3>;

Vector operator-(const Vector& a, const Vector& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vector cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dot(const Vector& a, const Vector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// True when the points lie in one plane, on one line or at one place, within
// rounding. The joggled hull would make a sliver of them instead of failing.
bool spansNoVolume(const std::vector<coordT>& xyz) {
    const std::size_t count = xyz.size() / Dimension;
    const auto at = [&](std::size_t i) {
        return Vector{xyz[Dimension * i], xyz[Dimension * i + 1], xyz[Dimension * i + 2]};
    };
    const Vector origin = at(0);
    // The point farthest from the first, then the one farthest off their line.
    Vector axis{};
    double extent = 0.0;
    for (std::size_t i = 1; i < count; ++i) {
        const Vector v = at(i) - origin;
        const double r = std::sqrt(dot(v, v));
        if (r > extent) {
            extent = r;
            axis = v;
        }
    }
    if (extent == 0.0) return true;
    Vector normal{};
    double widest = 0.0;  // extent times the distance off the line
    for (std::size_t i = 1; i < count; ++i) {
        const Vector c = cross(axis, at(i) - origin);
        const double w = std::sqrt(dot(c, c));
        if (w > widest) {
            widest = w;
            normal = c;
        }
    }
    if (widest <= Flat_Tolerance * extent * extent) return true;
    double thickest = 0.0;
    for (std::size_t i = 1; i < count; ++i)
        thickest = std::max(thickest, std::abs(dot(at(i) - origin, normal)) / widest);
    return thickest <= Flat_Tolerance * extent;
}

}  // namespace

int ConvexHull3D::compute(const std::vector<Point>& points) {
    m_triangles.clear();
    m_coincident.clear();
    if (points.size() > static_cast<std::size_t>(INT_MAX / Dimension))
        return Error_Code::Too_Many_Objects;

    std::vector<coordT> coordinates;
    std::vector<int> pointOf;  // distinct point -> its first index among the points
    std::unordered_map<PointKey, int, PointKeyHash> distinct;
    distinct.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) {
            m_coincident.clear();
            return Error_Code::Bad_Input_Value;
        }
        // Adding 0.0 turns -0.0 into 0.0, so the two compare and hash alike.
        const PointKey key{p.x() + 0.0, p.y() + 0.0, p.z() + 0.0};
        const auto [at, inserted] = distinct.try_emplace(key, static_cast<int>(pointOf.size()));
        if (inserted) {
            coordinates.insert(coordinates.end(), {key.x, key.y, key.z});
            pointOf.push_back(static_cast<int>(i));
        } else {
            m_coincident.push_back({static_cast<int>(i), pointOf[at->second]});
        }
    }
    if (pointOf.size() <= static_cast<std::size_t>(Dimension) || spansNoVolume(coordinates)) {
        m_coincident.clear();
        return Error_Code::Too_Few_Data;
    }

    QhullRun run;
    if (!run.ready()) {
        m_coincident.clear();
        return Error_Code::Analyzer_Failure;
    }
    const int exitCode = run.build(coordinates);
    if (exitCode != qh_ERRnone) {
        m_coincident.clear();
        return exitCode == qh_ERRsingular ? Error_Code::Too_Few_Data : Error_Code::Analyzer_Failure;
    }

    qhT* qh = run.qh();
    // Index among the distinct points; -1 for a point the hull library made itself.
    const auto distinctIndex = [&](pointT* point) {
        const int id = qh_pointid(qh, point);
        return id >= 0 && static_cast<std::size_t>(id) < pointOf.size() ? id : -1;
    };
    std::vector<bool> isCorner(pointOf.size(), false);
    facetT* facet = nullptr;
    FORALLfacets {
        std::vector<int> corners;
        vertexT* vertex = nullptr;
        vertexT** vertexp = nullptr;
        FOREACHvertex_(facet->vertices) {
            const int id = distinctIndex(vertex->point);
            if (id < 0) continue;
            isCorner[id] = true;
            corners.push_back(pointOf[id]);
        }
        for (std::size_t k = 2; k < corners.size(); ++k)
            m_triangles.push_back({corners[0], corners[k - 1], corners[k]});
    }
    FORALLfacets {
        pointT* point = nullptr;
        pointT** pointp = nullptr;
        FOREACHpoint_(facet->coplanarset) {
            const int id = distinctIndex(point);
            if (id < 0 || isCorner[id]) continue;
            vertexT* corner = nearestCorner(facet, point);
            const int cornerId = corner != nullptr ? distinctIndex(corner->point) : -1;
            if (cornerId >= 0) m_coincident.push_back({pointOf[id], pointOf[cornerId]});
        }
    }
    std::stable_sort(m_coincident.begin(), m_coincident.end(),
                     [](const Coincident& a, const Coincident& b) { return a.point < b.point; });
    return 0;
}

}  // namespace kxCore
