/*
 * Changes the manager's datasets as whole units. It adds special data, copies items by id across
 * datasets and merges one dataset into another. It also deletes and sorts rows, derives new
 * datasets for subsets and rotations, and adds an attribute label to every dataset. New subset and
 * rotation datasets come from deriveDataset, which copies the source under a numbered display
 * name. Such a dataset is registered in m_datasets under a freshly generated id. That id is
 * recycled if the dataset is never stored.
 */
#include <list>
#include <new>
#include <string>

#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/RotateParams.h"
#include "tlCore/data/SpecialData.h"

namespace kxCore {

namespace {

const char* const Subset_Suffix = " : Subset";
const char* const Rotated_Suffix = " : Rotated";

}  // namespace

int DataManager::addData(DatasetId id, const std::list<SpecialData>& items) {
    const DatasetPtr data = find(id);
    if (!data) {
        return Error_Code::Invalid_Dataset_Id;
    }
    // Success is returned once the dataset is found; the add itself reports nothing back.
    data->addData(items);
    return 1;
}

// An id whose dataset has been deleted is passed over like an id whose item
// has been deleted: the remaining ids are still copied.
void DataManager::addData(DatasetId target, const std::vector<GeoDataId>& ids, bool) {
    const DatasetPtr data = find(target);
    if (!data) {
        return;
    }
    try {
        for (const GeoDataId& id : ids) {
            const DatasetPtr source = find(DatasetId(id.dataset()));
            if (!source) {
                continue;
            }
            const DataPtr item = source->getDataFromId(id);
            if (!item || !item->data()) {
                continue;
            }
            // A clone, not the source item, goes into the target, so the source dataset keeps its
            // own item.
            const DataPtr copy = item->cloneShared();
            if (!copy) {
                continue;
            }
            // Attributes are carried across as label strings and assigned again in the target,
            // rather than copied as the source's own values.
            if (item->data()->hasAttributes()) {
                std::list<std::string> labels;
                source->getAttributeStrings(*item, labels);
                data->assignAttributes(labels, *copy, true);
            }
            if (item->data()->hasStation()) {
                // The copy's station is linked again against the target's station list.
                data->relinkStation(*source, *item, *copy);
            }
            data->addData(copy);
        }
    } catch (const std::bad_alloc&) {
        // The items copied so far stay.
    }
}

int DataManager::mergeDatasets(DatasetId target, DatasetId source) {
    const DatasetPtr to = find(target);
    const DatasetPtr from = find(source);
    if (!to || !from) {
        return Error_Code::Invalid_Dataset_Id;
    }
    return to->addData(*from);
}

// All rows are turned into ids first and deleted in one call, so each row number names the item it
// named when the call began. Rows with no item are skipped.
void DataManager::deleteData(DatasetId id, const std::vector<unsigned int>& rows) {
    const DatasetPtr data = find(id);
    if (!data) {
        return;
    }
    std::vector<GeoDataId> ids;
    for (unsigned int row : rows) {
        if (const DataPtr item = data->getSpecificData(row)) {
            ids.push_back(item->id());
        }
    }
    data->deleteData(ids);
}

void DataManager::sortData(DatasetId id, const SortByField& field) {
    if (const DatasetPtr data = find(id)) {
        data->sortData(field);
    }
}

// Returns false only when there is no current dataset; otherwise the subset fills ids.
bool DataManager::subsetData(const SubsetParams& params, std::vector<GeoDataId>& ids) {
    if (!m_currDataset) {
        return false;
    }
    m_currDataset->subset(params, &ids);
    return true;
}

DataManager::DatasetPtr DataManager::deriveDataset(DatasetId newId, const Data& source,
                                                   const std::vector<GeoDataId>* ids,
                                                   const std::string& suffix) const {
    // The source carries the same file name, so the name always gets a number.
    const ornShared::ComplexFileName name = source.originalName();
    std::string displayName;
    generateDisplayName(name, displayName);
    displayName += suffix;
    // A null ids pointer is passed straight on to the Data constructor.
    return std::make_shared<Data>(newId, source, name, displayName, true, ids);
}

DatasetId DataManager::subsetData(SubsetParams& params) {
    const DatasetPtr current = m_currDataset;
    if (!current) {
        return DatasetId::badId();
    }
    // A bad id is returned as it is, and nothing is created.
    const DatasetId newId = generateDatasetId();
    if (newId.bad()) {
        return newId;
    }
    try {
        const DatasetPtr data = deriveDataset(newId, *current, nullptr, Subset_Suffix);
        data->subset(params, nullptr);
        // The dataset is registered only after the subset has been applied to it.
        m_datasets[newId] = data;
    } catch (const std::bad_alloc&) {
        m_datasets.erase(newId);
        recycleDatasetId(newId);
        return DatasetId::badId();
    }
    return newId;
}

int DataManager::applyRotation(DatasetId id, DatasetId& resultId, const RotateParams& params,
                               std::vector<GeoDataId>* ids) {
    const DatasetPtr source = find(id);
    if (!source) {
        return Error_Code::Invalid_Dataset_Id;
    }
    DatasetId newId;
    bool stored = false;
    try {
        if (params.createNew()) {
            newId = generateDatasetId();
            // The result id is set before the check, so a caller sees the bad id on failure.
            resultId = newId;
            if (newId.bad()) {
                return Error_Code::Dataset_Creation;
            }
            const DatasetPtr data = deriveDataset(newId, *source, ids, Rotated_Suffix);
            m_datasets[newId] = data;
            stored = true;
            // The copies carry the new dataset's ids, not the listed ones.
            data->rotate(params, nullptr);
        } else {
            resultId = id;
            source->rotate(params, ids);
        }
    } catch (...) {
        // Only a dataset that was never stored is erased and its id recycled; one stored before
        // the throw stays registered. Any exception, including one from an in-place rotation,
        // gives Dataset_Creation.
        if (newId.good() && !stored) {
            m_datasets.erase(newId);
            recycleDatasetId(newId);
        }
        return Error_Code::Dataset_Creation;
    }
    return 1;
}

// Datasets that already have the label, or have no room for another
// attribute, are passed over without a message.
void DataManager::applyAttrToAllDatasets(const std::string& label) {
    // An empty label changes nothing.
    if (label.empty()) {
        return;
    }
    std::vector<DatasetPtr> datasets;
    getAllDatasets(datasets);
    for (const DatasetPtr& data : datasets) {
        const AttrList& attributes = data->attributes();
        if (attributes.hasAttr(label) || !attributes.attributesAvailable()) {
            continue;
        }
        DeprecatedAttributeManager::instance().createAttribute(*data, label);
    }
}

}  // namespace kxCore
