/*
 * Builds a table, indexed by data type, holding the column that carries each type, and answers
 * lookups on it. The constructor and setOrder both rebuild it through init, which clears, resizes,
 * fills with Bad_Order_Index and then writes each in-range column choice.
 */
#include "ornShared/ieDataTypeOrder.h"

#include <algorithm>

#include "ornShared/ieColumnOptions.h"
#include "ornShared/ieDataTypeOptions.h"

namespace ornShared {

ieDataTypeOrder::ieDataTypeOrder(const ieDataTypeOptions& types, const ieColumnOptions& columns) {
    init(types, columns);
}

ieDataTypeOrder::~ieDataTypeOrder() = default;

bool ieDataTypeOrder::setOrder(const ieDataTypeOptions& types, const ieColumnOptions& columns) {
    return init(types, columns);
}

bool ieDataTypeOrder::init(const ieDataTypeOptions& types, const ieColumnOptions& columns) {
    free();
    // std::max keeps a negative count from turning into a huge size_t.
    m_order.resize(static_cast<std::size_t>(std::max(types.getMaxNumDataTypes(), 0)));
    reset();
    // When two columns choose the same data type, the later column wins.
    for (int column = 0; column < columns.getMaxNumColumns(); ++column) {
        const int choice = columns.getColumnChoice(column);
        // Example: choices {2, 0, 2} over three data types give m_order {1, Bad_Order_Index, 2};
        // choices outside the table are skipped.
        if (withinBounds(choice)) m_order[static_cast<std::size_t>(choice)] = column;
    }
    return !m_order.empty();
}

void ieDataTypeOrder::reset() {
    std::fill(m_order.begin(), m_order.end(), ieColumnOptions::Bad_Order_Index);
}

void ieDataTypeOrder::free() {
    m_order.clear();
}

int ieDataTypeOrder::getOrderIndex(int dataType) const {
    return withinBounds(dataType) ? m_order[static_cast<std::size_t>(dataType)]
                                  : ieColumnOptions::Bad_Order_Index;
}

bool ieDataTypeOrder::hasValidOrder(int dataType) const {
    return getOrderIndex(dataType) != ieColumnOptions::Bad_Order_Index;
}

unsigned ieDataTypeOrder::getValidOrderCount() const {
    // Each column fills at most one entry, so the count never exceeds the number of columns.
    return static_cast<unsigned>(std::count_if(m_order.begin(), m_order.end(), [](int column) {
        return column != ieColumnOptions::Bad_Order_Index;
    }));
}

}  // namespace ornShared
