// The program with a dataset of lines in a data window and a stereo plot of
// them, for a person (or xdotool) to run an analysis from the menu and look
// at the results under a virtual X server:
//   scripts/screenshot.sh -o start.png build/test/bin/analysis_session_demo data.csv
// The CSV holds one direction a line after a heading row: number, trend,
// plunge, read as a person types them (whole degrees, halves rounded up).
// The plot window is opened as the plot command will open it.

#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "tests/Trevalinor/shell/client/DirectionsCsv.h"
#include "tests/demo/DemoSupport.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/plots/PlotManager.h"

namespace {

using analysisTest::ReadDirectionsCsv;

class DemoApp : public demo::DelayedApp {
public:
    DemoApp(const std::string& program, const std::string& file)
        : DelayedApp(program, ""), File(file) {}

private:
    kxCore::DatasetId ReadLines() {
        kxCore::DataManager& data = kxCore::DataManager::instance();
        kxCore::DatasetId id;
        if (data.createDataset(id, File, false, kxCore::DatasetId::badId()) != 1) return id;
        std::vector<std::pair<int, int>> directions;
        ReadDirectionsCsv(File, directions);
        for (const auto& [trend, plunge] : directions) {
            kxCore::DataStruct values;
            values.setTrend(trend);
            values.setPlunge(plunge);
            auto datum = std::make_shared<kxCore::LineData>(kxCore::TokenStruct(), values);
            datum->generateTokenValues();
            data.getDatasetFromId(id)->addData(datum);
        }
        return id;
    }

    void Show() override {
        TTalvioMDIClient* client = Client();
        if (!client) return;
        const kxCore::DatasetId id = ReadLines();
        TDataDisplayMDIChild* table = client->CreateDataWindow(id);
        if (!table) return;
        table->UpdateDisplay();

        auto plot = kxCore::PlotManager::instance().construct("Stereo");
        if (!plot) return;
        TPlotMDIChild* window = demo::NewPlotWindow(*client, plot, "Table B2");
        std::vector<std::shared_ptr<kxCore::GeoData>> lines;
        kxCore::DataManager::instance().getDataPtrList(id, lines);
        kxCore::WhatToPlot what;
        what.types().lines(true);
        demo::PlotData(*window, lines, what);
        client->TileChildren();
        client->ReceiveMessage(owl::WM_MDIACTIVATE,
                               reinterpret_cast<owl::TParam1>(table->GetHandle()));
    }

    std::string File;
};

}  // namespace

int main(int argc, char** argv) {
    DemoApp app(argv[0], argc > 1 ? argv[1] : "");
    return app.Run();
}
