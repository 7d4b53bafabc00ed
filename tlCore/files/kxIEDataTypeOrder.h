#pragma once

#include "ornShared/ieDataTypeOrder.h"

namespace kxCore {

// For each data type (IE_Data_Type) the column that carries it; when several columns
// choose one type, the last of them.
class kxIEDataTypeOrder : public ornShared::ieDataTypeOrder {
public:
    // No data type has a column.
    kxIEDataTypeOrder() = default;
    kxIEDataTypeOrder(const ornShared::ieDataTypeOptions& types,
                      const ornShared::ieColumnOptions& columns);
    kxIEDataTypeOrder(const kxIEDataTypeOrder&) = default;
    kxIEDataTypeOrder& operator=(const kxIEDataTypeOrder&) = default;
    ~kxIEDataTypeOrder() override;
};

}  // namespace kxCore
