/*
 * Copies the orientation-bias settings and rebuilds the list used for complex compensation. The
 * list and the map are held through unique_ptr and deep-copied by copyOf, so copies never share
 * them. updateOrientationBiasList turns the map, keyed by station or attribute name, into a list
 * that pairs each named setting with the ids grouped under that name in the current dataset.
 */
#include "tlCore/analysis/OrientationBiasParamsCore.h"

#include <list>
#include <string>
#include <vector>

#include "tlCore/data/DataManager.h"

namespace kxCore {

namespace {

template <typename T>
std::unique_ptr<T> copyOf(const std::unique_ptr<T>& source) {
    // Null stays null; otherwise the copy is a new object built from *source.
    return source ? std::make_unique<T>(*source) : nullptr;
}

}  // namespace

OrientationBiasParamsCore::OrientationBiasParamsCore(const OrientationBiasParamsCore& other)
    : m_list(copyOf(other.m_list)),
      m_map(copyOf(other.m_map)),
      m_uniform(other.m_uniform),
      m_type(other.m_type),
      m_useMagnitude(other.m_useMagnitude) {}

OrientationBiasParamsCore& OrientationBiasParamsCore::operator=(
    const OrientationBiasParamsCore& other) {
    if (this == &other) return *this;
    m_list = copyOf(other.m_list);
    m_map = copyOf(other.m_map);
    m_uniform = other.m_uniform;
    m_type = other.m_type;
    m_useMagnitude = other.m_useMagnitude;
    return *this;
}

OrientationBiasParamsCore::~OrientationBiasParamsCore() = default;

void OrientationBiasParamsCore::orientationBiasList(const OrientationBiasList& list) {
    // Stores a copy of the list, so the caller's list may be discarded afterwards.
    m_list = std::make_unique<OrientationBiasList>(list);
}

void OrientationBiasParamsCore::orientationBiasParamsMap(const OrientationBiasParamsMap& map) {
    m_map = std::make_unique<OrientationBiasParamsMap>(map);
}

void OrientationBiasParamsCore::updateOrientationBiasList() {
    // Resetting first means each early return leaves no list: a non-complex type, no map, or an
    // empty map.
    m_list.reset();
    if (m_type != Orientation_Bias_Complex || !m_map || m_map->empty()) return;

    const OrientationBiasParamsMap::Storage& settings = m_map->orientationBiasParamsStorage();
    const DataManager& manager = DataManager::instance();
    const DatasetId dataset = manager.getCurrDatasetId();
    DataManager::GroupedIds groups;
    // The map's names go to the DataManager as stations or as attributes, depending on the map's
    // flag.
    if (m_map->compensateStation()) {
        std::vector<std::string> stations;
        for (const auto& entry : settings) stations.push_back(entry.first);
        manager.getUniqueDataList(dataset, stations, groups, nullptr);
    } else {
        std::list<std::string> attributes;
        for (const auto& entry : settings) attributes.push_back(entry.first);
        manager.getUniqueDataList(dataset, attributes, groups, nullptr);
    }

    auto list = std::make_unique<OrientationBiasList>();
    for (const auto& [name, ids] : groups) {
        UniformOrientationBiasParams setting;
        // A group whose name has no setting in the map is skipped.
        if (settings.get(name, setting)) list->append(setting, ids);
    }
    // The member is replaced only once the list is complete.
    m_list = std::move(list);
}

}  // namespace kxCore
