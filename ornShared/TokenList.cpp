/*
 * The TokenList members that walk the vector of tokens: counting the non-empty ones, bounded
 * setters, and joining or printing the texts. Merging skips empty tokens, while exportToStream
 * keeps them as empty columns so column positions survive.
 */
#include "ornShared/TokenList.h"

#include <algorithm>
#include <ostream>

namespace ornShared {

unsigned TokenList::numNonVoidTokens() const {
    return static_cast<unsigned>(
        std::count_if(m_tokens.begin(), m_tokens.end(), [](const Token& t) { return !t.empty(); }));
}

bool TokenList::set(unsigned i, const Token& token) {
    if (i >= m_tokens.size()) return false;
    m_tokens[i] = token;
    return true;
}

bool TokenList::set(unsigned i, const char* text) {
    if (i >= m_tokens.size()) return false;
    m_tokens[i].set(text);
    return true;
}

void TokenList::reset() {
    for (Token& t : m_tokens) t.reset();
}

void TokenList::resize(unsigned n) {
    m_tokens.clear();
    m_tokens.resize(n);
}

Token TokenList::getMerged(const char* separator) const {
    Token out;
    getMerged(out, separator);
    return out;
}

void TokenList::getMerged(Token& out, const char* separator) const {
    out.reset();
    // Checked first because size() - 1 would wrap around to a huge unsigned value for an empty
    // list.
    if (m_tokens.empty()) return;
    getMerged(out, 0, size() - 1, separator);
}

void TokenList::getMerged(Token& out, unsigned first, unsigned last, const char* separator) const {
    out.reset();
    if (m_tokens.empty()) return;
    if (first > last) std::swap(first, last);
    last = std::min(last, size() - 1);
    // For tokens "a", "", "b" and separator ",", the whole range gives "a,b"; first = 5 and last =
    // 2 swap to 2..5, clamp to 2..2 and give "b".
    if (first > last) return;
    std::string merged;
    bool any = false;
    for (unsigned i = first; i <= last; ++i) {
        const Token& t = m_tokens[i];
        if (t.empty()) continue;
        // any holds back the separator until a second non-empty token appears, so no separator
        // leads or trails.
        if (any && separator != nullptr) merged += separator;
        merged += t.get();
        any = true;
    }
    out.set(merged);
}

void TokenList::exportToStream(std::ostream& out, const char* separator) const {
    for (std::size_t i = 0; i < m_tokens.size(); ++i) {
        if (i > 0 && separator != nullptr) out << separator;
        out << m_tokens[i].get();
    }
    out << '\n';
}

std::ostream& operator<<(std::ostream& out, const TokenList& list) {
    for (unsigned i = 0; i < list.size(); ++i) out << list[i].get();
    return out;
}

}  // namespace ornShared
