#include "Trevalinor/windows/DataTableRows.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "tlCore/data/Data.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/GeoData.h"

namespace {

const std::string NoText;

// Datasets this large are read in parts at once, in at most this many.
constexpr std::size_t Parallel_Rows = 200000;
constexpr std::size_t Max_Parts = 8;
constexpr std::size_t Prefetch_Distance = 16;

// Whether each type code that fits a byte has a label; no other code has.
std::array<bool, 256> LabelledTypes() {
    std::array<bool, 256> labelled{};
    std::string label;
    for (int type = 0; type < 256; ++type)
        labelled[static_cast<std::size_t>(type)] =
            kxCore::GDTypes::instance().get(static_cast<kxCore::GDTypes::GDType>(type), label);
    return labelled;
}

bool IsShown(const kxCore::GeoData* datum, const std::array<bool, 256>& labelled) {
    if (!datum || !datum->data()) return false;
    const int type = static_cast<int>(datum->data()->getType());
    return type >= 0 && type < 256 && labelled[static_cast<std::size_t>(type)];
}

}  // namespace

DataTableRows::DataTableRows() : Cells(kxCore::DataDisplayParams::Max_Num_Columns) {}

void DataTableRows::Rebuild(const kxCore::Data* data) {
    Clear();
    if (!data) return;
    const kxCore::Data::DataList& list = data->getDataList();
    const std::array<bool, 256> labelled = LabelledTypes();
    // Every datum is read once, wherever the dataset's order put it in
    // memory: a large dataset is read in a few parts at once. Usually every
    // datum has a row, at its own position.
    Ids.resize(list.size());
    std::atomic<bool> skipped{false};
    const auto gather = [&](std::size_t first, std::size_t last) {
        for (std::size_t position = first; position < last; ++position) {
            // The data lie wherever the dataset's order put them: the datum
            // some steps ahead is fetched while this one is read.
            if (position + Prefetch_Distance < last) {
                const char* ahead =
                    reinterpret_cast<const char*>(list[position + Prefetch_Distance].get());
                __builtin_prefetch(ahead);
            }
            const kxCore::GeoData* datum = list[position].get();
            if (IsShown(datum, labelled)) {
                Ids[position] = datum->id();
            } else {
                skipped = true;
                return;
            }
        }
    };
    const std::size_t parts =
        list.size() < Parallel_Rows
            ? 1
            : std::min<std::size_t>(Max_Parts, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    const std::size_t step = (list.size() + parts - 1) / parts;
    for (std::size_t part = 1; part < parts; ++part) {
        const std::size_t first = std::min(part * step, list.size());
        const std::size_t last = std::min((part + 1) * step, list.size());
        try {
            helpers.emplace_back(gather, first, last);
        } catch (const std::system_error&) {
            gather(first, last);  // no thread to be had: this one reads the part
        }
    }
    gather(0, std::min(step, list.size()));
    for (std::thread& helper : helpers) helper.join();
    if (!skipped) return;

    // Some data get no row: the rows keep their positions.
    Ids.clear();
    for (std::size_t position = 0; position < list.size(); ++position) {
        const kxCore::GeoData* datum = list[position].get();
        if (!IsShown(datum, labelled)) continue;
        Positions.push_back(static_cast<unsigned>(position));
        Ids.push_back(datum->id());
    }
    Ids.shrink_to_fit();
    Positions.shrink_to_fit();
}

void DataTableRows::Append(const kxCore::GeoData& datum) {
    if (!IsShown(&datum, LabelledTypes())) return;
    // The appended datum's position is unknown here: it is found by its id.
    if (!Positions.empty()) Positions.push_back(static_cast<unsigned>(-1));
    Ids.push_back(datum.id());
    Forget();
}

void DataTableRows::Clear() {
    Ids.clear();
    Positions.clear();
    Forget();
}

kxCore::GeoDataId DataTableRows::Id(int row) const {
    if (row < 0 || row >= Count()) return kxCore::GeoDataId::badId();
    return Ids[static_cast<std::size_t>(row)];
}

int DataTableRows::RowOf(const kxCore::GeoDataId& id) const {
    const auto it = std::find(Ids.begin(), Ids.end(), id);
    return it == Ids.end() ? -1 : static_cast<int>(it - Ids.begin());
}

std::vector<unsigned> DataTableRows::ListPositions(const kxCore::Data& data,
                                                   const std::vector<unsigned>& rows) const {
    const kxCore::Data::DataList& list = data.getDataList();
    std::vector<unsigned> positions;
    positions.reserve(rows.size());
    // Usually each datum is where the rows were built from; the others are
    // looked up in one pass over the list, made when first needed.
    std::unordered_map<unsigned, unsigned> moved;  // id -> position
    for (unsigned row : rows) {
        if (row >= Ids.size()) continue;
        const kxCore::GeoDataId id = Ids[row];
        const std::size_t position = Positions.empty() ? row : Positions[row];
        if (position < list.size() && list[position] && list[position]->id() == id) {
            positions.push_back(static_cast<unsigned>(position));
            continue;
        }
        if (moved.empty()) {
            for (std::size_t p = 0; p < list.size(); ++p)
                if (list[p]) moved.emplace(list[p]->id().composite(), static_cast<unsigned>(p));
        }
        const auto found = moved.find(id.composite());
        if (found != moved.end()) positions.push_back(found->second);
    }
    return positions;
}

std::shared_ptr<kxCore::GeoData> DataTableRows::Datum(const kxCore::Data& data, int row) const {
    if (row < 0 || row >= Count()) return nullptr;
    const kxCore::GeoDataId id = Ids[static_cast<std::size_t>(row)];
    const kxCore::Data::DataList& list = data.getDataList();
    const std::size_t position = Positions.empty() ? static_cast<std::size_t>(row)
                                                   : Positions[static_cast<std::size_t>(row)];
    // The datum is where the rows were built from, unless the dataset changed since.
    if (position < list.size() && list[position] && list[position]->id() == id)
        return list[position];
    return data.getDataFromId(id);
}

const std::string& DataTableRows::CellText(const kxCore::Data* data,
                                           const kxCore::DataDisplayParams& display, int row,
                                           int column) {
    if (column < 0 || static_cast<unsigned>(column) >= Cells.size()) return NoText;
    if (row != CachedRow) {
        Cells.reset();
        CachedRow = row;
        const std::shared_ptr<kxCore::GeoData> datum = data ? Datum(*data, row) : nullptr;
        if (datum && datum->data() && datum->tokens()) {
            const kxCore::LightweightDataStruct& record = *datum->data();
            kxCore::DataStruct values;
            record.get(values);
            std::string station;
            if (record.hasStation()) data->getStationIdFromIndex(record.getStation(), station);
            Cells.init(display, values, *datum->tokens(), station, static_cast<unsigned>(row + 1),
                       &data->attributes());
        }
    }
    return Cells[static_cast<unsigned>(column)].get();
}

std::size_t DataTableRows::MemoryBytes() const {
    return Ids.capacity() * sizeof(kxCore::GeoDataId) + Positions.capacity() * sizeof(unsigned);
}
