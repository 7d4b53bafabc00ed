#pragma once

#include <memory>

namespace kxCore {

class Plot;

// An extra drawing a plot shows over its data, such as a confidence cone.
// Decorations are shared between plots, their copies and mementos, and never
// change once a plot holds them.
class kxPlotDecoration {
public:
    virtual ~kxPlotDecoration() = default;

    // Draws on the plot's port, through the plot's projection.
    virtual void draw(Plot& plot) const = 0;
    virtual std::unique_ptr<kxPlotDecoration> clone() const = 0;
    virtual std::shared_ptr<kxPlotDecoration> cloneShared() const = 0;

protected:
    kxPlotDecoration() = default;
    kxPlotDecoration(const kxPlotDecoration&) = default;
    kxPlotDecoration& operator=(const kxPlotDecoration&) = default;
};

}  // namespace kxCore
