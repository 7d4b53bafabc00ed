/*
 * Answers read-only questions about datasets and their items. It reports which kinds of data are
 * present and reads a datum's paired values. It also turns row numbers or GeoDataIds into item
 * pointers and filters items by type, station and attribute. Further members group items by
 * attribute label or station, and list station names. Most queries resolve a dataset through find
 * and skip ids, rows or items that no longer resolve instead of failing. The shared helpers
 * limitData, collectData and takeGroup append to the lists they are given, and the public entry
 * points clear those lists first.
 */
#include <algorithm>
#include <functional>
#include <iterator>

#include "tlCore/data/AttrGroup.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDTypeCollector.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/HasCore.h"
#include "tlCore/data/StationList.h"

namespace kxCore {

namespace {

// Returns null for a null item, so callers only need to check the record.
const LightweightDataStruct* recordOf(const std::shared_ptr<GeoData>& item) {
    return item ? item->data() : nullptr;
}

// Takes the items of work that match, in order, out of work into one group.
template <typename Matches>
void takeGroup(const std::string& name, DataManager::DataList& work, const Matches& matches,
               DataManager::GroupedIds& out) {
    // Each item goes to the first group it matches and is then removed from work, so a later group
    // cannot claim it. With labels A then B, an item carrying both shows only under A. A group
    // with no items is not added.
    std::vector<GeoDataId> ids;
    DataManager::DataList rest;
    for (const auto& item : work) {
        if (matches(item)) {
            ids.push_back(item->id());
        } else {
            rest.push_back(item);
        }
    }
    work.swap(rest);
    if (!ids.empty()) {
        out.emplace_back(name, std::move(ids));
    }
}

}  // namespace

bool DataManager::getAvailableDataTypes(DatasetId id, DatasetContains& kinds) const {
    // Reset even when the dataset is missing, so a false result leaves no stale flags.
    kinds.reset();
    const DatasetPtr data = find(id);
    if (!data) {
        return false;
    }
    // Lineations are counted separately by the dataset here, while the list overload works them
    // out from each fault.
    if (data->getNumFaults() != 0) kinds.setHasFaults();
    if (data->getNumLines() != 0) kinds.setHasLines();
    if (data->getNumLineations() != 0) kinds.setHasLineations();
    if (data->getNumPlanes() != 0) kinds.setHasPlanes();
    if (data->getNumSpecial() != 0) kinds.setHasSpecial();
    return true;
}

bool DataManager::getAvailableDataTypes(const DataList& items, DatasetContains& kinds) const {
    kinds.reset();
    for (const DataPtr& item : items) {
        const LightweightDataStruct* record = recordOf(item);
        if (!record) {
            continue;
        }
        switch (record->getType()) {
            case GDTypes::GDType_Plane:
                kinds.setHasPlanes();
                break;
            case GDTypes::GDType_Line:
                kinds.setHasLines();
                break;
            case GDTypes::GDType_Fault:
                kinds.setHasFaults();
                // A fault counts as a lineation only when it has both a trend and a plunge.
                if (record->hasTrend() && record->hasPlunge()) kinds.setHasLineations();
                break;
            case GDTypes::GDType_Unknown:
                break;
            // Every type other than plane, line, fault and unknown counts as special. This
            // overload always returns true.
            default:
                kinds.setHasSpecial();
                break;
        }
    }
    return true;
}

bool DataManager::getAvailableDataTypes(const std::vector<GeoDataId>& ids,
                                        DatasetContains& kinds) const {
    DataList items;
    // Ids that no longer resolve are dropped before the kinds are read.
    getDataPtrListFromRefList(ids, items);
    return getAvailableDataTypes(items, kinds);
}

bool DataManager::getDataValue(DATAVALUETYPE type, const GeoData& item, int& first,
                               int& second) const {
    const LightweightDataStruct* record = item.data();
    if (!record) {
        return false;
    }
    switch (type) {
        case Data_Value_Strike_Dip:
            first = record->getStrike();
            second = record->getDip();
            return true;
        case Data_Value_Trend_Plunge:
            first = record->getTrend();
            second = record->getPlunge();
            return true;
        case Data_Value_Slip:
            // Slip needs a slip value and a sense. The result is 1 or 0 for "in the strike
            // direction", then 1 or 0 for clockwise.
            if (!record->hasSlip() || !(record->hasCCWSlip() || record->hasCWSlip())) {
                return false;
            }
            first = record->hasSlipInStrikeDirection() ? 1 : 0;
            second = record->hasCWSlip() ? 1 : 0;
            return true;
    }
    // An unhandled value type returns false and leaves both outputs unchanged.
    return false;
}

bool DataManager::getDataValue(DATAVALUETYPE type, GeoDataId id, int& first, int& second) const {
    const DatasetPtr data = find(DatasetId(id.dataset()));
    if (!data) {
        return false;
    }
    const DataPtr item = data->getDataFromId(id);
    // A missing dataset or item gives false with the outputs untouched.
    return item && getDataValue(type, *item, first, second);
}

void DataManager::getDataPtrList(DatasetId id, DataList& out) const {
    out.clear();
    if (const DatasetPtr data = find(id)) {
        out = data->getDataList();
    }
}

void DataManager::getDataPtrListFromRefList(const std::vector<GeoDataId>& ids,
                                            DataList& out) const {
    out.clear();
    for (const GeoDataId& id : ids) {
        const DatasetPtr data = find(DatasetId(id.dataset()));
        if (!data) {
            continue;
        }
        // Ids whose dataset or item is gone are skipped, so out can be shorter than ids.
        if (DataPtr item = data->getSpecificData(id)) {
            out.push_back(std::move(item));
        }
    }
}

int DataManager::getDataRefsFromIndexes(const std::vector<unsigned int>& rows, DatasetId id,
                                        std::vector<GeoDataId>& out) const {
    const DatasetPtr data = find(id);
    if (!data) {
        return Error_Code::Invalid_Dataset_Id;
    }
    // out is not cleared: refs are appended after anything it already holds, and rows with no item
    // are skipped.
    for (unsigned int row : rows) {
        if (const DataPtr item = data->getSpecificData(row)) {
            out.push_back(item->id());
        }
    }
    return 1;
}

bool DataManager::hasStationId(const std::vector<std::string>& stations, DataPtr item) const {
    if (!item) {
        return false;
    }
    // An empty station list means no station filter, so any non-null item passes.
    if (stations.empty()) {
        return true;
    }
    const LightweightDataStruct* record = item->data();
    if (!record || !record->hasStation()) {
        return false;
    }
    // The station name is read from the item's own dataset, since station indexes belong to that
    // dataset.
    const DatasetPtr data = find(item->dataset());
    if (!data) {
        return false;
    }
    std::string name;
    data->getStationIdFromIndex(record->getStation(), name);
    if (name.empty()) {
        return false;
    }
    return std::find(stations.begin(), stations.end(), name) != stations.end();
}

void DataManager::limitData(const DataList& in, DataList& out, const GDTypeCollector& kinds,
                            const std::vector<std::string>& stations, unsigned int attrMask,
                            DatasetContains& found) const {
    for (const DataPtr& item : in) {
        const LightweightDataStruct* record = recordOf(item);
        if (!record) {
            continue;
        }
        bool requested = false;
        unsigned int bit = 0;
        switch (record->getType()) {
            case GDTypes::GDType_Plane:
                requested = kinds.planes();
                bit = DatasetContains::Planes;
                break;
            case GDTypes::GDType_Line:
                requested = kinds.lines();
                bit = DatasetContains::Lines;
                break;
            case GDTypes::GDType_Fault:
                // A fault passes when either faults or lineations were asked for, and it marks the
                // Faults bit.
                requested = kinds.faults() || kinds.lineations();
                bit = DatasetContains::Faults;
                break;
            case GDTypes::GDType_UStage:
            // Upper-stage and unknown items never pass.
            case GDTypes::GDType_Unknown:
                break;
            default:
                requested = kinds.special();
                bit = DatasetContains::Special;
                break;
        }
        if (!requested || !hasStationId(stations, item)) {
            continue;
        }
        // Bad_Attr_Mask means no attribute filter was given.
        if (attrMask != Bad_Attr_Mask && !record->hasAttribute(attrMask)) {
            continue;
        }
        out.push_back(item);
        // found is only added to here, never reset, so bits gather across calls.
        found.set(bit);
    }
}

int DataManager::getLimitedData(DatasetId id, DataList& out, const GDTypeCollector& kinds,
                                std::vector<std::string>& stations, unsigned int attrMask,
                                DatasetContains& found) const {
    out.clear();
    const DatasetPtr data = find(id);
    if (!data) {
        return Error_Code::Invalid_Dataset_Id;
    }
    limitData(data->getDataList(), out, kinds, stations, attrMask, found);
    // A list left empty by the filters gives No_Data_Fit_Criteria. Without that, the caller could
    // not tell it from success.
    return out.empty() ? Error_Code::No_Data_Fit_Criteria : 1;
}

int DataManager::getLimitedData(const std::vector<GeoDataId>& ids, DataList& out,
                                const GDTypeCollector& kinds, std::vector<std::string>& stations,
                                unsigned int attrMask, DatasetContains& found) const {
    DataList items;
    getDataPtrListFromRefList(ids, items);
    out.clear();
    limitData(items, out, kinds, stations, attrMask, found);
    return out.empty() ? Error_Code::No_Data_Fit_Criteria : 1;
}

bool DataManager::collectData(const DataList& in, DataList& out,
                              const GDTypeCollector& kinds) const {
    for (const DataPtr& item : in) {
        const LightweightDataStruct* record = recordOf(item);
        if (record && kinds.has(record->getType())) {
            out.push_back(item);
        }
    }
    // Returns whether out is non-empty, counting items it held before the call. The overload below
    // instead reports whether anything was added.
    return !out.empty();
}

bool DataManager::collectData(const DataList& in, DataList& out, GDTypes::GDType type) const {
    const std::size_t before = out.size();
    std::copy_if(in.begin(), in.end(), std::back_inserter(out), HasMeasType(type));
    return out.size() != before;
}

bool DataManager::uniqueDataSource(const Data& data, const GDTypeCollector* kinds,
                                   DataList& work) const {
    work.clear();
    for (const DataPtr& item : data.getDataList()) {
        // Null items are dropped. With no kinds given, every remaining item is kept.
        if (item) work.push_back(item);
    }
    if (kinds == nullptr) {
        return !work.empty();
    }
    DataList chosen;
    collectData(work, chosen, *kinds);
    work.swap(chosen);
    return !work.empty();
}

bool DataManager::getUniqueDataList(DatasetId id, const std::list<std::string>& labels,
                                    GroupedIds& out, const GDTypeCollector* kinds) const {
    out.clear();
    const DatasetPtr data = find(id);
    DataList work;
    if (!data || !uniqueDataSource(*data, kinds, work)) {
        return false;
    }
    for (const std::string& label : labels) {
        const unsigned int mask = data->getAttributeIndexMask(label);
        // Labels the dataset does not know are skipped rather than failing the call.
        if (mask == Bad_Attr_Mask) {
            continue;
        }
        takeGroup(label, work, HasAttr(mask), out);
    }
    return !out.empty();
}

bool DataManager::getUniqueDataList(DatasetId id, const std::vector<std::string>& stations,
                                    GroupedIds& out, const GDTypeCollector* kinds) const {
    out.clear();
    const DatasetPtr data = find(id);
    DataList work;
    if (!data || !uniqueDataSource(*data, kinds, work)) {
        return false;
    }
    for (const std::string& name : stations) {
        const int index = data->getStationIndexFromId(name);
        // Station names the dataset does not know are skipped in the same way.
        if (index == StationList::badStationIndex()) {
            continue;
        }
        takeGroup(name, work, HasStation(index), out);
    }
    return !out.empty();
}

int DataManager::enumerateStations(std::vector<std::string>& out) const {
    // With no current dataset, out is left as it was.
    if (!m_currDataset) {
        return Error_Code::Invalid_Dataset_Id;
    }
    out.clear();
    m_currDataset->getStationIds(out);
    return 1;
}

bool DataManager::enumerateStations(DatasetId id, std::list<std::string>& out) const {
    out.clear();
    const DatasetPtr data = find(id);
    if (!data) {
        return false;
    }
    std::vector<std::string> names;
    data->getStationIds(names);
    out.assign(names.begin(), names.end());
    // False means either no dataset or no stations, unlike getStations, which returns true even
    // with none.
    return !out.empty();
}

bool DataManager::getStations(DatasetId id, std::vector<std::string>& out) const {
    out.clear();
    const DatasetPtr data = find(id);
    if (!data) {
        return false;
    }
    data->getStationIds(out);
    return true;
}

void DataManager::getStationIDFromIndex(int index, std::string& name) const {
    // The name stays empty when there is no current dataset or the index has no station.
    name.clear();
    if (m_currDataset) {
        m_currDataset->getStationIdFromIndex(index, name);
    }
}

}  // namespace kxCore
