#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/files/Emitter.h"

namespace kxCore {

int DataManager::exportDataset(DatasetId id, kxIEColumnOptions& options, kxIEDataTypeOrder& order,
                               const kxIEDataTypeOptions& typeOptions, std::ostream& out) const {
    const DatasetPtr data = find(id);
    if (!data) {
        return Error_Code::Invalid_Dataset_Id;
    }
    Emitter emitter(*data, data->getDataList(), order, options, typeOptions, true);
    return emitter.emit(out);
}

// The dataset is still handed to the writer: its stations and attributes
// belong in the file beside the chosen items.
int DataManager::exportData(DatasetId id, const DataList& items, kxIEColumnOptions& options,
                            kxIEDataTypeOrder& order, const kxIEDataTypeOptions& typeOptions,
                            std::ostream& out) const {
    const DatasetPtr data = find(id);
    if (!data) {
        return Error_Code::Invalid_Dataset_Id;
    }
    Emitter emitter(*data, items, order, options, typeOptions, true);
    return emitter.emit(out);
}

}  // namespace kxCore
