#include <string>

#include "ornShared/MyMath.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GeoDataParams.h"
#include "tlCore/data/InteractiveDataParams.h"

namespace kxCore {

namespace {

constexpr int Code_Inserting_Data = -37;
constexpr int Code_Invalid_Dataset_Id = -48;

}  // namespace

int DataManager::addData(DatasetId id, const kxIEColumnOptions& options,
                         const kxIEDataTypeOrder& order, std::istream& in) {
    const DatasetPtr data = find(id);
    if (!data) {
        return Code_Inserting_Data;
    }
    return data->addData(options, order, in);
}

// The datum goes through the same texts as one typed into the entry dialog,
// so it is checked and built the same way.
int DataManager::addData(const InteractiveDataParams& params) {
    const DatasetPtr data = params.datasetId().good()
                                ? find(params.datasetId())
                                : getDatasetByDisplayName(params.getDataset());
    if (!data) {
        return Code_Invalid_Dataset_Id;
    }
    GeoDataParams entry;
    entry.comment() = params.getComment();
    int azimuth = params.getAz();
    int plunge = params.getPl();
    if (params.getIsPlane()) {
        entry.type(GDTypes::GDType_Plane);
        ornShared::MyMath::computePlaneFromPole(azimuth, plunge);
        entry.strike() = std::to_string(azimuth);
        entry.dip() = std::to_string(plunge);
    } else {
        entry.type(GDTypes::GDType_Line);
        entry.trend() = std::to_string(azimuth);
        entry.plunge() = std::to_string(plunge);
    }
    return data->addData(entry) ? 1 : Code_Inserting_Data;
}

}  // namespace kxCore
