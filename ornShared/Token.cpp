/*
 * Token's text conversions and cutting helpers, all working on the one std::string the token
 * holds. Numbers are read in the C locale through strtof_l and strtod_l with a process-wide C
 * locale object, and integers through a reader that saturates instead of overflowing. Numbers are
 * written with std::to_chars in fixed notation, which uses no locale. The cutting helpers find a
 * delimiter with find or rfind, then either erase in place or copy a substring into another token,
 * with drop choosing which side of the delimiter it lands on.
 */
#include "ornShared/Token.h"

#include <locale.h>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <system_error>

#include "ornShared/CharClass.h"

namespace ornShared {

namespace {

// Made once on the first call and kept for the process, so no conversion has to build a locale.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// atoi without its undefined overflow: leading white space, a sign, digits; saturates.
int leadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && isSpaceC(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long magnitude = 0;
    for (; i < text.size() && isDigitC(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Capping at 2147483648, one past INT_MAX, keeps the product from overflowing and still
        // lets "-2147483648" become INT_MIN; a positive capped value is cut to INT_MAX below. For
        // example "  99999999999" gives INT_MAX and "-99999999999" gives INT_MIN.
        if (magnitude > 2147483648LL) magnitude = 2147483648LL;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

template <typename T>
std::size_t printFixed(std::string& text, T value, int precision) {
    char buffer[400];  // the widest double in fixed notation with six decimals fits
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    // On a conversion error the text becomes empty rather than holding a partial number.
    text.assign(buffer, result.ec == std::errc() ? result.ptr : buffer);
    return text.size();
}

}  // namespace

Token& Token::operator=(const Token& other) {
    if (this != &other) m_text = other.m_text;
    return *this;
}

Token& Token::operator=(const std::string& text) {
    m_text = text;
    return *this;
}

Token& Token::operator=(const char* text) {
    set(text);
    return *this;
}

bool Token::get(std::string& out) const {
    out = m_text;
    return true;
}

unsigned Token::get(char* buffer, unsigned n) const {
    if (buffer == nullptr) return 0;
    const unsigned count = m_text.size() < n ? static_cast<unsigned>(m_text.size()) : n;
    std::memcpy(buffer, m_text.data(), count);
    // The terminator goes at buffer[count], so the buffer needs n + 1 bytes; for "hello" and n = 3
    // it holds "hel" and 3 is returned.
    buffer[count] = '\0';
    return count;
}

bool Token::get(int& value) const {
    value = 0;
    if (m_text.empty()) return false;
    value = leadingInt(m_text);
    return true;
}

bool Token::get(float& value) const {
    value = 0;
    if (m_text.empty()) return false;
    // Parsing stops at the first character that cannot continue a number, so "2.5kg" gives 2.5,
    // and text with no number gives 0 while still returning true.
    value = strtof_l(m_text.c_str(), nullptr, cLocale());
    return true;
}

bool Token::get(double& value) const {
    value = 0;
    if (m_text.empty()) return false;
    value = strtod_l(m_text.c_str(), nullptr, cLocale());
    return true;
}

std::size_t Token::set(const char* text) {
    if (text == nullptr)
        m_text.clear();
    else
        m_text.assign(text);
    return m_text.size();
}

std::size_t Token::set(const std::string& text) {
    m_text = text;
    return m_text.size();
}

std::size_t Token::set(int value) {
    return set(std::to_string(value));
}
std::size_t Token::set(unsigned value) {
    return set(std::to_string(value));
}
std::size_t Token::set(long value) {
    return set(std::to_string(value));
}

std::size_t Token::set(float value, bool shortForm) {
    // For example 1.0 gives "1.000" in short form and "1.000000" otherwise.
    return printFixed(m_text, value, shortForm ? 3 : 6);
}

std::size_t Token::set(double value, bool shortForm) {
    return printFixed(m_text, value, shortForm ? 3 : 6);
}

Token& Token::operator+=(const Token& other) {
    m_text += other.m_text;
    return *this;
}

Token Token::operator+(const Token& other) const {
    Token result(*this);
    result += other;
    return result;
}

void Token::output(std::ostream& out) const {
    out << m_text;
}

std::ostream& operator<<(std::ostream& out, const Token& token) {
    token.output(out);
    return out;
}

bool Token::couldBeNumber() const {
    if (m_text.empty()) return false;
    std::size_t i = 0;
    // Only '-' or a digit may open the number, so a leading '+' or '.' is rejected.
    if (m_text[0] == '-')
        i = 1;
    else if (!isDigitC(m_text[0]))
        return false;
    bool seenPoint = false;
    bool seenExponent = false;
    for (; i < m_text.size(); ++i) {
        const char c = m_text[i];
        if (isDigitC(c)) continue;
        // A point after the exponent mark is refused, so "1e2.5" fails while "1.5e2" passes.
        if (c == '.' && !seenPoint && !seenExponent) {
            seenPoint = true;
        } else if ((c == 'e' || c == 'E') && !seenExponent) {
            seenExponent = true;
        } else {
            return false;
        }
    }
    return true;
}

void Token::trimStart() {
    std::size_t i = 0;
    while (i < m_text.size() && isSpaceC(m_text[i])) ++i;
    m_text.erase(0, i);
}

void Token::trimEnd() {
    std::size_t end = m_text.size();
    while (end > 0 && isSpaceC(m_text[end - 1])) --end;
    m_text.erase(end);
}

bool Token::removeAfter(char c, bool drop) {
    const std::size_t pos = m_text.find(c);
    if (pos == std::string::npos) return false;
    // For "key=value" and '=': drop true leaves "key", drop false leaves "key=".
    m_text.erase(drop ? pos : pos + 1);
    return true;
}

bool Token::removeUntil(char c, bool drop) {
    const std::size_t pos = m_text.rfind(c);
    if (pos == std::string::npos) return false;
    // For "a/b/c" and '/': drop true leaves "c", drop false leaves "/c".
    m_text.erase(0, drop ? pos + 1 : pos);
    return true;
}

bool Token::extractAfter(char c, Token& out, bool drop) const {
    if (m_text.empty()) return false;
    out.reset();
    const std::size_t pos = m_text.find(c);
    // When c is absent out stays empty, so the call returns false.
    if (pos != std::string::npos) out.m_text = m_text.substr(drop ? pos + 1 : pos);
    return !out.empty();
}

bool Token::extractBetween(char c1, char c2, Token& out, bool drop) const {
    if (m_text.empty()) return false;
    out.reset();
    // out first runs from c1 to the end, and cutting it at the next c2 leaves the middle, so
    // "f(x)y" with '(' and ')' and drop true gives "x".
    if (extractAfter(c1, out, drop)) out.removeAfter(c2, drop);
    return !out.empty();
}

bool Token::extractUntil(char c, Token& out, bool drop) const {
    if (m_text.empty()) return false;
    out.reset();
    const std::size_t pos = m_text.rfind(c);
    if (pos == std::string::npos) return false;
    out.m_text = m_text.substr(0, drop ? pos : pos + 1);
    return !out.empty();
}

}  // namespace ornShared
