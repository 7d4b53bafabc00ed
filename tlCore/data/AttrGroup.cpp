/*
 * Edits a group's attribute mask by assigning, setting or clearing bits, each refusing
 * Bad_Attr_Mask so that value never enters or tests the group.
 */
#include "tlCore/data/AttrGroup.h"

namespace kxCore {

void AttrGroup::setAttributes(unsigned int mask) {
    if (mask != Bad_Attr_Mask) m_attributes = mask;
}

void AttrGroup::addAttrToGroup(unsigned int mask) {
    if (mask != Bad_Attr_Mask) m_attributes |= mask;
}

void AttrGroup::removeAttrFromGroup(unsigned int mask) {
    if (mask != Bad_Attr_Mask) m_attributes &= ~mask;
}

bool AttrGroup::hasAttribute(unsigned int mask) const {
    return mask != Bad_Attr_Mask && (m_attributes & mask) != 0;
}

}  // namespace kxCore
