#include "tlCore/data/Data.h"

#include <algorithm>

#include "tlCore/data/SortByField.h"
#include "tlCore/data/SortComparators.h"

namespace kxCore {

namespace {

constexpr std::size_t Id_Direction = 15;
constexpr std::size_t Magnitude_Direction = 14;
constexpr std::size_t No_Direction = static_cast<std::size_t>(-1);

// The slot of a sort's remembered direction; No_Direction for a key that sorts nothing.
std::size_t directionSlot(const SortByField& sortBy) {
    if (sortBy.originalOrder || sortBy.key == SortByField::Sort_Id) {
        return Id_Direction;
    }
    if (sortBy.key == SortByField::Sort_Magnitude) {
        return Magnitude_Direction;
    }
    if (sortBy.key >= SortByField::Sort_Comment && sortBy.key <= SortByField::Sort_MD) {
        return sortBy.key - SortByField::Sort_Comment;
    }
    return No_Direction;
}

template <typename Compare>
void sortList(Data::DataList& list, Compare compare) {
    std::sort(list.begin(), list.end(), compare);
}

}  // namespace

std::array<bool, Data::Sort_Direction_Count>& Data::sortDirections() {
    static std::array<bool, Sort_Direction_Count> directions = [] {
        std::array<bool, Sort_Direction_Count> ascending{};
        ascending.fill(true);
        return ascending;
    }();
    return directions;
}

void Data::sortData(const SortByField& sortBy) {
    const std::size_t slot = directionSlot(sortBy);
    if (slot == No_Direction) {
        return;
    }
    bool& remembered = sortDirections()[slot];
    if (sortBy.useDirection) {
        remembered = sortBy.ascending;
    }
    const bool ascending = remembered;

    if (slot == Id_Direction) {
        sortList(m_data, CompId(ascending));
    } else {
        switch (sortBy.key) {
            case SortByField::Sort_Comment:
                sortList(m_data, CompComment(ascending));
                break;
            case SortByField::Sort_Type:
                sortList(m_data, CompType(ascending));
                break;
            case SortByField::Sort_Dip:
                sortList(m_data, CompDip(ascending));
                break;
            case SortByField::Sort_DipDir:
                sortList(m_data, CompDipDir(ascending));
                break;
            case SortByField::Sort_Plunge:
                sortList(m_data, CompPlunge(ascending));
                break;
            case SortByField::Sort_Rake:
                sortList(m_data, CompRake(ascending));
                break;
            case SortByField::Sort_Slip:
                sortList(m_data, CompSlip(ascending));
                break;
            case SortByField::Sort_Station:
                sortList(m_data, CompStation(m_stations, ascending));
                break;
            case SortByField::Sort_Strike:
                sortList(m_data, CompStrike(ascending));
                break;
            case SortByField::Sort_Trend:
                sortList(m_data, CompTrend(ascending));
                break;
            case SortByField::Sort_XLoc:
                sortList(m_data, CompXLoc(ascending));
                break;
            case SortByField::Sort_YLoc:
                sortList(m_data, CompYLoc(ascending));
                break;
            case SortByField::Sort_ZLoc:
                sortList(m_data, CompZLoc(ascending));
                break;
            case SortByField::Sort_MD:
                sortList(m_data, CompMD(ascending));
                break;
            case SortByField::Sort_Magnitude:
                sortList(m_data, CompMagnitude(ascending));
                break;
            default:
                break;
        }
    }
    // A repeated request without a direction sorts the other way.
    remembered = !remembered;
}

}  // namespace kxCore
