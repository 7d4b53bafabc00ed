#pragma once

#include <boost/container/small_vector.hpp>
#include <cstddef>

#include "ornShared/Matrix_1.h"
#include "ornShared/Matrix_3.h"

namespace kxCore {

// The mean of a group of axes (lines, slip lines, poles of planes) given as
// whole-degree azimuth and plunge. An axis has no sense, so each direction is
// first turned to the side of the group's principal axis (the leading
// eigenvector of the orientation tensor, taken in the sense of the first
// direction) and only then summed: two nearly
// horizontal lines that point opposite ways still average to the line they
// share rather than cancelling out. The sum is normalised before it is turned
// back into angles.
class AxialMean {
public:
    void add(int azimuth, int plunge);
    // Room for count axes.
    void reserve(std::size_t count) { m_vectors.reserve(count); }
    std::size_t count() const { return m_vectors.size(); }
    bool empty() const { return m_vectors.empty(); }

    // The mean as azimuth [0, 360) and plunge [0, 90] in degrees, lower
    // hemisphere. False for an empty group.
    bool mean(double& azimuth, double& plunge) const;
    // The mean rounded to whole degrees; an azimuth rounded up to 360 is 0.
    bool mean(int& azimuth, int& plunge) const;
    // The group as poles of planes: the mean pole turned back into its plane,
    // rounded to whole degrees (strike by the right-hand rule).
    bool meanPlane(int& strike, int& dip) const;

private:
    // cos 25 degrees: closer to the first axis than this, an axis is clustered with it.
    static constexpr double Clustered_Cosine = 0.90630778703665;

    bool resultant(ornShared::Matrix_1& sum) const;
    // Every axis lies within 25 degrees of the first.
    bool clustered() const;
    // The leading axis of the tensor, in the first datum's sense, when a
    // quick solver finds it so clearly that the library solver's axis would
    // turn no datum to the other side; false when it may.
    bool quickAxis(const ornShared::Matrix_3& tensor, ornShared::Matrix_1& principal) const;

    // A group of a window or of a few data needs no memory of its own.
    boost::container::small_vector<ornShared::Matrix_1, 16> m_vectors;
};

// Whole degrees, halves away from zero; an azimuth that rounds to 360 is 0.
int roundAzimuth(double azimuth);

}  // namespace kxCore
