/*
 * Keeps the bias settings of complex compensation by name and moves them to and from a
 * tab-separated text file. save writes a header word telling whether the names are stations or
 * attributes, then one line per stored entry in the storage's iteration order. load empties the
 * map first, reads the header word, then passes each later line through readEntry, which accepts
 * only a name and three whole numbers forming a valid setting. The other members edit entries by
 * name through the Flyweight storage.
 */
#include "tlCore/analysis/OrientationBiasParamsMap.h"

#include <charconv>
#include <fstream>
#include <istream>
#include <locale>
#include <ostream>
#include <string_view>

#include "ornShared/FileParser.h"
#include "ornShared/SafeFile.h"
#include "ornShared/TokenList.h"
#include "ornShared/ieColumnOptions.h"

namespace kxCore {

namespace {

constexpr const char* Station_Header = "Station";
constexpr const char* Attribute_Header = "Attribute";
constexpr unsigned Num_Line_Tokens = 10;
// Room for more fields than an entry's four, so readEntry can tell a line with extra fields by its
// count and skip it.
constexpr unsigned Num_Entry_Fields = 4;
// What ends the first word: white space, as for a word read from a stream.
constexpr const char* Word_Ends = " \t\n\v\f\r";

// The whole token as a decimal integer, blanks around it allowed; "12x", ""
// and "1e3" are not whole numbers.
bool wholeNumber(const std::string& text, int& value) {
    // Example: "  42 " loses two leading blanks and one trailing blank to become "42"; from_chars
    // reads 42 and stops at end, so true. "12x" stops at the x and an out-of-range value sets ec,
    // so both give false.
    std::string_view digits(text);
    const auto first = digits.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    digits.remove_prefix(first);
    // A non-blank character exists here, so find_last_not_of finds one and only the trailing
    // blanks are removed.
    digits.remove_suffix(digits.size() - 1 - digits.find_last_not_of(" \t"));
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// A name and three whole numbers forming a valid setting.
bool readEntry(const ornShared::TokenList& tokens, std::string& name,
               UniformOrientationBiasParams& setting) {
    // Exactly four non-void tokens and the first four all non-empty; any other line is not an
    // entry.
    if (tokens.numNonVoidTokens() != Num_Entry_Fields) return false;
    for (unsigned i = 0; i < Num_Entry_Fields; ++i)
        if (tokens[i].empty()) return false;
    int azimuth = 0;
    int plunge = 0;
    int maxAngle = 0;
    if (!wholeNumber(tokens[1].get(), azimuth) || !wholeNumber(tokens[2].get(), plunge) ||
        !wholeNumber(tokens[3].get(), maxAngle))
        return false;
    // Checked before storing: the orientation keeps 16 bits only.
    if (azimuth < 0 || azimuth > 360 || plunge < 0 || plunge > 90) return false;
    // On a false return below, setting may already hold the rejected values; name is untouched,
    // and store discards both.
    setting = UniformOrientationBiasParams(azimuth, plunge, maxAngle);
    if (!setting.validate() || maxAngle > UniformOrientationBiasParams::Max_Max_Angle) return false;
    name = tokens[0].get();
    return true;
}

}  // namespace

// The storage is given a default-constructed setting (azimuth 0, plunge 90, maximum angle 85); the
// flag starts at attribute names.
OrientationBiasParamsMap::OrientationBiasParamsMap()
    : m_storage(UniformOrientationBiasParams()), m_compensateStation(false) {}

bool OrientationBiasParamsMap::operator==(const OrientationBiasParamsMap& other) const {
    return m_compensateStation == other.m_compensateStation && m_storage == other.m_storage;
}

bool OrientationBiasParamsMap::add(const std::string& name,
                                   const UniformOrientationBiasParams& setting, bool replace) {
    // A known name with replace unset is refused before any write; otherwise the storage's set
    // decides the result.
    if (!replace && m_storage.has(name)) return false;
    return m_storage.set(name, setting);
}

bool OrientationBiasParamsMap::update(const std::string& name,
                                      const UniformOrientationBiasParams& setting) {
    // Unlike add, an unknown name is never created here.
    if (!m_storage.has(name)) return false;
    return m_storage.set(name, setting);
}

bool OrientationBiasParamsMap::destroy(const std::string& name) {
    return m_storage.unregisterValue(name);
}

// Written whole or not at all: a failed save leaves the old file.
bool OrientationBiasParamsMap::save(const std::string& file) const {
    return !file.empty() &&
           ornShared::WriteFileSafely(file, [this](std::ostream& out) { return save(out); });
}

bool OrientationBiasParamsMap::save(std::ostream& out) const {
    // The classic locale keeps the numbers free of the caller's digit grouping; imbue hands back
    // the old locale, restored once writing is done.
    const std::locale previous = out.imbue(std::locale::classic());
    out << (m_compensateStation ? Station_Header : Attribute_Header) << '\n';
    for (const auto& [name, setting] : m_storage)
        out << name << '\t' << setting.az() << '\t' << setting.pl() << '\t' << setting.maxAngle()
            << '\n';
    // Flushed before the check so a write error held in the buffer shows in fail().
    out.flush();
    out.imbue(previous);
    return !out.fail();
}

bool OrientationBiasParamsMap::load(const std::string& file) {
    if (file.empty()) return false;
    // Cleared first, so every later return, a file that does not open included, leaves no old
    // entry behind.
    m_storage.clear();
    try {
        std::ifstream in(file);
        if (!in.is_open()) return false;
        // Read in the same locale save writes in.
        in.imbue(std::locale::classic());

        ornShared::ieColumnOptions options;
        options.setColumnDelim(ornShared::ieColumnOptions::Tab_Delim);
        ornShared::FileParser parser(options);
        ornShared::TokenList tokens(Num_Line_Tokens);
        std::string line;
        // Builds a fresh name and setting per line, so a rejected line leaves nothing in the
        // storage.
        const auto store = [&] {
            std::string name;
            UniformOrientationBiasParams setting;
            if (readEntry(tokens, name, setting)) m_storage.set(name, setting);
        };

        // The first word, read whole with its line: the rest of that line is
        // read as any other. A first line too long to read is skipped whole,
        // its word with it.
        in >> std::ws;
        // in >> std::ws has already skipped leading white space and blank lines, so the header
        // word is the first text of the file.
        if (parser.getLine(line, in)) {
            const std::size_t wordEnd = line.find_first_of(Word_Ends);
            // With no white space wordEnd is npos and the whole line is compared; any word other
            // than exactly Station, such as Attribute, Stations or a stray value, means attribute
            // names.
            m_compensateStation = line.compare(0, wordEnd, Station_Header) == 0;
            if (wordEnd != std::string::npos) {
                // The remainder, starting at the character that ended the word, is tokenized and
                // offered to readEntry like any other line.
                parser.tokenizeBuffer(line.c_str() + wordEnd, tokens);
                store();
            }
        } else {
            // An empty file, or one whose first line is too long, reads as attribute names.
            m_compensateStation = false;
        }

        // Counts the lines after the header, over-long ones included though they are not stored;
        // reaching Max_File_Lines + 1 refuses the whole file.
        unsigned lines = 0;
        for (;;) {
            // Reset per line so each line is judged only on its own tokens.
            tokens.reset();
            const bool read = parser.tokenizeLine(line, in, tokens);
            // A failed read that is not an over-long line is the end of the file or a stream
            // error; an over-long line is counted and skipped.
            if (!read && !parser.lineTooLong()) break;
            if (++lines > Max_File_Lines) {
                m_storage.clear();
                return false;
            }
            if (read) store();
        }
    } catch (...) {
        // An exception from the stream or the parser leaves no partial map.
        m_storage.clear();
        return false;
    }
    // A file with a header and no valid entry gives false, though the station flag read from it
    // stays set.
    return !m_storage.empty();
}

}  // namespace kxCore
