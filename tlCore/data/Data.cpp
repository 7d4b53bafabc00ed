/*
 * Builds, fills, searches and empties a dataset. Every item enters through enterItem by way of
 * addDataImpl, which numbers it from m_counter and appends it to the data list and to a kind list.
 * New or copied items are first made in the dataset's pool by makeItem or copyOf. Lookups by id
 * binary-search the data list and fall back to a scan. Deleting rebuilds the four kind lists from
 * the data list by record type.
 */
#include "tlCore/data/Data.h"

#include <algorithm>

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/HasCore.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/data/TokenStruct.h"

namespace kxCore {

// generateGeoDataId advances the counter before handing out each id, so every item id carries this
// dataset's value and none equals the starting counter.
Data::Data(const DatasetId& id, const ornShared::ComplexFileName& originalName,
           const std::string& displayName)
    : m_id(id),
      m_counter(id.value(), 1),
      m_originalName(originalName),
      m_displayName(displayName) {}

Data::Data(const DatasetId& id, const Data& source, const ornShared::ComplexFileName& originalName,
           const std::string& displayName, bool copyData, const std::vector<GeoDataId>* ids)
    : m_id(id),
      m_counter(id.value(), 1),
      m_originalName(originalName),
      m_displayName(displayName),
      m_attributes(source.m_attributes),
      m_stations(source.m_stations) {
    if (copyData) {
        copyItems(source, ids);
    }
}

// The counter restarts instead of copying other's, so the copies are numbered afresh. The pool is
// a new one, and copyItems makes the copies in it.
Data::Data(const Data& other)
    : m_id(other.m_id),
      m_counter(other.m_id.value(), 1),
      m_originalName(other.m_originalName),
      m_displayName(other.m_displayName),
      m_attributes(other.m_attributes),
      m_stations(other.m_stations) {
    copyItems(other, nullptr);
}

std::unique_ptr<Data> Data::clone() const {
    return std::make_unique<Data>(*this);
}

std::shared_ptr<Data> Data::cloneShared() const {
    return std::make_shared<Data>(*this);
}

// Masks and station indexes are kept: the attribute and station lists were copied whole.
void Data::copyItems(const Data& source, const std::vector<GeoDataId>* ids) {
    // With a nonempty list, the copies follow the order of ids, not the source's order. An id
    // listed twice is copied twice, under two new ids.
    if (ids && !ids->empty()) {
        for (const GeoDataId& id : *ids) {
            if (const DataPtr item = source.getDataFromId(id)) {
                addData(*item);
            }
        }
        return;
    }
    for (const DataPtr& item : source.m_data) {
        if (item) {
            addData(*item);
        }
    }
}

unsigned int Data::getNumLineations() const {
    return static_cast<unsigned int>(
        std::count_if(m_faults.begin(), m_faults.end(), HasTrendSimple()));
}

Data::DataList& Data::kindListFor(const GeoData& item) {
    return kindList(kindSlot(item));
}

// enterItem moves the item into the data list and leaves item empty, so the result is read back
// from there.
Data::DataPtr Data::addDataImpl(DataPtr item, DataList* kindList) {
    return enterItem(item, kindList) ? m_data.back() : DataPtr();
}

Data::DataPtr Data::addData(DataPtr item) {
    if (!item) {
        return DataPtr();
    }
    return addDataImpl(item, &kindListFor(*item));
}

Data::DataPtr Data::addData(std::shared_ptr<PlaneData> item) {
    // The list follows the C++ type; rebuildDataLists later files the item by its record's type
    // instead.
    return addDataImpl(std::move(item), &m_planes);
}

Data::DataPtr Data::addData(std::shared_ptr<LineData> item) {
    return addDataImpl(std::move(item), &m_lines);
}

Data::DataPtr Data::addData(std::shared_ptr<FaultData> item) {
    return addDataImpl(std::move(item), &m_faults);
}

Data::DataPtr Data::addData(std::shared_ptr<SpecialData> item) {
    return addDataImpl(std::move(item), &m_special);
}

Data::DataPtr Data::addData(const GeoData& item) {
    return addData(copyOf(item));
}

// Analysis results take the common path, so they are numbered and survive a
// rebuild of the kind lists like every other item.
void Data::addData(const std::list<SpecialData>& items) {
    for (const SpecialData& item : items) {
        addDataImpl(copyOf(item), &m_special);
    }
}

Data::DataPtr Data::makeItem(const DataStruct& record, const TokenStruct& tokens,
                             FaultData::SlipDirections directions, std::size_t& slot) {
    // Each kind writes its own type, which names its kind list; a special
    // datum keeps a type that names none of the others'.
    slot = slotOfType(record.getGDType());
    switch (record.getGDType()) {
        case GDTypes::GDType_Plane:
            return m_pool.make<PlaneData>(tokens, record);
        case GDTypes::GDType_Line:
            return m_pool.make<LineData>(tokens, record);
        case GDTypes::GDType_Fault:
            return m_pool.make<FaultData>(tokens, record, directions);
        // These types make no item; the caller gets the empty pointer, although slot has already
        // been set.
        case GDTypes::GDType_NoUsed:
        case GDTypes::GDType_Unknown:
            return DataPtr();
        default:
            return m_pool.make<SpecialData>(record, tokens);
    }
}

Data::DataPtr Data::copyOf(const GeoData& item) {
    // Each known kind is copied by its own copy constructor in the pool. Any other type falls back
    // to its cloneShared, which does not use m_pool.
    if (const auto* plane = dynamic_cast<const PlaneData*>(&item)) {
        return m_pool.make<PlaneData>(*plane);
    }
    if (const auto* line = dynamic_cast<const LineData*>(&item)) {
        return m_pool.make<LineData>(*line);
    }
    if (const auto* fault = dynamic_cast<const FaultData*>(&item)) {
        return m_pool.make<FaultData>(*fault);
    }
    if (const auto* special = dynamic_cast<const SpecialData*>(&item)) {
        return m_pool.make<SpecialData>(*special);
    }
    return item.cloneShared();
}

Data::DataPtr Data::addData(const DataStruct& record, const TokenStruct& tokens) {
    std::size_t slot = 0;
    const DataPtr item = makeItem(record, tokens, FaultData::SlipDirections::Compute, slot);
    return item ? addDataImpl(item, &kindList(slot)) : DataPtr();
}

void Data::appendToKindLists(std::size_t first, const std::vector<std::uint8_t>& slots) {
    // slots needs one entry, below Kind_Count, for each item from first on. For example, slots {0,
    // 2, 2} from first 10 give counts {1, 0, 2, 0}. Planes then reserve one more place and faults
    // two, item 10 goes to planes, and items 11 and 12 go to faults.
    std::size_t counts[Kind_Count] = {0, 0, 0, 0};
    for (const std::uint8_t slot : slots) ++counts[slot];
    for (std::size_t k = 0; k < Kind_Count; ++k)
        kindList(k).reserve(kindList(k).size() + counts[k]);
    for (std::size_t i = first; i < m_data.size(); ++i)
        kindList(slots[i - first]).push_back(m_data[i]);
}

namespace {

// Items are appended in the order of their ids, so the list is usually
// sorted by id and a binary search finds an item at once (a plot looks up
// every fault it draws a slip vector for). A list sorted by another field,
// or an id the dataset does not hold, falls back to a scan.
Data::DataPtr findById(const Data::DataList& items, const GeoDataId& id) {
    std::size_t low = 0, high = items.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const Data::DataPtr& item = items[middle];
        // A null entry has no id to compare, so the search stops and the scan below takes over.
        if (!item) break;
        if (item->id() == id) return item;
        if (item->id() < id)
            low = middle + 1;
        else
            high = middle;
    }
    // The scan also runs when the sorted search misses, so a list in any order still yields the
    // first item with the id.
    const auto it = std::find_if(items.begin(), items.end(), HasId(id));
    return it == items.end() ? Data::DataPtr() : *it;
}

}  // namespace

Data::DataPtr Data::getDataFromId(const GeoDataId& id) {
    return findById(m_data, id);
}

Data::DataPtr Data::getDataFromId(const GeoDataId& id) const {
    return findById(m_data, id);
}

Data::DataPtr Data::getSpecificData(const GeoDataId& id) {
    return getDataFromId(id);
}

Data::DataPtr Data::getSpecificData(unsigned int index) {
    if (index >= m_data.size()) {
        return DataPtr();
    }
    return m_data[index];
}

void Data::deleteData(const GeoDataId& id) {
    const HasId hasId(id);
    // Every entry with the id leaves the data list. An id that is not there returns before the
    // kind lists are touched.
    const auto removed = std::remove_if(m_data.begin(), m_data.end(), hasId);
    if (removed == m_data.end()) {
        return;
    }
    m_data.erase(removed, m_data.end());
    for (DataList* kindList : {&m_faults, &m_lines, &m_planes, &m_special}) {
        const auto kindRemoved = std::remove_if(kindList->begin(), kindList->end(), hasId);
        if (kindRemoved != kindList->end()) {
            kindList->erase(kindRemoved, kindList->end());
            // The add paths put each item in a single kind list, so the search stops at the first
            // list that held it.
            return;
        }
    }
}

void Data::deleteData(const std::vector<GeoDataId>& ids) {
    for (const GeoDataId& id : ids) {
        deleteData(id);
    }
    // Rebuilding puts the kind lists in data-list order, so after a sortData they follow the
    // sorted order.
    rebuildDataLists();
}

void Data::clear() {
    // m_counter is left alone, so no id handed out before the clear is handed out again.
    m_data.clear();
    m_special.clear();
    m_faults.clear();
    m_lines.clear();
    m_planes.clear();
}

void Data::rebuildDataLists() {
    m_faults.clear();
    m_lines.clear();
    m_planes.clear();
    m_special.clear();
    for (const DataPtr& item : m_data) {
        if (item) {
            // kindListFor goes by the record's type, so an item added through a typed overload may
            // move to another list here.
            kindListFor(*item).push_back(item);
        }
    }
}

}  // namespace kxCore
