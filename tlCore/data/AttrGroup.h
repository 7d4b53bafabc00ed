#pragma once

#include <string>

namespace kxCore {

// Stands for "no mask" in the legacy attribute model. It is 666, not 0: a
// combined mask of the bits 1, 3, 4, 7 and 9 reads as no mask as well.
constexpr unsigned int Bad_Attr_Mask = 666;

// A named set of attributes: the OR of their masks.
class AttrGroup {
public:
    AttrGroup(const std::string& name, unsigned int attributes)
        : m_name(name), m_attributes(attributes) {}
    AttrGroup(const AttrGroup&) = default;
    AttrGroup& operator=(const AttrGroup&) = default;
    ~AttrGroup() = default;

    const std::string& name() const { return m_name; }
    unsigned int getAttributes() const { return m_attributes; }

    // Each ignores Bad_Attr_Mask.
    void setAttributes(unsigned int mask);
    void addAttrToGroup(unsigned int mask);
    void removeAttrFromGroup(unsigned int mask);
    // False for Bad_Attr_Mask; otherwise whether any bit is shared.
    bool hasAttribute(unsigned int mask) const;

private:
    std::string m_name;
    unsigned int m_attributes;
};

}  // namespace kxCore
