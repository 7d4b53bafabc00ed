#pragma once

#include <vector>

#include "ornGraphics/GraphicsPort.h"
#include "ornGraphics/LocatedGrid.h"
#include "tlCore/plots/ContourInfo.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/ContourPlotGeometry.h"
#include "tlCore/plots/OrientedCountedData.h"
#include "tlCore/plots/OrientedPlotData.h"

namespace kxCore {

// One contour run of a plot: turns the points the plot collected into
// weighted unit vectors, sizes the counting area and the smoothing from the
// settings, counts the vectors at every node of a square grid over the plot's
// unit circle in standard deviations, and hands the grid to a ContourTracer.
//
// The plot is seen only through its geometry (where a point of the circle
// lies as an orientation, and its hemisphere). Every pointer is the caller's
// and must outlive the counter.
class ContourCounter {
public:
    using CountingGrid = ornGraphics::LocatedGrid<double>;

    ContourCounter(const ContourPlotGeometry* plot, ContourParams* settings,
                   const OrientedPlotData* linear, const OrientedPlotData* planar,
                   std::vector<ContourInfo>* levels);
    ContourCounter(const ContourCounter&) = delete;
    ContourCounter& operator=(const ContourCounter&) = delete;
    ~ContourCounter();

    // The whole run, drawing on the port. False, with nothing drawn and the
    // legend levels untouched, for settings that cannot be counted
    // (ContourParams::validate), no contourable data or a total weight that is
    // not positive, and when the tracing fails.
    bool generate(ornGraphics::GraphicsPort& port);

    // Builds the counted data afresh; false when nothing can be counted.
    bool collect();
    // f = 1 - A (A the counting area as a fraction of the hemisphere), sigma
    // and the smoothing constant k for the total weight N.
    bool computeParameters(double& f, double& sigma, double& k) const;
    // Fills the grid with the counts in standard deviations, the outer rows
    // and columns at -1. False when nothing can be counted or sigma is not
    // positive.
    bool count(CountingGrid& grid, double f, double sigma, double k);

    double totalWeight() const { return m_totalWeight; }
    const OrientedCountedDataList& countedData() const { return m_counted; }

private:
    const ContourPlotGeometry* m_plot;
    ContourParams* m_settings;
    const OrientedPlotData* m_linear;
    const OrientedPlotData* m_planar;
    std::vector<ContourInfo>* m_levels;
    OrientedCountedDataList m_counted;
    double m_totalWeight = 0.0;
};

}  // namespace kxCore
