#include "Trevalinor/dialogs/controls/NumberText.h"

#include <charconv>
#include <cmath>

bool ReadLeadingInteger(const std::string& text, long& value) {
    std::size_t digits = 0;
    while (digits < text.size() && digits < 9 && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0) return false;
    value = std::stol(text.substr(0, digits));
    return true;
}

bool ReadFiniteNumber(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    double read = 0.0;
    const auto result = std::from_chars(begin, end, read, std::chars_format::general);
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
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}
