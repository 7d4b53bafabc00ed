/*
 * Builds the table of standard field numbers and names, and the default column order of the data
 * window.
 */
#include "tlCore/data/kxDefaultPropertyList.h"

namespace kxCore {

namespace {

struct StandardField {
    unsigned int number;
    const char* name;
};

constexpr StandardField standardFields[] = {
    {0, "Null"},  {5, "Comment"}, {6, "Type"},     {7, "Dip"},        {8, "DipDir"}, {9, "Plunge"},
    {10, "Rake"}, {11, "Slip"},   {12, "Station"}, {13, "Strike"},    {14, "Trend"}, {15, "XLoc"},
    {16, "YLoc"}, {17, "ZLoc"},   {18, "MD"},      {20, "Magnitude"}, {19, "#"}};

}  // namespace

// Bad key 0 and an empty bad name go to the base first; then each field is set, so 0 is also bound
// to "Null".
kxDefaultPropertyList::kxDefaultPropertyList() : PropertyList(0u, std::string()) {
    for (const StandardField& field : standardFields) set(field.number, field.name);
}

kxDefaultPropertyList::~kxDefaultPropertyList() = default;

const kxDefaultPropertyList::ColumnOrder& kxDefaultPropertyList::defaultColumnOrder() {
    static const ColumnOrder order = {19, 6, 13, 7, 10, 14, 9, 15, 16, 17, 18, 12, 5};
    return order;
}

}  // namespace kxCore
