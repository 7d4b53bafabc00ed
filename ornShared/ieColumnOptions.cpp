/*
 * Column delimiters and parsing options are kept as bit masks, and each column's chosen data type
 * as an int in m_columnChoices, where Bad_Order_Index means none. Every setter checks its argument
 * through the virtual validators, so a subclass widens what is accepted by overriding them. A name
 * table maps delimiters to and from the names shown to the user. Copies clone the attachment, so
 * two option sets never share one.
 */
#include "ornShared/ieColumnOptions.h"

#include <algorithm>

#include "ornShared/StringHelpers.h"

namespace ornShared {

namespace {

struct DelimName {
    ieColumnOptions::Column_Delim delim;
    const char* name;
};

// In the order the names are listed to the user.
constexpr DelimName delimNames[] = {
    {ieColumnOptions::Colon_Delim, "Colon"},   {ieColumnOptions::Comma_Delim, "Comma"},
    {ieColumnOptions::Period_Delim, "Period"}, {ieColumnOptions::Semicolon_Delim, "Semicolon"},
    {ieColumnOptions::Space_Delim, "Space"},   {ieColumnOptions::Tab_Delim, "Tab"}};

}  // namespace

// The attachment is cloned, not shared, so changing or destroying the copy leaves the original's
// attachment alone.
ieColumnOptions::ieColumnOptions(const ieColumnOptions& other)
    : m_attachment(other.m_attachment ? other.m_attachment->clone() : nullptr),
      m_columnChoices(other.m_columnChoices),
      m_delimMask(other.m_delimMask),
      m_optionMask(other.m_optionMask) {}

ieColumnOptions& ieColumnOptions::operator=(const ieColumnOptions& other) {
    if (this == &other) return *this;
    m_attachment = other.m_attachment ? other.m_attachment->clone() : nullptr;
    m_columnChoices = other.m_columnChoices;
    m_delimMask = other.m_delimMask;
    m_optionMask = other.m_optionMask;
    return *this;
}

ieColumnOptions::~ieColumnOptions() = default;

bool ieColumnOptions::setDefaultColumnChoices() {
    // Only the per-column data types are cleared; the column count and the masks stay.
    std::fill(m_columnChoices.begin(), m_columnChoices.end(), Bad_Order_Index);
    return true;
}

void ieColumnOptions::setDefaultColumnOptions() {}

// The delimiter and option masks survive init and reset; only the attachment and the column
// choices are cleared.
bool ieColumnOptions::init() {
    m_attachment.reset();
    std::fill(m_columnChoices.begin(), m_columnChoices.end(), Bad_Order_Index);
    return true;
}

bool ieColumnOptions::isValidDelim(Column_Delim d) const {
    // Only single known bits pass. A mask holding two delimiters, such as Tab_Delim | Comma_Delim,
    // matches no case and returns false, so delimiters are set one per call.
    switch (d) {
        case Tab_Delim:
        case Comma_Delim:
        case Space_Delim:
        case Semicolon_Delim:
        case Colon_Delim:
        case Period_Delim:
            return true;
    }
    return false;
}

bool ieColumnOptions::isValidOption(Column_Option o) const {
    return o == Merge_Delims || o == Ignore_White_Space || o == Trim_White_Space;
}

void ieColumnOptions::reset() {
    m_attachment.reset();
    std::fill(m_columnChoices.begin(), m_columnChoices.end(), Bad_Order_Index);
}

std::unique_ptr<ieColumnOptions> ieColumnOptions::clone() const {
    // Built with new because the copy constructor is protected and std::make_unique could not
    // reach it; the same holds for std::make_shared below.
    return std::unique_ptr<ieColumnOptions>(new ieColumnOptions(*this));
}

std::shared_ptr<ieColumnOptions> ieColumnOptions::cloneShared() const {
    return std::shared_ptr<ieColumnOptions>(new ieColumnOptions(*this));
}

bool ieColumnOptions::setColumnDelim(Column_Delim d) {
    if (!isValidDelim(d)) return false;
    m_delimMask |= d;
    return true;
}

bool ieColumnOptions::unsetColumnDelim(Column_Delim d) {
    if (!isValidDelim(d)) return false;
    m_delimMask &= ~static_cast<unsigned int>(d);
    return true;
}

bool ieColumnOptions::getColumnDelim(Column_Delim d) const {
    return isValidDelim(d) && (m_delimMask & d) != 0;
}

bool ieColumnOptions::setColumnOption(Column_Option o) {
    if (!isValidOption(o)) return false;
    m_optionMask |= o;
    return true;
}

bool ieColumnOptions::unsetColumnOption(Column_Option o) {
    if (!isValidOption(o)) return false;
    m_optionMask &= ~static_cast<unsigned int>(o);
    return true;
}

bool ieColumnOptions::getColumnOption(Column_Option o) const {
    return isValidOption(o) && (m_optionMask & o) != 0;
}

bool ieColumnOptions::setColumnChoice(int column, int dataType) {
    if (!isValidOrderIndex(column)) return false;
    m_columnChoices[static_cast<std::size_t>(column)] = dataType;
    return true;
}

bool ieColumnOptions::setDefaultColumnChoice(int column) {
    return setColumnChoice(column, Bad_Order_Index);
}

int ieColumnOptions::getColumnChoice(int column) const {
    return isValidOrderIndex(column) ? m_columnChoices[static_cast<std::size_t>(column)]
                                     : Bad_Order_Index;
}

bool ieColumnOptions::hasDuplicates() const {
    std::vector<int> counts(m_columnChoices.size(), 0);
    for (int choice : m_columnChoices) {
        if (!isValidOrderIndex(choice)) continue;
        // counts is indexed by data type but sized by column count, so only data types that are
        // also valid column indices are counted. With three columns, choices 0, 2, 0 give true,
        // while 5, 5, -1 give false because 5 is out of range.
        if (++counts[static_cast<std::size_t>(choice)] > 1) return true;
    }
    return false;
}

bool ieColumnOptions::getColumnDelim(const std::string& name, Column_Delim& d) {
    const std::string lower = toLower(name);
    for (const DelimName& entry : delimNames) {
        // Both sides are lowered, so "comma", "COMMA" and "Comma" all give Comma_Delim.
        if (lower == toLower(entry.name)) {
            d = entry.delim;
            return true;
        }
    }
    // 0 is no delimiter, so passing it on to setColumnDelim returns false.
    d = static_cast<Column_Delim>(0);
    return false;
}

bool ieColumnOptions::getColumnDelimString(Column_Delim d, std::string& name) {
    for (const DelimName& entry : delimNames) {
        if (entry.delim == d) {
            name = entry.name;
            return true;
        }
    }
    name.clear();
    return false;
}

void ieColumnOptions::enumerateColumnDelim(std::list<std::string>& names) {
    names.clear();
    for (const DelimName& entry : delimNames) names.emplace_back(entry.name);
}

void ieColumnOptions::setMaxNumColumns(int n) {
    // A negative n gives no columns, and every new column starts with no data type.
    m_columnChoices.assign(static_cast<std::size_t>(std::max(n, 0)), Bad_Order_Index);
}

void ieColumnOptions::setAttachment(std::unique_ptr<ieColumnAttachment> attachment) {
    m_attachment = std::move(attachment);
}

}  // namespace ornShared
