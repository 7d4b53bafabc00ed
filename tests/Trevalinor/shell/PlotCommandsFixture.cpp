/*
 * Shared setup for the plot-command tests: a cleaned core, an empty command history and a shown
 * 1200 by 900 MDI frame with the main menu around a fresh client. TearDown destroys the frame
 * before clearing the history again and resetting the core. MakeDataset fills a new dataset, and
 * OpenDataWindow and MakeStereoPlot open windows through the client and the menu commands. The
 * other helpers read menu state, the open plot windows and each document's history. Activation is
 * a WM_MDIACTIVATE sent to the client, and the window helpers activate their window before acting
 * on it.
 */
#include "tests/Trevalinor/shell/PlotCommandsFixture.h"

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "platform/owl/Menu.h"
#include "tests/support/core/DatasetItems.h"
#include "tests/support/gui/Driver.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/TokenStruct.h"

namespace plotCommandsTest {

// The two lists are indexed together, so colour c always goes with station c.
const std::vector<std::string> Colours = {"Red", "Green", "Blue"};
const std::vector<std::string> Stations = {"S1", "S2", "S3"};

void PlotCommandsTest::SetUp() {
    CleanCoreTest::SetUp();
    tlCommand::CommandManager::instance().clear();
    client = new TTalvioMDIClient();
    frame = std::make_unique<owl::TDecoratedMDIFrame>("Trevalinor", IDM_MAIN, *client, true);
    frame->Create();
    frame->SetWindowPos(0, 0, 1200, 900, 0);
    frame->ShowWindow(owl::SW_SHOW);
}

void PlotCommandsTest::TearDown() {
    frame.reset();
    tlCommand::CommandManager::instance().clear();
    CleanCoreTest::TearDown();
}

// Creation must return 1. Colour c gets perColour planes and perColour lines, 2 × 3 × perColour
// items in all. For c = 1 and i = 2 that gives strike 114, dip 40, trend 122 and plunge 32. The
// "Unused" attribute is created but given to no item.
kxCore::DatasetId PlotCommandsTest::MakeDataset(int perColour) {
    kxCore::DataManager& manager = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    EXPECT_EQ(manager.createDataset(id, "", false, kxCore::DatasetId::badId()), 1);
    std::shared_ptr<kxCore::Data> data = manager.getDatasetFromId(id);
    for (std::size_t c = 0; c < Colours.size(); ++c) {
        for (int i = 0; i < perColour; ++i) {
            const kxCore::TokenStruct tokens;
            kxCore::DataStruct plane;
            plane.setStrike(static_cast<int>(100 * c) + 7 * i);
            plane.setDip(30 + 5 * i);
            auto planeItem = std::make_shared<kxCore::PlaneData>(tokens, plane);
            planeItem->generateTokenValues();
            testSupport::addAt(*data, planeItem, Stations[c], {Colours[c]});
            kxCore::DataStruct line;
            line.setTrend(static_cast<int>(100 * c) + 11 * i);
            line.setPlunge(20 + 6 * i);
            auto lineItem = std::make_shared<kxCore::LineData>(tokens, line);
            lineItem->generateTokenValues();
            testSupport::addAt(*data, lineItem, Stations[c], {Colours[c]});
        }
    }
    data->createAttribute("Unused");
    return id;
}

// If the client creates no window, a failure is recorded and null is returned without touching the
// display.
TDataDisplayMDIChild* PlotCommandsTest::OpenDataWindow(const kxCore::DatasetId& dataset) {
    TDataDisplayMDIChild* window = client->CreateDataWindow(dataset);
    EXPECT_TRUE(window);
    if (!window) return nullptr;
    window->UpdateDisplay();
    Activate(*window);
    return window;
}

// The sheet answer must be queued on the driver before the command runs. The last plot window the
// client lists is returned as the new plot.
TPlotMDIChild& PlotCommandsTest::MakeStereoPlot(TDataDisplayMDIChild& dataWindow,
                                                owl::testing::Driver& driver) {
    Activate(dataWindow);
    driver.ExpectSheet("Plot Configuration").Press(owl::IDOK);
    Command(CM_PLOTSTEREO);
    return *PlotWindows().back();
}

// All rows are deselected first, so only the given rows end up selected.
void PlotCommandsTest::SelectRows(TDataDisplayMDIChild& window, const std::vector<int>& rows) {
    window.GetGrid()->SelectAllRows(false);
    window.GetGrid()->SetSel(rows, true);
}

void PlotCommandsTest::Activate(owl::TWindow& window) {
    client->ReceiveMessage(owl::WM_MDIACTIVATE, reinterpret_cast<owl::TParam1>(window.GetHandle()));
}

std::vector<TPlotMDIChild*> PlotCommandsTest::PlotWindows() const {
    std::vector<TPlotMDIChild*> windows;
    for (owl::TWindow* child : client->GetChildren())
        if (auto* plot = dynamic_cast<TPlotMDIChild*>(child)) windows.push_back(plot);
    return windows;
}

std::string PlotCommandsTest::MenuText(int id) const {
    return frame->GetMenu()->GetMenuString(id);
}

bool PlotCommandsTest::MenuEnabled(int id) const {
    return frame->GetMenu()->IsItemEnabled(id);
}

// Counts only the steps recorded for this window's document, not the whole history.
std::size_t PlotCommandsTest::History(const TPlotMDIChild& window) const {
    return tlCommand::CommandManager::instance().size(window.GetDocumentId());
}

}  // namespace plotCommandsTest
