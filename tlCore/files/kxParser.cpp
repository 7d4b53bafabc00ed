#include "tlCore/files/kxParser.h"

#include <exception>

namespace kxCore {

namespace {

constexpr int Code_Parser_Initialization = -11;
constexpr int Code_End_Of_Data = -13;
constexpr int Code_Bad_Record = -14;

}  // namespace

kxParser::kxParser() = default;

kxParser::~kxParser() = default;

int kxParser::Initialize(const kxIEColumnOptions& options, const kxIEDataTypeOrder& order,
                         std::istream&) {
    m_fileParser.reset();
    m_options.reset();
    m_order.reset();
    // Only the binary data file has a record reader here; column text would
    // never reach the end of its stream.
    if (!options.getIEOption(kxIEColumnOptions::Binary_File)) return Code_Parser_Initialization;
    try {
        m_options = std::make_unique<kxIEColumnOptions>(options);
        m_order = std::make_unique<kxIEDataTypeOrder>(order);
        m_fileParser = std::make_unique<kxFileParser>(*m_options);
    } catch (int code) {
        m_fileParser.reset();
        return code;
    } catch (const std::exception&) {
        m_fileParser.reset();
        return Code_Parser_Initialization;
    }
    return 1;
}

void kxParser::ParseBinaryHeader(std::istream& in, FileHeader& header, AttrList& attributes,
                                 StationList& stations, unsigned int& count) {
    if (!m_fileParser) throw Code_Parser_Initialization;
    m_fileParser->parseBinaryHeader(in, header, attributes, stations, count);
}

int kxParser::AutoFileParse(DataStruct& record, TokenStruct& tokens, std::istream& in,
                            std::list<std::string>&, std::string&, bool binary, unsigned int&,
                            char*) {
    if (!m_options || !m_fileParser) return Code_Parser_Initialization;
    if (in.eof()) return Code_End_Of_Data;
    if (!in) return Code_Bad_Record;
    if (!binary) return Code_Bad_Record;
    try {
        return m_fileParser->readBinary(in, tokens, record);
    } catch (int code) {
        return code;
    } catch (const std::exception&) {
        return Code_Bad_Record;
    }
}

}  // namespace kxCore
