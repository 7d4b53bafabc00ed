#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ornShared/ComplexFileName.h"
#include "tlCore/data/AttrList.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/GeoDataId.h"
#include "tlCore/data/GeoDataPool.h"
#include "tlCore/data/StationList.h"

namespace kxCore {

class DataStruct;
class GeoData;
class GeoDataChanged;
class GeoDataParams;
class LineData;
class PlaneData;
class RotateParams;
class SpecialData;
class SubsetParams;
class TokenStruct;
class kxIEColumnOptions;
class kxIEDataTypeOrder;
struct SortByField;
struct TestAccess;

// One dataset: its items, its file and display names, its legacy attributes
// and its stations. Every item is kept twice: in the data list in dataset
// order, and in the list of its kind (planes, lines, faults, everything else)
// in the order it was added or the lists were rebuilt. The dataset numbers
// its items itself, with its own id in every item id; an id is never handed
// out twice, not even after its item was deleted.
//
// Items are shared with whoever shows or changes them; copying a dataset
// copies its items.
class Data final {
public:
    using DataPtr = std::shared_ptr<GeoData>;
    using DataList = std::vector<DataPtr>;

    // Empty: only the attribute group "All", no stations, no items.
    Data(const DatasetId& id, const ornShared::ComplexFileName& originalName,
         const std::string& displayName);
    // A dataset made from another (copy, subset, rotation, decimation): the
    // source's attributes and stations, and with copyData the listed items
    // (every item when ids is null or empty; unknown ids are skipped), all
    // under new ids of this dataset.
    Data(const DatasetId& id, const Data& source, const ornShared::ComplexFileName& originalName,
         const std::string& displayName, bool copyData, const std::vector<GeoDataId>* ids);
    // Same id and names; the items are copied and renumbered in list order.
    Data(const Data& other);
    Data& operator=(const Data&) = delete;
    ~Data() = default;

    virtual std::unique_ptr<Data> clone() const;
    virtual std::shared_ptr<Data> cloneShared() const;

    const DatasetId& getDatasetId() const { return m_id; }
    ornShared::ComplexFileName& originalName() { return m_originalName; }
    const ornShared::ComplexFileName& originalName() const { return m_originalName; }
    std::string& displayName() { return m_displayName; }
    const std::string& displayName() const { return m_displayName; }
    AttrList& attributes() { return m_attributes; }
    const AttrList& attributes() const { return m_attributes; }
    const StationList& getStations() const { return m_stations; }
    DataList& getDataList() { return m_data; }
    const DataList& getDataList() const { return m_data; }
    const DataList& getSpecialDataList() const { return m_special; }
    const DataList& getFaults() const { return m_faults; }
    const DataList& getLines() const { return m_lines; }
    const DataList& getPlanes() const { return m_planes; }

    DataList::iterator begin() { return m_data.begin(); }
    DataList::iterator end() { return m_data.end(); }
    DataList::const_iterator begin() const { return m_data.begin(); }
    DataList::const_iterator end() const { return m_data.end(); }
    DataList::const_reverse_iterator rbegin() const { return m_data.rbegin(); }
    DataList::const_reverse_iterator rend() const { return m_data.rend(); }

    unsigned int size() const { return static_cast<unsigned int>(m_data.size()); }
    bool empty() const { return m_data.empty(); }
    unsigned int getNumPlanes() const { return static_cast<unsigned int>(m_planes.size()); }
    unsigned int getNumLines() const { return static_cast<unsigned int>(m_lines.size()); }
    unsigned int getNumFaults() const { return static_cast<unsigned int>(m_faults.size()); }
    unsigned int getNumSpecial() const { return static_cast<unsigned int>(m_special.size()); }
    // Faults that carry a slip line (a trend); lines are not counted.
    unsigned int getNumLineations() const;

    // Adding. Each gives the item added (numbered by this dataset), or an
    // empty pointer when nothing was added: an empty item, or no id left.
    // The item itself, in the list of its record's type.
    DataPtr addData(DataPtr item);
    // The item itself, in the list of its kind whatever its record says.
    DataPtr addData(std::shared_ptr<PlaneData> item);
    DataPtr addData(std::shared_ptr<LineData> item);
    DataPtr addData(std::shared_ptr<FaultData> item);
    DataPtr addData(std::shared_ptr<SpecialData> item);
    // A copy of the item, in the list of its record's type.
    DataPtr addData(const GeoData& item);
    // Copies of analysis results, numbered like every other item.
    void addData(const std::list<SpecialData>& items);
    // Merges another dataset: its attributes, groups and stations by name,
    // then copies of its items linked to this dataset's attributes and
    // stations. 1, or Unknown_Internal when other is this dataset. Problems with
    // attributes, groups or stations are shown as warnings; the items are
    // copied all the same.
    int addData(const Data& other);
    // Imports every record of the stream (text or the binary data file). 1 at
    // the end of the stream, or the negative code that stopped it.
    int addData(const kxIEColumnOptions& options, const kxIEDataTypeOrder& order, std::istream& in);
    // A new item from the texts of the entry dialog; empty when they do not
    // describe a valid datum.
    DataPtr addData(const GeoDataParams& params);
    // Re-reads the item from the texts of the modify dialog; 1, or a negative
    // code with the item unchanged.
    int modifyData(GeoData& item, GeoDataParams& params, const GeoDataChanged& changed, bool merge,
                   bool replace);

    // Finding: the first item with the id, or the item at a position of the
    // data list; empty when there is none.
    DataPtr getDataFromId(const GeoDataId& id);
    DataPtr getDataFromId(const GeoDataId& id) const;
    DataPtr getSpecificData(const GeoDataId& id);
    DataPtr getSpecificData(unsigned int index);

    // Removes the listed items; unknown ids are passed over.
    void deleteData(const std::vector<GeoDataId>& ids);
    // No items; names, attributes, stations and the numbering stay.
    void clear();

    // Sorts the data list only; the kind lists keep their order.
    void sortData(const SortByField& sortBy);
    // Rotates the listed items (every item when ids is null).
    void rotate(const RotateParams& params, const std::vector<GeoDataId>* ids);
    // With ids, lists the items that meet the criteria; without, keeps only them.
    void subset(const SubsetParams& params, std::vector<GeoDataId>* ids);

    // Attributes. Failures of the attribute list are shown to the user where
    // noted and give false or Bad_Attr_Mask; nothing is thrown.
    unsigned int getAttributeCount() const;
    unsigned int getAttributeGroupCount() const;
    bool getAttributeStrings(std::list<std::string>& out, bool groups) const;
    bool getAttributeStrings(const GeoData& item, std::list<std::string>& out) const;
    unsigned int getAttributeGroupIndexMask(const std::string& name) const;
    bool getAttributeGroups(std::list<std::string>& out, const std::string& label) const;
    bool getAttributesInGroup(const std::string& name, std::list<std::string>& out) const;
    bool getAttrLabelsFromGroup(unsigned int mask, const std::string& name,
                                std::list<std::string>& out) const;
    // The OR of the known labels' masks; Bad_Attr_Mask when none is known.
    unsigned int getAttributeIndexMask(const std::list<std::string>& labels);
    unsigned int getAttributeIndexMask(const std::string& label) const;
    bool hasAttribute(const GeoData& item, const std::string& label) const;

    bool createAttribute(const std::string& label);
    bool createAttributeGroup(const std::string& name, const std::list<std::string>& labels);
    bool setAttributeGroup(const std::string& name, const std::list<std::string>& labels);
    // Also clears the attribute's bit in every item.
    bool destroyAttribute(const std::string& label);
    bool destroyAttributes(const std::list<std::string>& labels);
    bool destroyAttributeGroup(const std::string& name);
    bool destroyAttributeGroups(const std::list<std::string>& names);
    // Renames; onto an existing label it asks whether to move the data over.
    bool modifyAttribute(const std::string& oldLabel, const std::string& newLabel);
    bool modifyAttributeGroup(const std::string& oldName, const std::string& newName);

    // The item carries exactly the labels' attributes (with create, unknown
    // labels are created first). Failures are not shown.
    bool assignAttributes(const std::list<std::string>& labels, GeoData& item, bool create);
    // Replaces the item's attributes with the known labels', or adds them.
    bool assignAttributesToSingle(const std::list<std::string>& labels, GeoData& item,
                                  bool replace);
    // The same for the last item of the data list, replacing.
    bool assignAttributesToCurrent(const std::list<std::string>& labels);
    // Makes sure the labels are attributes (asking first with ask; a label
    // declined once is not asked about again) and with link gives the last
    // item exactly their attributes.
    void linkAttributesToCurrent(std::list<std::string>& labels, std::list<std::string>& declined,
                                 bool link, bool ask);

    // Stations.
    unsigned int getNumStations() const;
    void getStationIds(std::vector<std::string>& out) const;
    // StationList::badStationIndex() for an unknown name.
    int getStationIndexFromId(const std::string& name) const;
    // Empty for an unknown index.
    void getStationIdFromIndex(int index, std::string& name) const;
    // Links the named station to the record, adding the name to the stations
    // when it is new; true only when it was added.
    bool initStationId(const std::string& name, DataStruct& record);
    // The station of copy, a copy of source (an item of other) made for this
    // dataset: this dataset's index of source's station name, added here when
    // new; no station when the name cannot be found or added.
    void relinkStation(const Data& other, const GeoData& source, GeoData& copy);

private:
    friend struct TestAccess;

    // The remembered direction of each sort: keys 5 to 18, key 20, and the
    // order of entry. Shared by all datasets.
    static constexpr std::size_t Sort_Direction_Count = 16;
    static std::array<bool, Sort_Direction_Count>& sortDirections();

    DataPtr addData(const DataStruct& record, const TokenStruct& tokens);
    // A new item of the record's type, not yet added, and the slot of its
    // kind list (kindSlot of the item); empty for the types that make no item.
    DataPtr makeItem(const DataStruct& record, const TokenStruct& tokens,
                     FaultData::SlipDirections directions, std::size_t& slot);
    // A copy of the item made in this dataset's pool.
    DataPtr copyOf(const GeoData& item);
    // addData of an item: enterItem, then the item as the data list holds it.
    DataPtr addDataImpl(DataPtr item, DataList* kindList);
    // The one path by which items enter the dataset: numbers the item and
    // moves it to the end of the data list (a copy to the kind list first,
    // when one is given). False, with the item left, when it is empty or no
    // id is left. Without a kind list the caller adds the item to its kind
    // list later (appendToKindLists).
    bool enterItem(DataPtr& item, DataList* kindList) {
        if (!item) return false;
        const GeoDataId id = generateGeoDataId();
        if (id.isBad()) return false;
        item->id(id);
        if (kindList) kindList->push_back(item);
        m_data.push_back(std::move(item));
        return true;
    }
    // Adds the items of the data list from position first on to their kind
    // lists, each list grown once to its new size: the item at first + i to
    // the list of slots[i].
    void appendToKindLists(std::size_t first, const std::vector<std::uint8_t>& slots);
    // The next id, or the bad id once the index field is full.
    GeoDataId generateGeoDataId() {
        if (m_counter.data() == GeoDataId::Data_Mask) return GeoDataId::badId();
        ++m_counter;
        return m_counter;
    }
    // The kind lists by slot: planes, lines, faults, everything else.
    static constexpr std::size_t Kind_Count = 4;
    DataList& kindList(std::size_t slot) {
        DataList* const lists[Kind_Count] = {&m_planes, &m_lines, &m_faults, &m_special};
        return *lists[slot];
    }
    // The kind list of a type: planes, lines, faults, then every other type.
    static constexpr std::size_t slotOfType(GDTypes::GDType type) {
        switch (type) {
            case GDTypes::GDType_Plane:
                return 0;
            case GDTypes::GDType_Line:
                return 1;
            case GDTypes::GDType_Fault:
                return 2;
            default:
                return 3;
        }
    }
    static std::size_t kindSlot(const GeoData& item) {
        const LightweightDataStruct* record = item.data();
        return slotOfType(record ? record->getType() : GDTypes::GDType_Unknown);
    }
    DataList& kindListFor(const GeoData& item);
    void copyItems(const Data& source, const std::vector<GeoDataId>* ids);

    void deleteData(const GeoDataId& id);
    void rebuildDataLists();

    void mergeAttributes(const Data& other);
    void mergeAttributeGroups(const Data& other);
    void mergeStations(const Data& other);

    bool assignAttributeToCurrent(unsigned int mask);
    // linkAttributesToCurrent within one import: once the attribute list is
    // full (creationStopped), no new label is asked about or created until
    // the import ends, while known labels still link.
    void linkAttributesToCurrent(std::list<std::string>& labels, std::list<std::string>& declined,
                                 bool link, bool ask, bool& creationStopped);
    // linkAttributesToCurrent for the labels of one imported line, the masks
    // of labels met before taken from known.
    void linkLabels(std::list<std::string>& labels, std::list<std::string>& declined, bool link,
                    bool ask, bool& creationStopped,
                    std::unordered_map<std::string, unsigned int>& known);
    // The lines left in a stream that can seek back (0 for one that cannot),
    // counted ahead of an import to size its lists.
    static std::size_t countLines(std::istream& in);
    void linkAttributes(GeoData& item, unsigned int mask);
    // addData of a stream, reading a data file's attribute and station lists
    // straight into this dataset's.
    int importRecords(const kxIEColumnOptions& options, const kxIEDataTypeOrder& order,
                      std::istream& in);
    void uninitializeStationId(const std::string& name);

    DatasetId m_id;
    GeoDataId m_counter;
    ornShared::ComplexFileName m_originalName;
    std::string m_displayName;
    AttrList m_attributes;
    StationList m_stations;
    DataList m_data;
    DataList m_special;
    DataList m_faults;
    DataList m_lines;
    DataList m_planes;
    // Where the items this dataset makes live; each item keeps its block alive.
    GeoDataPool m_pool;
};

}  // namespace kxCore
