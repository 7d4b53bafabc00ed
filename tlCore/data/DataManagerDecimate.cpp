#include <exception>
#include <iostream>
#include <string>

#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GeoData.h"

namespace kxCore {

namespace {

const char* const Decimated_Suffix = " : Decimated";

// The dataset's own list of one kind, in the order its items were added;
// null for a type that has no list of its own.
const Data::DataList* kindList(const Data& data, GDTypes::GDType type) {
    switch (type) {
        case GDTypes::GDType_Plane:
            return &data.getPlanes();
        case GDTypes::GDType_Line:
            return &data.getLines();
        case GDTypes::GDType_Fault:
            return &data.getFaults();
        case GDTypes::GDType_Spec:
            return &data.getSpecialDataList();
        default:
            return nullptr;
    }
}

}  // namespace

DatasetId DataManager::decimateData(DatasetId id, const DecimateParams& params) {
    const DatasetPtr source = find(id);
    if (!source) {
        return DatasetId::badId();
    }
    const DatasetId previousCurrent = m_currDatasetId;
    DatasetId newId;
    try {
        const DecimateParams work(params);
        // The decimators read the source's own kind list in place; only the
        // current order needs a list of its own, of the pointers of the type.
        DataList filtered;
        const DataList* input = nullptr;
        if (work.order() == DecimateParams::Data_Order_Original) {
            input = kindList(*source, work.dataType());
            if (!input) {
                return DatasetId::badId();
            }
        } else {
            // About as many as the kind has, read once from each record. The
            // source holds its data through the run, so the list holds views
            // of them that own nothing and touch no reference count; the
            // decimators put only data of their own in the output.
            if (const DataList* kind = kindList(*source, work.dataType()))
                filtered.reserve(kind->size());
            const GDTypes::GDType type = work.dataType();
            for (const DataPtr& item : source->getDataList()) {
                const LightweightDataStruct* record = item ? item->data() : nullptr;
                if (record && record->getType() == type) {
                    filtered.emplace_back(DataPtr(), item.get());
                }
            }
            if (filtered.empty()) {
                return DatasetId::badId();
            }
            input = &filtered;
        }

        DataList output;
        if (!work.decimate(*input, output)) {
            return DatasetId::badId();
        }

        const ornShared::ComplexFileName fileName = source->originalName();
        std::string displayName;
        generateDisplayName(fileName, displayName);
        displayName += Decimated_Suffix;

        // The new dataset takes the source's attributes and stations, none of
        // its data, and the decimators' new data themselves: nobody else holds them.
        if (createDatasetLike(newId, displayName, *source) != 1) {
            return DatasetId::badId();
        }
        const DatasetPtr target = find(newId);
        target->originalName() = fileName;
        target->displayName() = displayName;
        for (DataPtr& item : output) {
            if (item) {
                target->addData(std::move(item));
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "kxDataManager::decimateData() exception <" << e.what() << ">" << std::endl;
        // A half-filled dataset nobody knows the id of would only linger.
        if (newId.good() && isValidDatasetId(newId)) {
            deleteDataset(newId);
            setCurrDataset(previousCurrent);
        }
        return DatasetId::badId();
    }
    return newId;
}

}  // namespace kxCore
