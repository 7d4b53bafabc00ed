#include <new>

#include "tlCore/plots/Plot.h"

// A weak definition of Plot::enumerateColors, so that plots can announce
// their colours to ports that keep a colour table. The shared drawing code
// defines the same operation; its definition takes precedence over this one,
// and this file goes once both are in one tree.

namespace kxCore {

__attribute__((weak)) bool Plot::enumerateColors(ColorSet& colours) const {
    if (!port()) return false;
    try {
        colours.clear();
        for (const auto& entry : styleStorage().styles()) colours.insert(entry.second.getColor());
        const PlotColors& own = plotParams().getPlotColors();
        colours.insert(own.getPlotBackgroundColor());
        colours.insert(own.getPlotFrameColor());
        colours.insert(own.getTextColor());
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace kxCore
