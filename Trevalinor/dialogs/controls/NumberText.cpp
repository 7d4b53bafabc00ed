/*
 * Parses and formats numbers with std::from_chars and std::to_chars, which ignore the locale. The
 * leading-number readers skip blanks and a '+' through NumberStart and accept any text after the
 * number. ReadFiniteNumber instead requires the whole text to be consumed.
 */
#include "Trevalinor/dialogs/controls/NumberText.h"

#include <charconv>
#include <cmath>

#include "ornShared/CharClass.h"

namespace {

// The text after leading blanks and a '+' (from_chars takes only '-').
const char* NumberStart(const std::string& text) {
    const char* p = text.c_str();
    while (ornShared::isSpaceC(*p)) ++p;
    // The '+' is skipped only when no '-' follows it, so "+-5" is left starting at '+' and the
    // parse fails.
    if (*p == '+' && p[1] != '-') ++p;
    return p;
}

}  // namespace

bool ReadLeadingInteger(const std::string& text, long& value) {
    std::size_t digits = 0;
    // The cap of nine digits keeps std::stol below overflow: "1234567890" reads as 123456789. No
    // blanks or sign are accepted here.
    while (digits < text.size() && digits < 9 && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0) return false;
    value = std::stol(text.substr(0, digits));
    return true;
}

bool LeadingInteger(const std::string& text, int& value) {
    value = 0;
    const char* start = NumberStart(text);
    int read = 0;
    // from_chars stops at the first non-digit. An out-of-range number sets ec and leaves value at
    // 0.
    const auto result = std::from_chars(start, text.c_str() + text.size(), read);
    if (result.ec != std::errc()) return false;
    value = read;
    return true;
}

double LeadingDecimal(const std::string& text) {
    const char* start = NumberStart(text);
    double read = 0.0;
    const auto result =
        std::from_chars(start, text.c_str() + text.size(), read, std::chars_format::fixed);
    return result.ec == std::errc() && std::isfinite(read) ? read : 0.0;
}

bool ReadFiniteNumber(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    double read = 0.0;
    const auto result = std::from_chars(begin, end, read, std::chars_format::general);
    // The general format accepts exponents. A ptr short of end means trailing text, as in "2.5x".
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

std::string ShortestNumberText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FixedNumberText(double value, int decimals) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // A large value with many decimals can overrun the 400 bytes, for example 1e308 needs 309
    // digits before the point; to_chars then reports an error and the result is empty.
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}
