#include "tlCore/plots/ContourDensity.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kxCore {

namespace {

// Below this many data a plain loop is as quick as building the index.
constexpr std::size_t Smallest_Indexed_Count = 64;
// exp(x) is 0 in double precision for every x below about -745.13.
constexpr double Exp_Underflow = 746.0;

// Matrix_1::dotProduct, written out so it inlines: the same products added in
// the same order, then clamped, so cone tests decide exactly as it does.
inline double clampedDot(const double v[3], double x, double y, double z) {
    const double c = v[0] * x + v[1] * y + v[2] * z;
    return c > 1.0 ? 1.0 : (c < -1.0 ? -1.0 : c);
}

}  // namespace

ContourDensity::ContourDensity(const OrientedCountedDataList& data, Contour_Smoothing smoothing,
                               double f, double k, double sigma)
    : m_data(data), m_smoothing(smoothing), m_f(f), m_k(k), m_cosineLimit(f) {
    if (smoothing == Smoothing_Exponential) {
        // Each skipped term is below exp(-T); all of them together below
        // total * exp(-T), which T keeps under the tolerance.
        double total = 0.0;
        for (const auto& datum : data) total += std::fabs(datum->weight());
        double t = Exp_Underflow;
        if (total > 0.0 && sigma > 0.0) {
            t = std::log(total / (sigma * Exponential_Tolerance));
            if (!(t >= 0.0)) t = 0.0;
            t = std::min(t, Exp_Underflow);
        }
        m_cosineLimit = (k > 0.0 && std::isfinite(k)) ? 1.0 - t / k : -1.0;
    }
    if (!(m_cosineLimit > 0.0)) m_cosineLimit = -1.0;
    m_angle = m_cosineLimit > 0.0 ? std::acos(std::min(m_cosineLimit, 1.0)) : 0.0;
    // The index needs a cone narrower than a hemisphere: then d and -d never
    // both lie in it.
    if (m_cosineLimit > 0.0 && data.size() >= Smallest_Indexed_Count) {
        m_index = std::make_unique<ContourSphereIndex>(data, m_angle / 4.0);
    }
}

ContourDensity::~ContourDensity() = default;

template <typename Weigh>
double ContourDensity::sum(const ornShared::Matrix_1& direction, Weigh weigh) const {
    const double v[3] = {direction[0], direction[1], direction[2]};
    const double limit = m_cosineLimit;
    double total = 0.0;
    if (m_index) {
        // The index keeps each datum by its lower end: a cone about v and one
        // about -v find it whichever end lies near v. With a positive limit a
        // datum passes in at most one of them, with c = |v . d|.
        const ContourSphereIndex::Entry* entries = m_index->entries();
        const double opposite[3] = {-v[0], -v[1], -v[2]};
        for (const double* q : {v, opposite}) {
            m_index->forEachRun(q, m_angle, [&](std::size_t first, std::size_t last) {
                for (std::size_t i = first; i < last; ++i) {
                    const ContourSphereIndex::Entry& e = entries[i];
                    const double c = clampedDot(q, e.x, e.y, e.z);
                    if (c >= limit) total += e.w * weigh(c);
                }
            });
        }
        return total;
    }
    for (const auto& datum : m_data) {
        const ornShared::Matrix_1& d = datum->direction();
        const double c = std::fabs(clampedDot(v, d[0], d[1], d[2]));
        if (c >= limit) total += datum->weight() * weigh(c);
    }
    return total;
}

double ContourDensity::at(const ornShared::Matrix_1& v) const {
    const double f = m_f;
    const double k = m_k;
    switch (m_smoothing) {
        case Smoothing_InvArea:
            return sum(v, [k, f](double c) { return k * (c - f); });
        case Smoothing_InvAreaSq:
            return sum(v, [k, f](double c) { return k * (c - f) * (c - f); });
        case Smoothing_Exponential:
            return sum(v, [k](double c) { return std::exp(k * (c - 1.0)); });
        default:
            return sum(v, [](double) { return 1.0; });
    }
}

}  // namespace kxCore
