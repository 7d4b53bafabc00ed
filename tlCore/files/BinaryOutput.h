#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kxCore {

class AttrList;
class Data;
class DataStruct;
class FileHeader;
class GeoData;

// Writes a dataset, or chosen items of it, as a binary data file of the
// newest version. Used on the stack for one write; the stream is opened in
// binary mode by the caller.
class BinaryOutput {
public:
    using DataPtr = std::shared_ptr<GeoData>;
    using DataList = std::vector<DataPtr>;

    // Writes the dataset's whole item list unless setData chooses items.
    BinaryOutput(std::ostream& out, const Data& data);
    ~BinaryOutput();

    BinaryOutput(const BinaryOutput&) = delete;
    BinaryOutput& operator=(const BinaryOutput&) = delete;

    // The items to write: a copy of the vector (the items are shared, not
    // copied). False, with no items chosen, when the copy cannot be made.
    bool setData(const DataList& items);

    // The whole file: tag, header flags word, attributes, stations, records.
    // True when the stream is still good at the end.
    bool write();

    // The steps of write().
    bool writeHeader(const FileHeader& header);
    bool writeAttrList(const AttrList& attributes);
    bool writeRecords(DataList::const_iterator first, DataList::const_iterator last);
    // One data block of the newest layout.
    bool writeData(const DataStruct& record);

private:
    // Records are gathered here and reach the stream in large pieces.
    void flush();

    std::ostream& m_out;
    const Data& m_data;
    std::unique_ptr<DataList> m_items;
    std::string m_pending;
};

}  // namespace kxCore
