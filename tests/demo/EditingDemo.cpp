// Editing data in the program's main window, for a person to look at:
//   scripts/screenshot.sh -o enter.png build/test/bin/editing_demo enter
//   scripts/screenshot.sh -o modify.png build/test/bin/editing_demo modify
//   scripts/screenshot.sh -o paste.png build/test/bin/editing_demo paste
//   scripts/screenshot.sh -o examine.png build/test/bin/editing_demo examine
// "enter" opens the Enter Data form on a dataset of faults, "modify" the form
// on one of its faults, "paste" shows two data windows after five rows of
// one were copied and pasted into the other, "examine" the dataset's
// attributes.

#include <string>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "tests/demo/DemoSupport.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/GeoDataParams.h"

namespace {

struct Entry {
    const char* Strike;
    const char* Dip;
    const char* Rake;
    const char* X;
    const char* Station;
    const char* Comment;
    const char* Attribute;
};

// A dataset of faults with locations, stations, comments and attributes, in
// a data window.
TDataDisplayMDIChild* Faults(TTalvioMDIClient& client, const std::string& name,
                             std::initializer_list<Entry> entries) {
    kxCore::DataManager& manager = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    if (manager.createDataset(id, "", false, kxCore::DatasetId::badId()) != 1) return nullptr;
    manager.setDatasetDisplayName(id, name);
    const auto data = manager.getDatasetFromId(id);
    for (const char* label : {"Bedding", "Cleavage", "Joint", "Slickenside"})
        data->createAttribute(label);
    data->createAttributeGroup("Brittle", {"Joint", "Slickenside"});
    for (const Entry& entry : entries) {
        kxCore::GeoDataParams params;
        params.strike() = entry.Strike;
        params.dip() = entry.Dip;
        params.rake() = entry.Rake;
        params.x() = entry.X;
        params.y() = "4521.250";
        params.station() = entry.Station;
        params.comment() = entry.Comment;
        params.type(kxCore::GDTypes::GDType_Auto);
        if (const auto datum = data->addData(params))
            data->assignAttributesToSingle({entry.Attribute}, *datum, true);
    }
    TDataDisplayMDIChild* window = client.CreateDataWindow(id);
    if (window) window->UpdateDisplay();
    return window;
}

class DemoApp : public demo::DelayedApp {
public:
    DemoApp(const std::string& program, const std::string& what)
        : DelayedApp(program, ""), What(what) {}

private:
    void Show() override {
        TTalvioMDIClient* client = Client();
        if (!client) return;
        TDataDisplayMDIChild* north =
            Faults(*client, "faults_north_block",
                   {{"120", "55", "80", "512.120", "N1", "quarry wall", "Slickenside"},
                    {"125", "60", "75", "514.004", "N1", "", "Slickenside"},
                    {"310", "48", "95", "530.770", "N2", "road cut", "Joint"},
                    {"118", "62", "88", "541.500", "N2", "", "Bedding"},
                    {"302", "45", "100", "550.125", "N3", "stream bed", "Cleavage"},
                    {"131", "58", "70", "562.900", "N3", "", "Slickenside"},
                    {"297", "51", "92", "575.333", "N4", "", "Joint"}});
        if (!north) return;
        if (What == "paste") {
            TDataDisplayMDIChild* south =
                Faults(*client, "faults_south_block",
                       {{"210", "35", "15", "101.000", "S1", "", "Bedding"},
                        {"215", "38", "20", "104.500", "S1", "", "Joint"}});
            if (!south) return;
            north->GetGrid()->SelectRows({0, 1, 2, 3, 4}, true);
            north->SendCommand(CM_COPY);
            client->ReceiveMessage(owl::WM_MDIACTIVATE,
                                   reinterpret_cast<owl::TParam1>(south->GetHandle()));
            south->SendCommand(CM_PASTE);
            client->TileChildren();
            return;
        }
        if (What == "modify") {
            north->GetGrid()->SelectRows({2}, true);
            north->SendCommand(CM_EDITSELECTED);
        } else if (What == "examine") {
            north->SendCommand(CM_EXAMINEATTRIBUTES);
        } else {
            north->SendCommand(CM_ADDDATA);
        }
    }

    std::string What;
};

}  // namespace

int main(int argc, char** argv) {
    DemoApp app(argv[0], argc > 1 ? argv[1] : "enter");
    return app.Run();
}
