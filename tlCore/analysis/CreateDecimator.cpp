/*
 * Builds the decimator that a set of decimation parameters selects, and explicitly instantiates
 * the decimator templates over the shared data list so their code is emitted in this file. The
 * group methods turn the interval into an int group size. The distance method takes the interval
 * as a window width and picks one of four coordinate policies. Any setting that cannot be used
 * gives a null pointer, never an exception.
 */
#include "tlCore/analysis/CreateDecimator.h"

#include <cmath>
#include <limits>

#include "tlCore/analysis/CountDecimator.h"
#include "tlCore/analysis/DistanceDecimator.h"
#include "tlCore/analysis/KthDataDecimator.h"
#include "tlCore/data/GetCore.h"
#include "tlCore/data/HasCore.h"
#include "tlCore/data/SortComparators.h"

namespace kxCore {

template class Decimator<DecimateDataList>;
template class KthDataDecimator<DecimateDataList>;
template class CountDecimator<DecimateDataList>;
// Each distance instantiation pairs a presence test, a getter and a comparator for one coordinate;
// these four are exactly the four cases of the distance switch below.
template class DistanceDecimator<DecimateDataList, HasXSimple, GetX, CompXLoc>;
template class DistanceDecimator<DecimateDataList, HasYSimple, GetY, CompYLoc>;
template class DistanceDecimator<DecimateDataList, HasZSimple, GetZ, CompZLoc>;
template class DistanceDecimator<DecimateDataList, HasMDSimple, GetMD, CompMD>;

int decimateGroupSize(double interval) {
    // The negated test also rejects NaN, because every comparison with NaN is false; 0.7 and NaN
    // both give 0.
    if (!(interval >= 1.0)) return 0;
    // Capping before the cast matters: converting a double beyond the int range is undefined
    // behaviour, so 1e12 yields the largest int instead.
    if (interval >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    // Truncates toward zero, so an interval of 3.9 gives groups of 3.
    return static_cast<int>(interval);
}

std::unique_ptr<Decimator<DecimateDataList>> createDecimator(const DecimateParams& params,
                                                             const DecimateDataList& input,
                                                             DecimateDataList& output) {
    const double interval = params.interval();
    switch (params.type()) {
        case DecimateParams::Decimate_Kth_Data:
        // Both group methods share the group-size check and differ only in the class built.
        case DecimateParams::Decimate_Count: {
            // A group size of 0 would never advance through the data.
            const int k = decimateGroupSize(interval);
            if (k < 1) return nullptr;
            if (params.type() == DecimateParams::Decimate_Kth_Data) {
                return std::make_unique<KthDataDecimator<DecimateDataList>>(input, output, k);
            }
            return std::make_unique<CountDecimator<DecimateDataList>>(input, output, k);
        }
        case DecimateParams::Decimate_Distance: {
            // Zero, negative, infinite and NaN widths all build nothing; the negated comparison is
            // what catches NaN.
            if (!(interval > 0.0) || !std::isfinite(interval)) return nullptr;
            const DecimateParams::Decimate_Data_Loc loc = params.loc();
            switch (params.distanceType()) {
                case DecimateParams::Distance_X:
                    return std::make_unique<
                        DistanceDecimator<DecimateDataList, HasXSimple, GetX, CompXLoc>>(
                        input, output, interval, loc);
                case DecimateParams::Distance_Y:
                    return std::make_unique<
                        DistanceDecimator<DecimateDataList, HasYSimple, GetY, CompYLoc>>(
                        input, output, interval, loc);
                case DecimateParams::Distance_Z:
                    return std::make_unique<
                        DistanceDecimator<DecimateDataList, HasZSimple, GetZ, CompZLoc>>(
                        input, output, interval, loc);
                case DecimateParams::Distance_MD:
                    return std::make_unique<
                        DistanceDecimator<DecimateDataList, HasMDSimple, GetMD, CompMD>>(
                        input, output, interval, loc);
            }
            // Reached by a coordinate value outside the four enumerators, since the enum keeps any
            // int.
            return nullptr;
        }
    }
    // Reached likewise by a method value outside the three enumerators.
    return nullptr;
}

}  // namespace kxCore
