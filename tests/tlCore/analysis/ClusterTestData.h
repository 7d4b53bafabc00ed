#pragma once

#include <cstdint>
#include <vector>

#include "ornGraphics/PointUtility.h"
#include "ornGraphics/ThreeDPoint.h"
#include "ornShared/Matrix_1.h"
#include "ornShared/MyMath.h"
#include "ornShared/RandomGenerator.h"

namespace clusterTest {

using Point = ornGraphics::ThreeDPoint<double>;

// The point of a whole-degree line, made as the analyser makes it.
inline Point direction(int trend, int plunge) {
    ornShared::Matrix_1 line;
    line.initialize(trend, plunge);
    Point point;
    ornGraphics::PointUtility::computeLocationOnSphere(line, point);
    return point;
}

inline std::int32_t pinnedClock() {
    return 1700000000;
}

// Fisher-distributed whole-degree lines about a mean, from the program's own
// generator. Seeded draws repeat only under a pinned clock (see PinnedRandom).
inline std::vector<Point> fisherSample(ornShared::MyMath& math, int trend, int plunge, float kappa,
                                       int count) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        int t = 0;
        int p = 0;
        math.generatePointInDist(trend, plunge, kappa, t, p);
        points.push_back(direction(t, p));
    }
    return points;
}

// Pins the generator's clock for the life of the object.
class PinnedRandom {
public:
    PinnedRandom() : m_previous(ornShared::RandomGenerator::setClock(&pinnedClock)) {}
    ~PinnedRandom() { ornShared::RandomGenerator::setClock(m_previous); }
    PinnedRandom(const PinnedRandom&) = delete;
    PinnedRandom& operator=(const PinnedRandom&) = delete;

private:
    ornShared::RandomGenerator::Clock m_previous;
};

}  // namespace clusterTest
