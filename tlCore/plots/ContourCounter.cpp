/*
 * Runs one contour pass. collect builds the weighted directions and their total weight, and
 * computeParameters derives the area term, sigma and the smoothing constant from that total. count
 * then evaluates the density at each grid node, converts it to standard deviations and fences the
 * border. generate chains these steps and hands the grid to the tracer. count calls collect again,
 * so the data are rebuilt even after generate has collected them.
 */
#include "tlCore/plots/ContourCounter.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "tlCore/plots/ContourDataBuilder.h"
#include "tlCore/plots/ContourDensity.h"
#include "tlCore/plots/ContourTracer.h"

namespace kxCore {

namespace {

// The grid spans the circle with a margin of 5% on each side.
constexpr double Grid_Expansion = 1.1;

}  // namespace

ContourCounter::ContourCounter(const ContourPlotGeometry* plot, ContourParams* settings,
                               const OrientedPlotData* linear, const OrientedPlotData* planar,
                               std::vector<ContourInfo>* levels)
    : m_plot(plot), m_settings(settings), m_linear(linear), m_planar(planar), m_levels(levels) {}

ContourCounter::~ContourCounter() = default;

bool ContourCounter::generate(ornGraphics::GraphicsPort& port) {
    if (m_settings == nullptr || !m_settings->validate()) return false;
    // The result is not checked here; count collects again and returns false when there is nothing
    // to count.
    collect();
    double f = 0.0;
    double sigma = 0.0;
    double k = 0.0;
    computeParameters(f, sigma, k);
    try {
        const int n = static_cast<int>(m_settings->gridSize());
        CountingGrid grid(n, {-1.0, 1.0}, {-1.0, 1.0}, Grid_Expansion);
        if (!count(grid, f, sigma, k)) return false;
        ContourTracer tracer(&port, &grid, m_settings, this, m_levels);
        return tracer.trace();
    } catch (const std::exception&) {
        return false;
    }
}

bool ContourCounter::collect() {
    m_totalWeight = 0.0;
    m_counted.clear();
    if (m_settings == nullptr || m_linear == nullptr || m_planar == nullptr) return false;
    const bool upper = m_plot != nullptr && m_plot->upperHemisphere();
    ContourDataBuilder builder(&m_settings->types(), m_settings, upper);
    if (!builder.build(m_counted, *m_linear, *m_planar)) {
        m_counted.clear();
        return false;
    }
    double total = 0.0;
    for (const auto& datum : m_counted) total += datum->weight();
    // Magnitudes of 0 or less leave nothing to measure densities against.
    if (!(total > 0.0) || !std::isfinite(total)) {
        m_counted.clear();
        return false;
    }
    m_totalWeight = total;
    return true;
}

bool ContourCounter::computeParameters(double& f, double& sigma, double& k) const {
    const double n = m_totalWeight;
    const double s = m_settings ? m_settings->signifSigma() : 0.0;
    double area = 0.01;
    if (m_settings != nullptr && m_settings->contourMethod() == Contour_Kamb) {
        // Kamb example: with s = 3 and N = 91, A = 9 / 100 = 0.09 and sigma = sqrt(91 * 0.09 *
        // 0.91) = 2.73.
        area = s * s / (s * s + n);
        sigma = std::sqrt(n * area * (1.0 - area));
    } else {
        // The other methods keep A at 1%; for example, N = 200 gives sigma = 2.
        sigma = 0.01 * n;
    }
    f = 1.0 - area;
    switch (m_settings ? m_settings->contourSmoothing() : Smoothing_None) {
        case Smoothing_InvArea:
            k = 2.0 / area;
            break;
        case Smoothing_InvAreaSq:
            k = 3.0 / (area * area);
            break;
        case Smoothing_Exponential:
            // With N = 91 and s = 3, k = 91 / 9 + 1 = 11.11, and sigma is replaced by sqrt(10.11 *
            // 91 / (4 * 11.11^2)) = 1.37.
            k = n / (s * s) + 1.0;
            sigma = std::sqrt((k - 1.0) * n / (4.0 * k * k));
            break;
        default:
            k = 1.0;
            break;
    }
    return true;
}

bool ContourCounter::count(CountingGrid& grid, double f, double sigma, double k) {
    if (!collect()) return false;
    grid.fill(0.0);
    if (m_plot == nullptr || !(sigma > 0.0) || !std::isfinite(sigma)) return false;

    const ContourDensity density(m_counted, m_settings->contourSmoothing(), f, k, sigma);
    const int rows = grid.rows();
    // Columns beyond gridSize are not evaluated and keep the 0 from the fill.
    const int columns = std::min(grid.cols(), static_cast<int>(m_settings->gridSize()));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            ornGraphics::TwoDPoint<double> node = grid.nodeLocation(i, j);
            // Nodes that the geometry cannot turn into an orientation keep 0.
            if (!m_plot->normalizedPointToTP(node)) continue;
            const ornShared::Matrix_1 v(node.x(), node.y());
            grid(i, j) = density.at(v);
        }
    }

    for (int i = 0; i < rows; ++i) {
        // Each node becomes (count - 0.5) / sigma; with sigma = 2, a count of 4.5 becomes 2.
        for (int j = 0; j < grid.cols(); ++j) grid(i, j) = (grid(i, j) - 0.5) / sigma;
    }
    // A border below every level closes each contour inside the grid.
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < grid.cols(); ++j) {
            if (i == 0 || j == 0 || i == rows - 1 || j == grid.cols() - 1) grid(i, j) = -1.0;
        }
    }
    return true;
}

}  // namespace kxCore
