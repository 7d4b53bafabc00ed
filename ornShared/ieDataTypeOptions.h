#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ornShared {

// The labels of the data types a column can carry; the index of a label is its
// data type. Subclasses fill the labels.
class ieDataTypeOptions {
public:
    static constexpr int Bad_Data_Type_Index = -1;

    virtual ~ieDataTypeOptions();
    virtual bool initDataTypeStrings() = 0;

protected:
    virtual void reset();

public:
    virtual std::unique_ptr<ieDataTypeOptions> clone() const = 0;
    virtual std::shared_ptr<ieDataTypeOptions> cloneShared() const = 0;

    int getMaxNumDataTypes() const { return static_cast<int>(m_labels.size()); }
    // The label of data type i; empty for an index out of range.
    const std::string& getDataTypeString(int i) const;
    // The index of the first label equal to the text (case-sensitive), or Bad_Data_Type_Index.
    int getDataTypeIndex(const std::string& label) const;
    int getDataTypeIndex(const char* label) const;

protected:
    ieDataTypeOptions() = default;
    ieDataTypeOptions(const ieDataTypeOptions& other);
    // Copies the labels only.
    ieDataTypeOptions& operator=(const ieDataTypeOptions& other);

    int m_selected = -1;
    std::vector<std::string> m_labels;
};

}  // namespace ornShared
