/*
 * Builds, copies, compares and resets rotation settings. The default rotates all, about the x
 * axis, by 0, into the same dataset; the full constructor stores its flags as 1 or 0 and always
 * leaves the bedding flag false.
 */
#include "tlCore/data/RotateParams.h"

namespace kxCore {

RotateParams::RotateParams() {
    reset();
}

// The int fields take 1 or 0, so the int references that rotateAll and createNew hand out see
// plain flags.
RotateParams::RotateParams(bool rotateAll, ornShared::Rotation_Axis axis, int angle, int trend,
                           int plunge, bool createNew)
    : m_rotateAll(rotateAll ? 1 : 0),
      m_rotateBedding(false),
      m_axis(axis),
      m_angle(angle),
      m_trend(trend),
      m_plunge(plunge),
      m_createNew(createNew ? 1 : 0) {}

RotateParams& RotateParams::operator=(const RotateParams& other) {
    if (this != &other) {
        m_rotateAll = other.m_rotateAll;
        m_rotateBedding = other.m_rotateBedding;
        m_axis = other.m_axis;
        m_angle = other.m_angle;
        m_trend = other.m_trend;
        m_plunge = other.m_plunge;
        m_createNew = other.m_createNew;
    }
    return *this;
}

bool RotateParams::operator==(const RotateParams& other) const {
    return m_rotateAll == other.m_rotateAll && m_rotateBedding == other.m_rotateBedding &&
           m_axis == other.m_axis && m_angle == other.m_angle && m_trend == other.m_trend &&
           m_plunge == other.m_plunge && m_createNew == other.m_createNew;
}

void RotateParams::reset() {
    m_rotateAll = 1;
    m_rotateBedding = false;
    m_axis = ornShared::X_Axis;
    m_angle = 0;
    m_trend = 0;
    m_plunge = 0;
    m_createNew = 0;
}

}  // namespace kxCore
