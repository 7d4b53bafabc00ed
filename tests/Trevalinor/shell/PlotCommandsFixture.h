#pragma once

// What the tests of the client's plot commands share: the main frame with
// its menu and MDI client, datasets of planes and lines with attributes and
// stations, their data windows, the plot windows the commands made, and the
// Edit menu as the user reads it.

#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "tests/support/core/CoreReset.h"
#include "tlCore/data/DatasetId.h"

namespace owl::testing {
class Driver;
}

namespace plotCommandsTest {

// The attributes and stations of PlotCommandsTest::MakeDataset.
extern const std::vector<std::string> Colours;   // "Red", "Green", "Blue"
extern const std::vector<std::string> Stations;  // "S1", "S2", "S3"

class PlotCommandsTest : public testSupport::CleanCoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // perColour planes and as many lines for each of the three colours, each
    // colour at its own station (Red at S1, ...). An attribute "Unused" is
    // given to no datum.
    kxCore::DatasetId MakeDataset(int perColour = 4);
    // A data window of the dataset, made active.
    TDataDisplayMDIChild* OpenDataWindow(const kxCore::DatasetId& dataset);
    // A stereo plot of the data window's dataset, made by Plot Stereo with
    // the "Plot Configuration" sheet confirmed through driver.
    TPlotMDIChild& MakeStereoPlot(TDataDisplayMDIChild& dataWindow, owl::testing::Driver& driver);
    // Selects the rows of the window's grid (and nothing else).
    void SelectRows(TDataDisplayMDIChild& window, const std::vector<int>& rows);
    void Activate(owl::TWindow& window);
    // The plot windows of the client, in the order they were made.
    std::vector<TPlotMDIChild*> PlotWindows() const;
    // A menu or tool-bar command as the frame runs it.
    void Command(int id) { frame->EvCommand(id); }
    // An accelerator: it runs its command only while the command is enabled.
    void Key(int id) {
        if (frame->IsCommandEnabled(id)) frame->EvCommand(id);
    }
    std::string MenuText(int id) const;
    bool MenuEnabled(int id) const;
    // How many commands the window's history holds.
    std::size_t History(const TPlotMDIChild& window) const;

    TTalvioMDIClient* client = nullptr;
    std::unique_ptr<owl::TDecoratedMDIFrame> frame;
};

}  // namespace plotCommandsTest
