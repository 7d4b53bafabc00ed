#include "tlCore/files/kxFileParser.h"

#include <string>

#include "tlCore/files/FileHeader.h"
#include "tlCore/files/kxIEColumnOptions.h"

namespace kxCore {

namespace {

constexpr int Code_File_Read = -9;
constexpr int Code_End_Of_Data = -13;
constexpr int Code_Bad_Record = -14;
constexpr int Code_Unsupported_Format = -31;
constexpr int Code_Deprecated_Format = -50;

}  // namespace

kxFileParser::kxFileParser(const kxIEColumnOptions& options) : ornShared::FileParser(options) {}

kxFileParser::~kxFileParser() = default;

void kxFileParser::parseBinaryHeader(std::istream& in, FileHeader& header, AttrList& attributes,
                                     StationList& stations, unsigned int& flags) {
    m_binaryInput.reset();
    header.setTag(std::string());
    // Copying no item writes no byte at all; that file reads back as no data.
    if (in.good() && in.peek() == std::istream::traits_type::eof()) return;

    header.read(in);
    switch (header.getVersion()) {
        case FileHeader::Version_Unknown:
            throw Code_Unsupported_Format;
        case FileHeader::Version_Talvio_1_1:
            throw Code_Deprecated_Format;
        default:
            break;
    }
    m_binaryInput = BinaryInput::create(header.getVersion(), in);
    if (!m_binaryInput) throw Code_File_Read;
    if (!m_binaryInput->readHeaderFlags(flags)) throw Code_File_Read;
    if (!m_binaryInput->readAttrList(attributes)) throw Code_File_Read;
    if (!m_binaryInput->readStationList(stations)) throw Code_File_Read;
}

int kxFileParser::readBinary(std::istream& in, TokenStruct& tokens, DataStruct& record) {
    if (!m_binaryInput) return Code_Bad_Record;
    if (in.eof()) return Code_End_Of_Data;
    return m_binaryInput->readRecord(tokens, record) ? 1 : Code_Bad_Record;
}

}  // namespace kxCore
