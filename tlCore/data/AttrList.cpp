/*
 * Manages a dataset's attribute labels, each bound to a single bit, and named groups holding OR-ed
 * masks of those bits. m_freeMasks holds every bit not bound to a label; createAttr and
 * compatibilityInsertAttribute take one through bindAttr, which also adds it to the All group, and
 * destroyAttr returns it and clears it from every group. Groups live in a set ordered by name, so
 * changing a group means erasing it and inserting a replacement, which replaceGroup does. Lookups
 * answer Bad_Attr_Mask or an empty list rather than throwing; creation and renaming throw error
 * codes before changing anything.
 */
#include "tlCore/data/AttrList.h"

#include "tlCore/data/ErrorCodes.h"

namespace kxCore {

// Entry i is bit i, so index 5 maps to mask 32 and back; the constructor copies all 32 into the
// free set.
const unsigned int AttrList::Attr_Index_Masks[32] = {
    1u << 0,  1u << 1,  1u << 2,  1u << 3,  1u << 4,  1u << 5,  1u << 6,  1u << 7,
    1u << 8,  1u << 9,  1u << 10, 1u << 11, 1u << 12, 1u << 13, 1u << 14, 1u << 15,
    1u << 16, 1u << 17, 1u << 18, 1u << 19, 1u << 20, 1u << 21, 1u << 22, 1u << 23,
    1u << 24, 1u << 25, 1u << 26, 1u << 27, 1u << 28, 1u << 29, 1u << 30, 1u << 31};

// Every bit starts free, and All starts with mask 0 since no attribute exists yet.
AttrList::AttrList() : m_freeMasks(std::begin(Attr_Index_Masks), std::end(Attr_Index_Masks)) {
    m_groups.insert(AttrGroup(commonGroup(), 0));
}

AttrList::~AttrList() = default;

// Self-assignment is skipped; the three members are copied together, so the free set matches the
// copied labels and groups.
AttrList& AttrList::operator=(const AttrList& other) {
    if (this != &other) {
        m_attributes = other.m_attributes;
        m_groups = other.m_groups;
        m_freeMasks = other.m_freeMasks;
    }
    return *this;
}

// A function-local static built on first use; callers get a copy.
std::string AttrList::commonGroup() {
    static const std::string name("All");
    return name;
}

bool AttrList::hasAttr(const std::string& label) const {
    return !label.empty() && m_attributes.find(label) != m_attributes.end();
}

bool AttrList::hasAttrGroup(const std::string& name) const {
    return !name.empty() && m_groups.find(name) != m_groups.end();
}

unsigned int AttrList::getAttrIndexMask(const std::string& label) const {
    if (label.empty()) return Bad_Attr_Mask;
    const auto it = m_attributes.find(label);
    return it == m_attributes.end() ? Bad_Attr_Mask : it->second;
}

// Example: labels {a, b} with a bound to 1 and b to 4 give 5. Empty labels are passed over, and an
// unknown one is skipped unless create is set.
unsigned int AttrList::getAttrIndexMask(const std::list<std::string>& labels, bool create) {
    if (labels.empty()) return Bad_Attr_Mask;
    unsigned int mask = 0;
    for (const std::string& label : labels) {
        if (label.empty()) continue;
        const auto it = m_attributes.find(label);
        if (it != m_attributes.end()) {
            mask |= it->second;
            continue;
        }
        if (!create) continue;
        if (!attributesAvailable()) return mask;
        mask |= createAttr(label);
    }
    return mask == 0 ? Bad_Attr_Mask : mask;
}

unsigned int AttrList::getAttrGroupIndexMask(const std::string& name) const {
    const auto it = m_groups.find(name);
    return it == m_groups.end() ? Bad_Attr_Mask : it->getAttributes();
}

// Both callers have checked that the label is unknown and the mask free; the mask leaves the free
// set and joins All.
void AttrList::bindAttr(const std::string& label, unsigned int mask) {
    m_attributes.emplace(label, mask);
    m_freeMasks.erase(mask);
    addAttrToGroup(commonGroup(), mask);
}

unsigned int AttrList::createAttr(const std::string& label) {
    if (label.empty()) throw Error_Code::Empty_Attribute_Label;
    if (m_attributes.find(label) != m_attributes.end()) throw Error_Code::Duplicate_Attribute_Label;
    if (m_freeMasks.empty()) throw Error_Code::Too_Many_Attributes;
    // std::set is ordered, so begin is the lowest free bit: with 1 and 2 taken, the next label
    // gets 4.
    const unsigned int mask = *m_freeMasks.begin();
    bindAttr(label, mask);
    return mask;
}

unsigned int AttrList::destroyAttr(const std::string& label) {
    if (label.empty()) return 0;
    const auto it = m_attributes.find(label);
    if (it == m_attributes.end()) return 0;
    const unsigned int mask = it->second;
    m_freeMasks.insert(mask);
    m_attributes.erase(it);
    // Set elements are const, so each group, All included, is rebuilt with the bit cleared into a
    // new set that then replaces the old one.
    GroupSet groups;
    for (const AttrGroup& group : m_groups) {
        groups.insert(AttrGroup(group.name(), group.getAttributes() & ~mask));
    }
    m_groups.swap(groups);
    return mask;
}

void AttrList::modifyAttr(const std::string& oldLabel, const std::string& newLabel) {
    const auto it = m_attributes.find(oldLabel);
    if (oldLabel.empty() || it == m_attributes.end()) throw Error_Code::Attribute_Not_Available;
    if (newLabel.empty()) throw Error_Code::Empty_Attribute_Label;
    if (m_attributes.find(newLabel) != m_attributes.end())
        throw Error_Code::Duplicate_Attribute_Label;
    // The bit stays the same, so the groups, which hold bits rather than labels, need no change.
    const unsigned int mask = it->second;
    m_attributes.erase(it);
    m_attributes.emplace(newLabel, mask);
}

void AttrList::createAttrGroup(const std::string& name, unsigned int mask) {
    if (name.empty()) throw Error_Code::Empty_Group_Name;
    if (m_groups.find(name) != m_groups.end()) throw Error_Code::Duplicate_Group_Name;
    // All counts toward the ten, leaving nine for the caller.
    if (m_groups.size() >= Max_Attr_Groups) throw Error_Code::Too_Many_Groups;
    m_groups.insert(AttrGroup(name, mask));
}

void AttrList::destroyAttrGroup(const std::string& name) {
    // All is never removed; an unknown name is ignored.
    if (name == commonGroup()) return;
    const auto it = m_groups.find(name);
    if (it != m_groups.end()) m_groups.erase(it);
}

// Erase then insert: a group's name is its key in the set and cannot change in place. An unknown
// name does nothing.
void AttrList::replaceGroup(const std::string& name, const AttrGroup& replacement) {
    const auto it = m_groups.find(name);
    if (it == m_groups.end()) return;
    m_groups.erase(it);
    m_groups.insert(replacement);
}

void AttrList::modifyAttrGroupLabel(const std::string& oldName, const std::string& newName) {
    // All can be neither renamed nor made by renaming; after the checks an unknown oldName returns
    // without change.
    if (oldName == commonGroup() || newName == commonGroup()) throw Error_Code::Unknown_Group_Name;
    if (oldName.empty() || newName.empty()) throw Error_Code::Empty_Group_Name;
    if (m_groups.find(newName) != m_groups.end()) throw Error_Code::Duplicate_Group_Name;
    const auto it = m_groups.find(oldName);
    if (it == m_groups.end()) return;
    replaceGroup(oldName, AttrGroup(newName, it->getAttributes()));
}

void AttrList::setAttrGroup(const std::string& name, const std::list<std::string>& labels) {
    if (!hasAttrGroup(name)) return;
    // Unknown labels are skipped rather than created; when none is known the group keeps its mask.
    const unsigned int mask = getAttrIndexMask(labels, false);
    if (mask == Bad_Attr_Mask) return;
    replaceGroup(name, AttrGroup(name, mask));
}

void AttrList::addAttrToGroup(const std::string& name, unsigned int mask) {
    // Ignores Bad_Attr_Mask and unknown groups, so a failed lookup changes no group.
    if (name.empty() || mask == Bad_Attr_Mask) return;
    const auto it = m_groups.find(name);
    if (it == m_groups.end()) return;
    replaceGroup(name, AttrGroup(name, it->getAttributes() | mask));
}

void AttrList::getAttrStrings(std::list<std::string>& out, bool groups) const {
    out.clear();
    if (groups) {
        for (const AttrGroup& group : m_groups) out.push_back(group.name());
    } else {
        for (const auto& entry : m_attributes) out.push_back(entry.first);
    }
}

void AttrList::getAttrStrings(std::list<std::string>& out, unsigned int mask) const {
    out.clear();
    for (const auto& [label, bit] : m_attributes) {
        if ((bit & mask) != 0) out.push_back(label);
    }
}

void AttrList::getAttrGroupLabels(std::list<std::string>& out, const std::string& label) const {
    out.clear();
    const unsigned int mask = getAttrIndexMask(label);
    if (mask == Bad_Attr_Mask) return;
    for (const AttrGroup& group : m_groups) {
        // A label's mask is one bit, so a group lists it when that bit is set.
        if ((group.getAttributes() & mask) == mask) out.push_back(group.name());
    }
}

void AttrList::getAttrStringsInGroup(const std::string& name, std::list<std::string>& out) const {
    out.clear();
    if (!hasAttrGroup(name)) return;
    const unsigned int groupMask = getAttrGroupIndexMask(name);
    if (groupMask == Bad_Attr_Mask) return;
    for (const auto& [label, bit] : m_attributes) {
        if ((bit & groupMask) != 0) out.push_back(label);
    }
}

void AttrList::getAttrStringsInGroup(unsigned int mask, const std::string& name,
                                     std::list<std::string>& out) const {
    out.clear();
    if (mask == Bad_Attr_Mask || !hasAttrGroup(name)) return;
    const unsigned int groupMask = getAttrGroupIndexMask(name);
    if (groupMask == Bad_Attr_Mask) return;
    for (const auto& [label, bit] : m_attributes) {
        if ((bit & mask) != 0 && (bit & groupMask) != 0) out.push_back(label);
    }
}

unsigned int AttrList::compatibilityConvertIndexToMask(unsigned int index) const {
    // Example: index 3 gives 8; 32 or more gives Bad_Attr_Mask.
    return index < 32 ? Attr_Index_Masks[index] : Bad_Attr_Mask;
}

unsigned int AttrList::compatibilityConvertMaskToIndex(unsigned int mask) const {
    // Only a single-bit mask has an index; combined masks and 0 give Bad_Attr_Mask.
    for (unsigned int index = 0; index < 32; ++index) {
        if (Attr_Index_Masks[index] == mask) return index;
    }
    return Bad_Attr_Mask;
}

unsigned int AttrList::compatibilityInsertAttribute(unsigned int index, const std::string& label) {
    // An empty label would take a bit that no lookup or file could ever name.
    if (label.empty() || m_attributes.find(label) != m_attributes.end()) return Bad_Attr_Mask;
    const unsigned int mask = compatibilityConvertIndexToMask(index);
    if (mask == Bad_Attr_Mask) return Bad_Attr_Mask;
    // The bit must still be free: an index already bound to another label is refused.
    if (m_freeMasks.find(mask) == m_freeMasks.end()) return Bad_Attr_Mask;
    bindAttr(label, mask);
    return mask;
}

}  // namespace kxCore
