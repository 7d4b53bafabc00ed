#include "tlCore/data/DataManager.h"

namespace kxCore {

namespace {

constexpr int Code_File_Writing = -7;
constexpr int Code_Invalid_Dataset_Id = -48;

}  // namespace

// Writing a dataset needs the exchange-format writers of the file layer,
// which are not part of the library yet. Until they are, every write fails
// as one whose options choose no format does, and nothing is written.
int DataManager::exportDataset(DatasetId id, kxIEColumnOptions&, kxIEDataTypeOrder&,
                               const kxIEDataTypeOptions&, std::ostream&) const {
    return isValidDatasetId(id) ? Code_File_Writing : Code_Invalid_Dataset_Id;
}

int DataManager::exportData(DatasetId id, const DataList&, kxIEColumnOptions&, kxIEDataTypeOrder&,
                            const kxIEDataTypeOptions&, std::ostream&) const {
    return isValidDatasetId(id) ? Code_File_Writing : Code_Invalid_Dataset_Id;
}

}  // namespace kxCore
