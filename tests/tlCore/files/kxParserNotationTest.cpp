/*
 * Tests kxParser's reading of orientation notation: strikes as azimuths or quadrant bearings,
 * dips, rakes and plunges with direction letters, paired angles, plain integers, slip labels,
 * locations and real-valued fields. The sweeping tests try every whole-degree azimuth against
 * every letter group and judge the parser by an independent oracle built from angleBetween, sideOf
 * and rakeLine. Mismatches go into a stream so that one expectation reports them all. ParseDip and
 * ParseRake share one parser, because a dip that turns the strike changes how the following rake
 * is read and what dipAgrees reports.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/files/kxParser.h"

using kxCore::kxParser;
namespace Error_Code = kxCore::Error_Code;

namespace {

// The eight direction letters and the directions they name: a single letter
// one azimuth, two letters the open quadrant between their azimuths.
struct Letters {
    const char* text;
    double from;
    double to;  // equal to from for a single letter
};
// NW ends at 360 rather than 0, so each quadrant has from below to. angleBetween folds 360 onto 0,
// so the end value does no harm.
const Letters All_Letters[] = {
    {"N", 0, 0},     {"NE", 0, 90},    {"E", 90, 90},   {"SE", 90, 180},
    {"S", 180, 180}, {"SW", 180, 270}, {"W", 270, 270}, {"NW", 270, 360},
};

// Smallest angle between two azimuths, from 0 to 180. For example, a=350 and b=10 give |340| mod
// 360 = 340, which is over 180, so the result is 20. fabs and fmod also fold inputs above 360,
// such as 450 against 90.
double angleBetween(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// Where the letters lie seen from an azimuth: 1 wholly within 90 degrees of
// it, -1 wholly more than 90 degrees away, 0 straddling. A quadrant counts
// by its open interval. An azimuth on a cardinal direction has a letter of
// its own on each side, so there the two-letter quadrants name no side.
int sideOf(double azimuth, const Letters& letters) {
    // A quadrant has two ends, so from == to marks a single letter.
    const bool single = letters.from == letters.to;
    const bool cardinal = std::fmod(azimuth, 90.0) == 0.0;
    // A quadrant on a cardinal azimuth straddles it. For example, azimuth 90 against NE gives ends
    // 90 and 0 degrees away.
    if (!single && cardinal) return 0;
    const double a = angleBetween(letters.from, azimuth);
    const double b = angleBetween(letters.to, azimuth);
    // A single letter exactly 90 degrees off lies on the boundary, so it names neither side.
    if (single) return a < 90.0 ? 1 : (a > 90.0 ? -1 : 0);
    // Worked case, azimuth 135 (strike 45 plus 90): SE gives 45 and 45, so 1; NW gives 180 and
    // 135, so -1; NE gives 135 and 45, so 0.
    if (a <= 90.0 && b <= 90.0) return 1;
    if (a >= 90.0 && b >= 90.0) return -1;
    return 0;
}

std::string lower(const std::string& text) {
    std::string out = text;
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Trend and plunge of the line at the rake in the plane, from direction
// vectors (x east, y north, z up).
void rakeLine(int strike, int dip, int rake, double& trend, double& plunge) {
    const double k = M_PI / 180.0;
    // s is the horizontal unit vector along the strike. d points down the dip toward strike plus
    // 90, tilted below horizontal by the dip angle.
    const double s[3] = {std::sin(strike * k), std::cos(strike * k), 0.0};
    const double dd = (strike + 90) * k;
    const double d[3] = {std::sin(dd) * std::cos(dip * k), std::cos(dd) * std::cos(dip * k),
                         -std::sin(dip * k)};
    double v[3];
    // Turning from s toward d by the rake gives the line in the plane. Rake 0 gives trend = strike
    // and plunge 0. Rake 90 gives trend = strike+90 and plunge = dip.
    for (int i = 0; i < 3; ++i) v[i] = std::cos(rake * k) * s[i] + std::sin(rake * k) * d[i];
    // atan2(east, north) is a compass azimuth, shifted and wrapped into 0 to 360. The plunge is
    // positive downward because z points up.
    trend = std::fmod(std::atan2(v[0], v[1]) / k + 360.0, 360.0);
    plunge = std::asin(-v[2]) / k;
}

}  // namespace

// The table shows half-up rounding before the range check: 359.5 becomes 360, but 360.5 becomes
// 361 and is refused. Only plain digits with an optional fractional part are accepted, and the
// text is limited to 14 characters.
TEST(kxParserNotation, StrikeAsNumber) {
    const struct {
        const char* text;
        int code;
        int azimuth;  // the code itself for a number out of range
    } cases[] = {
        {"0", 1, 0},
        {"45", 1, 45},
        {"360", 1, 360},
        {"360.4", 1, 360},
        {"360.5", Error_Code::Invalid_Strike, Error_Code::Invalid_Strike},
        {"359.5", 1, 360},
        {"0.5", 1, 1},
        {"0.49", 1, 0},
        {"120.25", 1, 120},
        {"361", Error_Code::Invalid_Strike, Error_Code::Invalid_Strike},
        {"", Error_Code::Invalid_Strike, 7},
        {"-10", Error_Code::Invalid_Strike, 7},
        {"30.", Error_Code::Invalid_Strike, 7},
        {".5", Error_Code::Invalid_Strike, 7},
        {"30x", Error_Code::Invalid_Strike, 7},
        {"30 ", Error_Code::Invalid_Strike, 7},
        {"1e2", Error_Code::Invalid_Strike, 7},
        {"3,5", Error_Code::Invalid_Strike, 7},
        {"00000000000045", 1, 45},
        {"000000000000045", Error_Code::Invalid_Strike, 7},  // longer than the number buffer
    };
    // A fresh parser per case keeps one case's state from affecting the next.
    for (const auto& c : cases) {
        kxParser p;
        // 7 is a sentinel. Malformed text leaves it in place, while an out-of-range number
        // overwrites it with the error code.
        int azimuth = 7;
        EXPECT_EQ(p.ParseStrike(azimuth, c.text), c.code) << c.text;
        EXPECT_EQ(azimuth, c.azimuth) << c.text;
    }
    kxParser p;
    int azimuth = 7;
    // A null text is refused like an empty one.
    EXPECT_EQ(p.ParseStrike(azimuth, nullptr), Error_Code::Invalid_Strike);
}

// Each bearing N/S angle E/W from 0 to 90 is tried in upper and lower case against a vector
// oracle.
TEST(kxParserNotation, EveryQuadrantBearing) {
    std::ostringstream wrong;
    for (int angle = 0; angle <= 90; ++angle) {
        for (const char* from : {"N", "S"}) {
            for (const char* to : {"E", "W"}) {
                // The bearing's direction from its vector, as an oracle.
                const double k = M_PI / 180.0;
                const double ns = from[0] == 'N' ? 1.0 : -1.0;
                const double ew = to[0] == 'E' ? 1.0 : -1.0;
                // Example, S30W: ew=-1 and ns=-1 give atan2(-0.5, -0.866) = -150, and adding 360
                // gives 210.
                const double expected = std::fmod(
                    std::atan2(ew * std::sin(angle * k), ns * std::cos(angle * k)) / k + 360.0,
                    360.0);
                for (bool lowerCase : {false, true}) {
                    std::string text = std::string(from) + std::to_string(angle) + to;
                    if (lowerCase) text = lower(text);
                    kxParser p;
                    int azimuth = -99;
                    const int r = p.ParseStrike(azimuth, text.c_str());
                    // The azimuth is compared modulo 360, so N0W may come back as 360 while the
                    // oracle says 0.
                    if (r != 1 || azimuth < 0 || azimuth > 360 ||
                        std::fabs(std::fmod(azimuth, 360) - expected) > 1e-9)
                        wrong << text << " -> " << r << "/" << azimuth << "; ";
                }
            }
        }
    }
    EXPECT_EQ(wrong.str(), "");

    // Trailing text after the closing letter is ignored, as N30Eabc shows. The angle must be a
    // whole number from 0 to 90 with no space after the first letter.
    const struct {
        const char* text;
        int code;
        int azimuth;
    } cases[] = {
        {"N30E", 1, 30},
        {"N30W", 1, 330},
        {"S30E", 1, 150},
        {"S30W", 1, 210},
        {"N90E", 1, 90},
        {"S0W", 1, 180},
        {"N0W", 1, 360},
        {"N91E", Error_Code::Invalid_Strike, 7},
        {"N30.5E", Error_Code::Invalid_Strike, 7},
        {"N30", Error_Code::Invalid_Strike, 7},
        {"N30X", Error_Code::Invalid_Strike, 7},
        {"NE", Error_Code::Invalid_Strike, 7},
        {"E30N", Error_Code::Invalid_Strike, 7},
        {"N30Eabc", 1, 30},
        {"30E", Error_Code::Invalid_Strike, 7},
        {"N 30E", Error_Code::Invalid_Strike, 7},
    };
    for (const auto& c : cases) {
        kxParser p;
        int azimuth = 7;
        EXPECT_EQ(p.ParseStrike(azimuth, c.text), c.code) << c.text;
        EXPECT_EQ(azimuth, c.azimuth) << c.text;
    }
}

// The dip direction is strike plus 90, matching rakeLine. Letters on that side keep the strike,
// letters on the far side turn it by 180, and straddling letters are refused.
TEST(kxParserNotation, EveryDipDirectionAgainstEveryStrike) {
    std::ostringstream wrong;
    for (int strike = 0; strike <= 360; ++strike) {
        for (const Letters& letters : All_Letters) {
            // strike + 90 may reach 450, which sideOf and angleBetween fold correctly.
            const int side = sideOf(strike + 90, letters);
            for (bool lowerCase : {false, true}) {
                std::string text = std::string("30") + letters.text;
                if (lowerCase) text = lower(text);
                kxParser p;
                int s = strike;
                int dip = -7;
                const int r = p.ParseDip(s, dip, text.c_str());
                // An accepted lettered dip also normalises 360 to 0. A refusal leaves the strike
                // exactly as given, checked below.
                int expectedStrike = strike % 360;
                if (side < 0) expectedStrike = (strike + 180) % 360;
                const int expectedCode = side == 0 ? Error_Code::Invalid_Dip_Direction : 1;
                // On a refused direction the dip angle is still written as 30. dipAgrees is
                // checked only when the letters picked a side.
                const bool ok = r == expectedCode && dip == 30 &&
                                (side == 0 ? s == strike : s == expectedStrike) &&
                                (side == 0 || p.dipAgrees() == (side > 0));
                if (!ok)
                    wrong << strike << "/" << text << " -> " << r << " " << s << " " << dip << "; ";
            }
        }
    }
    EXPECT_EQ(wrong.str(), "");
}

// Dips round half up like strikes: 45.5 gives 46, and 90.5 rounds past 90 and writes the error
// code into dip. Malformed text leaves dip untouched. Unlike the strike, anything after the
// quadrant letters is refused.
TEST(kxParserNotation, DipValues) {
    const struct {
        int strike;
        const char* text;
        int code;
        int newStrike;
        int dip;
        bool agrees;
    } cases[] = {
        {45, "30", 1, 45, 30, true},
        {45, "30SE", 1, 45, 30, true},
        {45, "30NW", 1, 225, 30, false},
        {45, "30NE", Error_Code::Invalid_Dip_Direction, 45, 30, false},
        {45, "91", Error_Code::Invalid_Dip, 45, Error_Code::Invalid_Dip, false},
        {45, "45.5", 1, 45, 46, true},
        {45, "90.4", 1, 45, 90, true},
        {45, "90.5", Error_Code::Invalid_Dip, 45, Error_Code::Invalid_Dip, false},
        {0, "30E", 1, 0, 30, true},
        {0, "30W", 1, 180, 30, false},
        {360, "30E", 1, 0, 30, true},
        {360, "30", 1, 360, 30, true},
        {45, "", Error_Code::Invalid_Dip, 45, -7, false},
        {45, "SE30", Error_Code::Invalid_Dip, 45, -7, false},
        {45, "30SEX", Error_Code::Invalid_Dip_Direction, 45, 30, false},
        {45, "30 SE", Error_Code::Invalid_Dip_Direction, 45, 30, false},
        {-1, "30XY", 1, -1, 30, false},  // no strike: the letters are not looked at
    };
    // For example, strike 45 with 30NW: NW lies opposite the dip direction 135, so the strike
    // becomes 225 and dipAgrees is false.
    for (const auto& c : cases) {
        kxParser p;
        int strike = c.strike;
        int dip = -7;
        EXPECT_EQ(p.ParseDip(strike, dip, c.text), c.code) << c.strike << " " << c.text;
        EXPECT_EQ(strike, c.newStrike) << c.strike << " " << c.text;
        EXPECT_EQ(dip, c.dip) << c.strike << " " << c.text;
        // For strike -1 the letters are skipped, so the agrees column is not checked there.
        if (c.code == 1 && c.strike >= 0) {
            EXPECT_EQ(p.dipAgrees(), c.agrees) << c.strike << " " << c.text;
        }
    }
}

// Rake letters pick an end of the strike line. Letters wholly at the strike end keep 30, letters
// at the other end give 180 - 30 = 150, and straddling letters are refused.
TEST(kxParserNotation, EveryRakeSenseAgainstEveryStrike) {
    std::ostringstream wrong;
    for (int strike = 0; strike < 360; ++strike) {
        for (const Letters& letters : All_Letters) {
            // 1: measured from the strike direction, -1: from the other end.
            const int end = sideOf(strike, letters);
            // The turned run checks that letters are judged against the strike left after
            // ParseDip, not the one first given.
            for (bool turned : {false, true}) {
                kxParser p;
                // A dip that agrees, or one whose letters turned the strike.
                int s = turned ? (strike + 180) % 360 : strike;
                int dip = 0;
                if (turned) {
                    // Letters on the left of s turn it into strike.
                    for (const Letters& l : All_Letters) {
                        // The first single letter on the far side of the dip direction turns s
                        // back to strike. For example, strike 0 gives s=180 and s+90=270; N is
                        // exactly 90 off and gives 0, while E is 180 off and gives -1, so 40E
                        // turns 180 into 0.
                        if (sideOf(s + 90, l) < 0 && std::string(l.text).size() == 1) {
                            ASSERT_EQ(p.ParseDip(s, dip, (std::string("40") + l.text).c_str()), 1);
                            break;
                        }
                    }
                    ASSERT_EQ(s, strike);
                    ASSERT_FALSE(p.dipAgrees());
                } else {
                    ASSERT_EQ(p.ParseDip(s, dip, "40"), 1);
                }
                int trend = -1;
                int plunge = -1;
                const std::string text = std::string("30") + letters.text;
                const int r = p.ParseRake(s, dip, trend, plunge, text.c_str());
                // The expected rake ignores the turn, so the parser must reconcile it with the
                // dip's state.
                const int expected = end == 0 ? Error_Code::Invalid_Rake : (end > 0 ? 30 : 150);
                if (r != expected)
                    wrong << strike << (turned ? "t" : "") << "/" << text << " -> " << r << "; ";
            }
        }
    }
    EXPECT_EQ(wrong.str(), "");
}

// All cases start from strike 45. A dip of 40 keeps it, while 40NW turns it to 225 with dipAgrees
// false. The expected rakes show that, after the turn, a plain rake r comes back as 180 - r.
// Lettered rakes then judge their end against 225, so SW becomes the strike end.
TEST(kxParserNotation, RakeValuesAndTheirSlipLines) {
    const struct {
        const char* dip;
        const char* rake;
        int code;
    } cases[] = {
        {"40", "40", 40},
        {"40", "40SW", 140},
        {"40", "40NE", 40},
        {"40", "180", 180},
        {"40", "0", 0},
        {"40", "181", Error_Code::Invalid_Rake},
        {"40", "100NE", Error_Code::Invalid_Rake},
        {"40", "40.5", Error_Code::Invalid_Rake},
        {"40", "", Error_Code::Invalid_Rake},
        {"40", "NE40", Error_Code::Invalid_Rake},
        {"40", "40SE", Error_Code::Invalid_Rake},
        {"40NW", "40", 140},
        {"40NW", "40SW", 40},
        {"40NW", "40NE", 140},
    };
    // SE straddles strike 45, which is why 40SE is refused. 100NE shows that lettered rakes are
    // limited to 90, while plain rakes run from 0 to 180 and must be whole.
    for (const auto& c : cases) {
        kxParser p;
        int strike = 45;
        int dip = -1;
        ASSERT_EQ(p.ParseDip(strike, dip, c.dip), 1);
        int trend = -1;
        int plunge = -1;
        const int r = p.ParseRake(strike, dip, trend, plunge, c.rake);
        EXPECT_EQ(r, c.code) << c.dip << " " << c.rake;
        // A returned rake lies from 0 to 180, so a negative result is treated as an error with no
        // slip line to compare.
        if (r < 0) continue;
        double t = 0.0;
        double pl = 0.0;
        // The trend and plunge written by ParseRake must match the oracle's line within one
        // degree, using the possibly turned strike.
        rakeLine(strike, dip, r, t, pl);
        EXPECT_LE(angleBetween(trend, t), 1.0) << c.dip << " " << c.rake;
        EXPECT_NEAR(plunge, pl, 1.0) << c.dip << " " << c.rake;
    }
    // Letters need a strike to tell the ends apart.
    kxParser p;
    int trend = -1;
    int plunge = -1;
    // A strike of -1 gives letters nothing to measure against. A plain rake is still accepted but
    // writes no trend or plunge.
    EXPECT_EQ(p.ParseRake(-1, -1, trend, plunge, "30N"), Error_Code::Invalid_Rake);
    EXPECT_GE(p.ParseRake(-1, -1, trend, plunge, "30"), 0);
    EXPECT_EQ(trend, -1);
    EXPECT_EQ(plunge, -1);
}

// A plunge's letters must lie wholly within 90 degrees of the trend. On a cardinal trend every
// quadrant is refused; for example, trend 90 accepts 30e but not 30ne.
TEST(kxParserNotation, EveryPlungeSideAgainstEveryTrend) {
    std::ostringstream wrong;
    for (int trend = 0; trend <= 360; ++trend) {
        for (const Letters& letters : All_Letters) {
            const bool accepted = sideOf(trend, letters) > 0;
            kxParser p;
            int plunge = -7;
            const std::string text = std::string("30") + lower(letters.text);
            const int r = p.ParsePlunge(trend, plunge, text.c_str());
            // A refused plunge leaves the output at -7, unlike strike and dip, which write the
            // code for an out-of-range value.
            if (r != (accepted ? 1 : Error_Code::Bad_Plunge) || plunge != (accepted ? 30 : -7))
                wrong << trend << "/" << text << " -> " << r << "; ";
        }
    }
    EXPECT_EQ(wrong.str(), "");

    const struct {
        int trend;
        const char* text;
        int code;
        int plunge;
    } cases[] = {
        {45, "30", 1, 30},
        {45, "30NE", 1, 30},
        {45, "30N", 1, 30},
        {45, "30E", 1, 30},
        {45, "30SW", Error_Code::Bad_Plunge, -7},
        {45, "91", Error_Code::Bad_Plunge, -7},
        {45, "90.5", Error_Code::Bad_Plunge, -7},
        {45, "89.5", 1, 90},
        {45, "", Error_Code::Bad_Plunge, -7},
        {45, "N30", Error_Code::Bad_Plunge, -7},
        {-1, "30SW", 1, 30},
        {-1, "30X", 1, 30},
        {-1, "30.", Error_Code::Bad_Plunge, -7},
        {45, "30NEE", Error_Code::Bad_Plunge, -7},
    };
    // With trend -1 the letters are not checked, but the number must still be well formed. A
    // doubled letter such as NEE is refused.
    for (const auto& c : cases) {
        kxParser p;
        int plunge = -7;
        EXPECT_EQ(p.ParsePlunge(c.trend, plunge, c.text), c.code) << c.trend << " " << c.text;
        EXPECT_EQ(plunge, c.plunge) << c.trend << " " << c.text;
    }
}

// One parser serves every call here, so these results do not depend on a fresh object.
TEST(kxParserNotation, PairsOfAngles) {
    kxParser p;
    int strike = -1;
    int dip = -1;
    EXPECT_EQ(p.ParseStrikeDip(strike, dip, "N30W", "40NE"), 1);
    EXPECT_EQ(strike, 330);
    EXPECT_EQ(dip, 40);
    // The strike is read first, so a bad strike is reported even when the dip is fine.
    EXPECT_EQ(p.ParseStrikeDip(strike, dip, "abc", "40"), Error_Code::Invalid_Strike);
    EXPECT_EQ(p.ParseStrikeDip(strike, dip, "30", "95"), Error_Code::Invalid_Dip);

    const struct {
        const char* trend;
        const char* plunge;
        int code;
    } cases[] = {
        {"", "30", Error_Code::Bad_Trend_Plunge},      {"200", "", Error_Code::Bad_Trend_Plunge},
        {nullptr, "30", Error_Code::Bad_Trend_Plunge}, {"400", "30", Error_Code::Bad_Trend},
        {"200", "95", Error_Code::Bad_Plunge},         {"S20W", "30", 1},
    };
    // Missing or null text gives Bad_Trend_Plunge before any range check. Either part failing
    // leaves both outputs at 5 and 6, so the pair is written only as a whole. A trend may be a
    // bearing: S20W gives 200.
    for (const auto& c : cases) {
        int trend = 5;
        int plunge = 6;
        EXPECT_EQ(p.ParseTrendPlunge(trend, plunge, c.trend, c.plunge), c.code);
        if (c.code == 1) {
            EXPECT_EQ(trend, 200);
            EXPECT_EQ(plunge, 30);
        } else {
            EXPECT_EQ(trend, 5);
            EXPECT_EQ(plunge, 6);
        }
    }
}

// The argument order selects the overload: value first reads unsigned, text first reads signed.
// Both round halves away from zero, so -2.5 gives -3. Both accept empty text as 0. Both stop at
// the int maximum, and 2147483648 is refused.
TEST(kxParserNotation, GeneralNumbers) {
    const struct {
        const char* text;
        int unsignedCode;
        int unsignedValue;
        int signedCode;
        int signedValue;
    } cases[] = {
        {"45", 1, 45, 1, 45},
        {"2.5", 1, 3, 1, 3},
        {"-2.5", Error_Code::Bad_Input_Value, 7, 1, -3},
        {"  -45", Error_Code::Bad_Input_Value, 7, 1, -45},
        {"", 1, 0, 1, 0},
        {"abc", Error_Code::Bad_Input_Value, 7, Error_Code::Bad_Input_Value, 7},
        {"4 5", Error_Code::Bad_Input_Value, 7, Error_Code::Bad_Input_Value, 7},
        {"-", Error_Code::Bad_Input_Value, 7, Error_Code::Bad_Input_Value, 7},
        {"--5", Error_Code::Bad_Input_Value, 7, Error_Code::Bad_Input_Value, 7},
        {"2147483647", 1, 2147483647, 1, 2147483647},
        {"2147483648", Error_Code::Bad_Input_Value, 7, Error_Code::Bad_Input_Value, 7},
        {"99999999999999999999", Error_Code::Bad_Input_Value, 7, Error_Code::Bad_Input_Value, 7},
    };
    for (const auto& c : cases) {
        kxParser p;
        int value = 7;
        EXPECT_EQ(p.ParseNumberGeneric(value, c.text), c.unsignedCode) << c.text;
        EXPECT_EQ(value, c.unsignedValue) << c.text;
        value = 7;
        EXPECT_EQ(p.ParseNumberGeneric(c.text, value), c.signedCode) << c.text;
        EXPECT_EQ(value, c.signedValue) << c.text;
    }
    // Longer texts than the parsers take are refused, never overrun.
    kxParser p;
    int value = 7;
    const std::string longText(256, '1');
    // Refusals leave the value at its sentinel 7.
    EXPECT_EQ(p.ParseNumberGeneric(value, longText.c_str()), Error_Code::Bad_Input_Value);
    EXPECT_EQ(p.ParseNumberGeneric(longText.c_str(), value), Error_Code::Bad_Input_Value);
    EXPECT_EQ(value, 7);
    const std::string longAngle = std::string(300, '0') + "45";
    EXPECT_EQ(p.ParseStrike(value, longAngle.c_str()), Error_Code::Invalid_Strike);
    // The same variable is passed as strike and dip; only the return code matters here.
    EXPECT_EQ(p.ParseDip(value, value, longAngle.c_str()), Error_Code::Invalid_Dip);
    EXPECT_EQ(p.ParsePlunge(0, value, longAngle.c_str()), Error_Code::Bad_Plunge);
}

// The labels map to bit flags: Ambig 1, Rev 2, RLat 4, Norm 16, LLat 32, All 255, None 0. Whole
// words are case-sensitive ("norm" is refused), but the two-letter forms of RLat and LLat are
// matched in any case. A refusal writes 0 rather than leaving 99.
TEST(kxParserNotation, SlipLabels) {
    const struct {
        const char* text;
        int code;
        unsigned char slip;
    } cases[] = {
        {"Norm", 1, 16},
        {"Rev", 1, 2},
        {"RLat", 1, 4},
        {"LLat", 1, 32},
        {"Ambig", 1, 1},
        {"All", 1, 255},
        {"None", 1, 0},
        {"ll", 1, 32},
        {"Rl", 1, 4},
        {"rL", 1, 4},
        {"norm", Error_Code::Bad_Slip_Direction, 0},
        {"", Error_Code::Bad_Slip_Direction, 0},
        {"L", Error_Code::Bad_Slip_Direction, 0},
        {"LLL", Error_Code::Bad_Slip_Direction, 0},
    };
    for (const auto& c : cases) {
        kxParser p;
        unsigned char slip = 99;
        EXPECT_EQ(p.ParseSlip(slip, c.text), c.code) << c.text;
        EXPECT_EQ(slip, c.slip) << c.text;
    }
}

TEST(kxParserNotation, Locations) {
    kxParser p;
    kxCore::DataStruct record;
    // x and y are stored even though z fails, so a failed call can leave the record partly
    // updated. The failed z stays unset.
    EXPECT_EQ(p.ParseLocation("0", "12.5", "abc", record, false), Error_Code::Bad_Location);
    EXPECT_EQ(record.getX(), 0.0);
    EXPECT_EQ(record.getY(), 12.5);
    EXPECT_FALSE(record.hasZ());

    record.setZ(3.0);
    // An exponent and a trailing unit letter are accepted. An empty z keeps the z already in the
    // record.
    EXPECT_EQ(p.ParseLocation("1e3", "-7.25m", "", record, true), 1);
    EXPECT_EQ(record.getX(), 1000.0);
    EXPECT_EQ(record.getY(), -7.25);
    EXPECT_EQ(record.getZ(), 3.0);
    // Three empty fields succeed and leave the record with no location.
    EXPECT_EQ(p.ParseLocation("", "", "", record, false), 1);
    EXPECT_FALSE(record.hasLoc());
    // Reads that give 0 without saying 0 are refused.
    for (const char* text : {"-0", ".0", " 0", "nan", "inf", "x1"}) {
        kxCore::DataStruct r;
        EXPECT_EQ(p.ParseLocation(text, "", "", r, false), Error_Code::Bad_Location) << text;
    }
    EXPECT_EQ(p.ParseLocation(std::string(256, '1'), "", "", record, false),
              Error_Code::Bad_Location);
}

// Empty text makes each reader return its own error and write a default: 1.0 for the magnitude,
// No_Value for measured depth, and No_Value_Float for well azimuth and plunge.
TEST(kxParserNotation, RealValues) {
    kxParser p;
    float f = 0.0f;
    double d = 0.0;
    EXPECT_EQ(p.ParseMagnitude(f, "2.5"), 1);
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(p.ParseMagnitude(f, ""), Error_Code::Bad_Magnitude);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(p.ParseMD(d, "1234.5"), 1);
    EXPECT_EQ(d, 1234.5);
    EXPECT_EQ(p.ParseMD(d, ""), Error_Code::Bad_Measured_Depth);
    EXPECT_EQ(d, kxCore::No_Value);
    EXPECT_EQ(p.ParseWellAz(f, "270"), 1);
    EXPECT_EQ(f, 270.0f);
    EXPECT_EQ(p.ParseWellAz(f, ""), Error_Code::Bad_Well_Azimuth);
    EXPECT_EQ(f, kxCore::No_Value_Float);
    EXPECT_EQ(p.ParseWellPl(f, "12"), 1);
    EXPECT_EQ(p.ParseWellPl(f, ""), Error_Code::Bad_Well_Plunge);
    EXPECT_EQ(f, kxCore::No_Value_Float);
}

// The two texts may come in either order and are stored low then high; the bounds are inclusive. A
// failure writes (-1, -1). The double form refuses trailing text such as 2.5x, unlike
// ParseLocation's -7.25m.
TEST(kxParserNotation, NumbersInRange) {
    const kxParser p;
    ornShared::Range<int> out;
    // convertNumberInRange is called on a const parser, so it does not depend on state from
    // earlier parses.
    EXPECT_TRUE(p.convertNumberInRange("30", "10", ornShared::Range<int>(0, 90), out));
    EXPECT_EQ(out, ornShared::Range<int>(10, 30));
    EXPECT_TRUE(p.convertNumberInRange("0", "90", ornShared::Range<int>(0, 90), out));
    EXPECT_FALSE(p.convertNumberInRange("0", "91", ornShared::Range<int>(0, 90), out));
    EXPECT_EQ(out, ornShared::Range<int>(-1, -1));
    EXPECT_FALSE(p.convertNumberInRange("", "10", ornShared::Range<int>(0, 90), out));
    EXPECT_FALSE(p.convertNumberInRange("a", "10", ornShared::Range<int>(0, 90), out));

    ornShared::Range<double> real;
    EXPECT_TRUE(p.convertNumberInRange("2.5", "-1.25", ornShared::Range<double>(-10, 10), real));
    EXPECT_EQ(real, ornShared::Range<double>(-1.25, 2.5));
    EXPECT_FALSE(p.convertNumberInRange("2.5x", "1", ornShared::Range<double>(-10, 10), real));
    EXPECT_EQ(real, ornShared::Range<double>(-1.0, -1.0));
    EXPECT_FALSE(p.convertNumberInRange("20", "1", ornShared::Range<double>(-10, 10), real));
}
