#include "Trevalinor/windows/DataTableRows.h"

#include <algorithm>

#include "tlCore/data/Data.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/GeoData.h"

namespace {

const std::string NoText;

// Whether the datum gets a row: only data of a type with a label do.
bool Shown(const kxCore::GeoData* datum) {
    if (!datum || !datum->data()) return false;
    std::string label;
    return kxCore::GDTypes::instance().get(datum->data()->getType(), label);
}

}  // namespace

DataTableRows::DataTableRows() : Cells(kxCore::DataDisplayParams::Max_Num_Columns) {}

void DataTableRows::Rebuild(const kxCore::Data* data) {
    Clear();
    if (!data) return;
    const kxCore::Data::DataList& list = data->getDataList();
    Ids.reserve(list.size());
    // Labels are looked up once per type, not once per datum.
    std::vector<signed char> typeShown;
    bool skipped = false;
    for (std::size_t position = 0; position < list.size(); ++position) {
        const kxCore::GeoData* datum = list[position].get();
        bool shown = false;
        if (datum && datum->data()) {
            const int type = static_cast<int>(datum->data()->getType());
            if (type >= 0 && type < 256) {
                if (typeShown.size() <= static_cast<std::size_t>(type))
                    typeShown.resize(static_cast<std::size_t>(type) + 1, -1);
                signed char& known = typeShown[static_cast<std::size_t>(type)];
                if (known < 0) known = Shown(datum) ? 1 : 0;
                shown = known == 1;
            } else {
                shown = Shown(datum);
            }
        }
        if (!shown) {
            // From the first datum left out on, rows keep their positions.
            if (!skipped) {
                skipped = true;
                Positions.reserve(list.size());
                for (std::size_t row = 0; row < Ids.size(); ++row)
                    Positions.push_back(static_cast<unsigned>(row));
            }
            continue;
        }
        if (skipped) Positions.push_back(static_cast<unsigned>(position));
        Ids.push_back(datum->id());
    }
    Ids.shrink_to_fit();
    Positions.shrink_to_fit();
}

void DataTableRows::Append(const kxCore::GeoData& datum) {
    if (!Shown(&datum)) return;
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
    if (row < 0 || row >= Count()) return kxCore::GeoDataId();
    return Ids[static_cast<std::size_t>(row)];
}

int DataTableRows::RowOf(const kxCore::GeoDataId& id) const {
    const auto it = std::find(Ids.begin(), Ids.end(), id);
    return it == Ids.end() ? -1 : static_cast<int>(it - Ids.begin());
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
