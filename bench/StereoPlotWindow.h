// A stereo plot window of a whole dataset, for the benchmarks of commands run
// on a plot: lines, and planes and faults as their poles, plotted through the
// window's history, the window shown (not yet painted).
#pragma once

#include <memory>
#include <vector>

#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/plots/PlotManager.h"

namespace bench {

inline TPlotMDIChild* StereoWindowOf(TTalvioMDIClient& client, const kxCore::DatasetId& dataset) {
    std::shared_ptr<kxCore::Plot> plot = kxCore::PlotManager::instance().construct("Stereo");
    auto* window = new TPlotMDIChild(client, plot->id(), plot, &client.PlotDisplay);
    window->Create();
    window->ShowWindow(owl::SW_SHOW);
    window->SetTitle("Stereo 1");
    std::vector<std::shared_ptr<kxCore::GeoData>> items;
    kxCore::DataManager::instance().getDataPtrList(dataset, items);
    kxCore::WhatToPlot what;
    what.types().lines(true);
    what.types().planes(true);
    what.types().faults(true);
    what.setPlotPolesToPlanes(true);
    what.setPlotPolesToFaults(true);
    tlCommand::CommandManager::instance().doCommand(
        window->GetDocumentId(), std::make_shared<AddDataPlotCommand>(
                                     window, items, what, *window->GetPlotParams().clone()));
    return window;
}

}  // namespace bench
