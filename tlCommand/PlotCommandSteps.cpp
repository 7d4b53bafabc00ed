/*
 * Looks up the plot kept by the PlotManager singleton, captures data layers into new
 * DataChangedPlotMementos, and undoes data-layer, contour and overlay changes from a recorded
 * memento. Each undo first finds the plot and checks the memento's dynamic type, and returns false
 * without touching the plot when either is missing. Contour undo also writes the plot's current
 * contours back into the same memento.
 */
#include "tlCommand/PlotCommandSteps.h"

#include "tlCore/plots/ContourChangedPlotMemento.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"
#include "tlCore/plots/PlotManager.h"

namespace tlCommand::plotCommandSteps {

std::shared_ptr<kxCore::Plot> findPlot(const kxCore::DocumentId& document) {
    // The process-wide PlotManager is asked on each call, and no plot is cached here.
    return kxCore::PlotManager::instance().plot(document);
}

std::shared_ptr<kxCore::DataChangedPlotMemento> captureDataLayers(const kxCore::Plot& plot) {
    auto memento = std::make_shared<kxCore::DataChangedPlotMemento>();
    // The plot fills the new memento, and the caller decides whether to keep it.
    plot.capture(*memento);
    return memento;
}

std::shared_ptr<kxCore::DataChangedPlotMemento> captureDataLayer(const kxCore::Plot& plot,
                                                                 kxCore::Plot_Data_Type type) {
    auto memento = std::make_shared<kxCore::DataChangedPlotMemento>();
    plot.captureLayer(*memento, type);
    return memento;
}

bool undoDataLayers(const kxCore::DocumentId& document,
                    const std::shared_ptr<const ornShared::Memento>& memento,
                    const kxCore::PlotParams* params) {
    const auto plot = findPlot(document);
    if (!plot) return false;
    const auto* layers = dynamic_cast<const kxCore::DataChangedPlotMemento*>(memento.get());
    if (!layers) return false;
    // The layers are restored before the parameters go back. The parameters are set with no
    // memento, so this undo records nothing.
    plot->restore(static_cast<const kxCore::DataChangedPlotMementoCore&>(*layers));
    // With null params the plot keeps the parameters it has now.
    if (params) plot->plotParams(*params, nullptr);
    plot->generatePlot();
    return true;
}

bool undoContours(const kxCore::DocumentId& document,
                  const std::shared_ptr<ornShared::Memento>& memento) {
    const auto plot = findPlot(document);
    if (!plot) return false;
    auto* contours = dynamic_cast<kxCore::ContourChangedPlotMemento*>(memento.get());
    if (!contours) return false;
    if (const auto recorded = contours->params()) {
        // The plot writes what it shows now into this very memento: it must
        // read the old settings from a copy, never from the memento's own.
        const kxCore::ContourParams settings(*recorded);
        plot->contour(settings, contours);
    } else {
        // With no recorded settings the contours are cleared into the same memento. This branch
        // regenerates explicitly; the contour branch above does not call generatePlot here.
        plot->clearContours(true, contours);
        plot->generatePlot();
    }
    return true;
}

bool undoOverlays(const kxCore::DocumentId& document,
                  const std::shared_ptr<const ornShared::Memento>& memento) {
    const auto plot = findPlot(document);
    if (!plot) return false;
    const auto* overlays = dynamic_cast<const kxCore::OverlaysChangedPlotMemento*>(memento.get());
    if (!overlays) return false;
    // The recorded overlays replace the layer with no new record, so the memento is unchanged and
    // the same undo can run again.
    plot->overlay(overlays->overlays(), true, nullptr);
    plot->generatePlot();
    return true;
}

}  // namespace tlCommand::plotCommandSteps
