/*
 * Keeps every open dataset in a map of shared pointers ordered by id, hands out ids from a queue
 * of free ids, and tracks which dataset is current. Creating a dataset works out a name (generated
 * when the file name is empty) and a display name counted against the stored datasets, then takes
 * an id; any failure after that returns the id to the queue, and deletion returns it too. Every
 * lookup by id goes through find, so an unknown id gives an empty pointer, which callers turn into
 * zero counts, placeholder names or error codes. setCurrDataset sets the current pointer and id
 * together, and deleteDataset clears both.
 */
#include "tlCore/data/DataManager.h"

#include <iterator>
#include <new>

#include "ornShared/ornFileUtils.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/ErrorCodes.h"

namespace kxCore {

namespace {

const char* const Unnamed_Dataset_Prefix = "Trevalinor dataset ";
const char* const Unknown_Dataset_Name = "An internal error occurred.";
const char* const Unknown_Display_Name = "An error occurred retrieving dataset";
const char* const Unknown_Dataset_Info =
    "Warning : An error oocurred retrieving dataset information.\nInvalid dataset identifier.";

// A limit of 0 keeps the whole name; any other length goes to the file utility.
std::string truncated(const std::string& name, unsigned int maxLength) {
    return maxLength == 0 ? name : ornShared::ornFileUtils::getTruncatedName(name, maxLength);
}

}  // namespace

DataManager::DataManager() {
    initializeDatasetIds();
}

DataManager::~DataManager() {
    // Releasing the map and the current pointer drops this manager's references; a dataset still
    // shared elsewhere lives on.
    m_datasets.clear();
    m_currDataset.reset();
    m_freeIds.clear();
}

int& DataManager::nameCounter() {
    // A function-local static, so one count serves every caller and keeps rising for the whole
    // run; generateDatasetName reads it and then bumps it.
    static int counter = 1;
    return counter;
}

DatasetId DataManager::generateDatasetId() {
    // Both create methods check m_freeIds before calling, so this bad id is only a fallback.
    if (m_freeIds.empty()) {
        return DatasetId::badId();
    }
    const DatasetId id = m_freeIds.front();
    m_freeIds.pop_front();
    return id;
}

void DataManager::recycleDatasetId(const DatasetId& id) {
    // Freed ids join the back, so the id that has been free longest is reused first.
    m_freeIds.push_back(id);
}

void DataManager::initializeDatasetIds() {
    // Starts at 1 and stops below maxId, so neither 0 nor the max value is ever queued.
    for (unsigned int value = 1; value < DatasetId::maxId().value(); ++value) {
        m_freeIds.push_back(DatasetId(static_cast<unsigned char>(value)));
    }
}

int DataManager::createDataset(DatasetId& id, const std::string& fileName, bool copyData,
                               DatasetId sourceId) {
    if (m_freeIds.empty()) {
        return Error_Code::Too_Many_Datasets;
    }
    ornShared::ComplexFileName name(false);
    // The names are worked out before an id is taken; from here on, each failure path recycles the
    // id.
    generateDatasetName(fileName, name, false);
    std::string displayName;
    generateDisplayName(name, displayName);

    const DatasetId newId = generateDatasetId();
    try {
        DatasetPtr data;
        if (!copyData) {
            data = std::make_shared<Data>(newId, name, displayName);
        } else {
            // sourceId wins when it is good and names a stored dataset; otherwise the dataset
            // named by id on entry is copied. For example, id 3 with a bad sourceId copies dataset
            // 3.
            const DatasetPtr source =
                sourceId.good() && isValidDatasetId(sourceId) ? find(sourceId) : find(id);
            if (!source) {
                recycleDatasetId(newId);
                return Error_Code::Dataset_Creation;
            }
            data = std::make_shared<Data>(newId, *source, name, displayName, true, nullptr);
        }
        // Inserting into the map can throw bad_alloc too; the catch erases any half-made entry
        // before recycling the id.
        m_datasets[newId] = data;
    } catch (const std::bad_alloc&) {
        m_datasets.erase(newId);
        recycleDatasetId(newId);
        return Error_Code::Dataset_Creation;
    }
    id = newId;
    // The new dataset replaces whatever was current.
    setCurrDataset(newId);
    return 1;
}

int DataManager::createDatasetLike(DatasetId& id, const std::string& fileName, const Data& source) {
    if (m_freeIds.empty()) {
        return Error_Code::Too_Many_Datasets;
    }
    ornShared::ComplexFileName name(false);
    generateDatasetName(fileName, name, false);
    std::string displayName;
    generateDisplayName(name, displayName);

    const DatasetId newId = generateDatasetId();
    try {
        // The false flag, unlike createDataset's true, takes the source's attributes and stations
        // without its items.
        m_datasets[newId] =
            std::make_shared<Data>(newId, source, name, displayName, false, nullptr);
    } catch (const std::bad_alloc&) {
        m_datasets.erase(newId);
        recycleDatasetId(newId);
        return Error_Code::Dataset_Creation;
    }
    id = newId;
    setCurrDataset(newId);
    return 1;
}

// The current dataset stays current unless it is the one deleted, so the
// current id always names the current dataset or is bad.
int DataManager::deleteDataset(DatasetId id) {
    const auto it = m_datasets.find(id);
    if (it == m_datasets.end()) {
        return Error_Code::Invalid_Dataset_Id;
    }
    // Comparing both pointer and id clears the current state even when only one of them matches.
    if (m_currDataset == it->second || m_currDatasetId == id) {
        m_currDataset.reset();
        m_currDatasetId = DatasetId::badId();
    }
    m_datasets.erase(it);
    recycleDatasetId(id);
    return 1;
}

void DataManager::setCurrDataset(DatasetId id) {
    m_currDataset = find(id);
    // The id is kept only when find succeeds, so the id and pointer stay in step.
    m_currDatasetId = m_currDataset ? id : DatasetId::badId();
}

DataManager::DatasetPtr DataManager::find(DatasetId id) const {
    const auto it = m_datasets.find(id);
    return it == m_datasets.end() ? DatasetPtr() : it->second;
}

DataManager::DatasetPtr DataManager::getDatasetFromId(DatasetId id) {
    return find(id);
}

std::shared_ptr<const Data> DataManager::getDatasetFromId(DatasetId id) const {
    return find(id);
}

DatasetId DataManager::getDatasetIdFromIndex(unsigned int index) const {
    // index is a position in ascending id order, not an id value; advancing a map iterator costs
    // time linear in index.
    if (index >= m_datasets.size()) {
        return DatasetId::badId();
    }
    auto it = m_datasets.begin();
    std::advance(it, index);
    return it->first;
}

void DataManager::getAllDatasets(std::vector<DatasetPtr>& out) const {
    for (const auto& entry : m_datasets) {
        out.push_back(entry.second);
    }
}

DataManager::DatasetPtr DataManager::getDatasetByDisplayName(const std::string& name) const {
    for (const auto& entry : m_datasets) {
        if (entry.second && entry.second->displayName() == name) {
            return entry.second;
        }
    }
    return DatasetPtr();
}

ornShared::ComplexFileName DataManager::getDatasetName(DatasetId id) const {
    const DatasetPtr data = find(id);
    if (!data) {
        // An unknown id gives a name holding error text rather than an empty name.
        return ornShared::ComplexFileName(std::string(Unknown_Dataset_Name), false);
    }
    return data->originalName();
}

void DataManager::setDatasetName(DatasetId id, const std::string& fileName, bool setDisplayName) {
    const DatasetPtr data = find(id);
    if (!data) {
        return;
    }
    const ornShared::ComplexFileName name(fileName, true);
    if (setDisplayName) {
        // Counted while the dataset still has its old name.
        std::string displayName;
        generateDisplayName(name, displayName);
        data->displayName() = displayName;
    }
    data->originalName() = name;
}

std::string DataManager::getDatasetDisplayName(DatasetId id, unsigned int maxLength) const {
    const DatasetPtr data = find(id);
    return data ? truncated(data->displayName(), maxLength) : std::string();
}

void DataManager::setDatasetDisplayName(DatasetId id, const std::string& name) {
    if (const DatasetPtr data = find(id)) {
        data->displayName() = name;
    }
}

void DataManager::getDatasetDisplayNames(std::list<std::string>& out,
                                         unsigned int maxLength) const {
    out.clear();
    for (const auto& entry : m_datasets) {
        // A null entry still takes a place, as placeholder text, so positions match
        // getDatasetIdFromIndex; the pair overload below skips null entries instead.
        out.push_back(entry.second ? truncated(entry.second->displayName(), maxLength)
                                   : std::string(Unknown_Display_Name));
    }
}

void DataManager::getDatasetDisplayNames(std::list<std::pair<std::string, DatasetId>>& out,
                                         unsigned int maxLength) const {
    out.clear();
    for (const auto& entry : m_datasets) {
        if (entry.second) {
            out.emplace_back(truncated(entry.second->displayName(), maxLength),
                             entry.second->getDatasetId());
        }
    }
}

// Analysis results live in the data list like every other item, so the data
// list alone gives the total.
void DataManager::getDatasetInfoAsString(std::string& out, DatasetId id) const {
    const DatasetPtr data = find(id);
    if (!data) {
        out = Unknown_Dataset_Info;
        return;
    }
    out = data->originalName().getFullName();
    out += "\nTotal Data : " + std::to_string(data->size());
    out += "\nStations : " + std::to_string(data->getNumStations());
    out += "\nLines : " + std::to_string(data->getNumLines());
    out += "\nPlanes : " + std::to_string(data->getNumPlanes());
    out += "\nFaults : " + std::to_string(data->getNumFaults());
    out += "\nOther : " + std::to_string(data->getNumSpecial());
    out += "\n";
}

void DataManager::generateDatasetName(const std::string& fileName, ornShared::ComplexFileName& name,
                                      bool hasPath) {
    if (!fileName.empty()) {
        name.setName(fileName, hasPath);
        return;
    }
    // Example: with the counter at 4 the name is the prefix followed by 4, and the next unnamed
    // dataset gets 5.
    name.setName(Unnamed_Dataset_Prefix + std::to_string(nameCounter()), hasPath);
    ++nameCounter();
}

// Display names are not kept unique: the suffix is the number of datasets
// that carry the same file name, plus one.
bool DataManager::generateDisplayName(const ornShared::ComplexFileName& name,
                                      std::string& displayName) const {
    displayName = name.getFullName();
    // An empty full name gives an empty display name and false; the create methods ignore the
    // result.
    if (displayName.empty()) {
        return false;
    }
    // Example: with two stored datasets whose full name is a.dat, the new display name is "a.dat
    // (3)"; with none, a.dat is used as it is.
    int count = 0;
    for (const auto& entry : m_datasets) {
        if (entry.second && entry.second->originalName().getFullName() == displayName) {
            ++count;
        }
    }
    if (count != 0) {
        displayName += " (" + std::to_string(count + 1) + ")";
    }
    return true;
}

unsigned int DataManager::getNumData(DatasetId id) const {
    const DatasetPtr data = find(id);
    return data ? data->size() : 0;
}

unsigned int DataManager::getNumPlanes(DatasetId id) const {
    const DatasetPtr data = find(id);
    return data ? data->getNumPlanes() : 0;
}

unsigned int DataManager::getNumLines(DatasetId id) const {
    const DatasetPtr data = find(id);
    return data ? data->getNumLines() : 0;
}

unsigned int DataManager::getNumFaults(DatasetId id) const {
    const DatasetPtr data = find(id);
    return data ? data->getNumFaults() : 0;
}

unsigned int DataManager::getNumLineations(DatasetId id) const {
    const DatasetPtr data = find(id);
    return data ? data->getNumLineations() : 0;
}

unsigned int DataManager::getNumSpecial(DatasetId id) const {
    const DatasetPtr data = find(id);
    return data ? data->getNumSpecial() : 0;
}

unsigned int DataManager::getNumStations(DatasetId id) const {
    const DatasetPtr data = find(id);
    return data ? data->getNumStations() : 0;
}

int DataManager::clipboardId(Clipboard_Format format) const {
    // A value outside the two enumerators falls out of the switch and gives -1.
    switch (format) {
        case Clipboard_Text:
            return m_textClipboardFormat;
        case Clipboard_Binary:
            return m_binaryClipboardFormat;
    }
    return -1;
}

void DataManager::clipboardId(Clipboard_Format format, int id) {
    // A value outside the two enumerators matches no case, so neither stored format changes.
    switch (format) {
        case Clipboard_Text:
            m_textClipboardFormat = id;
            break;
        case Clipboard_Binary:
            m_binaryClipboardFormat = id;
            break;
    }
}

}  // namespace kxCore
