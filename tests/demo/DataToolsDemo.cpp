// The data-tool dialogs on screen, for a person to look at:
//   scripts/screenshot.sh -o subset.png build/test/bin/data_tools_demo subset
// and likewise decimate, rotate, sort, generate and stations.

#include <QApplication>
#include <list>
#include <string>

#include "Trevalinor/dialogs/datatools/DecimateDataDlg.h"
#include "Trevalinor/dialogs/datatools/GenerateDataDlg.h"
#include "Trevalinor/dialogs/datatools/RotateDataDlg.h"
#include "Trevalinor/dialogs/datatools/SortDataDlg.h"
#include "Trevalinor/dialogs/datatools/StationDisplayDlg.h"
#include "Trevalinor/dialogs/datatools/SubsetDataDlg.h"
#include "tests/demo/DemoSupport.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/GDSlipTypes.h"

namespace {

// A subset as a geologist might have left it: steep planes, two slip senses
// and a band of eastings, over a dataset whose attributes and attribute group
// "Select all by attribute" offers.
int ShowSubset() {
    kxCore::DataManager& manager = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    if (manager.createDataset(id, "", false, kxCore::DatasetId::badId()) != 1) return 1;
    const auto dataset = manager.getDatasetFromId(id);
    for (const char* label : {"Bedding", "Cleavage", "Joint", "Slickenside"})
        dataset->createAttribute(label);
    dataset->createAttributeGroup("Brittle", {"Joint", "Slickenside"});
    kxCore::DeprecatedAttributeManager& attributes = kxCore::DeprecatedAttributeManager::instance();
    attributes.setCurrDataset(dataset);

    using Criteria = kxCore::SubsetParams::Subset_Criteria;
    kxCore::SubsetParams params;
    params.set(Criteria::Plane_Dip);
    params.planeDip = {60, 90};
    params.set(Criteria::Fault_Slip);
    params.slipMask =
        kxCore::GDSlipTypes::GDSlipType_NormalSlip | kxCore::GDSlipTypes::GDSlipType_LeftLatSlip;
    params.set(Criteria::X_Location);
    params.xRange = {4512345.5, 4512400.25};
    TSubsetDataDlg::TData data("faults_north_block.kxd", {"North 7", "East 1"});
    return demo::ExitStatus(TSubsetDataDlg(&data, &params, attributes, nullptr).Execute());
}

// Windows of 12.5 m of measured depth over a dataset of faults and lines.
int ShowDecimate() {
    kxCore::DecimateParams params;
    params.type() = kxCore::DecimateParams::Decimate_Distance;
    params.interval() = 12.5;
    const kxCore::DatasetContains kinds(kxCore::DatasetContains::Faults |
                                        kxCore::DatasetContains::Lines |
                                        kxCore::DatasetContains::Lineations);
    return demo::ExitStatus(
        DecimateDataDlg("faults_north_block.kxd", &params, kinds, nullptr).Execute());
}

int ShowRotate() {
    kxCore::RotateParams params;
    return demo::ExitStatus(TRotateDataDlg(&params, true, nullptr).Execute());
}

int ShowSort() {
    kxCore::SortByField key;
    return demo::ExitStatus(SortDataDlg(&key, nullptr).Execute());
}

int ShowGenerate() {
    kxCore::GenerateDataParams params;
    return demo::ExitStatus(TGenerateDataDlg(nullptr, &params).Execute());
}

int ShowStations() {
    std::list<std::string> stations = {"North 7", "East 1", "Quarry", "Ridge 12"}, chosen;
    return demo::ExitStatus(
        TStationDisplayDlg("faults_north_block.kxd", stations, chosen, nullptr).Execute());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string what = argc > 1 ? argv[1] : "subset";
    if (what == "decimate") return ShowDecimate();
    if (what == "rotate") return ShowRotate();
    if (what == "sort") return ShowSort();
    if (what == "generate") return ShowGenerate();
    if (what == "stations") return ShowStations();
    return ShowSubset();
}
