/*
 * Maps between a data type's index and its label in the label list that subclasses fill, by
 * bounds-checked indexing one way and a linear first-match scan the other.
 */
#include "ornShared/ieDataTypeOptions.h"

namespace ornShared {

ieDataTypeOptions::~ieDataTypeOptions() = default;

ieDataTypeOptions::ieDataTypeOptions(const ieDataTypeOptions& other)
    : m_selected(other.m_selected), m_labels(other.m_labels) {}

ieDataTypeOptions& ieDataTypeOptions::operator=(const ieDataTypeOptions& other) {
    if (this != &other) m_labels = other.m_labels;
    return *this;
}

void ieDataTypeOptions::reset() {}

const std::string& ieDataTypeOptions::getDataTypeString(int i) const {
    // A function-local static, so the returned reference stays valid after the call returns.
    static const std::string none;
    if (i < 0 || i >= getMaxNumDataTypes()) return none;
    return m_labels[static_cast<std::size_t>(i)];
}

int ieDataTypeOptions::getDataTypeIndex(const std::string& label) const {
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        if (m_labels[i] == label) return static_cast<int>(i);
    return Bad_Data_Type_Index;
}

int ieDataTypeOptions::getDataTypeIndex(const char* label) const {
    // A null pointer is refused here, before it could reach the std::string constructor.
    return label == nullptr ? Bad_Data_Type_Index : getDataTypeIndex(std::string(label));
}

}  // namespace ornShared
