#pragma once

#include <atomic>
#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>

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
    // A group of one whole-degree axis has one of 360 x 91 results per
    // question: each is worked out once in the process, by the same path as
    // any group, and then read back (narrow windows ask for them again and
    // again). 0 for one not yet known, else azimuth * 128 + plunge + 1.
    using Remembered = std::atomic<std::int32_t>;
    using Question = bool (AxialMean::*)(int&, int&) const;
    bool remembered(Remembered* table, Question work, int& azimuth, int& plunge) const;
    bool workOutMean(int& azimuth, int& plunge) const;
    bool workOutPlane(int& strike, int& dip) const;

    // cos 25 degrees: closer to the first axis than this, an axis is clustered with it.
    static constexpr double Clustered_Cosine = 0.90630778703665;
    // Two axes further from perpendicular than this (about 0.00006 degrees)
    // have a leading axis no rounding could move across either.
    static constexpr double Clear_Pair_Cosine = 1e-6;

    bool resultant(ornShared::Matrix_1& sum) const;
    // Every axis lies within 25 degrees of the first.
    bool clustered() const;
    // Two axes that are not nearly perpendicular: the leading eigenvector
    // bisects them, so each takes the side the first gives it.
    bool clearPair() const;
    // The leading axis of the tensor, in the first datum's sense, when a
    // quick solver finds it so clearly that the library solver's axis would
    // turn no datum to the other side; false when it may.
    bool quickAxis(const ornShared::Matrix_3& tensor, ornShared::Matrix_1& principal) const;

    // A group of a window or of a few data needs no memory of its own.
    boost::container::small_vector<ornShared::Matrix_1, 16> m_vectors;
    // The first axis as it was given.
    int m_firstAzimuth = 0;
    int m_firstPlunge = 0;
};

// Whole degrees, halves away from zero; an azimuth that rounds to 360 is 0.
int roundAzimuth(double azimuth);

}  // namespace kxCore
