#include "tlCore/files/TextOutput.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "ornShared/StringHelpers.h"
#include "ornShared/ornIEConstants.h"
#include "tlCore/files/kxIEColumnOptions.h"

namespace kxCore {

namespace {

// The text of a token as written: at most Max_Token_Output bytes (cut before
// a character of UTF-8 text rather than inside it), with line breaks and the
// delimiter turned into blanks, so that a row stays one line of its columns
// when it is read back.
std::string outputText(const std::string& text, char delim) {
    std::string out = ornShared::cutText(text, TextOutput::Max_Token_Output);
    for (char& c : out) {
        if (c == '\r' || c == '\n' || c == delim) c = ' ';
    }
    return out;
}

}  // namespace

TextOutput::TextOutput(std::ostream& out, const kxIEColumnOptions& options, unsigned int positions)
    : m_out(&out), m_delim(ornShared::ornIEConstants::Tab_Delim_Char), m_positions(positions) {
    using Delim = ornShared::ieColumnOptions;
    using Chars = ornShared::ornIEConstants;
    const struct {
        Delim::Column_Delim delim;
        char character;
    } choices[] = {
        {Delim::Tab_Delim, Chars::Tab_Delim_Char},
        {Delim::Comma_Delim, Chars::Comma_Delim_Char},
        {Delim::Space_Delim, Chars::Space_Delim_Char},
        {Delim::Semicolon_Delim, Chars::Semicolon_Delim_Char},
        {Delim::Colon_Delim, Chars::Colon_Delim_Char},
        {Delim::Period_Delim, Chars::Period_Delim_Char},
    };
    for (const auto& choice : choices) {
        if (options.getColumnDelim(choice.delim)) {
            m_delim = choice.character;
            break;
        }
    }
}

void TextOutput::output(const ornShared::TokenList& list) {
    const unsigned int toWrite = list.numNonVoidTokens();
    const unsigned int positions = std::min(m_positions, list.size());
    unsigned int written = 0;
    for (unsigned int position = 0; position < positions && written < toWrite; ++position) {
        if (position > 0) m_out->put(m_delim);
        const ornShared::Token& token = list[position];
        if (token.empty()) continue;
        *m_out << outputText(token.get(), m_delim);
        ++written;
    }
    *m_out << "\r\n";
}

}  // namespace kxCore
