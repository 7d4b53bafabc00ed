#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "ornShared/PropertyList.h"

namespace kxCore {

// The standard data fields by field number (the data-type index of the
// import/export options) and name: "Null" 0, "Comment" 5, "Type" 6, "Dip" 7,
// "DipDir" 8, "Plunge" 9, "Rake" 10, "Slip" 11, "Station" 12, "Strike" 13,
// "Trend" 14, "XLoc" 15, "YLoc" 16, "ZLoc" 17, "MD" 18, "#" 19,
// "Magnitude" 20. Field 0 doubles as the bad key, so "Null" names no column.
class kxDefaultPropertyList : public ornShared::PropertyList<unsigned int, std::string> {
public:
    static constexpr std::size_t Default_Column_Count = 13;
    using ColumnOrder = std::array<unsigned int, Default_Column_Count>;

    kxDefaultPropertyList();
    kxDefaultPropertyList(const kxDefaultPropertyList&) = default;
    kxDefaultPropertyList& operator=(const kxDefaultPropertyList&) = default;
    ~kxDefaultPropertyList() override;

    // The field numbers of the data window's default columns, first to last:
    // #, Type, Strike, Dip, Rake, Trend, Plunge, XLoc, YLoc, ZLoc, MD,
    // Station, Comment.
    static const ColumnOrder& defaultColumnOrder();
};

}  // namespace kxCore
