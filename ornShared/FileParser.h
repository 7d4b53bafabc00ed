#pragma once

#include <iosfwd>
#include <string>

#include "ornShared/IEHandler.h"
#include "ornShared/TokenList.h"

namespace ornShared {

// Reads column text line by line, skipping empty lines, and splits each line at
// the selected delimiters into the tokens of a fixed-size list.
//
// A line holds at most Max_Long_Line_Size - 2 characters; one trailing carriage
// return is stripped first. A longer line fails to read (lineTooLong() tells so)
// and is skipped whole, so the next read carries on with the following line.
class FileParser : public IEHandler {
public:
    explicit FileParser(const ieColumnOptions& options);
    ~FileParser() override;

    // Set once a read has left the stream at its end.
    bool eof() const { return m_eof; }
    // True when the last read failed on an over-long line rather than at the end of input.
    bool lineTooLong() const { return m_lineTooLong; }

    // The next non-empty line; the buffer holds at least Max_Long_Line_Size bytes.
    bool getLine(char* buffer, std::istream& in);
    bool getLine(std::string& line, std::istream& in);

    // Reads the next non-empty line and adds its columns to the list, which callers
    // reset before each line. False when no line could be read.
    bool tokenizeLine(char* buffer, std::istream& in, TokenList& list);
    bool tokenizeLine(std::string& line, std::istream& in, TokenList& list);
    bool tokenizeLine(std::istream& in, TokenList& list);
    // False for a null or empty text.
    bool tokenizeBuffer(const char* text, TokenList& list) const;

    // Reads and discards up to n lines, empty ones included.
    bool ignore(int n, std::istream& in);

    // Appends up to lineCount non-empty lines, each followed by "\r\n", to the
    // NUL-terminated text out of outSize bytes; a line that does not fit is skipped.
    bool previewFile(char* out, unsigned outSize, unsigned lineCount, std::istream& in);
    bool previewFile(std::string& out, unsigned lineCount, std::istream& in);

protected:
    bool init(const ieColumnOptions& options);
    void reset();

    bool grabLine(char* buffer, std::istream& in);
    bool grabLine(std::string& line, std::istream& in);
    void tokenize(const char* line, TokenList& list) const;

private:
    bool m_ignoreWhiteSpace = false;
    bool m_trim = false;
    bool m_merge = false;
    bool m_eof = false;
    bool m_lineTooLong = false;
};

}  // namespace ornShared
