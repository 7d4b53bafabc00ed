#pragma once

#include <optional>

#include "ornGraphics/GraphicsEnums.h"
#include "ornGraphics/GraphicsStyle.h"
#include "ornGraphics/RGBColor.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/PlotParams.h"
#include "tlCore/plots/PlotSymbols.h"
#include "tlCore/plots/WhatToPlot.h"

namespace tlCommand {

// The five styles the data commands insert data with, one per kind of datum.
struct PlotDataStyles {
    ornGraphics::GraphicsStyle fault;
    ornGraphics::GraphicsStyle lineation;
    ornGraphics::GraphicsStyle line;
    ornGraphics::GraphicsStyle plane;
    ornGraphics::GraphicsStyle special;

    // Copies of the symbols' styles.
    static PlotDataStyles of(const kxCore::PlotSymbols& symbols);
    // All five in one colour.
    void color(const ornGraphics::RGBColor& colour);
};

// How the data commands put data on a plot and fit the parameters to what is
// asked for.
namespace plotDataInsertion {

// Puts one datum on the plot by its type: a plane as (strike, dip), a line as
// (trend, plunge), a fault as its slip lineation and then its plane (each as
// the what-to-plot types ask), universal-stage bases and untyped data not at
// all, every other type as special data (trend, plunge). An orientation the
// datum's record lacks (a fault without a slip line) is not inserted.
void insert(kxCore::Plot& plot, const kxCore::GeoData& datum, const kxCore::WhatToPlot& what,
            const PlotDataStyles& styles);

// The symbol changes adjustSymbols made, to be repeated on other parameters.
struct SymbolChanges {
    std::optional<ornGraphics::Graphics_Symbol> fault;
    std::optional<ornGraphics::Graphics_Symbol> plane;

    void applyTo(kxCore::PlotParams& params) const;
};

// Faults and planes drawn as planes get the great-circle symbol; drawn as poles
// or dip directions, a great-circle symbol goes back to the default symbol.
// Only the kinds the what-to-plot types include are touched.
SymbolChanges adjustSymbols(kxCore::PlotParams& params, const kxCore::WhatToPlot& what);

// The planar plot styles of faults and planes from the what-to-plot flags: dip
// direction before pole before the plane itself.
void adjustPlanarStyles(kxCore::PlotParams& params, const kxCore::WhatToPlot& what);

}  // namespace plotDataInsertion

}  // namespace tlCommand
