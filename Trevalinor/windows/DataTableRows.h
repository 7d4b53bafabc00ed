#pragma once

// DataTableRows: which datum each row of a data window shows, and the texts
// of its cells. A row is the id of its datum, taken from the dataset's data
// list when the rows are rebuilt (one row per datum whose type has a label,
// in list order); nothing else is kept per row, and a cell is formatted only
// when it is asked for. The datum of a row is found by its id, so a row
// never stands for another datum even when the dataset changed since.
//
// Cells are asked for row by row; the last row formatted is kept, so its
// other cells cost nothing more.

#include <memory>
#include <string>
#include <vector>

#include "tlCore/data/GeoDataId.h"
#include "tlCore/files/kxTokenList.h"

namespace kxCore {
class Data;
class DataDisplayParams;
class GeoData;
}  // namespace kxCore

class DataTableRows {
public:
    DataTableRows();

    // The rows of data's list (none without data).
    void Rebuild(const kxCore::Data* data);
    // One more row at the end, for a datum just added.
    void Append(const kxCore::GeoData& datum);
    void Clear();
    // Forgets the row formatted last (its datum or the display changed).
    void Forget() { CachedRow = -1; }

    int Count() const { return static_cast<int>(Ids.size()); }
    // The bad id for a row that does not exist.
    kxCore::GeoDataId Id(int row) const;
    // The row showing the datum, or -1.
    int RowOf(const kxCore::GeoDataId& id) const;
    // Where the data of the rows are in data's list now, in row order; rows
    // whose datum is gone are left out.
    std::vector<unsigned> ListPositions(const kxCore::Data& data,
                                        const std::vector<unsigned>& rows) const;
    // The datum the row shows in data, or null when it is gone.
    std::shared_ptr<kxCore::GeoData> Datum(const kxCore::Data& data, int row) const;
    // The text of a cell as display lays it out; empty for a datum that is gone.
    const std::string& CellText(const kxCore::Data* data, const kxCore::DataDisplayParams& display,
                                int row, int column);
    // The bytes the rows hold.
    std::size_t MemoryBytes() const;

private:
    std::vector<kxCore::GeoDataId> Ids;
    // The data-list position of each row; empty while every row is at its
    // own index (no datum was left out).
    std::vector<unsigned> Positions;
    int CachedRow = -1;
    kxCore::kxTokenList Cells;
};
