/*
 * Reads the notations of orientation and number texts for kxParser. Angle texts go through
 * scanNumber, which reads digits and an optional decimal part in the C locale, and are rounded to
 * whole degrees. The letters after a number go through readDirectionLetters and quadrantOf, and
 * the side tables sidesOf, pointsAlong and pointsBack decide whether those letters fit a strike or
 * trend. ParseDip leaves m_dipAgrees for ParseRake, so on one parser a plane's dip is read before
 * its rake. Locations, magnitudes, depths and well angles go through readCDouble, which gives 0
 * where nothing reads.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "ornShared/CharClass.h"
#include "ornShared/FloatToInt.h"
#include "ornShared/MyMath.h"
#include "ornShared/Singleton.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/kxParser.h"

namespace kxCore {

namespace {

// Digits, and with allowDecimal a point followed by digits, at the start of
// text. False when the text does not begin with a digit or the number is
// longer than maxChars; otherwise value and end are set. Read in the C
// locale whatever the user's.
bool scanNumber(const char* text, bool allowDecimal, std::size_t maxChars, double& value,
                const char*& end) {
    // Whole numbers short enough to be exact in a double are summed up on
    // the way, which gives the value from_chars gives.
    constexpr std::size_t Exact_Digits = 15;
    std::uint64_t whole = 0;  // wraps harmlessly past the exact digits
    const char* p = text;
    for (; ornShared::isDigitC(*p); ++p) whole = whole * 10 + static_cast<unsigned>(*p - '0');
    if (p == text) return false;
    bool decimal = false;
    // The point joins the number only with a digit after it: in "30." the scan stops on the point,
    // leaving it for the caller to refuse.
    if (allowDecimal && *p == '.' && ornShared::isDigitC(p[1])) {
        decimal = true;
        ++p;
        while (ornShared::isDigitC(*p)) ++p;
    }
    const auto length = static_cast<std::size_t>(p - text);
    // The limit counts digits and point alike, so "123.45" is 6 characters.
    if (length > maxChars) return false;
    if (!decimal && length <= Exact_Digits) {
        value = static_cast<double>(whole);
        end = p;
        return true;
    }
    const auto result = std::from_chars(text, p, value);
    if (result.ec != std::errc()) return false;
    end = p;
    return true;
}

bool isEmptyText(const char* text) {
    return text == nullptr || *text == '\0';
}

bool textLongerThan(const char* text, std::size_t n) {
    return std::strlen(text) > n;
}

// A real number as the C library reads one: leading white space, an
// optional sign, and as much of a decimal number as fits; 0 when nothing
// does. Not-a-number and infinities read as 0.
double readCDouble(const std::string& text) {
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end && ornShared::isSpaceC(*p)) ++p;
    // from_chars takes a leading minus but not a plus, so a plus is stepped over here and "+2.5"
    // reads as 2.5.
    if (p < end && *p == '+') ++p;
    double value = 0.0;
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    // A failed read such as "abc", and "inf" or "nan", which from_chars accepts, all give 0.
    if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

// Quadrants named by the direction letters (lower case).
enum Quadrant { Q_None, Q_N, Q_NE, Q_E, Q_SE, Q_S, Q_SW, Q_W, Q_NW };

Quadrant quadrantOf(const char letters[3]) {
    if (letters[2] != '\0') return Q_None;
    const char a = letters[0];
    const char b = letters[1];
    // One letter is a cardinal point; of two letters only ne, se, sw and nw count, so "en" or "ns"
    // give Q_None.
    if (b == '\0') {
        switch (a) {
            case 'n':
                return Q_N;
            case 'e':
                return Q_E;
            case 's':
                return Q_S;
            case 'w':
                return Q_W;
            default:
                return Q_None;
        }
    }
    if (a == 'n' && b == 'e') return Q_NE;
    if (a == 's' && b == 'e') return Q_SE;
    if (a == 's' && b == 'w') return Q_SW;
    if (a == 'n' && b == 'w') return Q_NW;
    return Q_None;
}

bool IsN(Quadrant q) {
    return q == Q_N;
}
bool IsE(Quadrant q) {
    return q == Q_E;
}
bool IsS(Quadrant q) {
    return q == Q_S;
}
bool IsW(Quadrant q) {
    return q == Q_W;
}
bool IsNNE(Quadrant q) {
    return q == Q_N || q == Q_NE;
}
bool IsESE(Quadrant q) {
    return q == Q_E || q == Q_SE;
}
bool IsSSW(Quadrant q) {
    return q == Q_S || q == Q_SW;
}
bool IsNNW(Quadrant q) {
    return q == Q_N || q == Q_NW;
}

// The quadrant that lies on the strike's right-hand side (the dip side) and
// the one on its left, for each part of the circle. Straight strikes have
// one letter on each side; the others three.
struct Sides {
    bool (*right)(Quadrant);
    bool (*left)(Quadrant);
};

bool rightOf0(Quadrant q) {
    return IsE(q);
}
bool leftOf0(Quadrant q) {
    return IsW(q);
}
// A strike between 0 and 90 dips to the south-east, so E, SE and S are on the right and N, NW and
// W on the left; NE and SW lie along the strike line and fit neither side.
bool rightOfNE(Quadrant q) {
    return IsESE(q) || IsS(q);
}
bool leftOfNE(Quadrant q) {
    return IsNNW(q) || IsW(q);
}
bool rightOf90(Quadrant q) {
    return IsS(q);
}
bool leftOf90(Quadrant q) {
    return IsN(q);
}
// The other quadrants follow the same rule: strikes between 90 and 180 dip south-west, between 180
// and 270 north-west, and between 270 and 360 north-east.
bool rightOfSE(Quadrant q) {
    return IsSSW(q) || IsW(q);
}
bool leftOfSE(Quadrant q) {
    return IsNNE(q) || IsE(q);
}
bool rightOfSW(Quadrant q) {
    return IsW(q) || q == Q_NW || IsN(q);
}
bool leftOfSW(Quadrant q) {
    return IsESE(q) || IsS(q);
}
bool rightOfNW(Quadrant q) {
    return IsNNE(q) || IsE(q);
}
bool leftOfNW(Quadrant q) {
    return IsSSW(q) || IsW(q);
}

// The sides of an azimuth 0 to 360: the right side is where a plane of that
// strike dips, and where a line of that trend points.
Sides sidesOf(int azimuth) {
    if (azimuth == 0 || azimuth == 360) return {rightOf0, leftOf0};
    if (azimuth < 90) return {rightOfNE, leftOfNE};
    if (azimuth == 90) return {rightOf90, leftOf90};
    if (azimuth < 180) return {rightOfSE, leftOfSE};
    // A strike of 180 dips west and one of 270 north, so they reuse the tests of 0 and 90 with
    // right and left swapped.
    if (azimuth == 180) return {leftOf0, rightOf0};
    if (azimuth < 270) return {rightOfSW, leftOfSW};
    if (azimuth == 270) return {leftOf90, rightOf90};
    return {rightOfNW, leftOfNW};
}

// The quadrants pointing along an azimuth 0 to 360 and those pointing back.
bool pointsAlong(int azimuth, Quadrant q) {
    // Inside a quadrant three letters point along: an azimuth of 30 takes N, NE or E, while a
    // cardinal azimuth takes only its own letter.
    if (azimuth == 0 || azimuth == 360) return IsN(q);
    if (azimuth < 90) return IsNNE(q) || IsE(q);
    if (azimuth == 90) return IsE(q);
    if (azimuth < 180) return IsESE(q) || IsS(q);
    if (azimuth == 180) return IsS(q);
    if (azimuth < 270) return IsSSW(q) || IsW(q);
    if (azimuth == 270) return IsW(q);
    return IsNNW(q) || IsW(q);
}

bool pointsBack(int azimuth, Quadrant q) {
    return pointsAlong((azimuth + 180) % 360, q);
}

// Error codes are negative, so a strike or trend holding the code of a failed parse never counts
// as an azimuth.
bool isAzimuth(int value) {
    return value >= 0 && value <= 360;
}

}  // namespace

bool kxParser::readDirectionLetters(const char* text) {
    m_directionLetters[0] = '\0';
    m_directionLetters[1] = '\0';
    m_directionLetters[2] = '\0';
    const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    m_directionLetters[0] = lower(text[0]);
    // "" answers false; "S" gives s and true; "se" gives s, e and true; "sex" gives s, e, x and
    // false. The characters are not checked to be letters.
    if (text[0] == '\0') return false;
    m_directionLetters[1] = lower(text[1]);
    if (text[1] == '\0') return true;
    m_directionLetters[2] = text[2];
    return text[2] == '\0';
}

int kxParser::ParseStrike(int& azimuth, const char* text) {
    if (isEmptyText(text)) return Error_Code::Invalid_Strike;
    double value = 0.0;
    const char* end = nullptr;
    // A text starting with a digit is a plain azimuth, decimals allowed and rounded: "359.6" gives
    // 360, which is accepted.
    if (ornShared::isDigitC(*text)) {
        if (!scanNumber(text, true, Max_Number_Chars, value, end) || *end != '\0')
            return Error_Code::Invalid_Strike;
        const int rounded = ornShared::FloatToInt_Global(value);
        if (!isAzimuth(rounded)) {
            // The code is written into the azimuth too, so a following ParseDip or ParseRake sees
            // no valid strike; the other failures leave the azimuth unchanged.
            azimuth = Error_Code::Invalid_Strike;
            return Error_Code::Invalid_Strike;
        }
        azimuth = rounded;
        return 1;
    }
    const char first = *text;
    const bool north = first == 'N' || first == 'n';
    const bool south = first == 'S' || first == 's';
    if (!north && !south) return Error_Code::Invalid_Strike;
    if (!scanNumber(text + 1, false, Max_Number_Chars, value, end))
        return Error_Code::Invalid_Strike;
    const int angle = ornShared::FloatToInt_Global(value);
    if (angle > 90) return Error_Code::Invalid_Strike;
    const bool east = *end == 'E' || *end == 'e';
    const bool west = *end == 'W' || *end == 'w';
    if (!east && !west) return Error_Code::Invalid_Strike;
    // N30E gives 30, N30W 330, S30E 150 and S30W 210.
    if (north)
        azimuth = east ? angle : 360 - angle;
    else
        azimuth = east ? 180 - angle : 180 + angle;
    return 1;
}

int kxParser::ParseDip(int& strike, int& dip, const char* text) {
    if (isEmptyText(text) || !ornShared::isDigitC(*text)) return Error_Code::Invalid_Dip;
    double value = 0.0;
    const char* end = nullptr;
    if (!scanNumber(text, true, Max_Number_Chars, value, end)) return Error_Code::Invalid_Dip;
    const int rounded = ornShared::FloatToInt_Global(value);
    if (rounded > 90) {
        dip = Error_Code::Invalid_Dip;
        return Error_Code::Invalid_Dip;
    }
    dip = rounded;
    if (*end == '\0') {
        m_dipAgrees = true;
        return 1;
    }
    // Without a strike there is no side for the letters to name.
    if (!isAzimuth(strike)) return 1;
    if (!readDirectionLetters(end)) return Error_Code::Invalid_Dip_Direction;
    const Quadrant q = quadrantOf(m_directionLetters);
    // With strike 30, "45SE" lies on the right and nothing turns; "45NW" lies on the left, so the
    // strike becomes 210 and m_dipAgrees false; "45NE" lies along the strike and is refused.
    const Sides sides = sidesOf(strike);
    if (sides.right(q)) {
        m_dipAgrees = true;
        // A strike of 360 is stored as 0 when the letters agree; a bare dip leaves 360 as it is.
        if (strike == 360) strike = 0;
        return 1;
    }
    if (sides.left(q)) {
        m_dipAgrees = false;
        // The turn gives a strike from 0 to 359: 200 gives 20, 30 gives 210, 180 gives 0 and 360
        // gives 180.
        strike = strike >= 180 && strike != 360 ? strike - 180 : (strike + 180) % 360;
        return 1;
    }
    return Error_Code::Invalid_Dip_Direction;
}

int kxParser::ParseRake(int strike, int dip, int& trend, int& plunge, const char* text) {
    if (isEmptyText(text) || !ornShared::isDigitC(*text)) return Error_Code::Invalid_Rake;
    double value = 0.0;
    const char* end = nullptr;
    // Rakes are whole: in "45.5" the left-over ".5" is taken as letters naming no quadrant, and
    // the rake is refused.
    if (!scanNumber(text, false, Max_Number_Chars, value, end)) return Error_Code::Invalid_Rake;
    const int rake = ornShared::FloatToInt_Global(value);
    bool fromStrikeDirection = true;
    bool lettered = false;
    // A bare rake runs 0 to 180; a lettered one runs 0 to 90 from the end of the strike line its
    // letters name.
    if (*end == '\0') {
        if (rake > 180) return Error_Code::Invalid_Rake;
    } else {
        if (rake > 90) return Error_Code::Invalid_Rake;
        // Letters name an end of the strike line, which needs a strike.
        if (!isAzimuth(strike)) return Error_Code::Invalid_Rake;
        if (!readDirectionLetters(end)) return Error_Code::Invalid_Rake;
        const Quadrant q = quadrantOf(m_directionLetters);
        // With strike 30, "40NE" points along the strike and "40SW" back along it; "40SE" is
        // neither and is refused.
        if (pointsAlong(strike, q))
            fromStrikeDirection = true;
        else if (pointsBack(strike, q))
            fromStrikeDirection = false;
        else
            return Error_Code::Invalid_Rake;
        lettered = true;
    }
    // A plain rake counts from the strike as written; when the dip letters
    // turned that strike around, it counts from the other end.
    int used = rake;
    // With the dip agreeing on strike 30, "40" and "40NE" give 40 and "40SW" gives 140. When
    // m_dipAgrees is false and the strike is 210, "40SW" along it keeps 40, while "40" and "40NE"
    // give 140.
    if (m_dipAgrees) {
        if (!fromStrikeDirection) used = 180 - rake;
    } else if (!(lettered && fromStrikeDirection)) {
        used = 180 - rake;
    }
    // Trend and plunge are set only for a valid strike and dip, and are otherwise left as they
    // were; the rake is answered either way, so success is any value from 0 to 180 and errors are
    // negative.
    if (isAzimuth(strike) && dip >= 0 && dip <= 90)
        ornShared::MyMath::computeTrendPlunge(strike, dip, used, trend, plunge);
    return used;
}

int kxParser::ParsePlunge(int trend, int& plunge, const char* text) {
    if (isEmptyText(text) || !ornShared::isDigitC(*text)) return Error_Code::Bad_Plunge;
    double value = 0.0;
    const char* end = nullptr;
    if (!scanNumber(text, true, Max_Number_Chars, value, end)) return Error_Code::Bad_Plunge;
    const int rounded = ornShared::FloatToInt_Global(value);
    if (rounded > 90) return Error_Code::Bad_Plunge;
    if (*end != '\0') {
        // With a valid trend the letters must point along it: trend 120 takes "30SE" but refuses
        // "30NW".
        if (isAzimuth(trend)) {
            if (!readDirectionLetters(end)) return Error_Code::Bad_Plunge;
            if (!pointsAlong(trend, quadrantOf(m_directionLetters))) return Error_Code::Bad_Plunge;
        } else {
            // Without a trend any letters are taken.
            for (const char* p = end; *p != '\0'; ++p) {
                const bool letter = (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z');
                if (!letter) return Error_Code::Bad_Plunge;
            }
        }
    }
    plunge = rounded;
    return 1;
}

int kxParser::ParseStrikeDip(int& strike, int& dip, const char* strikeText, const char* dipText) {
    // The strike is read first because ParseDip may turn it; a failed strike answers its own code
    // and ParseDip does not run.
    const int r = ParseStrike(strike, strikeText);
    if (r != 1) return r;
    return ParseDip(strike, dip, dipText);
}

int kxParser::ParseTrendPlunge(int& trend, int& plunge, const char* trendText,
                               const char* plungeText) {
    if (isEmptyText(trendText) || isEmptyText(plungeText)) return Error_Code::Bad_Trend_Plunge;
    // Both are parsed into copies, so trend and plunge change only when both texts read; the trend
    // takes the strike notations, N30E included.
    int t = trend;
    if (ParseStrike(t, trendText) != 1) return Error_Code::Bad_Trend;
    int p = plunge;
    if (ParsePlunge(t, p, plungeText) != 1) return Error_Code::Bad_Plunge;
    trend = t;
    plunge = p;
    return 1;
}

int kxParser::ParseNumberGeneric(int& value, const char* text) {
    if (isEmptyText(text)) {
        value = 0;
        return 1;
    }
    if (textLongerThan(text, Max_Text_Chars)) return Error_Code::Bad_Input_Value;
    double number = 0.0;
    const char* end = nullptr;
    if (!scanNumber(text, true, Max_Text_Chars, number, end) || *end != '\0')
        return Error_Code::Bad_Input_Value;
    // The rounding is checked before converting so that it fits an int: "2147483647.4" passes,
    // while "2147483647.5" rounds past the limit and is refused.
    const double rounded = std::floor(number + 0.5);
    if (rounded > 2147483647.0) return Error_Code::Bad_Input_Value;
    value = ornShared::FloatToInt_Global(number);
    return 1;
}

int kxParser::ParseNumberGeneric(const char* text, int& value) {
    if (text == nullptr) {
        value = 0;
        return 1;
    }
    if (textLongerThan(text, Max_Text_Chars)) return Error_Code::Bad_Input_Value;
    while (ornShared::isSpaceC(*text)) ++text;
    const bool negative = *text == '-';
    if (negative) {
        ++text;
        // A lone minus is refused rather than read as an empty text, while a text of spaces alone
        // still reads as 0.
        if (*text == '\0') return Error_Code::Bad_Input_Value;
    }
    int magnitude = 0;
    const int r = ParseNumberGeneric(magnitude, text);
    if (r != 1) return r;
    value = negative ? -magnitude : magnitude;
    return 1;
}

int kxParser::ParseSlip(unsigned char& code, const char* text) {
    const std::string label = text == nullptr ? std::string() : std::string(text);
    if (ornShared::Singleton<GDSlipTypes>::instance().get(label, code)) return 1;
    // The two-letter forms match in any case: "ll", "Rl" and "rL" are all accepted, the +32 giving
    // the lower-case letter from the capital.
    const auto is = [&label](char a, char b) {
        return label.size() == 2 && (label[0] == a || label[0] == a + 32) &&
               (label[1] == b || label[1] == b + 32);
    };
    if (is('L', 'L')) {
        code = GDSlipTypes::GDSlipType_LeftLatSlip;
        return 1;
    }
    if (is('R', 'L')) {
        code = GDSlipTypes::GDSlipType_RightLatSlip;
        return 1;
    }
    code = GDSlipTypes::GDSlipType_NoSlip;
    return Error_Code::Bad_Slip_Direction;
}

int kxParser::ParseLocation(const std::string& x, const std::string& y, const std::string& z,
                            DataStruct& record, bool keepEmpty) {
    // Each coordinate starts from the record's value, and out changes only on success, which is
    // how keepEmpty keeps it.
    const auto parse = [keepEmpty](const std::string& text, double& out) {
        if (text.empty()) {
            if (!keepEmpty) out = No_Value;
            return 1;
        }
        if (text.size() > Max_Text_Chars) return Error_Code::Bad_Location;
        const double value = readCDouble(text);
        // A text that reads as 0 is only a 0 when it says so.
        if (value == 0.0 && text[0] != '0') return Error_Code::Bad_Location;
        out = value;
        return 1;
    };
    double value = record.getX();
    // The coordinates are set one by one, X then Y then Z, so a bad Y answers Bad_Location with X
    // already written.
    if (parse(x, value) != 1) return Error_Code::Bad_Location;
    record.setX(value);
    value = record.getY();
    if (parse(y, value) != 1) return Error_Code::Bad_Location;
    record.setY(value);
    value = record.getZ();
    if (parse(z, value) != 1) return Error_Code::Bad_Location;
    record.setZ(value);
    return 1;
}

int kxParser::ParseMagnitude(float& out, const std::string& text) {
    // An empty text still sets the default 1 as it answers the error, so the caller gets both.
    if (text.empty()) {
        out = 1.0f;
        return Error_Code::Bad_Magnitude;
    }
    if (text.size() > Max_Text_Chars) return Error_Code::Bad_Magnitude;
    // Unlike ParseLocation, a text that reads as nothing gives 0 and answers 1.
    out = static_cast<float>(readCDouble(text));
    return 1;
}

int kxParser::ParseMD(double& out, const std::string& text) {
    if (text.empty()) {
        out = No_Value;
        return Error_Code::Bad_Measured_Depth;
    }
    if (text.size() > Max_Text_Chars) return Error_Code::Bad_Measured_Depth;
    out = readCDouble(text);
    return 1;
}

int kxParser::ParseWellAz(float& out, const std::string& text) {
    if (text.empty()) {
        out = No_Value_Float;
        return Error_Code::Bad_Well_Azimuth;
    }
    if (text.size() > Max_Text_Chars) return Error_Code::Bad_Well_Azimuth;
    out = static_cast<float>(readCDouble(text));
    return 1;
}

int kxParser::ParseWellPl(float& out, const std::string& text) {
    if (text.empty()) {
        out = No_Value_Float;
        return Error_Code::Bad_Well_Plunge;
    }
    if (text.size() > Max_Text_Chars) return Error_Code::Bad_Well_Plunge;
    out = static_cast<float>(readCDouble(text));
    return 1;
}

bool kxParser::convertNumberInRange(const std::string& first, const std::string& second,
                                    const ornShared::Range<int>& limits,
                                    ornShared::Range<int>& out) const {
    int a = 0;
    int b = 0;
    // ParseNumberGeneric is not const, so this const method reads through a fresh parser of its
    // own.
    kxParser reader;
    // Empty texts are refused here, though ParseNumberGeneric would read them as 0; the limits are
    // inclusive, and "30" with "10" inside 0 to 90 gives 10 to 30.
    if (!first.empty() && !second.empty() && reader.ParseNumberGeneric(first.c_str(), a) == 1 &&
        reader.ParseNumberGeneric(second.c_str(), b) == 1) {
        if (b < a) std::swap(a, b);
        if (a >= limits.min() && b <= limits.max()) {
            out = ornShared::Range<int>(a, b);
            return true;
        }
    }
    out = ornShared::Range<int>(-1, -1);
    return false;
}

bool kxParser::convertNumberInRange(const std::string& first, const std::string& second,
                                    const ornShared::Range<double>& limits,
                                    ornShared::Range<double>& out) const {
    // Both texts must be numbers through and through, in the C locale.
    const auto read = [](const std::string& text, double& value) {
        if (text.empty() || text.size() > Max_Text_Chars) return false;
        const char* p = text.c_str();
        const char* end = p + text.size();
        while (p < end && ornShared::isSpaceC(*p)) ++p;
        if (p < end && *p == '+') ++p;
        const auto result = std::from_chars(p, end, value, std::chars_format::general);
        // The whole text must be consumed, so trailing spaces or units fail where readCDouble
        // would stop quietly; leading spaces and a plus are allowed.
        return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
    };
    double a = 0.0;
    double b = 0.0;
    if (read(first, a) && read(second, b)) {
        if (b < a) std::swap(a, b);
        if (a >= limits.min() && b <= limits.max()) {
            out = ornShared::Range<double>(a, b);
            return true;
        }
    }
    out = ornShared::Range<double>(-1.0, -1.0);
    return false;
}

int kxParser::VerifyTokens(const TokenStruct& tokens) {
    const auto has = [](const char* token) { return token[0] != '\0'; };
    // The type's first character picks the check; any other character, upper case included,
    // answers 1 with nothing checked.
    switch (tokens.measType()[0]) {
        case 'f':
            return has(tokens.strike()) && has(tokens.dip()) ? 1 : Error_Code::Bad_Fault_Data;
        case 'p':
            return has(tokens.strike()) && has(tokens.dip()) ? 1 : Error_Code::Bad_Plane_Data;
        case 'l':
            return has(tokens.trend()) && has(tokens.plunge()) ? 1 : Error_Code::Bad_Line_Data;
        case 's':
            return has(tokens.strike()) && has(tokens.dip()) ? 1 : Error_Code::Bad_Line_Data;
        default:
            return 1;
    }
}

}  // namespace kxCore
