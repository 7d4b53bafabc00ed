#pragma once

#include <istream>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ornShared/ComplexFileName.h"
#include "ornShared/Singleton.h"
#include "tlCore/data/DatasetContains.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/GeoDataId.h"

namespace kxCore {

class Data;
class DataDisplayParams;
class DecimateParams;
class GDTypeCollector;
class GenerateDataParams;
class GeoData;
class InteractiveDataParams;
class RotateParams;
class SpecialData;
class SubsetParams;
class kxIEColumnOptions;
class kxIEDataTypeOptions;
class kxIEDataTypeOrder;
struct SortByField;
struct TestAccess;

// The clipboard formats the program registers: plain text and the private
// dataset format.
enum Clipboard_Format : int { Clipboard_Text = 0, Clipboard_Binary = 1 };

// The pair of values getDataValue gives: strike and dip, trend and plunge, or
// the slip sense as (in the strike direction, clockwise), each 1 or 0.
enum DATAVALUETYPE : int {
    Data_Value_Strike_Dip = 0,
    Data_Value_Trend_Plunge = 1,
    Data_Value_Slip = 2
};

// The owner of every open dataset and the program's one way into the data
// model: windows, dialogs and commands name datasets by id. Ids 1 to 253 come
// from a queue of free ids; a freed id goes to the back, so it is handed out
// again only after every id queued before it.
//
// Failures follow the core's convention: 1 for success, a negative code of
// the error table otherwise; lookups of an unknown id give an empty or bad
// result and never throw.
class DataManager : public ornShared::Singleton<DataManager> {
public:
    using DataPtr = std::shared_ptr<GeoData>;
    using DataList = std::vector<DataPtr>;
    using DatasetPtr = std::shared_ptr<Data>;
    using GroupedIds = std::list<std::pair<std::string, std::vector<GeoDataId>>>;

    // Lifecycle and ids.
    // An empty dataset, or with copyData a full copy of sourceId (or, when
    // that names no dataset, of the dataset id holds on entry); it becomes
    // current and its id is returned in id. 1, Too_Many_Datasets with every id
    // in use, Dataset_Creation when the copy has no source.
    int createDataset(DatasetId& id, const std::string& fileName, bool copyData,
                      DatasetId sourceId);
    // 1, or Invalid_Dataset_Id for an unknown id. Deleting the current dataset leaves none
    // current and the current id bad.
    int deleteDataset(DatasetId id);
    // An unknown id leaves no current dataset and the bad id.
    void setCurrDataset(DatasetId id);
    DatasetId getCurrDatasetId() const { return m_currDatasetId; }
    // Stores the id as the current id and changes nothing else.
    void initIDSeed(DatasetId id) { m_currDatasetId = id; }
    bool isValidDatasetId(DatasetId id) const { return m_datasets.count(id) != 0; }

    // Lookup.
    DatasetPtr getDatasetFromId(DatasetId id);
    std::shared_ptr<const Data> getDatasetFromId(DatasetId id) const;
    // The id at a position of ascending id order; the bad id past the end.
    DatasetId getDatasetIdFromIndex(unsigned int index) const;
    unsigned int getDatasetCount() const { return static_cast<unsigned int>(m_datasets.size()); }
    bool datasetsAreLoaded() const { return !m_datasets.empty(); }
    // Appends every dataset in ascending id order; out is not cleared.
    void getAllDatasets(std::vector<DatasetPtr>& out) const;

    // Names. Display names of 0 length are whole; other limits truncate.
    ornShared::ComplexFileName getDatasetName(DatasetId id) const;
    void setDatasetName(DatasetId id, const std::string& fileName, bool setDisplayName);
    std::string getDatasetDisplayName(DatasetId id, unsigned int maxLength) const;
    void setDatasetDisplayName(DatasetId id, const std::string& name);
    void getDatasetDisplayNames(std::list<std::string>& out, unsigned int maxLength) const;
    void getDatasetDisplayNames(std::list<std::pair<std::string, DatasetId>>& out,
                                unsigned int maxLength) const;
    // The summary shown after a dataset was opened.
    void getDatasetInfoAsString(std::string& out, DatasetId id) const;

    // Counts; 0 (or false) for an unknown id.
    unsigned int getNumData(DatasetId id) const;
    unsigned int getNumPlanes(DatasetId id) const;
    unsigned int getNumLines(DatasetId id) const;
    unsigned int getNumFaults(DatasetId id) const;
    unsigned int getNumLineations(DatasetId id) const;
    unsigned int getNumSpecial(DatasetId id) const;
    unsigned int getNumStations(DatasetId id) const;
    bool faultsAreLoaded(DatasetId id) const { return getNumFaults(id) != 0; }
    bool stationsAreLoaded(DatasetId id) const { return getNumStations(id) != 0; }

    // The registered number of a clipboard format; -1 for an unknown format.
    int clipboardId(Clipboard_Format format) const;
    void clipboardId(Clipboard_Format format, int id);

    // Copying rows between data windows. With Clipboard_Text, text becomes the
    // rows at the positions (in the data window's columns, tab-separated, each
    // row ended by "\r\n"); with Clipboard_Binary the items are written as a
    // binary data file to the file manager's scratch file and text stays
    // empty. Positions that find no item are passed over. 1, Invalid_Dataset_Id for an
    // unknown id, Unknown_Internal when no scratch file can be made, or the writer's code.
    int dataToClipboard(Clipboard_Format format, const DatasetId& id, std::string& text,
                        const std::vector<unsigned int>& rows,
                        const DataDisplayParams& display) const;
    // With Clipboard_Binary, adds the items of the last binary copy to the
    // target, with their attributes and stations by name: the merge's result,
    // or Unknown_Internal when there is no copy to read, it cannot be read, or the target
    // does not exist. Clipboard_Text changes nothing and gives 1 (the window
    // pastes text through an import). text is not read.
    int dataFromClipboard(Clipboard_Format format, const DatasetId& target, std::string& text);

    // Adding data.
    // Imports the stream into the dataset: the import's result, or Data_Insertion when
    // the dataset does not exist.
    int addData(DatasetId id, const kxIEColumnOptions& options, const kxIEDataTypeOrder& order,
                std::istream& in);
    // Copies of analysis results; 1 or Invalid_Dataset_Id.
    int addData(DatasetId id, const std::list<SpecialData>& items);
    // One plane (from its pole) or line picked on a plot; 1, Invalid_Dataset_Id when the
    // target cannot be found, Data_Insertion when no item could be built.
    int addData(const InteractiveDataParams& params);
    // Copies the listed items, from whichever datasets hold them, into the
    // target with their attribute labels and station names. Ids whose dataset
    // or item is gone are passed over. The flag is not read.
    void addData(DatasetId target, const std::vector<GeoDataId>& ids, bool flag);
    // 1, Unknown_Internal for a dataset merged into itself, Invalid_Dataset_Id when either is
    // unknown.
    int mergeDatasets(DatasetId target, DatasetId source);

    // Removing and reordering; nothing for an unknown id.
    void deleteData(DatasetId id, const std::vector<unsigned int>& rows);
    void sortData(DatasetId id, const SortByField& field);

    // Deriving.
    // The ids of the current dataset's items that fit; false without a current dataset.
    bool subsetData(const SubsetParams& params, std::vector<GeoDataId>& ids);
    // A new dataset (not made current) of the current dataset's items that fit; the bad id on
    // failure.
    DatasetId subsetData(SubsetParams& params);
    // Rotates the dataset in place (resultId = id), or with params.createNew() a new dataset (not
    // made current) of copies of the listed items (all when ids is null or empty). 1,
    // Invalid_Dataset_Id for an unknown id, Dataset_Creation when no id is free or the copy or
    // rotation failed.
    int applyRotation(DatasetId id, DatasetId& resultId, const RotateParams& params,
                      std::vector<GeoDataId>* ids);
    // A new, current dataset of a thinned copy of some of the dataset's items; the bad id on
    // failure.
    DatasetId decimateData(DatasetId id, const DecimateParams& params);
    // Adds synthetic planes or lines: 1, Invalid_Dataset_Id for an unknown id, Unknown_Internal
    // when an item could not be added (those added before stay).
    int generateData(DatasetId id, GenerateDataParams& params);

    // Writing; Invalid_Dataset_Id for an unknown id.
    int exportDataset(DatasetId id, kxIEColumnOptions& options, kxIEDataTypeOrder& order,
                      const kxIEDataTypeOptions& typeOptions, std::ostream& out) const;
    int exportData(DatasetId id, const DataList& items, kxIEColumnOptions& options,
                   kxIEDataTypeOrder& order, const kxIEDataTypeOptions& typeOptions,
                   std::ostream& out) const;

    // Creates the attribute in every dataset that lacks it and has room for
    // it; the others are passed over without a message.
    void applyAttrToAllDatasets(const std::string& label);

    // Queries; none of them changes a dataset.
    // The kinds present; kinds is reset first, false for an unknown id.
    bool getAvailableDataTypes(DatasetId id, DatasetContains& kinds) const;
    bool getAvailableDataTypes(const DataList& items, DatasetContains& kinds) const;
    bool getAvailableDataTypes(const std::vector<GeoDataId>& ids, DatasetContains& kinds) const;

    // Two values of one item; false, with the outputs untouched, when the
    // item lacks what type asks for (or cannot be found).
    bool getDataValue(DATAVALUETYPE type, const GeoData& item, int& first, int& second) const;
    bool getDataValue(DATAVALUETYPE type, GeoDataId id, int& first, int& second) const;

    // A copy of the dataset's data list; empty for an unknown id.
    void getDataPtrList(DatasetId id, DataList& out) const;
    // The items of the ids that still resolve, in order.
    void getDataPtrListFromRefList(const std::vector<GeoDataId>& ids, DataList& out) const;
    // Appends the ids of the items at the positions of the data list; 1 or Invalid_Dataset_Id.
    int getDataRefsFromIndexes(const std::vector<unsigned int>& rows, DatasetId id,
                               std::vector<GeoDataId>& out) const;

    // The items of a requested kind that pass the station limit (none when
    // stations is empty) and the attribute limit (none for Bad_Attr_Mask);
    // found gains the bits of the kinds taken. 1, No_Data_Fit_Criteria when nothing passes,
    // Invalid_Dataset_Id for an unknown id.
    int getLimitedData(DatasetId id, DataList& out, const GDTypeCollector& kinds,
                       std::vector<std::string>& stations, unsigned int attrMask,
                       DatasetContains& found) const;
    int getLimitedData(const std::vector<GeoDataId>& ids, DataList& out,
                       const GDTypeCollector& kinds, std::vector<std::string>& stations,
                       unsigned int attrMask, DatasetContains& found) const;
    // True without a station limit, or when the item's station is listed.
    bool hasStationId(const std::vector<std::string>& stations, DataPtr item) const;

    // The ids of the dataset's items (of the kinds asked for, all when kinds
    // is null) grouped by attribute label or by station name, each item under
    // the first label or station listed that it matches; empty groups and
    // unknown names are left out. False when no group was made.
    bool getUniqueDataList(DatasetId id, const std::list<std::string>& labels, GroupedIds& out,
                           const GDTypeCollector* kinds) const;
    bool getUniqueDataList(DatasetId id, const std::vector<std::string>& stations, GroupedIds& out,
                           const GDTypeCollector* kinds) const;

    // Station names in ascending order. The current dataset's: 1, or Invalid_Dataset_Id
    // without a current dataset.
    int enumerateStations(std::vector<std::string>& out) const;
    // True when the dataset has stations.
    bool enumerateStations(DatasetId id, std::list<std::string>& out) const;
    // False for an unknown id.
    bool getStations(DatasetId id, std::vector<std::string>& out) const;
    // The current dataset's name of a station index; empty when unknown.
    void getStationIDFromIndex(int index, std::string& name) const;

private:
    friend class ornShared::Singleton<DataManager>;
    friend struct TestAccess;

    DataManager();
    ~DataManager() override;

    // Numbers the names of datasets made without a file name; never goes back.
    static int& nameCounter();

    // As createDataset, with the attributes and stations of source and no data.
    int createDatasetLike(DatasetId& id, const std::string& fileName, const Data& source);
    DatasetId generateDatasetId();
    void recycleDatasetId(const DatasetId& id);
    void initializeDatasetIds();

    // The stored pointer; empty for an unknown id.
    DatasetPtr find(DatasetId id) const;
    DatasetPtr getDatasetByDisplayName(const std::string& name) const;
    void generateDatasetName(const std::string& fileName, ornShared::ComplexFileName& name,
                             bool hasPath);
    bool generateDisplayName(const ornShared::ComplexFileName& name,
                             std::string& displayName) const;
    // A copy of the source (all items, or the listed ones) under the new id,
    // named after the source with the suffix; not stored. May throw
    // std::bad_alloc.
    DatasetPtr deriveDataset(DatasetId newId, const Data& source, const std::vector<GeoDataId>* ids,
                             const std::string& suffix) const;

    bool collectData(const DataList& in, DataList& out, const GDTypeCollector& kinds) const;
    bool collectData(const DataList& in, DataList& out, GDTypes::GDType type) const;
    // The working list of getUniqueDataList: every item, or those of the kinds asked for.
    bool uniqueDataSource(const Data& data, const GDTypeCollector* kinds, DataList& work) const;
    // Appends to out the limited items of in (see getLimitedData).
    void limitData(const DataList& in, DataList& out, const GDTypeCollector& kinds,
                   const std::vector<std::string>& stations, unsigned int attrMask,
                   DatasetContains& found) const;

    std::list<DatasetId> m_freeIds;
    DatasetPtr m_currDataset;
    std::map<DatasetId, DatasetPtr> m_datasets;
    DatasetId m_currDatasetId;
    int m_binaryClipboardFormat = -1;
    int m_textClipboardFormat = 1;
};

}  // namespace kxCore
