#pragma once

#include <vector>

#include "tlCore/data/GeoDataId.h"

namespace kxCore {

struct TestAccess;

// Which data items are selected, shared by every window and by the commands
// that act on a selection. Two independent selections: the items last copied
// from a data window (0) and the current selection (1). Items are named by
// id, so a selection may span datasets and outlive the windows that made it;
// ids of items deleted since simply no longer resolve.
//
// A selection's count is kept apart from its ids: a window reports how many
// rows are selected as the user clicks and fills in the ids only when an
// operation needs them. Enabling decisions read the count.
class SelectionManager {
public:
    enum Selection_Type : int { Copied_Data = 0, Current_Selection = 1 };

    static SelectionManager& instance();

    SelectionManager(const SelectionManager&) = default;
    SelectionManager& operator=(const SelectionManager&) = default;
    ~SelectionManager() = default;

    // The readers take every type other than 0 for 1; the writers ignore
    // types other than 0 and 1.
    bool dataAreSelected(Selection_Type type, unsigned int n) const {
        return getSelCount(type) >= n;
    }
    unsigned int getSelCount(Selection_Type type) const;
    void setSelCount(Selection_Type type, unsigned int n);
    const std::vector<GeoDataId>& getSelectedData(Selection_Type type) const;
    // The ids in the given order, duplicates kept; the count becomes their number.
    void setSelectedData(const std::vector<GeoDataId>& ids, Selection_Type type);
    // Adds one id to the current selection unless it is already there.
    void addSelectedData(GeoDataId id);
    void clearSelection(Selection_Type type);

private:
    friend struct TestAccess;

    SelectionManager() = default;

    std::vector<GeoDataId> m_current;
    std::vector<GeoDataId> m_copied;
    unsigned int m_currentCount = 0;
    unsigned int m_copiedCount = 0;
};

}  // namespace kxCore
