/*
 * Adds data to a dataset in two ways. One reads a text stream using the given column options and
 * type order. The other builds a single plane or line from an interactive entry.
 */
#include <string>

#include "ornShared/MyMath.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GeoDataParams.h"
#include "tlCore/data/InteractiveDataParams.h"

namespace kxCore {

// An unknown id gives Data_Insertion here rather than Invalid_Dataset_Id.
int DataManager::addData(DatasetId id, const kxIEColumnOptions& options,
                         const kxIEDataTypeOrder& order, std::istream& in) {
    const DatasetPtr data = find(id);
    if (!data) {
        return Error_Code::Data_Insertion;
    }
    return data->addData(options, order, in);
}

// The datum goes through the same texts as one typed into the entry dialog,
// so it is checked and built the same way.
int DataManager::addData(const InteractiveDataParams& params) {
    // A good id wins; otherwise the dataset is looked up by its display name.
    const DatasetPtr data = params.datasetId().good()
                                ? find(params.datasetId())
                                : getDatasetByDisplayName(params.getDataset());
    if (!data) {
        return Error_Code::Invalid_Dataset_Id;
    }
    GeoDataParams entry;
    entry.comment() = params.getComment();
    int azimuth = params.getAz();
    int plunge = params.getPl();
    if (params.getIsPlane()) {
        entry.type(GDTypes::GDType_Plane);
        // The entered values are a pole. After the conversion, the same two variables are written
        // as the strike and dip texts.
        ornShared::MyMath::computePlaneFromPole(azimuth, plunge);
        entry.strike() = std::to_string(azimuth);
        entry.dip() = std::to_string(plunge);
    } else {
        entry.type(GDTypes::GDType_Line);
        entry.trend() = std::to_string(azimuth);
        entry.plunge() = std::to_string(plunge);
    }
    return data->addData(entry) ? 1 : Error_Code::Data_Insertion;
}

}  // namespace kxCore
