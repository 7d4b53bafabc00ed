#pragma once

#include <iosfwd>

#include "ornShared/FileParser.h"
#include "ornShared/TokenList.h"

namespace ornShared {

// The lines of a parser as a stream of single tokens, with a small push-back cache.
class TokenStream {
public:
    static constexpr unsigned Max_Num_Active_Tokens = 20;
    static constexpr unsigned Max_Num_Cache_Tokens = 10;

    TokenStream(FileParser& parser, std::istream& in);
    ~TokenStream();
    TokenStream(const TokenStream&) = delete;
    TokenStream& operator=(const TokenStream&) = delete;

    // The most recently pushed token, else the next column of the current line, else
    // the first column of the next line. False when the token is empty: at the end of
    // input, or for an empty column in the middle of a line.
    bool popToken(Token& t);
    // False for an empty token or a full cache.
    bool pushToken(const Token& t);
    // All cached tokens, else the rest of the current line, else the whole next line,
    // merged with the separator.
    bool popMergedToken(Token& t, const char* separator);
    // Drops the cached tokens and the rest of the current line.
    void flushLine();

    bool tokensRemainOnLine() const { return m_numCached > 0 || m_numRemaining > 0; }
    bool multipleTokensPerLine() const { return m_multipleTokens; }
    void ignore(int) {}

private:
    bool init();
    void free();
    bool readLine();

    FileParser& m_parser;
    std::istream& m_in;
    TokenList m_active;
    TokenList m_cache;
    unsigned m_next = 0;
    unsigned m_numRemaining = 0;
    unsigned m_numCached = 0;
    bool m_multipleTokens = false;
};

}  // namespace ornShared
