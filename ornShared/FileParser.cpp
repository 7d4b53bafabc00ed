/*
 * Reads text line by line through readOneLine, which pulls characters straight from the stream
 * buffer and caps what it keeps. grabLine loops over it to skip empty lines and records end of
 * input and over-long lines in m_eof and m_lineTooLong; the char* forms copy its string result
 * out. tokenize walks a line and moves to the next column of the TokenList at each delimiter
 * IEHandler selected. ignore, previewFile and the list-only tokenizeLine read into the inherited
 * m_buffer and overwrite whatever it held.
 */
#include "ornShared/FileParser.h"

#include <cstring>
#include <istream>

#include "ornShared/CharClass.h"
#include "ornShared/ornIEConstants.h"

namespace ornShared {

namespace {

// Leaves copyOut room for the text and its terminating NUL within a buffer of Max_Long_Line_Size
// bytes.
constexpr std::size_t Max_Line_Chars = ornIEConstants::Max_Long_Line_Size - 2;

enum class LineRead { Ok, TooLong, Failed };

// Reads one line without its newline and one trailing carriage return. Memory stays
// bounded: the rest of an over-long line is consumed but not kept.
LineRead readOneLine(std::istream& in, std::string& line) {
    line.clear();
    // The sentry, with noskipws set to true, checks the stream and flushes any tied stream but
    // skips no leading whitespace, which would swallow empty lines and indentation.
    const std::istream::sentry guard(in, true);
    if (!guard) return LineRead::Failed;
    std::ios::iostate state = std::ios::goodbit;
    std::size_t extracted = 0;
    bool tooLong = false;
    try {
        std::streambuf* buffer = in.rdbuf();
        for (;;) {
            // sbumpc bypasses formatted input, so characters are counted by hand in extracted and
            // the state bits are set once at the end.
            const int c = buffer->sbumpc();
            if (c == std::char_traits<char>::eof()) {
                state |= std::ios::eofbit;
                break;
            }
            ++extracted;
            if (c == '\n') break;
            // One character beyond the limit is kept so that a carriage return can go.
            if (line.size() <= Max_Line_Chars)
                line.push_back(static_cast<char>(c));
            else
                tooLong = true;
        }
    } catch (...) {
        in.setstate(std::ios::badbit);
        return LineRead::Failed;
    }
    // Nothing extracted means the stream was already at its end, so failbit joins eofbit and the
    // result is Failed. A last line without a newline still gives Ok, with eofbit set.
    if (extracted == 0) state |= std::ios::failbit;
    if (state != std::ios::goodbit) in.setstate(state);
    if (extracted == 0) return LineRead::Failed;
    // Example: a line of Max_Line_Chars characters plus '\r' is kept as Max_Line_Chars + 1
    // characters, loses the '\r' here, and is Ok.
    if (!tooLong && !line.empty() && line.back() == '\r') line.pop_back();
    // The size test catches a line one character over the limit with no carriage return to drop,
    // which the loop kept without setting tooLong.
    if (tooLong || line.size() > Max_Line_Chars) {
        line.clear();
        return LineRead::TooLong;
    }
    return LineRead::Ok;
}

void copyOut(const std::string& line, char* buffer) {
    std::memcpy(buffer, line.data(), line.size());
    buffer[line.size()] = '\0';
}

}  // namespace

FileParser::FileParser(const ieColumnOptions& options) : IEHandler(options) {
    init(options);
}

FileParser::~FileParser() = default;

bool FileParser::init(const ieColumnOptions& options) {
    m_ignoreWhiteSpace = options.getColumnOption(ieColumnOptions::Ignore_White_Space);
    m_trim = options.getColumnOption(ieColumnOptions::Trim_White_Space);
    m_merge = options.getColumnOption(ieColumnOptions::Merge_Delims);
    m_eof = false;
    m_lineTooLong = false;
    return true;
}

void FileParser::reset() {
    m_ignoreWhiteSpace = false;
    m_trim = false;
    m_merge = false;
    m_eof = false;
    m_lineTooLong = false;
}

bool FileParser::grabLine(std::string& line, std::istream& in) {
    // Only the over-long flag is per call; m_eof is cleared only by init and reset, so once set it
    // stays set.
    m_lineTooLong = false;
    line.clear();
    // A stream already failed or at its end is not read, but reaching the end is still recorded.
    if (!in.good()) {
        if (in.eof()) m_eof = true;
        return false;
    }
    for (;;) {
        const LineRead result = readOneLine(in, line);
        if (in.eof()) m_eof = true;
        if (result == LineRead::Failed) return false;
        if (result == LineRead::TooLong) {
            m_lineTooLong = true;
            return false;
        }
        // An empty line, including one holding only a carriage return, is skipped and the loop
        // reads on. An over-long line ends the call instead, though readOneLine has already
        // consumed it.
        if (!line.empty()) return true;
    }
}

bool FileParser::grabLine(char* buffer, std::istream& in) {
    if (buffer == nullptr) return false;
    std::string line;
    const bool ok = grabLine(line, in);
    // The buffer is written even on failure and then holds an empty text.
    copyOut(line, buffer);
    return ok;
}

bool FileParser::getLine(char* buffer, std::istream& in) {
    return grabLine(buffer, in);
}

bool FileParser::getLine(std::string& line, std::istream& in) {
    return grabLine(line, in);
}

bool FileParser::tokenizeLine(char* buffer, std::istream& in, TokenList& list) {
    if (!grabLine(buffer, in)) return false;
    tokenize(buffer, list);
    return true;
}

bool FileParser::tokenizeLine(std::string& line, std::istream& in, TokenList& list) {
    if (!grabLine(line, in)) return false;
    tokenize(line.c_str(), list);
    return true;
}

bool FileParser::tokenizeLine(std::istream& in, TokenList& list) {
    // m_buffer is the inherited std::string, so this takes the string overload.
    return tokenizeLine(m_buffer, in, list);
}

bool FileParser::tokenizeBuffer(const char* text, TokenList& list) const {
    if (text == nullptr || *text == '\0') return false;
    tokenize(text, list);
    return true;
}

void FileParser::tokenize(const char* line, TokenList& list) const {
    if (line == nullptr) return;
    // n is fixed before the walk: once a delimiter moves k to n the loop stops at the next
    // character, so "a,b,c,d" with three columns fills a, b and c and drops d.
    const unsigned n = list.size();
    unsigned k = 0;
    const char* p = line;
    // With trim alone only spaces before the first column go; spaces later in the line are kept.
    if (m_ignoreWhiteSpace || m_trim)
        while (*p != '\0' && isSpaceC(*p)) ++p;
    for (; *p != '\0'; ++p) {
        const char c = *p;
        // Each delimiter moves on one column, so "a,,b" puts b in column 2 without merging and in
        // column 1 with it, and a leading delimiter leaves column 0 empty.
        if (isDelim(c)) {
            ++k;
            if (m_merge)
                while (isDelim(p[1])) ++p;
            continue;
        }
        if (m_ignoreWhiteSpace) {
            if (isSpaceC(c)) continue;
        } else if (c == '\r') {
            break;
        }
        if (k >= n) break;
        list[k].add(c);
    }
}

// Unlike grabLine, this counts empty and over-long lines alike and leaves m_lineTooLong untouched.
bool FileParser::ignore(int n, std::istream& in) {
    for (int i = 0; i < n; ++i) {
        if (!in.good()) {
            if (in.eof()) m_eof = true;
            return false;
        }
        // An over-long line is discarded like any other.
        const LineRead result = readOneLine(in, m_buffer);
        if (in.eof()) m_eof = true;
        if (result == LineRead::Failed) return false;
    }
    // False when the stream can no longer be read, as after skipping the last line of input that
    // has no trailing newline.
    return in.good();
}

bool FileParser::previewFile(char* out, unsigned outSize, unsigned lineCount, std::istream& in) {
    if (out == nullptr || outSize == 0) return true;
    // strnlen bounded by outSize finds where appending starts without reading past the array.
    std::size_t used = strnlen(out, outSize);
    if (used == outSize) return true;  // not a terminated text: leave it alone
    for (unsigned i = 0; i < lineCount; ++i) {
        if (!in.good()) return true;
        // Each pass reads at least one line, so a failed or over-long read still uses up one of
        // the lineCount passes.
        if (!grabLine(m_buffer, in) || m_buffer.empty()) continue;
        const std::size_t needed = m_buffer.size() + 2;
        // The +1 keeps room for the NUL; example: outSize 10 with used 3 takes a 4-character line
        // (3 + 6 + 1 = 10) but not a 5-character one.
        if (used + needed + 1 > outSize) continue;
        std::memcpy(out + used, m_buffer.data(), m_buffer.size());
        std::memcpy(out + used + m_buffer.size(), "\r\n", 2);
        used += needed;
        out[used] = '\0';
    }
    return true;
}

// No size limit here: every line read is appended after whatever out already held, and the result
// is always true.
bool FileParser::previewFile(std::string& out, unsigned lineCount, std::istream& in) {
    for (unsigned i = 0; i < lineCount; ++i) {
        if (!in.good()) return true;
        if (!grabLine(m_buffer, in) || m_buffer.empty()) continue;
        out += m_buffer;
        out += "\r\n";
    }
    return true;
}

}  // namespace ornShared
