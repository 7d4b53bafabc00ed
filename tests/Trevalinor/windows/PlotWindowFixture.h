#pragma once

// What the plot window tests share: the main frame with its MDI client, a
// stereo plot window on a plot of the plot manager, and a dataset read from a
// program data file of clustered planes and lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "tests/support/core/CoreReset.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/GeoData.h"

namespace plotWindowTest {

// The bytes of a program data file: 60 planes about strike 120 dip 50 and 30
// lines about 300/40, spread a few degrees.
std::string ClusteredDataFileBytes();

class PlotWindowTest : public testSupport::CleanCoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The client of the frame; a test may give one of its own.
    virtual TTalvioMDIClient* MakeClient();
    // A stereo plot window on a new plot of the plot manager (not yet drawn).
    TPlotMDIChild* OpenStereoWindow(const std::string& title = "Dataset 1");
    // The same for a plot of the type "Stereo", "Rose" or "Tangent".
    TPlotMDIChild* OpenPlotWindow(const std::string& type, const std::string& title = "Dataset 1");
    // The data of a dataset read from a data file written to disk (its id in
    // LoadedDataset).
    std::vector<std::shared_ptr<kxCore::GeoData>> LoadClusteredData();
    // Plots the data in the window through its own command: planes as poles.
    bool PlotData(TPlotMDIChild& window, const std::vector<std::shared_ptr<kxCore::GeoData>>& data,
                  bool planesAsPoles);

    TTalvioMDIClient* client = nullptr;
    kxCore::DatasetId LoadedDataset;
    std::unique_ptr<owl::TDecoratedMDIFrame> frame;
};

}  // namespace plotWindowTest
