/*
 * Captures a plot's undo-relevant state as a PlotSnapshot value and compares two snapshots part by
 * part. take() copies the id, name, state bits and data count, each of the six layers through
 * layerOf, the style each used key resolves to, a shared clone of the parameters, a copy of the
 * contour settings, the decoration pointers and the port geometry. describeDifferences is the one
 * comparison: operator== and samePlotState only ask whether its text is empty, so a part it does
 * not check is never compared. Parameters go through samePlotParams, which checks the dynamic type
 * before sameKindParams compares a kind's own settings.
 */
#include "tests/support/core/PlotSnapshot.h"

#include <sstream>
#include <typeinfo>

#include "ornGraphics/GraphicsPort.h"
#include "tests/support/core/TestAccess.h"
#include "tests/support/core/TestPlot.h"
#include "tlCore/plots/RosePlotParams.h"
#include "tlCore/plots/StereoPlotParams.h"
#include "tlCore/plots/TangentPlotParams.h"

namespace testSupport {

namespace {

// Two null pointers are equal and one null against one set is different; otherwise the pointees
// decide through their own operator==.
template <typename T>
bool samePointee(const T* a, const T* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

// Grids match when both are null, or when shape, ranges, factor and in-bounds mask agree and every
// in-bounds cell holds the same value; cells outside bounds are never read, so whatever they hold
// cannot make two grids differ.
bool sameGrid(const ornGraphics::LocatedGrid<double>* a,
              const ornGraphics::LocatedGrid<double>* b) {
    if (!a || !b) return a == b;
    if (a->rows() != b->rows() || a->cols() != b->cols()) return false;
    if (!(a->xRange() == b->xRange()) || !(a->yRange() == b->yRange())) return false;
    if (a->factor() != b->factor()) return false;
    for (int i = 0; i < a->rows(); ++i)
        for (int j = 0; j < a->cols(); ++j) {
            if (a->inBounds(i, j) != b->inBounds(i, j)) return false;
            if (a->inBounds(i, j) && (*a)(i, j) != (*b)(i, j)) return false;
        }
    return true;
}

// The settings of the plot kinds' own parameters. A kind without a branch
// is compared in its common settings only.
bool sameKindParams(const kxCore::PlotParams& a, const kxCore::PlotParams& b) {
    // Only a's dynamic type is tested; each static_cast of b needs b to be of that same type,
    // which samePlotParams ensures by comparing typeid before calling here.
    if (const auto* test = dynamic_cast<const TestPlotParams*>(&a)) {
        return test->kindSetting == static_cast<const TestPlotParams&>(b).kindSetting;
    }
    if (const auto* stereo = dynamic_cast<const kxCore::StereoPlotParams*>(&a)) {
        const auto& other = static_cast<const kxCore::StereoPlotParams&>(b);
        return stereo->getIsEqualArea() == other.getIsEqualArea() &&
               stereo->getShowPlotNet() == other.getShowPlotNet() &&
               stereo->getUseAccurateGreatCircle() == other.getUseAccurateGreatCircle() &&
               stereo->getShowSlipDir() == other.getShowSlipDir() &&
               stereo->getPlotNetStereo() == other.getPlotNetStereo();
    }
    if (const auto* rose = dynamic_cast<const kxCore::RosePlotParams*>(&a)) {
        const auto& other = static_cast<const kxCore::RosePlotParams&>(b);
        return rose->getClassStart() == other.getClassStart() &&
               rose->getClassSize() == other.getClassSize() &&
               rose->getNumClasses() == other.getNumClasses() &&
               rose->getRunningAverageWindowSize() == other.getRunningAverageWindowSize() &&
               rose->getUseClassSize() == other.getUseClassSize() &&
               rose->getIsUnidirectional() == other.getIsUnidirectional() &&
               rose->getFilledClasses() == other.getFilledClasses() &&
               rose->getShowClassBoundaries() == other.getShowClassBoundaries() &&
               rose->getShowFreqBoundaries() == other.getShowFreqBoundaries() &&
               rose->getShowResultantDirection() == other.getShowResultantDirection() &&
               rose->getFrameOnClassBoundaries() == other.getFrameOnClassBoundaries() &&
               rose->getIsAreaProportional() == other.getIsAreaProportional() &&
               rose->getGenerateRosePetals() == other.getGenerateRosePetals() &&
               rose->getGenerateRoseOutline() == other.getGenerateRoseOutline() &&
               rose->getApplyRunningAverage() == other.getApplyRunningAverage() &&
               rose->useMagnitude() == other.useMagnitude();
    }
    if (const auto* tangent = dynamic_cast<const kxCore::TangentPlotParams*>(&a)) {
        const auto& other = static_cast<const kxCore::TangentPlotParams&>(b);
        return tangent->getShowPlotNet() == other.getShowPlotNet() &&
               tangent->getTangentScaling() == other.getTangentScaling();
    }
    // Kinds with no branch, a new kind included, pass here, leaving the common settings checked in
    // samePlotParams to decide.
    return true;
}

// Maps an index of PlotSnapshot::layers to the plot's layer; 5 and every larger index give
// special, so this order and layerName's table must stay the same.
const kxCore::PlotStorage& layerOf(const kxCore::Plot& plot, std::size_t index) {
    switch (index) {
        case 0:
            return plot.faults();
        case 1:
            return plot.lines();
        case 2:
            return plot.lineations();
        case 3:
            return plot.planes();
        case 4:
            return plot.overlays();
        default:
            return plot.special();
    }
}

// Renders a layer for failure messages: per key its azimuth and plunge in parentheses and its
// style value, then each point as composite id slash magnitude, all between braces.
std::string describe(const kxCore::PlotStorage& layer) {
    std::ostringstream out;
    out << "{";
    for (const auto& [key, points] : layer) {
        out << " (" << key.orientation().az() << "," << key.orientation().pl() << ") key "
            << key.style().value() << ":";
        for (const auto& point : points)
            out << " " << point.id().composite() << "/" << point.magnitude();
    }
    out << " }";
    return out.str();
}

}  // namespace

bool PlotSnapshot::PortState::operator==(const PortState& other) const {
    return name == other.name && centre == other.centre && halfWidth == other.halfWidth &&
           halfHeight == other.halfHeight;
}

// An index of 6 or more gives "?" instead of reading past the six names.
const char* PlotSnapshot::layerName(std::size_t index) {
    static const char* const names[] = {"faults", "lines",    "lineations",
                                        "planes", "overlays", "special"};
    return index < 6 ? names[index] : "?";
}

PlotSnapshot PlotSnapshot::take(const kxCore::Plot& plot) {
    PlotSnapshot snapshot;
    snapshot.id = plot.id();
    snapshot.name = plot.name();
    // The raw flag bits of the plot state; describeDifferences and PrintTo print them in hex.
    snapshot.state = plot.plotState().get();
    snapshot.numData = plot.numData();
    const kxCore::PlotStyleStorage& styles = kxCore::TestAccess::styleStorage(plot);
    // Only styles of keys some layer uses are recorded, so keys an undo leaves in the style table
    // unused do not make snapshots differ; get's result is not checked, so a key the table lacks
    // records a default-constructed style.
    for (std::size_t i = 0; i < snapshot.layers.size(); ++i) {
        snapshot.layers[i] = layerOf(plot, i);
        for (const auto& entry : snapshot.layers[i]) {
            ornGraphics::GraphicsStyle style;
            styles.get(entry.first.style(), style);
            snapshot.stylesInUse[entry.first.style()] = style;
        }
    }
    // A clone, so that later changes to the plot's own parameters do not reach the snapshot.
    snapshot.params = plot.plotParams().cloneShared();
    // With no contour settings on the plot, contour stays null; otherwise a const copy is kept.
    if (const auto contour = plot.contourParams())
        snapshot.contour = std::make_shared<const kxCore::ContourParams>(*contour);
    // Decorations are kept as shared pointers, so comparison sees the same objects in the same
    // order, not equal content.
    for (const auto& decoration : kxCore::TestAccess::decorations(plot))
        snapshot.decorations.push_back(decoration);
    // A plot without a port leaves port empty, and two such snapshots compare equal there.
    if (const auto port = plot.port()) {
        snapshot.port =
            PortState{port->getName(), port->center(), port->halfWidth(), port->halfHeight()};
    }
    return snapshot;
}

// The grid and the bias list and map are held by pointer and compared by content through sameGrid
// and samePointee; both null counts as equal.
bool sameContourParams(const kxCore::ContourParams& a, const kxCore::ContourParams& b) {
    return a.gridSize() == b.gridSize() && a.numContours() == b.numContours() &&
           a.contourThickness() == b.contourThickness() &&
           a.startingContour() == b.startingContour() &&
           a.contourInterval() == b.contourInterval() && a.signifSigma() == b.signifSigma() &&
           a.fillContourPaths() == b.fillContourPaths() &&
           a.pointsAboveContours() == b.pointsAboveContours() && a.showPoints() == b.showPoints() &&
           a.useContourInterval() == b.useContourInterval() &&
           a.customColors() == b.customColors() && a.contourMethod() == b.contourMethod() &&
           a.contourSmoothing() == b.contourSmoothing() && a.startColor() == b.startColor() &&
           a.endColor() == b.endColor() && a.types() == b.types() &&
           a.contourInfo() == b.contourInfo() && sameGrid(a.grid(), b.grid()) &&
           a.orientationBiasType() == b.orientationBiasType() &&
           a.useMagnitude() == b.useMagnitude() &&
           a.uniformOrientationBiasParams() == b.uniformOrientationBiasParams() &&
           samePointee(a.orientationBiasList(), b.orientationBiasList()) &&
           samePointee(a.orientationBiasParamsMap(), b.orientationBiasParamsMap());
}

bool samePlotParams(const kxCore::PlotParams& a, const kxCore::PlotParams& b) {
    // Checking the dynamic type first is what lets sameKindParams cast b to a's kind.
    if (typeid(a) != typeid(b)) return false;
    const kxCore::PlotColors& ca = a.getPlotColors();
    const kxCore::PlotColors& cb = b.getPlotColors();
    return ca.getWindowBackgroundColor() == cb.getWindowBackgroundColor() &&
           ca.getTextColor() == cb.getTextColor() &&
           ca.getPlotBackgroundColor() == cb.getPlotBackgroundColor() &&
           ca.getPlotFrameColor() == cb.getPlotFrameColor() && a.getPlotSize() == b.getPlotSize() &&
           a.getPlotSymbols() == b.getPlotSymbols() && a.getFaultStyle() == b.getFaultStyle() &&
           a.getPlaneStyle() == b.getPlaneStyle() &&
           a.getPlotFrameWidth() == b.getPlotFrameWidth() &&
           a.getShowDataCount() == b.getShowDataCount() &&
           a.getShowPlotFrame() == b.getShowPlotFrame() &&
           a.getShowPlotLabels() == b.getShowPlotLabels() &&
           a.getShowPlotType() == b.getShowPlotType() &&
           a.getShowPlotLegend() == b.getShowPlotLegend() &&
           a.getIsLowerHem() == b.getIsLowerHem() && a.getIsEqualArea() == b.getIsEqualArea() &&
           sameKindParams(a, b);
}

// Each check is independent, so every differing part adds its own line and the text is empty only
// when all match; a name changed from "A" to "B" alone yields the single line name: "A" != "B".
std::string describeDifferences(const PlotSnapshot& expected, const PlotSnapshot& actual) {
    std::ostringstream out;
    if (expected.id != actual.id)
        out << "id: " << expected.id.value() << " != " << actual.id.value() << "\n";
    if (expected.name != actual.name)
        out << "name: \"" << expected.name << "\" != \"" << actual.name << "\"\n";
    if (expected.state != actual.state)
        out << "state: 0x" << std::hex << expected.state << " != 0x" << actual.state << std::dec
            << "\n";
    if (expected.numData != actual.numData)
        out << "data count: " << expected.numData << " != " << actual.numData << "\n";
    // Layers are compared whole; a differing layer is printed in full on both sides rather than
    // point by point.
    for (std::size_t i = 0; i < expected.layers.size(); ++i) {
        if (expected.layers[i] != actual.layers[i])
            out << PlotSnapshot::layerName(i) << ": " << describe(expected.layers[i])
                << " != " << describe(actual.layers[i]) << "\n";
    }
    if (expected.stylesInUse != actual.stylesInUse) out << "styles of the keys in use differ\n";
    // A missing parameter object on either side counts as a difference, even when both are
    // missing.
    if (!expected.params || !actual.params || !samePlotParams(*expected.params, *actual.params))
        out << "parameters differ\n";
    // Only one side having contour settings is reported as present against none; when both have
    // them sameContourParams decides.
    if (static_cast<bool>(expected.contour) != static_cast<bool>(actual.contour))
        out << "contour settings: " << (expected.contour ? "present" : "none")
            << " != " << (actual.contour ? "present" : "none") << "\n";
    else if (expected.contour && !sameContourParams(*expected.contour, *actual.contour))
        out << "contour settings differ\n";
    if (expected.decorations != actual.decorations)
        out << "decorations: " << expected.decorations.size() << " != " << actual.decorations.size()
            << " (or other objects or order)\n";
    if (expected.port != actual.port) out << "port name or size differs\n";
    return out.str();
}

// Equality is defined by the difference text, so it cannot disagree with what samePlotState
// reports.
bool operator==(const PlotSnapshot& a, const PlotSnapshot& b) {
    return describeDifferences(a, b).empty();
}

// gtest calls PrintTo to show a value in a failed assertion; it lists name, state, data count,
// each layer, whether contoured and the number of decorations, but neither parameters nor port.
void PrintTo(const PlotSnapshot& snapshot, std::ostream* out) {
    *out << "plot \"" << snapshot.name << "\" state 0x" << std::hex << snapshot.state << std::dec
         << ", " << snapshot.numData << " data";
    for (std::size_t i = 0; i < snapshot.layers.size(); ++i)
        *out << ", " << PlotSnapshot::layerName(i) << " " << describe(snapshot.layers[i]);
    *out << ", " << (snapshot.contour ? "contoured" : "not contoured") << ", "
         << snapshot.decorations.size() << " decorations";
}

::testing::AssertionResult samePlotState(const PlotSnapshot& expected, const PlotSnapshot& actual) {
    const std::string differences = describeDifferences(expected, actual);
    if (differences.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the plot states differ:\n" << differences;
}

}  // namespace testSupport
