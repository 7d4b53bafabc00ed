#pragma once

#include <iosfwd>
#include <vector>

#include "ornShared/Token.h"

namespace ornShared {

// A fixed-size, index-addressed list of tokens: the columns of one line. Tokens are
// filled and reset in place; the size changes only through resize and destroy.
class TokenList {
public:
    explicit TokenList(unsigned count = 0) : m_tokens(count) {}
    TokenList(const TokenList&) = default;
    TokenList& operator=(const TokenList&) = default;

    unsigned size() const { return static_cast<unsigned>(m_tokens.size()); }
    unsigned numTokens() const { return size(); }
    // True when the list holds no tokens at all, not when its tokens are empty.
    bool empty() const { return m_tokens.empty(); }
    unsigned numNonVoidTokens() const;

    Token& operator[](unsigned i) { return m_tokens[i]; }
    const Token& operator[](unsigned i) const { return m_tokens[i]; }
    // False, changing nothing, for an index out of range.
    bool set(unsigned i, const Token& token);
    bool set(unsigned i, const char* text);

    // Empties every token, keeping the count.
    void reset();
    // Drops all tokens and makes n empty ones.
    void resize(unsigned n);
    void destroy() { cleanup(); }

    bool operator==(const TokenList& other) const { return m_tokens == other.m_tokens; }

    // The non-empty tokens joined in order with the separator between each two; a null
    // separator joins without one.
    Token getMerged(const char* separator) const;
    void getMerged(Token& out, const char* separator) const;
    // The same over the tokens first to last inclusive (swapped when first > last, last
    // clamped to the end of the list).
    void getMerged(Token& out, unsigned first, unsigned last, const char* separator) const;

    // Every token with the separator after each but the last (empty tokens show as
    // empty columns), then a newline.
    void exportToStream(std::ostream& out, const char* separator) const;

protected:
    void cleanup() { m_tokens.clear(); }

private:
    std::vector<Token> m_tokens;
};

// The texts of the non-empty tokens one after another, without separators or newline.
std::ostream& operator<<(std::ostream& out, const TokenList& list);

}  // namespace ornShared
