#pragma once

#include <cstddef>
#include <istream>
#include <list>
#include <memory>
#include <string>

#include "ornShared/Range.h"
#include "tlCore/files/TextColumns.h"
#include "tlCore/files/kxFileParser.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/files/kxTokenList.h"

namespace kxCore {

class AttrList;
class DataStruct;
class FileHeader;
class StationList;
class TokenStruct;

// Turns the records of one import into numeric records and token sets, and
// reads the notations in which geologists write orientations: azimuths as
// numbers or quadrant bearings (N30E), dips with a dip-direction quadrant
// (30SE), rakes measured from either end of the strike line, plunges with
// their side, slip senses, locations and other numbers. One parser serves
// one import: Initialize, then AutoFileParse until it answers End_Of_Input
// (end of the data) or Bad_Input_File (unreadable input). Failures never leave AutoFileParse or
// ParseSingle as exceptions; they are the answer.
//
// Every parser answers 1 (ParseRake: the rake used) or a negative code of
// the central error table (ErrorCodes.h names them). Angles are whole degrees; a decimal value is
// rounded, halves up. Angle texts hold at most Max_Number_Chars characters,
// general number texts Max_Text_Chars; longer texts are refused with the
// parser's code.
class kxParser {
public:
    // No options yet: every parse answers Parser_Initialization until
    // Initialize succeeds.
    kxParser();
    ~kxParser();

    kxParser(const kxParser&) = delete;
    kxParser& operator=(const kxParser&) = delete;

    static constexpr std::size_t Max_Number_Chars = 14;
    static constexpr std::size_t Max_Text_Chars = 255;

    // Keeps copies of the options and the order and sets up the file parser
    // on the stream, checking the first line of an exchange format. 1 when
    // ready; the check's code (Bad_FaultKin_Format, Bad_Stereonet_Format,
    // Bad_ShaleBin_Format; Unsupported_Format for DXF); Parser_Initialization
    // when it cannot be set up. A first line of column text made of data-type
    // labels only ("Strike", "Dip", ...) is the writer's heading row: it is
    // counted and answered as an empty line (Null_Input_Line), so it is never
    // reported.
    int Initialize(const kxIEColumnOptions& options, const kxIEDataTypeOrder& order,
                   std::istream& in);
    // Reads the binary data file's header into the arguments; failures are
    // thrown as int codes (kxFileParser::parseBinaryHeader). Throws
    // Parser_Initialization before Initialize.
    void ParseBinaryHeader(std::istream& in, FileHeader& header, AttrList& attributes,
                           StationList& stations, unsigned int& count);
    // The next record. The caller hands in a reset record and token set, an
    // empty label list, an empty station name and a cleared 512-byte line
    // buffer. 1 when a record was read; Parser_Initialization before
    // Initialize; End_Of_Input at the end of the stream; Bad_Input_File when
    // the stream failed or the binary record cannot be read. A text line
    // counts (count goes up) once it was read, and then answers ParseSingle's
    // code; Null_Input_Line for an empty read; Too_Many_Input_Values for a
    // line too long to read. An orientation text longer than a
    // record token holds is refused with its parser's code.
    int AutoFileParse(DataStruct& record, TokenStruct& tokens, std::istream& in,
                      std::list<std::string>& attributes, std::string& station, bool binary,
                      unsigned int& count, char* line);
    // AutoFileParse of a binary data file, which needs none of the text's
    // arguments.
    int ParseBinaryRecord(DataStruct& record, TokenStruct& tokens, std::istream& in);
    // Empties a label list AutoFileParse filled, keeping its entries for the
    // labels of the lines to come: an import of a million lines then makes
    // no entry per line.
    void RecycleAttributes(std::list<std::string>& attributes);

    // The record of the tokens: by the measurement type's first letter
    // (P plane, L line, F fault, S special, U universal stage), otherwise
    // inferred from the tokens present. 1, or a negative code
    // (Null_Input_Line for an unknown type letter or tokens that make no
    // datum).
    int ParseSingle(TokenStruct& tokens, DataStruct& record);
    // 1 when the tokens suffice for their measurement type; Bad_Fault_Data,
    // Bad_Line_Data or Bad_Plane_Data when those of a fault, a line (or
    // special datum) or a plane do not.
    int VerifyTokens(const TokenStruct& tokens);

    // Azimuth 0 to 360, or a bearing N..E, N..W, S..E, S..W of 0 to 90.
    // Invalid_Strike.
    int ParseStrike(int& azimuth, const char* text);
    // Dip 0 to 90 with optional dip-direction letters, which turn the strike
    // by 180 degrees when they lie to its left. Invalid_Dip for a bad dip,
    // Invalid_Dip_Direction for letters that fit neither side.
    int ParseDip(int& strike, int& dip, const char* text);
    // Rake 0 to 180, or 0 to 90 with the letters of the end of the strike line
    // it was measured from; sets the slip line's trend and plunge and answers
    // the rake from the strike direction (0 to 180). Invalid_Rake.
    int ParseRake(int strike, int dip, int& trend, int& plunge, const char* text);
    // Plunge 0 to 90 with optional letters of the trend's side. Bad_Plunge.
    int ParsePlunge(int trend, int& plunge, const char* text);
    int ParseStrikeDip(int& strike, int& dip, const char* strikeText, const char* dipText);
    // Bad_Trend_Plunge when a text is missing, Bad_Trend for the trend,
    // Bad_Plunge for the plunge.
    int ParseTrendPlunge(int& trend, int& plunge, const char* trendText, const char* plungeText);
    // Digits with an optional decimal part; an empty text gives 0.
    // Bad_Input_Value.
    int ParseNumberGeneric(int& value, const char* text);
    // The same after leading white space and an optional minus sign.
    // Bad_Input_Value.
    int ParseNumberGeneric(const char* text, int& value);
    // A slip label of GDSlipTypes, or LL / RL in any case. Bad_Slip_Direction,
    // code 0.
    int ParseSlip(unsigned char& code, const char* text);
    // Each non-empty text read as a number into its coordinate; a text that
    // reads as 0 without beginning with the digit 0 answers Bad_Location at
    // once. An
    // empty text clears the coordinate, or keeps it with keepEmpty.
    int ParseLocation(const std::string& x, const std::string& y, const std::string& z,
                      DataStruct& record, bool keepEmpty);
    // A non-empty text read as a number; an empty one sets 1 (magnitude) or
    // no value and answers Bad_Magnitude, Bad_Measured_Depth, Bad_Well_Azimuth
    // and Bad_Well_Plunge in turn.
    int ParseMagnitude(float& out, const std::string& text);
    int ParseMD(double& out, const std::string& text);
    int ParseWellAz(float& out, const std::string& text);
    int ParseWellPl(float& out, const std::string& text);
    // Two numbers as a range, smaller first, both inside the limits; false
    // and (-1, -1) otherwise.
    bool convertNumberInRange(const std::string& first, const std::string& second,
                              const ornShared::Range<int>& limits,
                              ornShared::Range<int>& out) const;
    bool convertNumberInRange(const std::string& first, const std::string& second,
                              const ornShared::Range<double>& limits,
                              ornShared::Range<double>& out) const;

    // Set by ParseDip: false when its letters turned the strike.
    bool dipAgrees() const { return m_dipAgrees; }

private:
    int parseSingle(TokenStruct& tokens, DataStruct& record, bool strikeIsDipDir);
    int AutoConvertPlane(DataStruct& record, TokenStruct& tokens, bool strikeIsDipDir);
    int AutoConvertLine(DataStruct& record, TokenStruct& tokens);
    int AutoConvertSpecial(DataStruct& record, TokenStruct& tokens);
    // Reads the text after a number into the direction letters: true when it
    // is one or two letters ending the text.
    bool readDirectionLetters(const char* text);
    // True when the token list holds nothing but data-type labels: the
    // heading row that the column-text writer puts first.
    bool isHeadingRow() const;
    // Fills the record and the tokens from the token list by the data-type
    // order; answers 1 or the code of a text too long for its token.
    int fillFromTokenList(DataStruct& record, TokenStruct& tokens,
                          std::list<std::string>& attributes, std::string& station,
                          bool& strikeIsDipDir);

    // The first and second letter after a number, lower-cased, and the raw
    // character after them.
    char m_directionLetters[3] = {'\0', '\0', '\0'};
    bool m_dipAgrees = false;
    // The column of each data type, -1 for none, taken from the order once.
    int m_columnOf[Num_IE_Data_Types] = {};
    // Set until the first line of column text was read.
    bool m_firstTextLine = true;
    // What the options say of every line, taken from them once.
    enum class TextFormat { Plain, DXF, FaultKin, Stereonet, ShaleBin };
    TextFormat m_textFormat = TextFormat::Plain;
    bool m_dipDirColumn = false;
    // One token for every column the options can choose, for the formats
    // whose lines are tokenised.
    kxTokenList m_tokenList{kxIEColumnOptions::Num_Columns};
    // The columns of the line read last: views of the line or of the tokens.
    TextColumns m_columns{kxIEColumnOptions::Num_Columns};
    // Label entries given back, for the labels of later lines.
    std::list<std::string> m_spareLabels;

    std::unique_ptr<kxIEColumnOptions> m_options;
    std::unique_ptr<kxIEDataTypeOrder> m_order;
    std::unique_ptr<kxFileParser> m_fileParser;
};

}  // namespace kxCore
