#pragma once

#include "tlCore/data/PackedOrientation.h"

namespace kxCore {

// One sampling direction (azimuth, plunge) and the largest angle from it up to
// which data are compensated for sampling bias. Default: vertical, 85 degrees.
class UniformOrientationBiasParams {
public:
    static constexpr int Default_Azimuth = 0;
    static constexpr int Default_Plunge = 90;
    static constexpr int Default_Max_Angle = 85;
    static constexpr int Max_Max_Angle = 360;

    UniformOrientationBiasParams() = default;
    UniformOrientationBiasParams(int azimuth, int plunge, int maxAngle)
        : m_orientation(azimuth, plunge), m_maxAngle(maxAngle) {}

    int az() const { return m_orientation.az(); }
    void az(int azimuth) { m_orientation.az(azimuth); }
    int pl() const { return m_orientation.pl(); }
    void pl(int plunge) { m_orientation.pl(plunge); }
    int maxAngle() const { return m_maxAngle; }
    void maxAngle(int angle) { m_maxAngle = angle; }

    // Azimuth 0 to 360, plunge 0 to 90 and maximum angle 0 to 360.
    bool validate() const {
        return m_orientation.validate() && m_maxAngle >= 0 && m_maxAngle <= Max_Max_Angle;
    }

    bool operator==(const UniformOrientationBiasParams& other) const {
        return m_orientation == other.m_orientation && m_maxAngle == other.m_maxAngle;
    }
    bool operator!=(const UniformOrientationBiasParams& other) const { return !(*this == other); }

private:
    PackedOrientation m_orientation{Default_Azimuth, Default_Plunge};
    int m_maxAngle = Default_Max_Angle;
};

}  // namespace kxCore
