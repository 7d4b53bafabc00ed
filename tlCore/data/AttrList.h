#pragma once

#include <list>
#include <map>
#include <set>
#include <string>

#include "tlCore/data/AttrGroup.h"

namespace kxCore {

class BinaryInput_v2;
class BinaryOutput;
struct TestAccess;

// The attributes of one dataset, each a label bound to one bit of a 32-bit
// mask, and up to 10 named groups of them, the group "All" always among them.
// Failures are thrown as negative codes of the central error table and leave
// the list unchanged; lookups answer Bad_Attr_Mask, false or nothing.
class AttrList {
public:
    struct GroupNameLess {
        using is_transparent = void;
        bool operator()(const AttrGroup& a, const AttrGroup& b) const {
            return a.name() < b.name();
        }
        bool operator()(const AttrGroup& a, const std::string& b) const { return a.name() < b; }
        bool operator()(const std::string& a, const AttrGroup& b) const { return a < b.name(); }
    };
    using AttrMap = std::map<std::string, unsigned int>;
    using GroupSet = std::set<AttrGroup, GroupNameLess>;

    static constexpr unsigned int Max_Attr_Groups = 10;

    AttrList();
    AttrList(const AttrList&) = default;
    AttrList& operator=(const AttrList& other);
    ~AttrList();

    static std::string commonGroup();
    bool isCommonGroup(const AttrGroup& group) const { return group.name() == commonGroup(); }

    unsigned int getAttrCount() const { return static_cast<unsigned int>(m_attributes.size()); }
    unsigned int getAttrGroupCount() const { return static_cast<unsigned int>(m_groups.size()); }
    bool attributesAvailable() const { return !m_freeMasks.empty(); }
    bool hasAttr(const std::string& label) const;
    bool hasAttrGroup(const std::string& name) const;

    unsigned int getAttrIndexMask(const std::string& label) const;
    // The OR of the labels' masks, Bad_Attr_Mask when it is 0. With create,
    // unknown labels become attributes while masks are left; when they run
    // out the mask gathered so far is returned as it is.
    unsigned int getAttrIndexMask(const std::list<std::string>& labels, bool create);
    unsigned int getAttrGroupIndexMask(const std::string& name) const;

    // The smallest free mask; throws Empty_Attribute_Label,
    // Duplicate_Attribute_Label (known) or Too_Many_Attributes (none free).
    unsigned int createAttr(const std::string& label);
    // The freed mask, cleared from every group; 0 for an empty or unknown label.
    unsigned int destroyAttr(const std::string& label);
    // Throws Attribute_Not_Available (unknown), Empty_Attribute_Label (empty
    // new label) or Duplicate_Attribute_Label (new label known).
    void modifyAttr(const std::string& oldLabel, const std::string& newLabel);

    // Throws Empty_Group_Name, Duplicate_Group_Name (known) or
    // Too_Many_Groups (10 groups exist).
    void createAttrGroup(const std::string& name, unsigned int mask);
    void destroyAttrGroup(const std::string& name);
    // Throws Unknown_Group_Name (either is "All"), Empty_Group_Name (either
    // empty) or Duplicate_Group_Name (new name known).
    void modifyAttrGroupLabel(const std::string& oldName, const std::string& newName);
    void setAttrGroup(const std::string& name, const std::list<std::string>& labels);

    void getAttrStrings(std::list<std::string>& out, bool groups) const;
    void getAttrStrings(std::list<std::string>& out, unsigned int mask) const;
    void getAttrGroupLabels(std::list<std::string>& out, const std::string& label) const;
    void getAttrStringsInGroup(const std::string& name, std::list<std::string>& out) const;
    void getAttrStringsInGroup(unsigned int mask, const std::string& name,
                               std::list<std::string>& out) const;

    // In label and in name order, for the data file and the dialogs.
    const AttrMap& attributeEntries() const { return m_attributes; }
    const GroupSet& groups() const { return m_groups; }

private:
    // The binary data file's reader and writer work with bit indexes.
    friend class BinaryInput_v2;
    friend class BinaryOutput;
    friend struct TestAccess;

    static const unsigned int Attr_Index_Masks[32];

    unsigned int compatibilityConvertIndexToMask(unsigned int index) const;
    unsigned int compatibilityConvertMaskToIndex(unsigned int mask) const;
    // Never throws: Bad_Attr_Mask when the label is empty or known, the index
    // above 31 or its mask taken.
    unsigned int compatibilityInsertAttribute(unsigned int index, const std::string& label);
    void addAttrToGroup(const std::string& name, unsigned int mask);

    void bindAttr(const std::string& label, unsigned int mask);
    void replaceGroup(const std::string& name, const AttrGroup& replacement);

    AttrMap m_attributes;
    GroupSet m_groups;
    std::set<unsigned int> m_freeMasks;
};

}  // namespace kxCore
