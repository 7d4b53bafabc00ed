#pragma once

#include <vector>

namespace ornShared {

class ieColumnOptions;
class ieDataTypeOptions;

// For each data type, the column that carries it: the inverse of the column choices.
class ieDataTypeOrder {
public:
    ieDataTypeOrder() = default;
    ieDataTypeOrder(const ieDataTypeOptions& types, const ieColumnOptions& columns);
    ieDataTypeOrder(const ieDataTypeOrder&) = default;
    ieDataTypeOrder& operator=(const ieDataTypeOrder&) = default;
    virtual ~ieDataTypeOrder();

    // Rebuilds the table; true when it is not empty.
    bool setOrder(const ieDataTypeOptions& types, const ieColumnOptions& columns);

    // The column carrying the data type, or -1.
    int getOrderIndex(int dataType) const;
    bool hasValidOrder(int dataType) const;
    unsigned getValidOrderCount() const;

private:
    bool init(const ieDataTypeOptions& types, const ieColumnOptions& columns);
    void reset();
    void free();
    bool withinBounds(int i) const { return i >= 0 && i < static_cast<int>(m_order.size()); }

    std::vector<int> m_order;
};

}  // namespace ornShared
