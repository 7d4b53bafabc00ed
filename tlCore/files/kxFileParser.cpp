#include "tlCore/files/kxFileParser.h"

#include <string>

#include "tlCore/data/ErrorCodes.h"
#include "tlCore/files/FileHeader.h"
#include "tlCore/files/kxIEColumnOptions.h"

namespace kxCore {

kxFileParser::kxFileParser(const kxIEColumnOptions& options) : ornShared::FileParser(options) {
    takeSplitting(options);
}

kxFileParser::~kxFileParser() = default;

void kxFileParser::parseBinaryHeader(std::istream& in, FileHeader& header, AttrList& attributes,
                                     StationList& stations, unsigned int& flags) {
    m_binaryInput.reset();
    header.setTag(std::string());
    // Even a data file without data starts with its tag: an empty file has
    // none and is refused like any other file without one.
    header.read(in);
    switch (header.getVersion()) {
        case FileHeader::Version_Unknown:
            throw Error_Code::Unsupported_Format;
        case FileHeader::Version_Talvio_1_1:
            throw Error_Code::Deprecated_Format;
        default:
            break;
    }
    m_binaryInput = BinaryInput::create(header.getVersion(), in);
    if (!m_binaryInput) throw Error_Code::File_Reading;
    if (!m_binaryInput->readHeaderFlags(flags)) throw Error_Code::File_Reading;
    if (!m_binaryInput->readAttrList(attributes)) throw Error_Code::File_Reading;
    if (!m_binaryInput->readStationList(stations)) throw Error_Code::File_Reading;
}

// The reader reads the stream ahead of the records it hands out, so the
// stream may have ended while records are still to come: the reader tells
// the end.
int kxFileParser::readBinary(std::istream&, TokenStruct& tokens, DataStruct& record) {
    if (!m_binaryInput) return Error_Code::Bad_Input_File;
    if (m_binaryInput->recordsEnded()) return Error_Code::End_Of_Input;
    return m_binaryInput->readRecord(tokens, record) ? 1 : Error_Code::Bad_Input_File;
}

}  // namespace kxCore
