/*
 * Holds a plot's six point layers, style keys, decorations, contour settings and graphics port,
 * and most changes to them can first record the prior state in a memento. The insert overloads
 * convert faults and planes to the configured planar style and turn great-circle overlays or
 * specials into planes. store then files each point under its orientation and style key and counts
 * it in m_numData. Style changes arrive as PlotState flags, which setPlotState carries out by
 * re-keying whole layers. The restore overloads put memento contents back without regenerating the
 * drawing.
 */
#include "tlCore/plots/Plot.h"

#include <algorithm>
#include <limits>
#include <new>

#include "ornGraphics/GraphicsPort.h"
#include "tlCore/plots/ContourChangedPlotMemento.h"
#include "tlCore/plots/DataChangedPlotMementoCore.h"
#include "tlCore/plots/DecorationChangedPlotMemento.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"
#include "tlCore/plots/ParamsChangedPlotMemento.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"

namespace kxCore {

using ornGraphics::Graphics_Size;
using ornGraphics::Graphics_Symbol;

// Shared by all plots; store uses it to turn azimuths to the upper hemisphere.
ornShared::MyMath Plot::m_myMath;

namespace {

// Sums list sizes in 64 bits so a large layer cannot wrap the count before replaceOverlays clamps
// it.
std::uint64_t countPoints(const PlotStorage& layer) {
    std::uint64_t count = 0;
    for (const auto& entry : layer) count += entry.second.size();
    return count;
}

bool isGreatCircle(const ornGraphics::GraphicsStyle& style) {
    return style.getSymbol() == ornGraphics::Symbol_Great_Circle;
}

// An overlay or special point drawn with the great-circle symbol is stored as the plane of the
// given pole.
PackedOrientation poleToPlane(const PackedOrientation& pole) {
    return ConvertPoleToPlane()(pole);
}

}  // namespace

Plot::Plot(PlotParams& params, const DocumentId& id)
    : m_params(&params), m_id(id), m_name("Untitled") {}

// Copies everything except the params, which the caller supplies; the port and contour settings
// are cloned, so the two plots share neither.
Plot::Plot(const Plot& other, PlotParams& params)
    : m_params(&params),
      m_id(other.m_id),
      m_styleStorage(other.m_styleStorage),
      m_decorations(other.m_decorations),
      m_name(other.m_name),
      m_state(other.m_state),
      m_port(other.m_port ? other.m_port->cloneShared() : nullptr),
      m_contourParams(other.m_contourParams
                          ? std::make_shared<ContourParams>(*other.m_contourParams)
                          : nullptr),
      m_numData(other.m_numData),
      m_lines(other.m_lines),
      m_planes(other.m_planes),
      m_faults(other.m_faults),
      m_lineations(other.m_lineations),
      m_overlays(other.m_overlays),
      m_special(other.m_special) {}

// Each layer's lists are emptied before its map is cleared.
Plot::~Plot() {
    erasePlotMap(m_lines);
    erasePlotMap(m_planes);
    erasePlotMap(m_faults);
    erasePlotMap(m_lineations);
    erasePlotMap(m_overlays);
    erasePlotMap(m_special);
    m_contourParams.reset();
    m_port.reset();
}

// Contours

void Plot::clearContours(bool regenerate, ContourChangedPlotMemento* memento) {
    // The memento receives settings only when some exist; with none, it is left as it was.
    if (memento && m_contourParams) memento->params(*m_contourParams);
    m_contourParams.reset();
    m_state.unset(PlotState::Contours_Drawn);
    if (regenerate) generatePlot();
}

void Plot::contour(const ContourParams& settings, ContourChangedPlotMemento* memento) {
    if (!canContour()) return;
    // The copy comes first: the settings may be the memento's own (an undo
    // hands them back with the same memento) or the plot's own, and recording
    // into the memento replaces what it held.
    std::shared_ptr<ContourParams> copy;
    // If the copy cannot be allocated, the memento is still filled below, the plot ends with no
    // contour settings, and nothing is regenerated.
    try {
        copy = std::make_shared<ContourParams>(settings);
    } catch (const std::bad_alloc&) {
        copy.reset();
    }
    if (memento && m_contourParams) memento->params(*m_contourParams);
    m_contourParams = std::move(copy);
    if (m_contourParams) generatePlot();
}

std::shared_ptr<const ContourParams> Plot::contourParams() const {
    return m_contourParams;
}

void Plot::restore(const ContourChangedPlotMemento& memento) {
    // Nothing here regenerates the plot, whichever branch is taken.
    m_contourParams.reset();
    if (const auto& settings = memento.params()) {
        m_contourParams = std::make_shared<ContourParams>(*settings);
    } else {
        // Nothing is contoured any more, as after clearContours.
        m_state.unset(PlotState::Contours_Drawn);
    }
}

// Mappings and texts the plot kinds may refine

bool Plot::mapToOrientation(int, int, PackedOrientation&) const {
    return false;
}

void Plot::query(int, int, std::string& text) const {
    text.clear();
}

bool Plot::normalizedPointToTP(ornGraphics::TwoDPoint<double>& point) const {
    // The base plot maps no point: it answers false with the point set to (0, 90).
    point.set(0.0, 90.0);
    return false;
}

void Plot::status(int, int, std::string& text) const {
    text.clear();
}

void Plot::portChanged() {}

bool Plot::plotStringFromType(Plot_Type, std::string&) {
    return false;
}

// Layers as a whole

void Plot::capture(DataChangedPlotMementoCore& core) const {
    // The count is captured alongside the layers so a restore brings it back in step with them.
    core.numData(m_numData);
    core.faults(m_faults);
    core.lines(m_lines);
    core.lineations(m_lineations);
    core.planes(m_planes);
    core.special(m_special);
    core.overlays(m_overlays);
}

// Only the count and the one named layer are handed to the core.
void Plot::captureLayer(DataChangedPlotMementoCore& core, Plot_Data_Type type) const {
    core.numData(m_numData);
    switch (type) {
        case Plot_Fault:
            core.faults(m_faults);
            break;
        case Plot_Line:
            core.lines(m_lines);
            break;
        case Plot_Lineation:
            core.lineations(m_lineations);
            break;
        case Plot_Plane:
            core.planes(m_planes);
            break;
        case Plot_Overlay:
            core.overlays(m_overlays);
            break;
        case Plot_Special:
            core.special(m_special);
            break;
    }
}

void Plot::restore(const DataChangedPlotMementoCore& core) {
    m_numData = core.numData();
    // Only layers with a snapshot are overwritten, but the count is always taken. A core filled by
    // captureLayer therefore restores one layer together with the full count.
    const auto restoreLayer = [](PlotStorage& layer, const auto& snapshot) {
        if (snapshot) layer = *snapshot;
    };
    restoreLayer(m_faults, core.faults());
    restoreLayer(m_lines, core.lines());
    restoreLayer(m_lineations, core.lineations());
    restoreLayer(m_planes, core.planes());
    restoreLayer(m_special, core.special());
    restoreLayer(m_overlays, core.overlays());
}

// Overlays

bool Plot::overlay(const PlotStorage& overlays, bool replace, OverlaysChangedPlotMemento* memento) {
    // The current overlays are recorded even when replace is false; in that case nothing changes
    // and the call answers false.
    if (memento) memento->overlays(m_overlays);
    if (!replace) return false;
    replaceOverlays(overlays);
    return true;
}

// The base plot adds no overlay by a click.
bool Plot::overlay(int, int, const Style&, bool, OverlaysChangedPlotMemento*) {
    return false;
}

void Plot::restore(const OverlaysChangedPlotMemento& memento) {
    replaceOverlays(memento.overlays());
}

void Plot::clearOverlays(OverlaysChangedPlotMemento* memento) {
    if (memento) memento->overlays(m_overlays);
    replaceOverlays(PlotStorage());
}

void Plot::replaceOverlays(const PlotStorage& overlays) {
    // Overlay points are counted when inserted and uncounted when cleared, so
    // the count follows the layer whichever way it is replaced.
    const std::uint64_t removed = countPoints(m_overlays);
    const std::uint64_t added = countPoints(overlays);
    // Example: with 10 data of which 3 are overlays, replacing them with 5 gives 10 - 3 + 5 = 12.
    // The subtraction floors at 0, and the total is clamped to the uint32 maximum.
    const std::uint64_t kept = m_numData > removed ? m_numData - removed : 0;
    m_numData = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(kept + added, std::numeric_limits<std::uint32_t>::max()));
    // This is skipped when the new layer is the plot's own; then removed equals added and the
    // count is unchanged.
    if (&overlays != &m_overlays) m_overlays = overlays;
}

// Decorations

void Plot::decorate(const std::vector<std::shared_ptr<kxPlotDecoration>>& decorations,
                    DecorationChangedPlotMemento* memento) {
    // Decorations are added to those already present rather than replacing them; the memento holds
    // the list as it was before.
    if (memento) memento->decorations(m_decorations);
    for (const auto& decoration : decorations) m_decorations.add(decoration);
}

void Plot::restore(const DecorationChangedPlotMemento& memento) {
    m_decorations = memento.decorations();
}

void Plot::generateDecorationsOnPort() {
    if (!m_port) return;
    // Each decoration draws itself given this plot; without a port nothing is drawn.
    for (const auto& decoration : m_decorations) decoration->draw(*this);
}

// Name, size and port

void Plot::name(const std::string& name) {
    m_name = name;
    if (m_port) m_port->setName(name);
}

const PlotSize& Plot::plotSize() const {
    return m_params->getPlotSize();
}

void Plot::plotSize(const PlotSize& size, bool resizePort) {
    m_params->setPlotSize(size);
    // The params change even when the port is not resized, so the stored size and the port's size
    // can differ until setPortSize runs.
    if (resizePort) setPortSize();
}

void Plot::port(std::shared_ptr<ornGraphics::GraphicsPort> port) {
    m_port = std::move(port);
    // A new port gets the plot's font first, then the plot kind's portChanged hook runs.
    setFont();
    portChanged();
}

void Plot::setFont() {
    if (m_port) m_port->setFont("Arial", 12);
}

void Plot::setPortSize() {
    if (!m_port) return;
    const PlotSize& size = m_params->getPlotSize();
    m_port->setSize(size.center(), size.xHalfSize(), size.yHalfSize());
}

// Insertion

PlotStorage* Plot::layer(Plot_Data_Type type) {
    // Maps each data type to its layer; a value outside these cases gives null, which store
    // rejects.
    switch (type) {
        case Plot_Fault:
            return &m_faults;
        case Plot_Line:
            return &m_lines;
        case Plot_Lineation:
            return &m_lineations;
        case Plot_Plane:
            return &m_planes;
        case Plot_Overlay:
            return &m_overlays;
        case Plot_Special:
            return &m_special;
    }
    return nullptr;
}

// Returns a fresh converter on each call; the plane style and any unlisted value get the base
// ConvertOrientationCore.
Plot::Converter Plot::computePlane(Planar_Plot_Style style) const {
    switch (style) {
        case Plot_As_Pole:
            return std::make_unique<ConvertPlaneToPole>();
        case Plot_As_Dip_Direction:
            return std::make_unique<ConvertPlaneToDipDir>();
        case Plot_As_Plane:
            break;
    }
    return std::make_unique<ConvertOrientationCore>();
}

bool Plot::store(PackedOrientation orientation, const GeoDataId& id, PlotStyleKey key,
                 Plot_Data_Type type, float magnitude) {
    PlotStorage* target = layer(type);
    if (!target || key.bad()) return false;
    // Lower-hemisphere plots keep the azimuth; otherwise computeUpperHem turns it before keying.
    if (!m_params->getIsLowerHem()) orientation.az(m_myMath.computeUpperHem(orientation.az()));
    (*target)[PlotStorageKey(orientation, key)].push_front(PlotPoint(id, magnitude));
    ++m_numData;
    return true;
}

// The key is generated from the style here, so a style not yet stored gets a new key.
bool Plot::insert(const PackedOrientation& orientation, GeoDataId id, const Style& style,
                  Plot_Data_Type type, float magnitude) {
    PackedOrientation at(orientation);
    switch (type) {
        case Plot_Fault:
            at = (*computePlane(m_params->getFaultStyle()))(at);
            break;
        case Plot_Plane:
            at = (*computePlane(m_params->getPlaneStyle()))(at);
            break;
        case Plot_Line:
        case Plot_Lineation:
            break;
        case Plot_Overlay:
        case Plot_Special:
            if (isGreatCircle(style)) at = poleToPlane(at);
            break;
        default:
            return false;
    }
    return store(at, id, m_styleStorage.generate(style), type, magnitude);
}

// Only the five kinds with a style in the plot symbols are accepted; an overlay or any other type
// answers false.
bool Plot::insert(const PackedOrientation& orientation, GeoDataId id, Plot_Data_Type type,
                  float magnitude) {
    const PlotSymbols& symbols = m_params->getPlotSymbols();
    PackedOrientation at(orientation);
    const Style* style = nullptr;
    switch (type) {
        case Plot_Fault:
            style = &symbols.faultStyle();
            at = (*computePlane(m_params->getFaultStyle()))(at);
            break;
        case Plot_Line:
            style = &symbols.lineStyle();
            break;
        case Plot_Lineation:
            style = &symbols.lineationStyle();
            break;
        case Plot_Plane:
            style = &symbols.planeStyle();
            at = (*computePlane(m_params->getPlaneStyle()))(at);
            break;
        case Plot_Special:
            style = &symbols.specialStyle();
            break;
        default:
            return false;
    }
    return store(at, id, m_styleStorage.generate(*style), type, magnitude);
}

bool Plot::insert(const PackedOrientation& orientation, GeoDataId id, const PlotStyleKey& key,
                  Plot_Data_Type type, float magnitude) {
    // A bad key is rejected before any conversion; for overlays and specials, the style looked up
    // from the key decides the great-circle case.
    if (key.bad()) return false;
    PackedOrientation at(orientation);
    switch (type) {
        case Plot_Fault:
            at = (*computePlane(m_params->getFaultStyle()))(at);
            break;
        case Plot_Plane:
            at = (*computePlane(m_params->getPlaneStyle()))(at);
            break;
        case Plot_Line:
        case Plot_Lineation:
            break;
        case Plot_Overlay:
        case Plot_Special: {
            Style style;
            m_styleStorage.get(key, style);
            if (isGreatCircle(style)) at = poleToPlane(at);
            break;
        }
        default:
            return false;
    }
    return store(at, id, key, type, magnitude);
}

PlotStyleKey Plot::style(const Style& style, bool generate) {
    // With generate false, the key is only looked up and no new key is made.
    if (generate) return m_styleStorage.generate(style);
    PlotStyleKey key;
    m_styleStorage.get(style, key);
    return key;
}

// Parameters and state

void Plot::updatePlotParams(const PlotParams&, ParamsChangedPlotMemento* memento) {
    // The base only records the current params in the memento; the given params are not applied
    // here.
    if (memento) memento->params(plotParams());
}

void Plot::setPlotState(const PlotState& state, StyleChangedPlotMemento* memento) {
    if (memento) {
        // The five styled layers and the count are recorded, but not the overlays, since only
        // those five layers are re-keyed below.
        memento->state(m_state);
        memento->numData(m_numData);
        memento->faults(m_faults);
        memento->lines(m_lines);
        memento->lineations(m_lineations);
        memento->planes(m_planes);
        memento->special(m_special);
    }
    m_state = state;
    // Colours come first, then symbols, then sizes; each step clears the flags it carries out.
    updateColors();
    updateSymbols();
    updateSizes();
    if (m_state.has(PlotState::Text_Changed)) {
        setFont();
        m_state.unset(PlotState::Text_Changed);
    }
}

namespace {

// The five kinds of data whose style the state flags change, in the order
// the flags are carried out, with each kind's style in the symbols.
struct StyledKind {
    unsigned int colorFlag;
    unsigned int symbolFlag;
    unsigned int sizeFlag;
    Plot_Data_Type type;
    const ornGraphics::GraphicsStyle& (PlotSymbols::*style)() const;
};

// layer() gives a non-null layer for each of these five types, so the update steps can dereference
// it.
const StyledKind styledKinds[] = {
    {PlotState::Fault_Color_Changed, PlotState::Fault_Symbol_Changed, PlotState::Fault_Size_Changed,
     Plot_Fault, &PlotSymbols::faultStyle},
    {PlotState::Line_Color_Changed, PlotState::Line_Symbol_Changed, PlotState::Line_Size_Changed,
     Plot_Line, &PlotSymbols::lineStyle},
    {PlotState::Lineation_Color_Changed, PlotState::Lineation_Symbol_Changed,
     PlotState::Lineation_Size_Changed, Plot_Lineation, &PlotSymbols::lineationStyle},
    {PlotState::Plane_Color_Changed, PlotState::Plane_Symbol_Changed, PlotState::Plane_Size_Changed,
     Plot_Plane, &PlotSymbols::planeStyle},
    {PlotState::Special_Color_Changed, PlotState::Special_Symbol_Changed,
     PlotState::Special_Size_Changed, Plot_Special, &PlotSymbols::specialStyle},
};

}  // namespace

void Plot::updateColors() {
    for (const StyledKind& kind : styledKinds) {
        if (!m_state.has(kind.colorFlag)) continue;
        const Style& style = (m_params->getPlotSymbols().*kind.style)();
        recolorLayer(*layer(kind.type), style.getColor());
        m_state.unset(kind.colorFlag);
    }
}

void Plot::updateSymbols() {
    for (const StyledKind& kind : styledKinds) {
        if (!m_state.has(kind.symbolFlag)) continue;
        const Style& style = (m_params->getPlotSymbols().*kind.style)();
        setSymbol(*layer(kind.type), style.getSymbol(), ornGraphics::Symbol_None);
        m_state.unset(kind.symbolFlag);
    }
}

void Plot::updateSizes() {
    for (const StyledKind& kind : styledKinds) {
        if (!m_state.has(kind.sizeFlag)) continue;
        const Style& style = (m_params->getPlotSymbols().*kind.style)();
        resizeLayer(*layer(kind.type), style.getSize());
        m_state.unset(kind.sizeFlag);
    }
}

template <typename Change>
void Plot::rekeyLayer(PlotStorage& layer, Change change) {
    // The layer is emptied by swap and rebuilt. Points are spliced rather than copied, and empty
    // lists are dropped. When change maps two old keys to the same new key, their points merge
    // into one list.
    PlotStorage old;
    old.swap(layer);
    for (auto& [key, points] : old) {
        if (points.empty()) continue;
        PlotPointStorage& target = layer[PlotStorageKey(key.orientation(), change(key.style()))];
        target.splice(target.end(), points);
    }
}

// New keys are generated rather than re-binding the old ones: another layer,
// or a memento, may still hold a point under the old key and its old style.
void Plot::recolorLayer(PlotStorage& layer, const Color& colour) {
    rekeyLayer(layer, [&](PlotStyleKey key) { return m_styleStorage.modify(key, colour, true); });
}

void Plot::resizeLayer(PlotStorage& layer, Graphics_Size size) {
    rekeyLayer(layer, [&](PlotStyleKey key) { return m_styleStorage.modify(key, size, true); });
}

void Plot::setSymbol(PlotStorage& layer, const Graphics_Symbol& symbol,
                     const Graphics_Symbol& keep) {
    rekeyLayer(layer, [&](PlotStyleKey key) {
        Style style;
        // A point keeps its key when its style is unknown or its symbol equals keep; updateSymbols
        // passes Symbol_None, so points with no symbol stay as they are.
        if (!m_styleStorage.get(key, style) || style.getSymbol() == keep) return key;
        return m_styleStorage.modify(key, symbol, true);
    });
}

void Plot::erasePlotMap(PlotStorage& layer) {
    for (auto& entry : layer) erasePlotDataPair(entry);
    layer.clear();
}

// Only the point list is cleared here; erasePlotMap removes the entries afterwards with
// layer.clear().
void Plot::erasePlotDataPair(std::pair<const PlotStorageKey, PlotPointStorage>& entry) {
    entry.second.clear();
}

}  // namespace kxCore
