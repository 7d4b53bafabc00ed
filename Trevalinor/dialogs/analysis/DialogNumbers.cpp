/*
 * Parses edit text with std::from_chars, which ignores the locale and stops at the first character
 * that cannot continue the number. NumberStart does the shared skipping of blanks and a plus sign,
 * and TwoDecimals formats in the classic locale.
 */
#include "Trevalinor/dialogs/analysis/DialogNumbers.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "ornShared/CharClass.h"

namespace {

// The text after leading blanks and a '+' (from_chars takes only '-').
const char* NumberStart(const std::string& text) {
    const char* p = text.c_str();
    while (ornShared::isSpaceC(*p)) ++p;
    // A '+' directly before '-' is kept, so "+-5" fails to parse instead of reading as -5.
    if (*p == '+' && p[1] != '-') ++p;
    return p;
}

}  // namespace

bool LeadingInteger(const std::string& text, int& value) {
    value = 0;
    const char* start = NumberStart(text);
    int read = 0;
    // An int that overflows, such as "99999999999", gives result_out_of_range and so returns
    // false.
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
    // The fixed format reads no exponent, so "1e5" gives 1; "inf" or "nan", which from_chars
    // accepts, becomes 0 through the isfinite test.
    return result.ec == std::errc() && std::isfinite(read) ? read : 0.0;
}

std::string TwoDecimals(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(2) << value;
    return out.str();
}
