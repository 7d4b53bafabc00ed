#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ornGraphics/GraphicsStyle.h"
#include "ornGraphics/TwoDPoint.h"
#include "tlCore/data/DocumentId.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/PlotParams.h"
#include "tlCore/plots/PlotStorage.h"
#include "tlCore/plots/PlotStyleKey.h"
#include "tlCore/plots/kxPlotDecoration.h"

namespace testSupport {

// The whole state of a plot as an undo must put it back, taken at one moment
// and compared as a value: id, name, state flags, data count, the six layers
// with their keys, the style of every key a layer uses, the parameters, the
// contour settings, the decorations (the same objects, in order) and the
// port's name and size.
//
// The style table itself is not compared: it only grows while its plot lives
// (restyling keeps old keys so that mementos stay valid), so an undo leaves
// keys behind that no point uses.
//
// Parameters are compared in their common settings and, for the kinds listed
// in PlotSnapshot.cpp, in their own; a new plot kind adds its branch there.
//   const PlotSnapshot before = PlotSnapshot::take(plot);
//   ... change and undo ...
//   EXPECT_TRUE(samePlotState(before, PlotSnapshot::take(plot)));
struct PlotSnapshot {
    struct PortState {
        std::string name;
        ornGraphics::TwoDPoint<float> centre;
        float halfWidth = 0.0f;
        float halfHeight = 0.0f;
        bool operator==(const PortState& other) const;
    };

    kxCore::DocumentId id;
    std::string name;
    unsigned int state = 0;
    std::uint32_t numData = 0;
    // Indexed by Plot_Data_Type: faults, lines, lineations, planes, overlays, special.
    std::array<kxCore::PlotStorage, 6> layers;
    std::map<kxCore::PlotStyleKey, ornGraphics::GraphicsStyle> stylesInUse;
    std::shared_ptr<const kxCore::PlotParams> params;
    std::shared_ptr<const kxCore::ContourParams> contour;
    std::vector<std::shared_ptr<kxCore::kxPlotDecoration>> decorations;
    std::optional<PortState> port;

    static PlotSnapshot take(const kxCore::Plot& plot);
    static const char* layerName(std::size_t index);
};

// One line per part that differs; empty when the two are equal.
std::string describeDifferences(const PlotSnapshot& expected, const PlotSnapshot& actual);
bool operator==(const PlotSnapshot& a, const PlotSnapshot& b);
inline bool operator!=(const PlotSnapshot& a, const PlotSnapshot& b) {
    return !(a == b);
}
void PrintTo(const PlotSnapshot& snapshot, std::ostream* out);

// Passes when the states are equal; otherwise names what differs.
::testing::AssertionResult samePlotState(const PlotSnapshot& expected, const PlotSnapshot& actual);

// Every setting of two contour settings, the stored grid and the bias
// compensation included.
bool sameContourParams(const kxCore::ContourParams& a, const kxCore::ContourParams& b);
// The common settings, the dynamic type, and a kind's own settings.
bool samePlotParams(const kxCore::PlotParams& a, const kxCore::PlotParams& b);

}  // namespace testSupport
