/*
 * Builds the shared plot-window fixture. SetUp clears the command history, builds the client
 * through the overridable MakeClient and shows the frame at 1000×800; TearDown destroys the frame,
 * then clears the history again. OpenPlotWindow wraps a new plot of the plot manager in a shown,
 * untitled child window. LoadClusteredData turns the clustered bytes into a dataset and records
 * its id, and PlotData adds the loaded items to a window as a command of its document.
 */
#include "tests/Trevalinor/windows/PlotWindowFixture.h"

#include <fstream>
#include <sstream>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tests/support/graphics/TempFile.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/StereoPlotParams.h"

namespace plotWindowTest {

std::string ClusteredDataFileBytes() {
    std::vector<testSupport::DataFileRecord> records;
    for (int i = 0; i < 60; ++i) {
        // spread runs from -6 to 6 and (i % 3) * 2 adds 0 to 4, so the third argument spans 114 to
        // 130; i = 0 gives 114 and 45.
        const int spread = (i * 7) % 13 - 6;
        records.push_back(testSupport::DataFileRecord::orientation(
            0, 120 + spread + (i % 3) * 2, 50 + ((i * 5) % 11) - 5, -1, -1));
    }
    for (int i = 0; i < 30; ++i) {
        const int spread = (i * 5) % 9 - 4;
        records.push_back(testSupport::DataFileRecord::orientation(1, -1, -1, 300 + spread,
                                                                   40 + ((i * 3) % 7) - 3));
    }
    return testSupport::dataFileBytes(records);
}

void PlotWindowTest::SetUp() {
    CleanCoreTest::SetUp();
    // No undo history from an earlier test may reach this one's documents.
    tlCommand::CommandManager::instance().clear();
    client = MakeClient();
    frame = std::make_unique<owl::TDecoratedMDIFrame>("Trevalinor", IDM_MAIN, *client, true);
    frame->Create();
    frame->SetWindowPos(0, 0, 1000, 800, 0);
    frame->ShowWindow(owl::SW_SHOW);
}

void PlotWindowTest::TearDown() {
    // The frame and its windows go before the history is cleared and the core reset.
    frame.reset();
    tlCommand::CommandManager::instance().clear();
    CleanCoreTest::TearDown();
}

TTalvioMDIClient* PlotWindowTest::MakeClient() {
    return new TTalvioMDIClient();
}

TPlotMDIChild* PlotWindowTest::OpenStereoWindow(const std::string& title) {
    return OpenPlotWindow("Stereo", title);
}

TPlotMDIChild* PlotWindowTest::OpenPlotWindow(const std::string& type, const std::string& title) {
    std::shared_ptr<kxCore::Plot> plot = kxCore::PlotManager::instance().construct(type);
    // EXPECT rather than ASSERT because the helper returns a value; an unknown type gives nullptr.
    EXPECT_TRUE(plot);
    if (!plot) return nullptr;
    auto* window = new TPlotMDIChild(*client, plot->id(), plot, &client->PlotDisplay);
    window->Create();
    window->ShowWindow(owl::SW_SHOW);
    window->Untitled = true;
    window->SetTitle(title);
    return window;
}

std::vector<std::shared_ptr<kxCore::GeoData>> PlotWindowTest::LoadClusteredData() {
    testSupport::TempFile file(".kxd");
    // The temporary stream is flushed and closed at the end of this statement, before
    // createDataset opens the file.
    std::ofstream(file.name(), std::ios::binary) << ClusteredDataFileBytes();
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    EXPECT_EQ(data.createDataset(id, file.name(), false, kxCore::DatasetId::badId()), 1);
    std::ifstream in(file.name(), std::ios::binary);
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    data.addData(id, options, kxCore::kxIEDataTypeOrder(), in);
    std::vector<std::shared_ptr<kxCore::GeoData>> list;
    data.getDataPtrList(id, list);
    LoadedDataset = id;
    return list;
}

bool PlotWindowTest::PlotData(TPlotMDIChild& window,
                              const std::vector<std::shared_ptr<kxCore::GeoData>>& data,
                              bool planesAsPoles) {
    kxCore::WhatToPlot what;
    what.types().planes(true);
    what.types().lines(true);
    what.setPlotPolesToPlanes(planesAsPoles);
    // A clone, so the command carries its own copy of the parameters.
    auto params = window.GetPlotParams().clone();
    return tlCommand::CommandManager::instance().doCommand(
        window.GetDocumentId(), std::make_shared<AddDataPlotCommand>(&window, data, what, *params));
}

}  // namespace plotWindowTest
