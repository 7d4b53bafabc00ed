#pragma once

#include <memory>

#include "ornShared/Memento.h"
#include "tlCore/data/DocumentId.h"
#include "tlCore/plots/DataChangedPlotMemento.h"
#include "tlCore/plots/Plot.h"

namespace tlCommand {

// The steps several plot commands share. Each looks the plot up afresh, so a
// command in a history never holds on to a plot, and answers false when the
// plot manager no longer holds one under the document (the window was closed).
namespace plotCommandSteps {

// The plot the manager keeps under the document; empty when none.
std::shared_ptr<kxCore::Plot> findPlot(const kxCore::DocumentId& document);

// A new memento holding the plot's data count and all six layers.
std::shared_ptr<kxCore::DataChangedPlotMemento> captureDataLayers(const kxCore::Plot& plot);
// A new memento holding the plot's data count and the layer of one data type.
std::shared_ptr<kxCore::DataChangedPlotMemento> captureDataLayer(const kxCore::Plot& plot,
                                                                 kxCore::Plot_Data_Type type);

// Puts back the data layers a DataChangedPlotMemento recorded and, when given,
// the parameters the plot had before, then regenerates; false without a plot
// or with no memento of that kind.
bool undoDataLayers(const kxCore::DocumentId& document,
                    const std::shared_ptr<const ornShared::Memento>& memento,
                    const kxCore::PlotParams* params);

// Contours again with the settings a ContourChangedPlotMemento recorded, or
// clears the contours when it recorded none; the plot records what it shows
// now in the same memento. False without a plot or a memento of that kind.
bool undoContours(const kxCore::DocumentId& document,
                  const std::shared_ptr<ornShared::Memento>& memento);

// Replaces the overlay layer by the one an OverlaysChangedPlotMemento
// recorded and regenerates. False without a plot or a memento of that kind.
bool undoOverlays(const kxCore::DocumentId& document,
                  const std::shared_ptr<const ornShared::Memento>& memento);

}  // namespace plotCommandSteps

}  // namespace tlCommand
