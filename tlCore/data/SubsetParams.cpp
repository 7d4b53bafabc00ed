#include "tlCore/data/SubsetParams.h"

#include <algorithm>

namespace kxCore {

// A zero mask means no range criterion is chosen; the other fields keep their initializers.
SubsetParams::SubsetParams() : MaskedBase<unsigned int>(0) {}

bool SubsetParams::operator==(const SubsetParams& other) const {
    // The copies are sorted so that station order does not matter; repeats still count, so [a, a,
    // b] differs from [a, b].
    std::vector<std::string> mine = stations;
    std::vector<std::string> theirs = other.stations;
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    // Every field takes part, including the reserved ones and createNew.
    return get() == other.get() && mine == theirs && selectFaults == other.selectFaults &&
           selectLines == other.selectLines && selectPlanes == other.selectPlanes &&
           selectAttributes == other.selectAttributes && selectStations == other.selectStations &&
           selectX == other.selectX && selectY == other.selectY && selectZ == other.selectZ &&
           selectMD == other.selectMD && selectReserved == other.selectReserved &&
           planeStrike == other.planeStrike && planeDip == other.planeDip &&
           faultRake == other.faultRake && lineTrend == other.lineTrend &&
           linePlunge == other.linePlunge && faultStrike == other.faultStrike &&
           faultDip == other.faultDip && xRange == other.xRange && yRange == other.yRange &&
           zRange == other.zRange && mdRange == other.mdRange &&
           reservedRange == other.reservedRange && attributeMask == other.attributeMask &&
           slipMask == other.slipMask && createNew == other.createNew;
}

}  // namespace kxCore
