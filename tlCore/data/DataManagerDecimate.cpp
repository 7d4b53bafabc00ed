#include "tlCore/data/DataManager.h"

namespace kxCore {

// Thinning a dataset into a new one is not wired to the decimators yet:
// until it is, no dataset is made and the bad id says so.
DatasetId DataManager::decimateData(DatasetId, const DecimateParams&) {
    return DatasetId::badId();
}

}  // namespace kxCore
