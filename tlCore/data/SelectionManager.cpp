/*
 * Keeps the two program-wide selections in a single function-local static made on first use. Each
 * call that writes ids also sets the matching count; setSelCount alone changes a count without
 * touching the ids.
 */
#include "tlCore/data/SelectionManager.h"

#include <algorithm>

namespace kxCore {

SelectionManager& SelectionManager::instance() {
    static SelectionManager manager;
    return manager;
}

unsigned int SelectionManager::getSelCount(Selection_Type type) const {
    return type == Copied_Data ? m_copiedCount : m_currentCount;
}

void SelectionManager::setSelCount(Selection_Type type, unsigned int n) {
    if (type == Copied_Data) {
        m_copiedCount = n;
    } else if (type == Current_Selection) {
        m_currentCount = n;
    }
}

const std::vector<GeoDataId>& SelectionManager::getSelectedData(Selection_Type type) const {
    return type == Copied_Data ? m_copied : m_current;
}

void SelectionManager::setSelectedData(const std::vector<GeoDataId>& ids, Selection_Type type) {
    if (type != Copied_Data && type != Current_Selection) {
        return;
    }
    // Copying and then swapping leaves the old list intact if the copy throws, and it works even
    // when ids is the list itself.
    std::vector<GeoDataId> copy(ids);
    std::vector<GeoDataId>& list = type == Copied_Data ? m_copied : m_current;
    list.swap(copy);
    setSelCount(type, static_cast<unsigned int>(list.size()));
}

void SelectionManager::addSelectedData(GeoDataId id) {
    // A linear search, so adding n ids one at a time takes on the order of n squared comparisons.
    if (std::find(m_current.begin(), m_current.end(), id) != m_current.end()) {
        return;
    }
    m_current.push_back(id);
    m_currentCount = static_cast<unsigned int>(m_current.size());
}

void SelectionManager::clearSelection(Selection_Type type) {
    if (type == Copied_Data) {
        m_copied.clear();
        m_copiedCount = 0;
    } else if (type == Current_Selection) {
        m_current.clear();
        m_currentCount = 0;
    }
}

}  // namespace kxCore
