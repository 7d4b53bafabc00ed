/*
 * Provides byte-level string utilities that ignore the process locale: ASCII-only case mapping and
 * comparison, UTF-8 checking and cutting, and strict parsing of booleans and numbers. The integer
 * parsers share parseSignedMagnitude, which accepts only a sign and digits, and then apply their
 * own range and sign rules. Every parser writes a defined value even when it fails.
 */
#include "ornShared/StringHelpers.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <locale>
#include <sstream>

namespace ornShared {

namespace {

// The C locale's classification, independent of the process locale.
char lowerC(char c) {
    // Only ASCII letters change; bytes above 0x7F pass through, so UTF-8 sequences stay intact.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char upperC(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int compareBytes(const char* a, const char* b) {
    const int result = std::strcmp(a, b);  // strcmp compares as unsigned char
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int compareNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const int ca = static_cast<unsigned char>(lowerC(*a));
        const int cb = static_cast<unsigned char>(lowerC(*b));
        // Stops at the first difference or at the shared NUL; "abc" against "ABD" gives 'c' - 'd'
        // = -1, and a shorter string ranks first.
        if (ca != cb || ca == 0) return ca - cb;
    }
}

// An optional sign and decimal digits; the magnitude must fit in 32 bits.
bool parseSignedMagnitude(const std::string& s, bool& negative, std::uint64_t& magnitude) {
    std::size_t i = 0;
    negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // An empty text or a lone sign is not a number; leading zeros such as "007" are accepted.
    if (i == s.size()) return false;
    magnitude = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        magnitude = magnitude * 10 + static_cast<unsigned>(s[i] - '0');
        // Checked after every digit, so the 64-bit value never exceeds 0xFFFFFFFF * 10 + 9 and
        // cannot overflow.
        if (magnitude > 0xFFFFFFFFull) return false;
    }
    return true;
}

}  // namespace

int strComp(const std::string& a, const std::string& b) {
    return compareBytes(a.c_str(), b.c_str());
}
int strComp(const std::string& a, const char* b) {
    return compareBytes(a.c_str(), b);
}
int strComp(const char* a, const std::string& b) {
    return compareBytes(a, b.c_str());
}
int strCaseComp(const std::string& a, const std::string& b) {
    return compareNoCase(a.c_str(), b.c_str());
}
int strCaseComp(const std::string& a, const char* b) {
    return compareNoCase(a.c_str(), b);
}
int strCaseComp(const char* a, const std::string& b) {
    return compareNoCase(a, b.c_str());
}

std::string toLower(const std::string& s) {
    std::string result(s);
    for (char& c : result) c = lowerC(c);
    return result;
}

std::string toUpper(const std::string& s) {
    std::string result(s);
    for (char& c : result) c = upperC(c);
    return result;
}

std::string ucFirst(const std::string& s) {
    // "hELLO" becomes "Hello".
    std::string result = toLower(s);
    if (!result.empty()) result[0] = upperC(result[0]);
    return result;
}

bool isLower(const std::string& s) {
    // A text with no letters, such as "123", counts as both lower and upper case.
    return !s.empty() && toLower(s) == s;
}
bool isUpper(const std::string& s) {
    return !s.empty() && toUpper(s) == s;
}

std::string toNarrow(const std::wstring& s) {
    std::string result;
    result.reserve(s.size());
    for (wchar_t c : s) result.push_back(static_cast<char>(static_cast<unsigned char>(c & 0xFF)));
    return result;
}

bool isValidUtf8(const std::string& s) {
    const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char lead = byte(i);
        std::size_t length = 0;
        // The range of the second byte excludes overlong forms, surrogates and
        // code points above U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > s.size()) return false;
        // For example E0 80 80 fails here as overlong and ED A0 80 as a surrogate; later bytes
        // need only be 10xxxxxx.
        if (byte(i + 1) < low || byte(i + 1) > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

std::string cutText(const std::string& s, std::size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    std::size_t cut = maxBytes;
    if (isValidUtf8(s)) {
        // The first byte dropped continues a character that began before the cut.
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    }
    return s.substr(0, cut);
}

std::string boolToString(bool value) {
    return value ? "True" : "False";
}

bool stringToBool(const std::string& s, bool& value) {
    const std::string lower = toLower(s);
    if (lower == "t" || lower == "true") {
        value = true;
        return true;
    }
    value = false;
    return lower == "f" || lower == "false";
}

bool stringToInt(const std::string& s, int& value) {
    value = 0;
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!parseSignedMagnitude(s, negative, magnitude)) return false;
    // A negative magnitude may reach 2147483648 so that "-2147483648" yields INT_MIN; the negation
    // happens in 64 bits so the int cannot overflow.
    if (negative ? magnitude > 2147483648ull : magnitude > 2147483647ull) return false;
    value = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<int>(magnitude);
    return true;
}

bool stringToUnsignedInt(const std::string& s, unsigned& value) {
    value = 0;
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!parseSignedMagnitude(s, negative, magnitude)) return false;
    const auto magnitude32 = static_cast<std::uint32_t>(magnitude);
    // For example "-1" gives 4294967295 and "-0" gives 0.
    value = negative ? static_cast<unsigned>(0u - magnitude32) : magnitude32;
    return true;
}

bool stringToDouble(const std::string& s, double& value) {
    value = 0;
    // Leading white space is refused here; trailing white space fails the end-of-text check below.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front())) != 0) return false;
    std::istringstream in(s);
    // The classic locale makes '.' the decimal point whatever the global locale is.
    in.imbue(std::locale::classic());
    double parsed = 0;
    in >> std::noskipws >> parsed;
    // Text left over, as in "1.5x", makes the whole parse fail.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return false;
    value = parsed;
    return true;
}

}  // namespace ornShared
