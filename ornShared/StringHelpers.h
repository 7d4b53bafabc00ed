#pragma once

#include <cstddef>
#include <string>

namespace ornShared {

// Byte-wise comparison as C strings (up to the first NUL), unsigned characters: -1, 0 or 1.
int strComp(const std::string& a, const std::string& b);
int strComp(const std::string& a, const char* b);
int strComp(const char* a, const std::string& b);
// Case-insensitive comparison: negative, 0 or positive.
int strCaseComp(const std::string& a, const std::string& b);
int strCaseComp(const std::string& a, const char* b);
int strCaseComp(const char* a, const std::string& b);

// Case conversions in the C locale, whatever the user's locale.
std::string toLower(const std::string& s);
std::string toUpper(const std::string& s);
// First character upper-cased, the rest lower-cased.
std::string ucFirst(const std::string& s);
// False for the empty string; otherwise true when s holds no upper-case (lower-case) letter.
bool isLower(const std::string& s);
bool isUpper(const std::string& s);
// The low byte of each wide character, without code-page conversion.
std::string toNarrow(const std::wstring& s);

// True when the text is well-formed UTF-8 (plain ASCII is).
bool isValidUtf8(const std::string& s);
// The text cut to at most maxBytes bytes. A text in UTF-8 is cut before the
// character that would straddle the limit; any other text (a single-byte code
// page, whose bytes above 0x7F are whole characters) at exactly maxBytes.
std::string cutText(const std::string& s, std::size_t maxBytes);

std::string boolToString(bool value);
// "t", "true", "f", "false" in any case; anything else gives false twice.
bool stringToBool(const std::string& s, bool& value);

// Each writes 0 and returns false when the text is not such a number.
bool stringToInt(const std::string& s, int& value);
// A '-' sign negates modulo 2^32.
bool stringToUnsignedInt(const std::string& s, unsigned& value);
// The whole text must be one number, read in the C locale; no surrounding white space.
bool stringToDouble(const std::string& s, double& value);

}  // namespace ornShared
