/*
 * Helps the data commands put GeoData on a plot and fit the plot's parameters to the what-to-plot
 * flags. PlotDataStyles copies the five styles from the plot symbols, and a command can recolour
 * them per group. insert sends each record, by its type, to Plot::insert with the matching style
 * and plot data type. adjustSymbols changes the fault and plane symbols and returns what it
 * changed, so the change can be repeated on other parameters. adjustPlanarStyles picks how faults
 * and planes are drawn. Symbols and planar styles are both decided from the same pole and
 * dip-direction flags.
 */
#include "tlCommand/PlotDataInsertion.h"

#include "tlCore/data/GDTypes.h"
#include "tlCore/plots/kxPlotDefaults.h"

namespace tlCommand {

using kxCore::GDTypes;
using kxCore::PackedOrientation;
using ornGraphics::Graphics_Symbol;

PlotDataStyles PlotDataStyles::of(const kxCore::PlotSymbols& symbols) {
    // The braced list follows the struct's field order: fault, lineation, line, plane, special.
    return PlotDataStyles{symbols.faultStyle(), symbols.lineationStyle(), symbols.lineStyle(),
                          symbols.planeStyle(), symbols.specialStyle()};
}

void PlotDataStyles::color(const ornGraphics::RGBColor& colour) {
    // Pointers to the members let setColor change this struct's own styles rather than temporary
    // copies.
    for (ornGraphics::GraphicsStyle* style : {&fault, &lineation, &line, &plane, &special})
        style->setColor(colour);
}

namespace plotDataInsertion {

namespace {

// A plane needs both strike and dip; with either one missing, insert skips that orientation.
bool hasPlane(const kxCore::LightweightDataStruct& record) {
    return record.hasStrike() && record.hasDip();
}

bool hasLine(const kxCore::LightweightDataStruct& record) {
    return record.hasTrend() && record.hasPlunge();
}

PackedOrientation planeOf(const kxCore::LightweightDataStruct& record) {
    return PackedOrientation(record.getStrike(), record.getDip());
}

PackedOrientation lineOf(const kxCore::LightweightDataStruct& record) {
    return PackedOrientation(record.getTrend(), record.getPlunge());
}

// Planes (faults) drawn as planes show as great circles; drawn as poles or
// dip directions, they lose a great-circle symbol.
std::optional<Graphics_Symbol> adjustedSymbol(Graphics_Symbol current, bool asPoint,
                                              Graphics_Symbol pointDefault) {
    // Example for faults: drawn as planes, the result is always Symbol_Great_Circle. Drawn as
    // poles with a great circle, the result is the default fault symbol. Drawn as poles with any
    // other symbol, the result is nullopt and the symbol is kept.
    if (!asPoint) return ornGraphics::Symbol_Great_Circle;
    if (current == ornGraphics::Symbol_Great_Circle) return pointDefault;
    return std::nullopt;
}

// Dip direction wins over pole: with both flags true the result is Plot_As_Dip_Direction, and with
// both false it is Plot_As_Plane.
kxCore::Planar_Plot_Style planarStyle(bool dipDirection, bool pole) {
    if (dipDirection) return kxCore::Plot_As_Dip_Direction;
    if (pole) return kxCore::Plot_As_Pole;
    return kxCore::Plot_As_Plane;
}

}  // namespace

void insert(kxCore::Plot& plot, const kxCore::GeoData& datum, const kxCore::WhatToPlot& what,
            const PlotDataStyles& styles) {
    const kxCore::LightweightDataStruct* record = datum.data();
    // A datum without a record is skipped silently.
    if (!record) return;
    const kxCore::GeoDataId id = datum.id();
    const float magnitude = record->magnitude();
    switch (record->getType()) {
        case GDTypes::GDType_Plane:
            if (hasPlane(*record))
                plot.insert(planeOf(*record), id, styles.plane, kxCore::Plot_Plane, magnitude);
            break;
        case GDTypes::GDType_Line:
            if (hasLine(*record))
                plot.insert(lineOf(*record), id, styles.line, kxCore::Plot_Line, magnitude);
            break;
        case GDTypes::GDType_Fault:
            // A fault can add two points: its lineation first, then its plane. Each is gated by
            // its own type flag and by having its orientation. For example, a fault with strike
            // and dip but no trend adds only its plane when faults are on.
            if (what.types().lineations() && hasLine(*record))
                plot.insert(lineOf(*record), id, styles.lineation, kxCore::Plot_Lineation,
                            magnitude);
            if (what.types().faults() && hasPlane(*record))
                plot.insert(planeOf(*record), id, styles.fault, kxCore::Plot_Fault, magnitude);
            break;
        // Universal-stage and unknown records are never plotted.
        case GDTypes::GDType_UStage:
        case GDTypes::GDType_Unknown:
            break;
        // Any other type is plotted only through its trend and plunge, as special data.
        default:
            if (hasLine(*record))
                plot.insert(lineOf(*record), id, styles.special, kxCore::Plot_Special, magnitude);
            break;
    }
}

void SymbolChanges::applyTo(kxCore::PlotParams& params) const {
    // Only the fields that are set are written, so an empty SymbolChanges leaves the parameters
    // unchanged.
    if (fault) params.getPlotSymbols().setFaultSymbol(*fault);
    if (plane) params.getPlotSymbols().setPlaneSymbol(*plane);
}

SymbolChanges adjustSymbols(kxCore::PlotParams& params, const kxCore::WhatToPlot& what) {
    SymbolChanges changes;
    kxCore::PlotSymbols& symbols = params.getPlotSymbols();
    // Faults and planes are judged separately. A kind missing from the what-to-plot types keeps
    // its symbol, and its field stays empty.
    if (what.types().faults())
        changes.fault = adjustedSymbol(symbols.getFaultSymbol(),
                                       what.getPlotPolesToFaults() || what.getPlotDipDirFaults(),
                                       kxCore::kxPlotDefaults::Default_Fault_Symbol);
    if (what.types().planes())
        changes.plane = adjustedSymbol(symbols.getPlaneSymbol(),
                                       what.getPlotPolesToPlanes() || what.getPlotDipDirPlanes(),
                                       kxCore::kxPlotDefaults::Default_Plane_Symbol);
    // The changes are applied here as well as returned, so the caller can repeat them on other
    // parameters.
    changes.applyTo(params);
    return changes;
}

void adjustPlanarStyles(kxCore::PlotParams& params, const kxCore::WhatToPlot& what) {
    // As with the symbols, only the kinds included in the types get a new style.
    if (what.types().faults())
        params.setFaultStyle(planarStyle(what.getPlotDipDirFaults(), what.getPlotPolesToFaults()));
    if (what.types().planes())
        params.setPlaneStyle(planarStyle(what.getPlotDipDirPlanes(), what.getPlotPolesToPlanes()));
}

}  // namespace plotDataInsertion

}  // namespace tlCommand
