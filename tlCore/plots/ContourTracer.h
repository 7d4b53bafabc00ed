#pragma once

#include <memory>
#include <vector>

#include "ornGraphics/CircularGraphicsPath.h"
#include "ornGraphics/GraphicsPort.h"
#include "ornGraphics/LocatedGrid.h"
#include "ornGraphics/MultiPath.h"
#include "tlCore/plots/ContourInfo.h"
#include "tlCore/plots/ContourParams.h"

namespace kxCore {

class ContourCounter;

// Draws the contours of a counted grid: chooses the levels and their colours,
// writes the legend levels, follows each level through the grid cell by cell
// (marching squares), joins the segments into paths and draws them, as lines or
// filled areas, clipped to the plot's unit circle. Every pointer is the
// caller's and must outlive the tracer.
class ContourTracer {
public:
    // More levels than this are a setting no one can read (a tiny interval
    // against a high maximum) and would take long to trace on a fine grid:
    // the run is refused instead.
    static constexpr long Max_Contour_Levels = 200;

    ContourTracer(ornGraphics::GraphicsPort* port, ornGraphics::LocatedGrid<double>* grid,
                  ContourParams* settings, ContourCounter* counter,
                  std::vector<ContourInfo>* levels);
    ContourTracer(const ContourTracer&) = delete;
    ContourTracer& operator=(const ContourTracer&) = delete;
    ~ContourTracer();

    // Draws every level. False, before anything is drawn or the legend levels
    // change, when the levels or their colours cannot be made (an interval
    // that is not positive, more than Max_Contour_Levels, or a fixed interval
    // whose first level lies more than an interval above the maximum); false
    // too when drawing a level fails. Cells with a node that is not finite
    // are passed over.
    bool trace();

    // Where the level crosses the edge a -> b of a cell. A level equal to the
    // value at a crosses at a; one equal to the value at b does not count
    // (the edge starting at b has it); otherwise the level must lie strictly
    // between the two values. The point is interpolated from whichever end
    // sorts first, so the two cells sharing an edge get the same point.
    static bool crossing(const ornGraphics::TwoDPoint<double>& a, double valueA,
                         const ornGraphics::TwoDPoint<double>& b, double valueB, double level,
                         ornGraphics::TwoDPoint<double>& at);

    // The segments of a level in one cell: corners and values in order round the
    // cell (nodes (r, c), (r + 1, c), (r + 1, c + 1), (r, c + 1)); the edges
    // start at them in turn. Two crossings make one segment; four (a saddle)
    // make two, paired so that their total length is the shorter; any other
    // number makes none. Returns the number of segments, their ends in ends
    // as (0, 1) and (2, 3).
    static int cellSegments(const ornGraphics::TwoDPoint<double> corners[4], const double values[4],
                            double level, ornGraphics::TwoDPoint<double> ends[4]);

    // Join the collected segments and draw them clipped to the circle; false
    // when there is no store or no clip circle.
    bool drawLines();
    bool drawFilled();

private:
    // The segments of one level, through every cell, chained into paths in
    // the store.
    void traceLevel(double level, const ornGraphics::GraphicsStyle& style);

    ornGraphics::GraphicsPort* m_port;
    ornGraphics::LocatedGrid<double>* m_grid;
    ContourParams* m_settings;
    ContourCounter* m_counter;
    std::vector<ContourInfo>* m_levels;
    std::unique_ptr<ornGraphics::CircularGraphicsPath> m_clip;
    std::unique_ptr<ornGraphics::MultiPath> m_store;
};

}  // namespace kxCore
