#pragma once

#include <istream>
#include <memory>

#include "ornShared/FileParser.h"
#include "tlCore/files/BinaryInput.h"

namespace kxCore {

class AttrList;
class DataStruct;
class FileHeader;
class StationList;
class TokenStruct;
class kxIEColumnOptions;

// Reads the records of one import file. For the program's binary data file
// it owns the reader of the file's version.
class kxFileParser : public ornShared::FileParser {
public:
    explicit kxFileParser(const kxIEColumnOptions& options);
    ~kxFileParser() override;

    kxFileParser(const kxFileParser&) = delete;
    kxFileParser& operator=(const kxFileParser&) = delete;

    // Reads the version tag into the header, makes the reader of that
    // version (replacing an earlier one), then reads the header flags word,
    // the attribute section and the station section into the arguments.
    // Throws -31 for an unknown tag or one longer than 128 bytes, -50 for
    // the deprecated version, -9 when a section cannot be read, and the
    // attribute list's own codes. A stream without a single byte is the file
    // of an empty copy: it has no header and yields no record.
    void parseBinaryHeader(std::istream& in, FileHeader& header, AttrList& attributes,
                           StationList& stations, unsigned int& flags);
    // The next record: 1 when read, -13 at the end of the data, -14 for a
    // record that cannot be read or when no header was read. The end of the
    // file met inside a record's header is thrown as -13.
    int readBinary(std::istream& in, TokenStruct& tokens, DataStruct& record);

private:
    std::unique_ptr<BinaryInput> m_binaryInput;
};

}  // namespace kxCore
