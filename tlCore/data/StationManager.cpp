/*
 * Names the default station; the index table starts empty.
 */
#include "tlCore/data/StationManager.h"

namespace kxCore {

StationManager::StationManager() : m_defaultStation("UnknownStation") {}

StationManager::~StationManager() = default;

}  // namespace kxCore
