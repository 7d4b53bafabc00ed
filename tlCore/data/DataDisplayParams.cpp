/*
 * DataDisplayParams keeps three owned tables. The order table maps column positions to field
 * numbers in both directions. The custom names map each attribute group name to a number between
 * First_Group_Key and Group_Key_Limit, and the group map maps those numbers back to names. Every
 * name lookup tries the standard list first and the group names second. initDefaultOrder or
 * setDisplayTokenOrder rebuild the order, and initDisplayGroups rebuilds the group tables. Each
 * builds its new table fully before installing it, and leaves the table absent when memory runs
 * out.
 */
#include "tlCore/data/DataDisplayParams.h"

#include <list>
#include <new>
#include <string>

#include "tlCore/data/AttrGroup.h"
#include "tlCore/data/DeprecatedAttributeManager.h"

namespace kxCore {

// One standard list shared by every instance.
const kxDefaultPropertyList DataDisplayParams::m_defaultProperties;

DataDisplayParams::DataDisplayParams()
    : m_autoDisplayUponOpen(true), m_maintainColumnWidths(false) {
    init();
}

// Delegating first sets the defaults and empty tables, which the assignment then frees and
// replaces.
DataDisplayParams::DataDisplayParams(const DataDisplayParams& other) : DataDisplayParams() {
    *this = other;
}

DataDisplayParams& DataDisplayParams::operator=(const DataDisplayParams& other) {
    if (this == &other) return *this;
    // Copies first, so that a failed copy leaves this object as it was.
    std::unique_ptr<CustomNames> customNames =
        other.m_customNames ? other.m_customNames->clone() : nullptr;
    std::unique_ptr<OrderTable> orderTable =
        other.m_orderTable ? std::make_unique<OrderTable>(*other.m_orderTable) : nullptr;
    std::unique_ptr<GroupMap> groupMap =
        other.m_groupMap ? std::make_unique<GroupMap>(*other.m_groupMap) : nullptr;
    // Reached only after every copy has succeeded. The base settings are then assigned and the new
    // tables moved in.
    free();
    DisplayParams::operator=(other);
    m_customNames = std::move(customNames);
    m_orderTable = std::move(orderTable);
    m_groupMap = std::move(groupMap);
    m_displayOptions = other.m_displayOptions;
    m_autoDisplayUponOpen = other.m_autoDisplayUponOpen;
    m_maintainColumnWidths = other.m_maintainColumnWidths;
    return *this;
}

DataDisplayParams::~DataDisplayParams() {
    free();
}

void DataDisplayParams::init() {
    m_autoDisplayUponOpen = true;
    m_maintainColumnWidths = false;
    m_displayOptions.setDefaultColumnChoices();
}

void DataDisplayParams::free() {
    m_customNames.reset();
    m_orderTable.reset();
    m_groupMap.reset();
}

void DataDisplayParams::initDefaultOrder() {
    // Reset first, so that a failed allocation leaves no order rather than the previous one.
    m_orderTable.reset();
    try {
        auto table = std::make_unique<OrderTable>(-1, 0u);
        int position = 0;
        for (unsigned int field : kxDefaultPropertyList::defaultColumnOrder())
            table->registerValue(position++, field);
        m_orderTable = std::move(table);
    } catch (const std::bad_alloc&) {
    }
}

// Each name takes the next position only when it is new. For example, {"A", "", "Unknown", "A",
// "B"} puts A at 0 and B at 1: the empty name, the unknown name and the repeated A are skipped.
void DataDisplayParams::setDisplayTokenOrder(const std::list<std::string>& names) {
    m_orderTable.reset();
    try {
        auto table = std::make_unique<OrderTable>(-1, 0u);
        int position = 0;
        for (const std::string& name : names) {
            if (name.empty()) continue;
            unsigned int field = m_defaultProperties.keyFromProperty(name);
            if (field == 0 && m_customNames) field = m_customNames->keyFromProperty(name);
            if (field == 0) continue;
            // A name given twice keeps its first column.
            if (table->registerValue(position, field)) ++position;
        }
        m_orderTable = std::move(table);
    } catch (const std::bad_alloc&) {
    }
}

unsigned int DataDisplayParams::columnCount() const {
    return m_orderTable ? m_orderTable->size() : 0;
}

bool DataDisplayParams::columnType(int position, unsigned int& field) const {
    if (!m_orderTable) return false;
    // field keeps whatever get leaves in it; a 0 there means no column at that position.
    m_orderTable->get(position, field);
    return field != 0;
}

bool DataDisplayParams::columnType(const std::string& name, unsigned int& field) const {
    if (name.empty()) return false;
    field = m_defaultProperties.keyFromProperty(name);
    if (field == 0 && m_customNames) field = m_customNames->keyFromProperty(name);
    return field != 0;
}

bool DataDisplayParams::hasValidOrder(unsigned int field) const {
    return m_orderTable && m_orderTable->has(field);
}

int DataDisplayParams::orderIndex(unsigned int field) const {
    int position = -1;
    if (m_orderTable) m_orderTable->get(field, position);
    return position;
}

bool DataDisplayParams::columnString(int position, std::string& text) const {
    unsigned int field = 0;
    if (!columnType(position, field)) return false;
    text = m_defaultProperties.propertyFromKey(field);
    // Group numbers have no standard name, so an empty standard name falls back to the custom
    // names.
    if (text.empty() && m_customNames) text = m_customNames->propertyFromKey(field);
    return !text.empty();
}

bool DataDisplayParams::customString(unsigned int field, std::string& text) const {
    if (!m_customNames) return false;
    text = m_customNames->propertyFromKey(field);
    return !text.empty();
}

// Scans positions 0 to 24 and packs their names into consecutive tokens. A position with no name,
// or a token that fails to set, advances no token index. A group column's name gets the prefix in
// front.
bool DataDisplayParams::columnStrings(ornShared::TokenList& tokens,
                                      const std::string& prefix) const {
    unsigned int next = 0;
    for (unsigned int position = 0; position < Max_Num_Columns; ++position) {
        std::string text;
        if (!columnString(static_cast<int>(position), text)) continue;
        unsigned int field = 0;
        columnType(static_cast<int>(position), field);
        std::string custom;
        if (customString(field, custom)) text = prefix + text;
        if (tokens.set(next, text.c_str())) ++next;
    }
    return next > 0;
}

void DataDisplayParams::getDisplayTokens(std::list<std::string>& out) const {
    out.clear();
    const unsigned int count = columnCount();
    // Positions 0 to columnCount()-1 are assumed to be filled; any gap shows as "Error!".
    for (unsigned int position = 0; position < count; ++position) {
        std::string text;
        out.push_back(columnString(static_cast<int>(position), text) ? text
                                                                     : std::string("Error!"));
    }
}

void DataDisplayParams::getCustomProperties(std::list<std::string>& out) const {
    out.clear();
    if (!m_customNames) return;
    // Only group columns are listed, in position order; standard columns have no custom name.
    for (unsigned int position = 0; position < Max_Num_Columns; ++position) {
        unsigned int field = 0;
        if (!columnType(static_cast<int>(position), field)) continue;
        std::string text;
        if (customString(field, text)) out.push_back(text);
    }
}

void DataDisplayParams::getDefaultProperties(std::list<std::string>& out, bool keepNull) const {
    out.clear();
    m_defaultProperties.enumerateProperties(out);
    // Removes the name the standard list gives key 0.
    if (!keepNull) out.remove(m_defaultProperties.propertyFromKey(0));
}

// Clears both group tables before reading the groups of the current dataset from the
// DeprecatedAttributeManager singleton.
bool DataDisplayParams::initDisplayGroups() {
    m_customNames.reset();
    m_groupMap.reset();
    try {
        return setDisplayGroups(currentAttributeGroups());
    } catch (const std::bad_alloc&) {
        return false;
    }
}

DataDisplayParams::AttributeGroups DataDisplayParams::currentAttributeGroups() {
    const DeprecatedAttributeManager& attributes = DeprecatedAttributeManager::instance();
    std::list<std::string> names;
    attributes.enumerateAttributeGroups(names);
    AttributeGroups groups;
    for (const std::string& name : names) {
        groups.emplace_back(name, attributes.getAttributeGroupIndexMask(name));
    }
    return groups;
}

// With no groups, returns false and leaves both tables absent. Groups with an empty name or
// Bad_Attr_Mask are skipped. A name the custom list refuses (badKey) gets no group map entry. If
// every group is skipped, the result is true with empty tables.
bool DataDisplayParams::setDisplayGroups(const AttributeGroups& groups) {
    m_customNames.reset();
    m_groupMap.reset();
    if (groups.empty()) return false;
    try {
        auto customNames = std::make_unique<CustomNames>(First_Group_Key, Group_Key_Limit);
        auto groupMap = std::make_unique<GroupMap>(0u, std::string());
        for (const auto& [name, mask] : groups) {
            if (name.empty() || mask == Bad_Attr_Mask) continue;
            const unsigned int field = customNames->addProperty(name);
            if (field != customNames->badKey()) groupMap->set(field, name);
        }
        // Installed only once every group is added, so a bad_alloc leaves both tables absent.
        m_customNames = std::move(customNames);
        m_groupMap = std::move(groupMap);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace kxCore
