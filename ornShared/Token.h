#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace ornShared {

// One column of a line of text, with number conversions and cutting helpers.
// An empty token stands for an empty (void) column. Numbers are read and
// written in the C locale whatever the user's locale.
class Token {
public:
    Token() = default;
    Token(const Token&) = default;
    Token(const std::string& text) : m_text(text) {}
    Token& operator=(const Token& other);
    Token& operator=(const std::string& text);
    // A null pointer empties the token.
    Token& operator=(const char* text);

    const std::string& get() const { return m_text; }
    bool get(std::string& out) const;
    // Copies at most n characters and a terminating NUL (the buffer holds n + 1 bytes);
    // returns the count copied.
    unsigned get(char* buffer, unsigned n) const;
    // False and 0 for an empty token; otherwise the leading number of the text and true
    // (the text is not checked to be a number).
    bool get(int& value) const;
    bool get(float& value) const;
    bool get(double& value) const;

    // Each set returns the new length. A null or empty text gives an empty token.
    std::size_t set(const char* text);
    std::size_t set(const std::string& text);
    // The length characters at text, zero bytes included.
    std::size_t set(const char* text, std::size_t length) {
        m_text.assign(text, length);
        return m_text.size();
    }
    std::size_t set(int value);
    std::size_t set(unsigned value);
    std::size_t set(long value);
    // Three decimals when short is true, else six.
    std::size_t set(float value, bool shortForm);
    std::size_t set(double value, bool shortForm);

    std::size_t size() const { return m_text.size(); }
    bool empty() const { return m_text.empty(); }
    void reset() { m_text.clear(); }
    // The character at pos; NUL past the end.
    char operator[](std::size_t pos) const { return pos < m_text.size() ? m_text[pos] : '\0'; }
    void add(char c) { m_text.push_back(c); }
    Token& operator+=(const Token& other);
    Token operator+(const Token& other) const;

    bool operator==(const Token& other) const { return m_text == other.m_text; }
    bool operator!=(const Token& other) const { return m_text != other.m_text; }
    bool operator<(const Token& other) const { return m_text < other.m_text; }

    void output(std::ostream& out) const;

    // True when the text has the shape of a number: an optional leading '-', digits,
    // at most one '.' before any exponent mark and at most one 'e' or 'E'.
    bool couldBeNumber() const;
    void trimStart();
    void trimEnd();

    // In the cutting operations, drop says whether the delimiter itself is dropped.
    // Erases everything after the first c (and c when drop is true).
    bool removeAfter(char c, bool drop);
    // Erases everything before the last c (and c when drop is true).
    bool removeUntil(char c, bool drop);
    // out = the text after the first c (starting with c when drop is false).
    bool extractAfter(char c, Token& out, bool drop) const;
    // out = the text between the first c1 and the next c2.
    bool extractBetween(char c1, char c2, Token& out, bool drop) const;
    // out = the text before the last c (ending with c when drop is false): the part that
    // removeUntil(c, drop) would erase.
    bool extractUntil(char c, Token& out, bool drop) const;

private:
    std::string m_text;
};

std::ostream& operator<<(std::ostream& out, const Token& token);

}  // namespace ornShared
