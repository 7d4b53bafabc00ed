/*
 * Equality extends the base comparison with the three flags. Both clones copy the whole derived
 * object, so the flags survive behind a base pointer.
 */
#include "tlCore/plots/InteractivePlotParams.h"

namespace kxCore {

bool InteractivePlotParams::operator==(const InteractivePlotParams& other) const {
    return GenericBasePlotParams::operator==(other) && m_addToPlot == other.m_addToPlot &&
           m_isGreatCircle == other.m_isGreatCircle && m_addToDataset == other.m_addToDataset;
}

std::unique_ptr<GenericBasePlotParams> InteractivePlotParams::clone() const {
    return std::make_unique<InteractivePlotParams>(*this);
}

std::shared_ptr<GenericBasePlotParams> InteractivePlotParams::cloneShared() const {
    return std::make_shared<InteractivePlotParams>(*this);
}

}  // namespace kxCore
