#pragma once

#include <memory>

#include "ornShared/Matrix_1.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/ContourSphereIndex.h"
#include "tlCore/plots/OrientedCountedData.h"

namespace kxCore {

// The weighted count of the counted data about one direction: the sum over
// every datum d of weight(d) * w(c), c = |v . d| (the clamped dot product),
// with w(c) by smoothing:
//   None          1 when c >= f, else 0
//   InvArea       k (c - f) when c >= f, else 0
//   InvAreaSq     k (c - f)^2 when c >= f, else 0
//   Exponential   exp(k (c - 1))
// Only data within the counting cone (c >= f) add anything, and exponential
// terms vanish quickly away from v, so the sum runs over the data a
// ContourSphereIndex finds near v, with the exact cone test of the
// definition. Exponential terms are skipped below exp(-T), T chosen so that
// all skipped terms together stay below Exponential_Tolerance standard
// deviations (and never beyond the underflow of exp near -745).
class ContourDensity {
public:
    // Upper bound, in units of sigma, on what skipped exponential terms may add.
    static constexpr double Exponential_Tolerance = 1e-12;

    // The data must outlive the object.
    ContourDensity(const OrientedCountedDataList& data, Contour_Smoothing smoothing, double f,
                   double k, double sigma);
    ~ContourDensity();

    double at(const ornShared::Matrix_1& v) const;

    // The smallest c that can contribute; -1 when every datum does.
    double cosineLimit() const { return m_cosineLimit; }
    // True when the sums go through the spatial index.
    bool indexed() const { return m_index != nullptr; }

private:
    template <typename Weigh>
    double sum(const ornShared::Matrix_1& v, Weigh weigh) const;

    const OrientedCountedDataList& m_data;
    Contour_Smoothing m_smoothing;
    double m_f;
    double m_k;
    double m_cosineLimit;
    double m_angle;  // arc cosine of the limit, radians
    std::unique_ptr<ContourSphereIndex> m_index;
};

}  // namespace kxCore
