/*
 * Fills rotation settings from text, with each setter using its own kxParser; a parse result other
 * than 1 returns false before any field is written.
 */
#include "tlCore/data/RotateParams.h"
#include "tlCore/files/kxParser.h"

namespace kxCore {

bool RotateParams::setAngle(const std::string& text) {
    kxParser parser;
    int value = 0;
    if (parser.ParseNumberGeneric(text.c_str(), value) != 1) return false;
    m_angle = value;
    return true;
}

bool RotateParams::setVector(const std::string& trendText, const std::string& plungeText) {
    kxParser parser;
    int trend = -1;
    int plunge = -1;
    if (parser.ParseTrendPlunge(trend, plunge, trendText.c_str(), plungeText.c_str()) != 1)
        return false;
    m_trend = trend;
    m_plunge = plunge;
    return true;
}

bool RotateParams::setPlane(const std::string& strikeText, const std::string& dipText) {
    kxParser parser;
    int strike = -1;
    int dip = -1;
    if (parser.ParseStrikeDip(strike, dip, strikeText.c_str(), dipText.c_str()) != 1) return false;
    // Turning about the strike line by minus the dip brings the plane level.
    m_trend = strike;
    m_plunge = 0;
    // A plane striking 40 and dipping 30 gives trend 40, plunge 0 and angle -30; the axis is not
    // touched.
    m_angle = -dip;
    return true;
}

}  // namespace kxCore
