/*
 * Converts one packed (azimuth, plunge) pair per call, working through the m_az and m_pl members
 * and packing them into a new orientation.
 */
#include "tlCore/data/ConvertOrientation.h"

#include "ornShared/MyMath.h"

namespace kxCore {

PackedOrientation ConvertOrientationCore::operator()(const PackedOrientation& in) {
    m_az = in.az();
    m_pl = in.pl();
    return PackedOrientation(m_az, m_pl);
}

PackedOrientation ConvertPlaneToPole::operator()(const PackedOrientation& in) {
    m_az = in.az();
    m_pl = in.pl();
    ornShared::MyMath::computePole(m_az, m_pl);
    return PackedOrientation(m_az, m_pl);
}

PackedOrientation ConvertPlaneToDipDir::operator()(const PackedOrientation& in) {
    // Only the azimuth changes: the dip direction comes from the strike alone, and the dip is
    // copied as it is.
    m_az = ornShared::MyMath::computeDipDir(in.az());
    m_pl = in.pl();
    return PackedOrientation(m_az, m_pl);
}

PackedOrientation ConvertPoleToPlane::operator()(const PackedOrientation& in) {
    m_az = in.az();
    m_pl = in.pl();
    ornShared::MyMath::computePlaneFromPole(m_az, m_pl);
    return PackedOrientation(m_az, m_pl);
}

}  // namespace kxCore
