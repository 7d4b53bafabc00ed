#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ornGraphics/GraphicsStyle.h"
#include "ornGraphics/RGBColor.h"
#include "ornGraphics/TwoDPoint.h"
#include "ornShared/MyMath.h"
#include "tlCore/data/ConvertOrientation.h"
#include "tlCore/data/DatasetContains.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/DocumentId.h"
#include "tlCore/data/GeoDataId.h"
#include "tlCore/data/PackedOrientation.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/OrientedPlotData.h"
#include "tlCore/plots/PlanarPlotStyle.h"
#include "tlCore/plots/PlotDataType.h"
#include "tlCore/plots/PlotParams.h"
#include "tlCore/plots/PlotSize.h"
#include "tlCore/plots/PlotState.h"
#include "tlCore/plots/PlotStorage.h"
#include "tlCore/plots/PlotStyleKey.h"
#include "tlCore/plots/PlotStyleStorage.h"
#include "tlCore/plots/PlotType.h"
#include "tlCore/plots/kxPlotDecorationStorage.h"

namespace ornGraphics {
class CircularGraphicsPath;
class GraphicsPath;
class GraphicsPort;
}  // namespace ornGraphics

namespace kxCore {

class ContourChangedPlotMemento;
class DataChangedPlotMementoCore;
class DecorationChangedPlotMemento;
class GDTypeCollector;
class OverlaysChangedPlotMemento;
class ParamsChangedPlotMemento;
class StyleChangedPlotMemento;
struct TestAccess;

// The abstract plot document: the plotted points in six layers keyed by
// orientation and style, the style table behind the keys, the decorations
// drawn over the data, the name, state flags and data count, the contour
// settings and the drawing port. The plot kinds add the projection and the
// drawing.
//
// Every operation that changes the plot takes an optional memento and, when
// given one, writes the part it is about to change into it first; the restore
// operations put a memento's content back. Mementos hold copies: restoring
// copies out of them again, so a memento serves any number of undo and redo
// cycles and outlives the plot safely.
class Plot {
public:
    using Color = ornGraphics::RGBColor;
    using ColorSet = std::set<ornGraphics::RGBColor, ornGraphics::RGBColorLess>;
    using Converter = std::unique_ptr<ConvertOrientationCore>;
    using Style = ornGraphics::GraphicsStyle;

    Plot(const Plot&) = delete;
    Plot& operator=(const Plot&) = delete;

    // The virtual operations keep the order of the plot's slots.
    virtual ~Plot();
    virtual bool canContour() const = 0;
    virtual bool canOverlay() const = 0;
    virtual bool canSelect() const = 0;
    // Records the contour settings in the memento, drops them and clears the
    // contours-drawn flag; regenerates when asked.
    virtual void clearContours(bool regenerate, ContourChangedPlotMemento* memento);
    // Records the current settings in the memento, takes a copy of the given
    // ones and regenerates. The given settings may be the memento's own or the
    // plot's own. Nothing happens on a plot that cannot be contoured.
    virtual void contour(const ContourParams& settings, ContourChangedPlotMemento* memento);
    // The current contour settings; empty when the plot is not contoured.
    virtual std::shared_ptr<const ContourParams> contourParams() const;
    // Draws the whole plot on the port.
    virtual void generatePlot() = 0;
    virtual bool mapToClient(const PackedOrientation& orientation,
                             ornGraphics::TwoDPoint<float>& point,
                             const Converter& converter) const = 0;
    virtual bool mapToClient(double azimuth, double plunge, ornGraphics::TwoDPoint<float>& point,
                             bool toPort) const = 0;
    virtual bool mapToClient(const PackedOrientation& orientation,
                             ornGraphics::TwoDPoint<float>& point, bool toPort) const = 0;
    // A client point to the orientation shown there; false here.
    virtual bool mapToOrientation(int x, int y, PackedOrientation& orientation) const;
    // The data count and copies of all six layers.
    virtual void capture(DataChangedPlotMementoCore& core) const;
    // The data count and a copy of the one layer of a data type: all that
    // inserting data of that type changes (an unknown type: the count alone).
    void captureLayer(DataChangedPlotMementoCore& core, Plot_Data_Type type) const;
    // The data count, and each layer the record holds a snapshot of.
    virtual void restore(const DataChangedPlotMementoCore& core);
    // The overlay layer, with the data count following the overlays.
    virtual void restore(const OverlaysChangedPlotMemento& memento);
    virtual void restore(const DecorationChangedPlotMemento& memento);
    // The contour settings (a copy), or none; does not regenerate.
    virtual void restore(const ContourChangedPlotMemento& memento);
    // The unit circle of the plot in 120 steps, on the port's coordinates
    // when asked and there is a port.
    virtual void frameBoundary(ornGraphics::CircularGraphicsPath& path, bool toPort) const;
    // Empties the text here.
    virtual void query(int x, int y, std::string& text) const;
    // Sets the point to (0, 90) and answers false here.
    virtual bool normalizedPointToTP(ornGraphics::TwoDPoint<double>& point) const;
    // Records the overlay layer in the memento; with replace, the layer
    // becomes a copy of the storage and the data count follows it.
    virtual bool overlay(const PlotStorage& overlays, bool replace,
                         OverlaysChangedPlotMemento* memento);
    // An overlay at a client point; false here.
    virtual bool overlay(int x, int y, const Style& style, bool keep,
                         OverlaysChangedPlotMemento* memento);
    // Adds the ids of the data drawn inside the polygon of the path's points
    // (even-odd rule; overlays never), emptying the ids first with replace;
    // the ids end up ascending without duplicates. True when any are held.
    virtual bool selectData(const ornGraphics::GraphicsPath& path, std::vector<GeoDataId>& ids,
                            bool replace, bool toPort) const;
    // The status-bar text for a client point. Plot kinds must provide it; the
    // body here empties the text, for them to call.
    virtual void status(int x, int y, std::string& text) const = 0;
    // Takes new parameters of the plot's kind; each kind first calls
    // updatePlotParams.
    virtual void plotParams(const PlotParams& params, StyleChangedPlotMemento* memento) = 0;
    virtual PlotParams& plotParams() = 0;
    virtual const PlotParams& plotParams() const = 0;
    // The parameters' plot size; then the port's size when asked.
    virtual void plotSize(const PlotSize& size, bool resizePort);
    virtual Plot_Type plotType() const = 0;
    // Records the state, count and layers but the overlays in the memento,
    // takes the state and carries out its colour, symbol, size and text
    // requests, clearing each. Every plot kind calls this, then clears the
    // display-options flag.
    virtual void setPlotState(const PlotState& state, StyleChangedPlotMemento* memento);
    // Counts the contourable data of the contour settings and traces their
    // contours on the port as one group, marking the plot contoured when the
    // run succeeds; then the contour labels and (after a successful run) the
    // legend when the parameters show them, and the frame circle over it all.
    // Nothing without a port or contour settings; a failed run draws no
    // contours and leaves the mark and the legend levels as they were.
    virtual void generateContoursOnPort();
    // The method and smoothing, and the start and interval of the contour
    // settings, in two lines at the lower left; when the labels are shown.
    virtual void generateContourLabelsOnPort();
    // The frame as an open circle in the frame colour and width, when the
    // parameters show the frame.
    virtual void generateFrameCircleOnPort();
    // A box right of the circle with a colour swatch and "<level> sig." for
    // each legend level of the last contour run.
    virtual void generateLegendOnPort();

private:
    // Called after a new port is set; nothing here.
    virtual void portChanged();

public:
    virtual std::unique_ptr<Plot> clone() const = 0;
    virtual std::shared_ptr<Plot> cloneShared() const = 0;

    const DocumentId& id() const { return m_id; }
    void id(const DocumentId& id) { m_id = id; }
    const std::string& name() const { return m_name; }
    // Also names the port, when there is one.
    void name(const std::string& name);
    std::uint32_t numData() const { return m_numData; }
    PlotState& plotState() { return m_state; }
    const PlotState& plotState() const { return m_state; }
    const PlotSize& plotSize() const;

    const PlotStorage& faults() const { return m_faults; }
    const PlotStorage& lines() const { return m_lines; }
    const PlotStorage& lineations() const { return m_lineations; }
    const PlotStorage& planes() const { return m_planes; }
    const PlotStorage& special() const { return m_special; }
    const PlotStorage& overlays() const { return m_overlays; }
    bool hasOverlays() const { return !m_overlays.empty(); }

    std::shared_ptr<ornGraphics::GraphicsPort> port() { return m_port; }
    std::shared_ptr<const ornGraphics::GraphicsPort> port() const { return m_port; }
    // Replaces the port, sets its font and tells the plot kind.
    void port(std::shared_ptr<ornGraphics::GraphicsPort> port);
    // "Arial" 12 on the port, when there is one.
    void setFont();
    // The port's size from the parameters' plot size, when there is a port.
    void setPortSize();

    // Puts one point {id, magnitude} at the front of the list under
    // {orientation, style key} in the layer of the type, counting it. Faults
    // and planes are stored as their planar plot style asks; an overlay or
    // special point drawn as a great circle is taken as a pole and stored as
    // its plane; with the lower hemisphere off the azimuth is turned. False,
    // with the plot unchanged, for an unknown type or when no style key can be
    // had.
    bool insert(const PackedOrientation& orientation, GeoDataId id, const Style& style,
                Plot_Data_Type type, float magnitude);
    // With the kind's style from the parameters' symbols; overlays are refused
    // and special points are never taken as poles.
    bool insert(const PackedOrientation& orientation, GeoDataId id, Plot_Data_Type type,
                float magnitude);
    // With a key of the style table, used as it is; false for the bad key.
    bool insert(const PackedOrientation& orientation, GeoDataId id, const PlotStyleKey& key,
                Plot_Data_Type type, float magnitude);

    // The style's key; an unregistered style gets a new key when generate is
    // set and the bad key otherwise.
    PlotStyleKey style(const Style& style, bool generate);
    // Records the overlay layer in the memento, takes its points off the data
    // count and empties it.
    void clearOverlays(OverlaysChangedPlotMemento* memento);
    // Records the decorations in the memento, then appends each non-empty one
    // (shared, not copied).
    void decorate(const std::vector<std::shared_ptr<kxPlotDecoration>>& decorations,
                  DecorationChangedPlotMemento* memento);

    // The data kinds, datasets (ascending, each once) and data items (by
    // layer, key and list; an item plotted twice is listed twice) the plot
    // shows, overlays aside.
    DatasetContains dataTypesInUse() const;
    void datasetsInUse(std::vector<DatasetId>& datasets) const;
    bool datasetInUse(const DatasetId& dataset) const;
    void plotData(std::vector<GeoDataId>& ids) const;

    // No plot kind has a name of its own here: false, the text unchanged.
    static bool plotStringFromType(Plot_Type type, std::string& text);

protected:
    // The plot kind owns its parameters and hands them over; the base keeps
    // only their address, so it must not use them during construction.
    Plot(PlotParams& params, const DocumentId& id);
    // Copies everything but the parameters, which the kind copies itself and
    // hands over as in the ordinary constructor. The copy has a port of its
    // own and its own contour settings; decorations are shared.
    Plot(const Plot& other, PlotParams& params);

    // The converter a planar plot style stores planes with.
    Converter computePlane(Planar_Plot_Style style) const;
    // Records the current parameters in the memento; the kind assigns the new
    // ones itself.
    void updatePlotParams(const PlotParams& params, ParamsChangedPlotMemento* memento);
    void updateColors();
    void updateSymbols();
    void updateSizes();
    // Moves every key of the layer to the style with the new symbol, except
    // keys whose style is not registered or has the symbol to keep.
    void setSymbol(PlotStorage& layer, const ornGraphics::Graphics_Symbol& symbol,
                   const ornGraphics::Graphics_Symbol& keep);
    const PlotStyleStorage& styleStorage() const { return m_styleStorage; }
    const kxPlotDecorationStorage& decorations() const { return m_decorations; }
    // The layer of a data type, for the plot kinds that rework whole layers;
    // null for an unknown type.
    PlotStorage* layer(Plot_Data_Type type);
    // The colours of every registered style and of the plot's own colours;
    // false without a port.
    bool enumerateColors(ColorSet& colours) const;
    // Draws each decoration in the order they were added; nothing without a port.
    void generateDecorationsOnPort();
    // Empties both collections, then fills them with the layers the types
    // ask for: lines (type line), lineations and special data (by the two
    // flags) as they are stored; faults and planes (types fault and plane)
    // by the poles of their planes, whatever symbol draws them.
    void collectContourableData(const GDTypeCollector& types, OrientedPlotData& linear,
                                OrientedPlotData& planar) const;
    void erasePlotMap(PlotStorage& layer);
    void erasePlotDataPair(std::pair<const PlotStorageKey, PlotPointStorage>& entry);

    static ornShared::MyMath m_myMath;

private:
    friend struct TestAccess;

    // Re-keys each entry of the layer; the change maps a key to its new key.
    template <typename Change>
    void rekeyLayer(PlotStorage& layer, Change change);
    void recolorLayer(PlotStorage& layer, const Color& colour);
    void resizeLayer(PlotStorage& layer, ornGraphics::Graphics_Size size);
    // Hemisphere turn, count and the point at the front of its list.
    bool store(PackedOrientation orientation, const GeoDataId& id, PlotStyleKey key,
               Plot_Data_Type type, float magnitude);
    // Replaces the overlay layer, moving the data count with it.
    void replaceOverlays(const PlotStorage& overlays);

    PlotParams* m_params;
    DocumentId m_id;
    PlotStyleStorage m_styleStorage;
    kxPlotDecorationStorage m_decorations;
    std::string m_name;
    PlotState m_state;
    std::shared_ptr<ornGraphics::GraphicsPort> m_port;
    std::shared_ptr<ContourParams> m_contourParams;
    std::uint32_t m_numData = 0;
    PlotStorage m_lines;
    PlotStorage m_planes;
    PlotStorage m_faults;
    PlotStorage m_lineations;
    PlotStorage m_overlays;
    PlotStorage m_special;
};

}  // namespace kxCore
