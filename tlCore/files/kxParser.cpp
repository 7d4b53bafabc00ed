#include "tlCore/files/kxParser.h"

#include <exception>

#include "ornShared/CharClass.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/files/kxIEDataTypeOptions.h"

namespace kxCore {

namespace {

// The fixed layout of an exchange format's lines, as its import preset
// places them.
kxIEDataTypeOrder presetOrder(const kxIEColumnOptions& options) {
    kxIEColumnOptions preset;
    if (options.getIEOption(kxIEColumnOptions::FaultKin_File))
        preset.initFaultKin();
    else if (options.getIEOption(kxIEColumnOptions::Stereonet_File))
        preset.initStereonet();
    else if (options.getIEOption(kxIEColumnOptions::ShaleBin_File))
        preset.initShalebin();
    else
        return kxIEDataTypeOrder();
    return kxIEDataTypeOrder(kxIEDataTypeOptions(), preset);
}

// The whole label of an analysis result (GDType_PAxis through GDType_Spec), as the column-text
// writer writes it; read by its first letter it would be another type (Fish
// a fault, PAxis a plane, Sig 1 a special datum).
bool analysisResultType(std::string_view label, GDTypes::GDType& type) {
    return !label.empty() && GDTypes::instance().get(std::string(label), type) &&
           type >= GDTypes::GDType_PAxis && type <= GDTypes::GDType_Spec;
}

// A line of nothing but white space is as empty as an empty one.
bool isBlank(const char* line) {
    for (; *line != '\0'; ++line) {
        if (!ornShared::isSpaceC(*line)) return false;
    }
    return true;
}

}  // namespace

kxParser::kxParser() {
    for (int& column : m_columnOf) column = -1;
}

kxParser::~kxParser() = default;

int kxParser::Initialize(const kxIEColumnOptions& options, const kxIEDataTypeOrder& order,
                         std::istream& in) {
    m_fileParser.reset();
    m_options.reset();
    m_order.reset();
    m_firstTextLine = true;
    try {
        m_options = std::make_unique<kxIEColumnOptions>(options);
        // An exchange format's lines have the layout of its preset; an order
        // that names no column at all stands for that layout.
        m_order = std::make_unique<kxIEDataTypeOrder>(
            order.getValidOrderCount() > 0 ? order : presetOrder(options));
        for (int type = 0; type < Num_IE_Data_Types; ++type)
            m_columnOf[type] = m_order->getOrderIndex(type);
        m_textFormat =
            options.getIEOption(kxIEColumnOptions::DXF_File)         ? TextFormat::DXF
            : options.getIEOption(kxIEColumnOptions::FaultKin_File)  ? TextFormat::FaultKin
            : options.getIEOption(kxIEColumnOptions::Stereonet_File) ? TextFormat::Stereonet
            : options.getIEOption(kxIEColumnOptions::ShaleBin_File)  ? TextFormat::ShaleBin
                                                                     : TextFormat::Plain;
        m_dipDirColumn = options.getIEOption(kxIEColumnOptions::DipDir_Column);
        m_fileParser = std::make_unique<kxFileParser>(*m_options);
        if (!options.getIEOption(kxIEColumnOptions::Binary_File))
            m_fileParser->init(*m_options, in);
    } catch (int code) {
        m_fileParser.reset();
        m_options.reset();
        return code;
    } catch (const std::exception&) {
        m_fileParser.reset();
        m_options.reset();
        return Error_Code::Parser_Initialization;
    }
    return 1;
}

void kxParser::ParseBinaryHeader(std::istream& in, FileHeader& header, AttrList& attributes,
                                 StationList& stations, unsigned int& count) {
    if (!m_fileParser) throw Error_Code::Parser_Initialization;
    m_fileParser->parseBinaryHeader(in, header, attributes, stations, count);
}

int kxParser::AutoFileParse(DataStruct& record, TokenStruct& tokens, std::istream& in,
                            std::list<std::string>& attributes, std::string& station, bool binary,
                            unsigned int& count, char* line) {
    if (binary) return ParseBinaryRecord(record, tokens, in);
    if (!m_options || !m_fileParser) return Error_Code::Parser_Initialization;
    // Plain lines are read ahead of the stream's own state.
    const bool plain = m_textFormat == TextFormat::Plain;
    if (plain ? m_fileParser->textLinesEnded(in) : in.eof()) return Error_Code::End_Of_Input;
    if (plain ? m_fileParser->textLinesFailed(in) : !in) return Error_Code::Bad_Input_File;
    if (line == nullptr) return Error_Code::Parser_Initialization;

    try {
        int read = 1;
        if (m_textFormat == TextFormat::Plain) {
            // Plain text is cut into views of the line, with no token made.
            if ((read = m_fileParser->readTextColumns(line, in, m_columns)) == 1 &&
                m_firstTextLine && !isBlank(line)) {
                m_firstTextLine = false;
                if (isHeadingRow()) {
                    ++count;
                    return Error_Code::Null_Input_Line;
                }
            }
        } else {
            m_tokenList.reset();
            // DXF text is never read; answering its tokenizer's Bad_Input_File ends the loop.
            if (m_textFormat == TextFormat::DXF)
                return m_fileParser->tokenizeDXF(line, in, m_tokenList);
            if (m_textFormat == TextFormat::FaultKin)
                read = m_fileParser->tokenizeFaultKin(line, in, m_tokenList);
            else if (m_textFormat == TextFormat::Stereonet)
                read = m_fileParser->tokenizeStereonet(line, in, m_tokenList);
            else
                read = m_fileParser->tokenizeShalebin(line, in, m_tokenList);
            m_columns.clear();
            for (unsigned int i = 0; i < m_tokenList.size(); ++i)
                m_columns.set(i, m_tokenList[i].get());
        }

        // A line too long to read is a line all the same: it is counted, so
        // that its report names it, and the import goes on after it.
        if (read == Error_Code::Too_Many_Input_Values) {
            ++count;
            return read;
        }
        if (isBlank(line)) return Error_Code::Null_Input_Line;
        if (read < 0) {
            ++count;
            return read;
        }

        bool strikeIsDipDir = false;
        const int filled = fillFromTokenList(record, tokens, attributes, station, strikeIsDipDir);
        ++count;
        if (filled != 1) return filled;
        const int typeColumn = m_columnOf[IE_Type];
        GDTypes::GDType result = GDTypes::GDType_Unknown;
        if (typeColumn >= 0 &&
            analysisResultType(m_columns[static_cast<unsigned int>(typeColumn)], result)) {
            const int converted = AutoConvertSpecial(record, tokens);
            if (converted == 1) record.setGDType(result);
            return converted;
        }
        return parseSingle(tokens, record, strikeIsDipDir);
    } catch (int code) {
        return code;
    } catch (const std::exception&) {
        return Error_Code::Bad_Input_File;
    }
}

void kxParser::RecycleAttributes(std::list<std::string>& attributes) {
    m_spareLabels.splice(m_spareLabels.end(), attributes);
}

int kxParser::ParseBinaryRecord(DataStruct& record, TokenStruct& tokens, std::istream& in) {
    if (!m_options || !m_fileParser) return Error_Code::Parser_Initialization;
    // With a reader, the reader tells the end of its records (it reads ahead).
    if (!m_fileParser->hasBinaryReader()) {
        if (in.eof()) return Error_Code::End_Of_Input;
        if (!in) return Error_Code::Bad_Input_File;
    }
    try {
        return m_fileParser->readBinary(in, tokens, record);
    } catch (int code) {
        return code;
    } catch (const std::exception&) {
        return Error_Code::Bad_Input_File;
    }
}

bool kxParser::isHeadingRow() const {
    static const kxIEDataTypeOptions labels;
    bool any = false;
    for (unsigned int i = 0; i < m_columns.size(); ++i) {
        const std::string_view text = m_columns[i];
        if (text.empty()) continue;
        if (labels.getDataTypeIndex(std::string(text)) == kxIEDataTypeOptions::Bad_Data_Type_Index)
            return false;
        any = true;
    }
    return any;
}

}  // namespace kxCore
