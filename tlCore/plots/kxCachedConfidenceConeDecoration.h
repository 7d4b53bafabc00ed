#pragma once

#include <memory>

#include "ornGraphics/CircularGraphicsPath.h"
#include "ornGraphics/MultiPath.h"
#include "ornShared/Cloneable.h"
#include "tlCore/plots/kxConfidenceConeDecoration.h"

namespace kxCore {

// A confidence cone bound to one plot that keeps the outline it last drew,
// for a dialog that shows a cone and selects the data inside it. It draws
// through its own plot and the rim it took from that plot when it was made,
// whatever plot it is asked to draw on. It only watches the plot: once the
// plot is gone, drawing does nothing.
class kxCachedConfidenceConeDecoration
    : public ornShared::Cloneable<kxCachedConfidenceConeDecoration, kxConfidenceConeDecoration,
                                  kxPlotDecoration> {
public:
    // The default cone settings, and the rim of the plot (none for no plot).
    explicit kxCachedConfidenceConeDecoration(const std::shared_ptr<Plot>& plot);
    // The settings, the plot and the rim; the current path starts empty.
    kxCachedConfidenceConeDecoration(const kxCachedConfidenceConeDecoration& other);
    kxCachedConfidenceConeDecoration& operator=(const kxCachedConfidenceConeDecoration&) = delete;
    ~kxCachedConfidenceConeDecoration() override = default;

    // Takes the other's cone settings and, with withRim, its rim; the plot and
    // the current path stay.
    void copy(const kxCachedConfidenceConeDecoration& other, bool withRim);
    // Exchanges the cone settings only; plots, rims and current paths stay.
    void swap(kxCachedConfidenceConeDecoration& other);
    // Every piece of the outline last drawn, those of the part below the
    // horizon first.
    const ornGraphics::MultiPath& currentPath() const { return m_currentPath; }

    // Draws on its own plot's port, refilling the current path; the argument
    // is not used. Nothing happens once the plot is gone or has no port.
    void draw(Plot& plot) const override;

private:
    void updatePlotRim();

    std::weak_ptr<Plot> m_plot;
    ornGraphics::CircularGraphicsPath m_rim;
    mutable ornGraphics::MultiPath m_currentPath;
};

}  // namespace kxCore
