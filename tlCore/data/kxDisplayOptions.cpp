/*
 * Keeps the data window's column choices through ieColumnOptions and the display bits in a mask.
 * The default column layout comes from kxDefaultPropertyList::defaultColumnOrder, and only the
 * four Display_Option values are accepted into the mask.
 */
#include "tlCore/data/kxDisplayOptions.h"

#include "ornShared/ieDataTypeOptions.h"
#include "tlCore/data/kxDefaultPropertyList.h"

namespace kxCore {

kxDisplayOptions::kxDisplayOptions() : m_displayOptions(0u) {
    // Qualified call; during construction a derived override could not run anyway.
    kxDisplayOptions::init();
}

kxDisplayOptions::kxDisplayOptions(const kxDisplayOptions& other)
    : ieColumnOptions(other), m_displayOptions(other.m_displayOptions) {}

kxDisplayOptions& kxDisplayOptions::operator=(const kxDisplayOptions& other) {
    if (this == &other) return *this;
    ieColumnOptions::operator=(other);
    m_displayOptions = other.m_displayOptions;
    return *this;
}

kxDisplayOptions::~kxDisplayOptions() = default;

bool kxDisplayOptions::init() {
    // Every column starts with no field.
    setMaxNumColumns(Num_Display_Columns);
    ieColumnOptions::init();
    setColumnDelim(Tab_Delim);
    return true;
}

bool kxDisplayOptions::setDefaultColumnChoices() {
    return setDefaultDisplayColumnChoices();
}

void kxDisplayOptions::reset() {
    m_displayOptions.reset();
}

// Any other number cast to Display_Option, such as 2 or 17, falls through to false.
bool kxDisplayOptions::isValidDisplayOption(Display_Option option) const {
    switch (option) {
        case Display_RHR:
        case Display_Rake_As_Entered:
        case Display_Rake_RHR:
        case Display_Trend_Plunge_Rake:
            return true;
    }
    return false;
}

bool kxDisplayOptions::getDisplayOption(Display_Option option) const {
    return isValidDisplayOption(option) && m_displayOptions.has(option);
}

bool kxDisplayOptions::setDisplayOption(Display_Option option) {
    if (!isValidDisplayOption(option)) return false;
    m_displayOptions.set(option);
    return true;
}

bool kxDisplayOptions::unsetDisplayOption(Display_Option option) {
    if (!isValidDisplayOption(option)) return false;
    m_displayOptions.unset(option);
    return true;
}

// init resets the columns and delimiter but not the mask, so starting from an empty mask this
// gives 16 | 4096 = 4112.
bool kxDisplayOptions::setDefaultOptions() {
    init();
    m_displayOptions.set(Display_Rake_As_Entered);
    m_displayOptions.set(Display_Trend_Plunge_Rake);
    return true;
}

bool kxDisplayOptions::setDefaultDisplayColumnChoices() {
    reset();
    const kxDefaultPropertyList::ColumnOrder& order = kxDefaultPropertyList::defaultColumnOrder();
    // Columns 0 to 12 take the thirteen default fields, so column 2 shows field 13, Strike;
    // columns 13 to 20 get the bad data type index.
    for (int column = 0; column < getMaxNumColumns(); ++column) {
        const auto position = static_cast<std::size_t>(column);
        const int field = position < order.size()
                              ? static_cast<int>(order[position])
                              : ornShared::ieDataTypeOptions::Bad_Data_Type_Index;
        setColumnChoice(column, field);
    }
    return true;
}

}  // namespace kxCore
