#pragma once

#include <iosfwd>

#include "ornShared/TokenList.h"

namespace kxCore {

class kxIEColumnOptions;

// Writes rows of tokens as delimited lines, each ended by "\r\n" whatever the
// platform: streams handed to it should be opened in binary mode, so that the
// line end is not translated a second time.
class TextOutput {
public:
    // The longest text written for one token.
    static constexpr unsigned int Max_Token_Output = 255;

    // The delimiter is the first selected of Tab, Comma, Space, Semicolon,
    // Colon, Period; tab when none is. The stream is not owned.
    TextOutput(std::ostream& out, const kxIEColumnOptions& options, unsigned int positions);
    ~TextOutput() = default;

    void setOutputDelim(char delim) { m_delim = delim; }
    char getOutputDelim() const { return m_delim; }
    void setNumPossibleOutputTokens(unsigned int positions) { m_positions = positions; }
    unsigned int getNumPossibleOutputTokens() const { return m_positions; }

    // One line: the tokens of the first positions, a delimiter before every
    // position but the first, up to the last non-empty token. Empty tokens in
    // between leave consecutive delimiters; after the last, nothing. A line
    // break or the delimiter inside a token is written as a blank, so that a
    // row stays one line and each token one column.
    void output(const ornShared::TokenList& list);

private:
    std::ostream* m_out;
    char m_delim;
    unsigned int m_positions;
};

}  // namespace kxCore
