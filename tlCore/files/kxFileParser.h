#pragma once

#include <array>
#include <istream>
#include <list>
#include <memory>

#include "ornShared/FileParser.h"
#include "ornShared/ornIEConstants.h"
#include "tlCore/files/BinaryInput.h"
#include "tlCore/files/ChunkedInput.h"
#include "tlCore/files/TextColumns.h"

namespace kxCore {

class AttrList;
class DataStruct;
class FileHeader;
class StationList;
class TokenStruct;
class kxIEColumnOptions;
class kxTokenList;

// Reads the records of one import file: plain delimited text, FaultKin,
// Stereonet and ShaleBin text, each record cut into the columns of its
// format's import preset. For the program's binary data file it owns the
// reader of the file's version.
class kxFileParser : public ornShared::FileParser {
public:
    // The layouts of Stereonet data lines, named on the file's type lines.
    enum Stereonet_Type : unsigned int {
        Stereonet_None = 0,
        Stereonet_TP = 0x1,       // trend, plunge
        Stereonet_PT = 0x10,      // plunge, trend
        Stereonet_PQ = 0x100,     // plunge, bearing in three tokens (N 45 E)
        Stereonet_AD = 0x1000,    // strike, dip, dip quadrant
        Stereonet_AZ = 0x10000,   // strike, dip
        Stereonet_QD = 0x100000,  // strike in three tokens, dip, dip quadrant
        Stereonet_DD = 0x1000000  // dip, dip direction
    };

    explicit kxFileParser(const kxIEColumnOptions& options);
    ~kxFileParser() override;

    kxFileParser(const kxFileParser&) = delete;
    kxFileParser& operator=(const kxFileParser&) = delete;

    // Takes the parsing flags and delimiters from the options again and, for
    // an exchange format, reads and checks its first line, which is never
    // data. Throws Bad_Stereonet_Format (Stereonet line without a type),
    // Bad_ShaleBin_Format (ShaleBin line without "Data Set,"),
    // Bad_FaultKin_Format (FaultKin file empty or without "MomentFormat" or
    // "FaultKin"); Unsupported_Format for DXF, which is not read.
    void init(const kxIEColumnOptions& options, std::istream& in);

    // The type of the first code found in the line (searched TP, PT, PQ, AD,
    // AZ, QD, DD); false and Stereonet_None when there is none.
    bool parseStereonetType(const char* line);
    unsigned int stereonetType() const { return m_stereonetType; }

    // The next record of each format into the list, placed in the columns of
    // the format's preset; line is the caller's buffer of 512 bytes and holds
    // the line read. 1 when a record was read; Bad_Input_File at the end of
    // the input; Too_Many_Input_Values for an over-long data line (the import
    // reports it and goes on with the next line); Unsupported_Format for a
    // Stereonet line when no type is known.
    int tokenizeFaultKin(char* line, std::istream& in, kxTokenList& list);
    int tokenizeStereonet(char* line, std::istream& in, kxTokenList& list);
    int tokenizeShalebin(char* line, std::istream& in, kxTokenList& list);
    // The next non-empty line of plain delimited text into line (the caller's
    // buffer of 512 bytes) and its columns into the reset list, as
    // tokenizeLine reads and splits it, but taken from the stream a line and
    // a column at a time rather than a character at a time. 1 when a line was
    // read; Too_Many_Input_Values for an over-long line, which is skipped
    // whole; Null_Input_Line at the end of the input.
    int readTextLine(char* line, std::istream& in, kxTokenList& list);
    // readTextLine with the columns as views of line (or of the parser's
    // copy of them, when white space is ignored), until the next read. The
    // lines are taken from the stream in large chunks, so the stream is read
    // ahead of them: as long as this parser reads its lines, ask it, not the
    // stream, whether they have ended.
    int readTextColumns(char* line, std::istream& in, TextColumns& columns);
    // The stream's eof() and fail() as readTextColumns' reads would have
    // left them had it read a line at a time.
    bool textLinesEnded(const std::istream& in) const {
        return &in == m_linesOf ? m_linesEnded : in.eof();
    }
    bool textLinesFailed(const std::istream& in) const {
        return &in == m_linesOf ? m_linesFailed : in.fail();
    }
    // DXF text is not read: Bad_Input_File at once, so a loop driven by it ends.
    int tokenizeDXF(char* line, std::istream& in, kxTokenList& list);

    // The raw first lines of a file, each followed by "\r\n", appended to the
    // terminated text in buffer (size bytes).
    bool previewFile(char* buffer, int size, int lines, std::istream& in);
    // After the format's first-line check, the next lines - 1 lines as token
    // lists of 13 tokens split by the plain reader (every line for a count of
    // 0 or less). 1, the code of a failed check, or File_Preview.
    int previewFile(std::list<kxTokenList>& out, const kxIEColumnOptions& options, int lines,
                    std::istream& in);

    // Reads the version tag into the header, makes the reader of that
    // version (replacing an earlier one), then reads the header flags word,
    // the attribute section and the station section into the arguments.
    // Throws Unsupported_Format for an unknown tag or one longer than 128
    // bytes, Deprecated_Format for the deprecated version, File_Reading when
    // a section cannot be read, and the attribute list's own codes. A stream
    // without a single byte is the file of an empty copy: it has no header
    // and yields no record.
    void parseBinaryHeader(std::istream& in, FileHeader& header, AttrList& attributes,
                           StationList& stations, unsigned int& flags);
    // The next record: 1 when read, End_Of_Input at the end of the data,
    // Bad_Input_File for a record that cannot be read or when no header was
    // read. The end of the file met inside a record's header is thrown as
    // End_Of_Input.
    int readBinary(std::istream& in, TokenStruct& tokens, DataStruct& record);
    // True after a header was read, until the next one is.
    bool hasBinaryReader() const { return m_binaryInput != nullptr; }

private:
    // The next non-empty line into the buffer: 1, Bad_Input_File at the end
    // of the input, Too_Many_Input_Values for a line that is too long.
    int readRecordLine(char* line, std::istream& in);

    // The splitting options of plain text, as the tokenizer reads them.
    void takeSplitting(const kxIEColumnOptions& options);
    void splitColumns(const char* line, std::size_t length, TextColumns& columns);

    unsigned int m_stereonetType = Stereonet_None;
    bool m_ignoreWhiteSpace = false;
    bool m_trimStart = false;
    bool m_mergeDelimiters = false;
    // The delimiters as a table, so a column's end is found without a search.
    bool m_isDelimiter[256] = {};
    bool m_endsColumn[256] = {};
    // The text lines and the stream they come from; its state as reading a
    // line at a time would have left it.
    std::unique_ptr<ChunkedInput> m_lines;
    const std::istream* m_linesOf = nullptr;
    bool m_linesEnded = false;
    bool m_linesFailed = false;
    // The columns of the last line with their white space dropped, when it is ignored.
    std::array<char, ornShared::ornIEConstants::Max_Long_Line_Size> m_compacted{};
    std::unique_ptr<BinaryInput> m_binaryInput;
};

}  // namespace kxCore
