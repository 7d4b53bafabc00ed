#include <cstring>
#include <exception>
#include <istream>
#include <limits>
#include <string>

#include "ornShared/CharClass.h"
#include "ornShared/ornIEConstants.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/files/kxFileParser.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxTokenList.h"

namespace kxCore {

namespace {

constexpr std::size_t Line_Buffer_Size = ornShared::ornIEConstants::Max_Long_Line_Size;

// Columns of the exchange formats' import presets.
constexpr unsigned int Strike_Column = 0;
constexpr unsigned int Dip_Column = 1;
constexpr unsigned int Trend_Column = 3;
constexpr unsigned int Plunge_Column = 4;
constexpr unsigned int FaultKin_Slip_Column = 4;

// Stereonet type codes in the order they are searched.
struct StereonetCode {
    const char* text;
    unsigned int type;
};
constexpr StereonetCode Stereonet_Codes[] = {
    {"TP", kxFileParser::Stereonet_TP}, {"PT", kxFileParser::Stereonet_PT},
    {"PQ", kxFileParser::Stereonet_PQ}, {"AD", kxFileParser::Stereonet_AD},
    {"AZ", kxFileParser::Stereonet_AZ}, {"QD", kxFileParser::Stereonet_QD},
    {"DD", kxFileParser::Stereonet_DD},
};

unsigned int findStereonetType(const char* line) {
    if (line == nullptr) return kxFileParser::Stereonet_None;
    for (const StereonetCode& code : Stereonet_Codes) {
        if (std::strstr(line, code.text) != nullptr) return code.type;
    }
    return kxFileParser::Stereonet_None;
}

bool hasDigit(const char* line) {
    for (; *line != '\0'; ++line) {
        if (*line >= '0' && *line <= '9') return true;
    }
    return false;
}

bool isFaultKinSense(const char* line) {
    return std::strcmp(line, "TR") == 0 || std::strcmp(line, "TL") == 0 ||
           std::strcmp(line, "NR") == 0 || std::strcmp(line, "NL") == 0;
}

// Stereonet lines read their own flags whatever the options say.
kxIEColumnOptions withStereonetFlags(const kxIEColumnOptions& options) {
    kxIEColumnOptions copy(options);
    copy.setColumnOption(ornShared::ieColumnOptions::Trim_White_Space);
    copy.setColumnOption(ornShared::ieColumnOptions::Merge_Delims);
    return copy;
}

}  // namespace

void kxFileParser::takeSplitting(const kxIEColumnOptions& options) {
    m_ignoreWhiteSpace = options.getColumnOption(ornShared::ieColumnOptions::Ignore_White_Space);
    m_trimStart = options.getColumnOption(ornShared::ieColumnOptions::Trim_White_Space);
    m_mergeDelimiters = options.getColumnOption(ornShared::ieColumnOptions::Merge_Delims);
    for (int c = 0; c < 256; ++c) m_isDelimiter[c] = isDelim(static_cast<char>(c));
    // A line ends the columns at its terminator in any case.
    m_isDelimiter[0] = false;
    for (int c = 0; c < 256; ++c) m_endsColumn[c] = m_isDelimiter[c];
    if (!m_ignoreWhiteSpace && !m_isDelimiter[static_cast<unsigned char>('\r')])
        m_endsColumn[static_cast<unsigned char>('\r')] = true;
}

int kxFileParser::readTextLine(char* line, std::istream& in, kxTokenList& list) {
    TextColumns columns(list.size());
    const int read = readTextColumns(line, in, columns);
    if (read != 1) return read;
    for (unsigned int k = 0; k < columns.size(); ++k) {
        const std::string_view column = columns[k];
        if (!column.empty()) list[k].set(column.data(), column.size());
    }
    return 1;
}

// What getline into a buffer of 513 characters, as a line was read before,
// makes of the stream: a line of at most 512 characters and its newline; a
// longer one fails the read and is skipped whole; at the end of the stream
// the characters left, or, when none are, a read that fails at the end.
int kxFileParser::readTextColumns(char* line, std::istream& in, TextColumns& columns) {
    constexpr std::size_t Max_Chars = ornShared::ornIEConstants::Max_Long_Line_Size - 2;
    if (&in != m_linesOf) {
        m_lines = std::make_unique<ChunkedInput>(in);
        m_linesOf = &in;
        m_linesEnded = in.eof();
        m_linesFailed = in.fail();
    }
    line[0] = '\0';
    columns.clear();
    for (;;) {
        if (m_linesEnded || m_linesFailed) return Error_Code::Null_Input_Line;
        // Characters beyond the limit are kept so that a carriage return can
        // go and a line one character too long is told from a longer one.
        constexpr std::size_t Window = Max_Chars + 3;
        const bool full = m_lines->hold(Window);
        const std::string_view held = m_lines->held();
        const std::string_view window = held.substr(0, Window);
        const std::size_t newline = window.find('\n');
        std::size_t length = 0;
        if (newline != std::string_view::npos) {
            length = newline;
            m_lines->skip(newline + 1);
        } else if (full) {
            // Too long: skipped up to and with its newline.
            for (;;) {
                const std::string_view rest = m_lines->held();
                const std::size_t end = rest.find('\n');
                if (end != std::string_view::npos) {
                    m_lines->skip(end + 1);
                    break;
                }
                m_lines->skip(rest.size());
                if (!m_lines->hold(1)) {
                    m_linesEnded = in.eof();
                    break;
                }
            }
            return Error_Code::Too_Many_Input_Values;
        } else if (held.empty()) {
            // Nothing left: the read fails.
            m_linesEnded = in.eof();
            m_linesFailed = true;
            return Error_Code::Null_Input_Line;
        } else {
            // The last line, without a newline.
            length = held.size();
            m_lines->skip(length);
            m_linesEnded = in.eof();
            m_linesFailed = !in.eof();
        }
        // The line as read, its newline not counted; its text ends at a zero
        // byte, as a C string does.
        if (length > 0 && held[length - 1] == '\r') --length;
        if (length > Max_Chars) return Error_Code::Too_Many_Input_Values;
        if (length == 0) continue;
        const std::size_t zero = std::string_view(held.data(), length).find('\0');
        if (zero != std::string_view::npos) length = zero;
        std::memcpy(line, held.data(), length);
        line[length] = '\0';
        splitColumns(line, length, columns);
        return 1;
    }
}

// What FileParser::tokenize does, one column at a time: columns split at the
// delimiters (a run of them as one with merging), white space dropped when it
// is ignored, leading white space skipped when trimmed or ignored, the line
// ended by a carriage return unless white space is ignored, and columns past
// the list's end dropped.
void kxFileParser::splitColumns(const char* line, std::size_t length, TextColumns& columns) {
    const char* p = line;
    const char* const end = line + length;
    if (m_ignoreWhiteSpace || m_trimStart) {
        while (p < end && ornShared::isSpaceC(*p)) ++p;
    }
    const unsigned int n = columns.size();
    char* compacted = m_compacted.data();
    unsigned int k = 0;
    while (p < end) {
        const char* start = p;
        // A column ends at a delimiter, or, unless white space is ignored, at
        // a carriage return, which ends the line.
        while (p < end && !m_endsColumn[static_cast<unsigned char>(*p)]) ++p;
        const char* stop = p;
        const bool lineEnds = p < end && !m_isDelimiter[static_cast<unsigned char>(*p)];
        if (stop > start) {
            if (k >= n) return;
            if (m_ignoreWhiteSpace) {
                char* const kept = compacted;
                for (const char* c = start; c < stop; ++c) {
                    if (!ornShared::isSpaceC(*c)) *compacted++ = *c;
                }
                if (compacted > kept)
                    columns.set(k,
                                std::string_view(kept, static_cast<std::size_t>(compacted - kept)));
            } else {
                columns.set(k, std::string_view(start, static_cast<std::size_t>(stop - start)));
            }
        }
        if (lineEnds || p >= end) return;
        ++k;
        if (m_mergeDelimiters) {
            while (p + 1 < end && m_isDelimiter[static_cast<unsigned char>(p[1])]) ++p;
        }
        ++p;
    }
}

void kxFileParser::init(const kxIEColumnOptions& options, std::istream& in) {
    IEHandler::init(options);
    FileParser::init(options);
    takeSplitting(options);
    m_stereonetType = Stereonet_None;
    std::string line;

    // DXF text has no reader: refusing it here keeps a parse loop from
    // spinning on a tokenizer that reads nothing.
    if (options.getIEOption(kxIEColumnOptions::DXF_File)) throw Error_Code::Unsupported_Format;

    if (options.getIEOption(kxIEColumnOptions::Stereonet_File)) {
        FileParser::init(withStereonetFlags(options));
        if (!grabLine(line, in)) {
            if (lineTooLong()) throw Error_Code::Bad_Stereonet_Format;
            return;
        }
        if (!parseStereonetType(line.c_str())) throw Error_Code::Bad_Stereonet_Format;
    } else if (options.getIEOption(kxIEColumnOptions::ShaleBin_File)) {
        if (!grabLine(line, in)) {
            if (lineTooLong()) throw Error_Code::Bad_ShaleBin_Format;
            return;
        }
        if (line.find("Data Set,") == std::string::npos) throw Error_Code::Bad_ShaleBin_Format;
    } else if (options.getIEOption(kxIEColumnOptions::FaultKin_File)) {
        if (!grabLine(line, in)) throw Error_Code::Bad_FaultKin_Format;
        if (line.find("MomentFormat") == std::string::npos &&
            line.find("FaultKin") == std::string::npos)
            throw Error_Code::Bad_FaultKin_Format;
        kxIEColumnOptions trimmed(options);
        trimmed.setColumnOption(ornShared::ieColumnOptions::Trim_White_Space);
        FileParser::init(trimmed);
    }
}

bool kxFileParser::parseStereonetType(const char* line) {
    m_stereonetType = findStereonetType(line);
    return m_stereonetType != Stereonet_None;
}

int kxFileParser::readRecordLine(char* line, std::istream& in) {
    if (grabLine(line, in)) return 1;
    return lineTooLong() ? Error_Code::Too_Many_Input_Values : Error_Code::Bad_Input_File;
}

int kxFileParser::tokenizeStereonet(char* line, std::istream& in, kxTokenList& list) {
    // The writer starts a new section with a type line of its own; such a
    // line names the layout of the lines after it and is no data.
    for (;;) {
        const int read = readRecordLine(line, in);
        if (read != 1) return read;
        if (hasDigit(line)) break;
        const unsigned int type = findStereonetType(line);
        if (type == Stereonet_None) break;
        m_stereonetType = type;
        line[0] = '\0';
    }
    if (m_stereonetType == Stereonet_None) return Error_Code::Unsupported_Format;

    list.reset();
    tokenize(line, list);
    // The first five tokens, kept whole: a joined value too long for the
    // record's tokens is refused by the record parser rather than cut.
    ornShared::Token t[6];
    for (unsigned int i = 0; i < 5 && i < list.size(); ++i) t[i + 1] = list[i];
    list.reset();
    const auto put = [&list](unsigned int column, const ornShared::Token& value) {
        if (column < list.size()) list[column] = value;
    };
    switch (m_stereonetType) {
        case Stereonet_TP:
            put(Trend_Column, t[1]);
            put(Plunge_Column, t[2]);
            break;
        case Stereonet_PT:
            put(Trend_Column, t[2]);
            put(Plunge_Column, t[1]);
            break;
        case Stereonet_PQ:
            put(Trend_Column, t[2] + t[3] + t[4]);
            put(Plunge_Column, t[1]);
            break;
        case Stereonet_AD:
            put(Strike_Column, t[1]);
            put(Dip_Column, t[2] + t[3]);
            break;
        case Stereonet_AZ:
            put(Strike_Column, t[1]);
            put(Dip_Column, t[2]);
            break;
        case Stereonet_QD:
            put(Strike_Column, t[1] + t[2] + t[3]);
            put(Dip_Column, t[4] + t[5]);
            break;
        case Stereonet_DD:
            put(Strike_Column, t[2]);
            put(Dip_Column, t[1]);
            break;
        default:
            return Error_Code::Unsupported_Format;
    }
    return 1;
}

int kxFileParser::tokenizeFaultKin(char* line, std::istream& in, kxTokenList& list) {
    auto& slipTypes = ornShared::Singleton<GDSlipTypes>::instance();
    std::string normal;
    std::string reverse;
    slipTypes.get(GDSlipTypes::GDSlipType_NormalSlip, normal);
    slipTypes.get(GDSlipTypes::GDSlipType_ReverseSlip, reverse);

    // Everything up to the sense line is the record's block of other values.
    for (;;) {
        if (grabLine(line, in)) {
            if (isFaultKinSense(line)) break;
        } else if (!lineTooLong()) {
            return Error_Code::Bad_Input_File;
        }
    }
    const bool isReverse = std::strchr(line, 'T') != nullptr;
    line[0] = '\0';
    const int read = readRecordLine(line, in);
    if (read != 1) return read;

    list.reset();
    tokenize(line, list);
    if (FaultKin_Slip_Column < list.size())
        list[FaultKin_Slip_Column] = isReverse ? reverse : normal;
    return 1;
}

int kxFileParser::tokenizeShalebin(char* line, std::istream& in, kxTokenList& list) {
    const int read = readRecordLine(line, in);
    if (read != 1) return read;
    list.reset();
    tokenize(line, list);
    return 1;
}

int kxFileParser::tokenizeDXF(char*, std::istream&, kxTokenList&) {
    return Error_Code::Bad_Input_File;
}

bool kxFileParser::previewFile(char* buffer, int size, int lines, std::istream& in) {
    if (size <= 0 || lines <= 0) return true;
    return FileParser::previewFile(buffer, static_cast<unsigned>(size),
                                   static_cast<unsigned>(lines), in);
}

int kxFileParser::previewFile(std::list<kxTokenList>& out, const kxIEColumnOptions& options,
                              int lines, std::istream& in) {
    try {
        out.clear();
        kxTokenList tokens(kxTokenList::Preview_Tokens);
        init(options, in);
        char line[Line_Buffer_Size];
        // A count of n previews n - 1 lines; 0 or less previews them all.
        for (long long count = lines; count != 1 && in.good();) {
            tokens.reset();
            line[0] = '\0';
            const bool read = tokenizeLine(line, in, tokens);
            if (count > 0) --count;
            if (read) out.push_back(tokens);
        }
        return 1;
    } catch (int code) {
        return code;
    } catch (const std::exception&) {
        return Error_Code::File_Preview;
    }
}

}  // namespace kxCore
