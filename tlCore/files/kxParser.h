#pragma once

#include <istream>
#include <list>
#include <memory>
#include <string>

#include "tlCore/files/kxFileParser.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace kxCore {

class AttrList;
class DataStruct;
class FileHeader;
class StationList;
class TokenStruct;

// Turns the records of one import into numeric records and token sets. One
// parser serves one import: Initialize, then AutoFileParse until it answers
// -13 (end of the data) or -14 (unreadable input). Failures never leave
// AutoFileParse as exceptions; they are its answer.
class kxParser {
public:
    // No options yet: every parse answers -11 until Initialize succeeds.
    kxParser();
    ~kxParser();

    kxParser(const kxParser&) = delete;
    kxParser& operator=(const kxParser&) = delete;

    // Keeps copies of the options and the order and sets up the file parser
    // on the stream. 1 when ready; -11 when it cannot be set up, and for
    // column text, which this library does not read yet.
    int Initialize(const kxIEColumnOptions& options, const kxIEDataTypeOrder& order,
                   std::istream& in);
    // Reads the binary data file's header into the arguments; failures are
    // thrown as int codes (kxFileParser::parseBinaryHeader). Throws -11
    // before Initialize.
    void ParseBinaryHeader(std::istream& in, FileHeader& header, AttrList& attributes,
                           StationList& stations, unsigned int& count);
    // The next record. The caller hands in a reset record and token set, an
    // empty label list, an empty station name and a cleared 512-byte line
    // buffer. 1 when a record was read; -11 before Initialize; -13 at the end
    // of the stream; -14 when the stream failed or the record cannot be read.
    int AutoFileParse(DataStruct& record, TokenStruct& tokens, std::istream& in,
                      std::list<std::string>& attributes, std::string& station, bool binary,
                      unsigned int& count, char* line);

private:
    std::unique_ptr<kxIEColumnOptions> m_options;
    std::unique_ptr<kxIEDataTypeOrder> m_order;
    std::unique_ptr<kxFileParser> m_fileParser;
};

}  // namespace kxCore
