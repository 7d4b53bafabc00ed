#pragma once

#include <istream>
#include <memory>

#include "tlCore/files/ChunkedInput.h"
#include "tlCore/files/FileHeader.h"
#include "tlCore/files/InputBase.h"

namespace kxCore {

class AttrList;
class DataStruct;
class StationList;
class TokenStruct;

// A reader of one layout of the binary data file. The owner reads the header
// sections in file order (flags word, attributes, stations), then one record
// per readRecord call until the end of the file. The reader never closes or
// rewinds the stream.
class BinaryInput : public InputBase {
public:
    ~BinaryInput() override;

    // Reads the next record into the two structures, which the caller hands
    // in freshly reset. False for a record that cannot be read; the end of
    // the file met inside the record's header is thrown as End_Of_Input.
    virtual bool readRecord(TokenStruct& tokens, DataStruct& record) = 0;
    // Each false when the section could not be read; codes of the lists
    // themselves pass out as thrown ints.
    virtual bool readAttrList(AttrList& attributes) = 0;
    virtual bool readHeaderFlags(unsigned int& flags) = 0;
    virtual bool readStationList(StationList& stations) = 0;

    // The reader of the version; null for the deprecated and unknown ones.
    static std::unique_ptr<BinaryInput> create(FileHeader::Version version, std::istream& in);

    // The records met the end of the stream: as the stream's eof() when each
    // record is read from it in turn.
    bool recordsEnded() const { return m_records.ended(); }

protected:
    explicit BinaryInput(std::istream& in) : m_in(in), m_records(in) {}

    std::istream& m_in;
    // The records, read after the header sections, which come from the
    // stream itself; the records read the stream ahead.
    ChunkedInput m_records;
};

}  // namespace kxCore
