/*
 * Forwards the data-type labels and the column choices to the shared order class, adding no state
 * of its own.
 */
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace kxCore {

kxIEDataTypeOrder::kxIEDataTypeOrder(const ornShared::ieDataTypeOptions& types,
                                     const ornShared::ieColumnOptions& columns)
    : ornShared::ieDataTypeOrder(types, columns) {}

kxIEDataTypeOrder::~kxIEDataTypeOrder() = default;

}  // namespace kxCore
