#include "ornShared/TokenStream.h"

namespace ornShared {

TokenStream::TokenStream(FileParser& parser, std::istream& in) : m_parser(parser), m_in(in) {
    init();
}

TokenStream::~TokenStream() {
    free();
}

bool TokenStream::init() {
    m_next = 0;
    m_numRemaining = 0;
    m_numCached = 0;
    m_multipleTokens = false;
    m_active.resize(Max_Num_Active_Tokens);
    m_cache.resize(Max_Num_Cache_Tokens);
    return true;
}

void TokenStream::free() {
    m_active.destroy();
    m_cache.destroy();
}

// Tokenizes the next line into the active list; false when none can be read.
bool TokenStream::readLine() {
    m_active.reset();
    m_numRemaining = 0;
    if (!m_parser.tokenizeLine(m_in, m_active)) {
        m_next = 0;
        return false;
    }
    const unsigned count = m_active.numNonVoidTokens();
    m_multipleTokens = count > 1;
    m_next = 0;
    m_numRemaining = count;
    return true;
}

bool TokenStream::popToken(Token& t) {
    t.reset();
    if (m_numCached > 0) {
        Token& cached = m_cache[--m_numCached];
        t = cached;
        cached.reset();
        return !t.empty();
    }
    if (m_numRemaining == 0 && !readLine()) return false;
    if (m_next >= m_active.size()) {
        m_numRemaining = 0;
        return false;
    }
    t = m_active[m_next++];
    // Only non-empty columns use up the count, so an empty column in the middle of a
    // line does not hide the columns after it.
    if (!t.empty() && m_numRemaining > 0) --m_numRemaining;
    return !t.empty();
}

bool TokenStream::pushToken(const Token& t) {
    if (t.empty() || m_numCached >= Max_Num_Cache_Tokens) return false;
    m_cache[m_numCached++] = t;
    return true;
}

bool TokenStream::popMergedToken(Token& t, const char* separator) {
    t.reset();
    if (m_numCached > 0) {
        m_cache.getMerged(t, 0, m_numCached - 1, separator);
        m_cache.reset();
        m_numCached = 0;
        return !t.empty();
    }
    if (m_numRemaining > 0) {
        // To the end of the list: empty columns may lie between the remaining ones.
        m_active.getMerged(t, m_next, m_active.size() - 1, separator);
    } else {
        if (!readLine()) return false;
        m_active.getMerged(t, separator);
    }
    m_next = m_active.size();
    m_numRemaining = 0;
    return !t.empty();
}

void TokenStream::flushLine() {
    if (m_numCached > 0) {
        m_numCached = 0;
        m_cache.reset();
    }
    if (m_numRemaining > 0) {
        m_active.reset();
        m_numRemaining = 0;
    }
}

}  // namespace ornShared
