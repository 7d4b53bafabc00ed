#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tlCore/data/AttrList.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/StationList.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/FileHeader.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/files/kxParser.h"

// Reads a binary data file through the record parser as an import does, and
// keeps everything it hands out.
namespace binaryFileReading {

struct Parsed {
    int headerCode = 1;  // the code the header reader threw, or 1
    std::string tag;
    unsigned int headerFlags = 0;
    kxCore::AttrList attributes;
    kxCore::StationList stations;
    std::vector<kxCore::TokenStruct> tokens;
    std::vector<kxCore::DataStruct> records;
    int endCode = 0;  // the answer that ended the records

    std::size_t size() const { return records.size(); }
};

inline Parsed parse(std::istream& in) {
    Parsed parsed;
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    const kxCore::kxIEDataTypeOrder order;
    kxCore::kxParser parser;
    if (parser.Initialize(options, order, in) != 1) {
        parsed.headerCode = kxCore::Error_Code::Parser_Initialization;
        return parsed;
    }
    kxCore::FileHeader header;
    try {
        parser.ParseBinaryHeader(in, header, parsed.attributes, parsed.stations,
                                 parsed.headerFlags);
    } catch (int code) {
        parsed.headerCode = code;
        return parsed;
    }
    parsed.tag = header.getTag();
    std::list<std::string> labels;
    std::string station;
    unsigned int count = 0;
    char line[512] = {};
    // More answers than any fixture holds records would mean a parse that never ends.
    for (int guard = 0; guard < 10000; ++guard) {
        kxCore::TokenStruct tokens;
        kxCore::DataStruct record;
        const int answer =
            parser.AutoFileParse(record, tokens, in, labels, station, true, count, line);
        if (answer != 1) {
            parsed.endCode = answer;
            break;
        }
        parsed.tokens.push_back(tokens);
        parsed.records.push_back(record);
    }
    return parsed;
}

inline Parsed parse(const std::string& bytes) {
    std::istringstream in(bytes);
    return parse(in);
}

inline std::string comment(const kxCore::TokenStruct& tokens) {
    return tokens.hasComment() ? *tokens.getComment() : std::string();
}

}  // namespace binaryFileReading
