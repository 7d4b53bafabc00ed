/*
 * Passes each name and id call on to the dataset's AttributeRegistry, which is held in a map keyed
 * by DatasetId. Only registerAttribute creates a registry; every other call returns false when the
 * dataset has none. clear drops the registry together with all its names.
 */
#include "tlCore/data/AttributeManager.h"

// Instantiates the singleton template here, matching the extern template declaration in the
// header, so other translation units do not instantiate it themselves.
template class ornShared::Singleton<kxCore::AttributeManager>;

namespace kxCore {

AttributeManager::AttributeManager() = default;

AttributeManager::~AttributeManager() = default;

AttributeManager::RegistryPtr AttributeManager::registryFromId(DatasetId dataset) {
    // Uses find rather than operator[], so looking up an unknown dataset never inserts an empty
    // entry.
    const auto it = m_registries.find(dataset);
    return it == m_registries.end() ? RegistryPtr() : it->second;
}

std::shared_ptr<const AttributeRegistry> AttributeManager::registryFromId(DatasetId dataset) const {
    const auto it = m_registries.find(dataset);
    return it == m_registries.end() ? nullptr : it->second;
}

AttributeId AttributeManager::registerAttribute(DatasetId dataset, const std::string& name) {
    RegistryPtr registry = registryFromId(dataset);
    if (!registry) {
        // Each dataset gets a fresh registry, so ids are counted per dataset and the same id can
        // name different attributes in two datasets.
        registry = std::make_shared<AttributeRegistry>();
        m_registries[dataset] = registry;
    }
    return registry->registerAttribute(name);
}

bool AttributeManager::idFromAttribute(DatasetId dataset, const std::string& name,
                                       AttributeId& id) const {
    const auto registry = registryFromId(dataset);
    return registry && registry->idFromAttribute(name, id);
}

bool AttributeManager::attributeFromId(DatasetId dataset, const AttributeId& id,
                                       std::string& name) const {
    // Cleared first so that a missing registry still leaves name empty.
    name.clear();
    const auto registry = registryFromId(dataset);
    return registry && registry->attributeFromId(id, name);
}

bool AttributeManager::modifyAttribute(DatasetId dataset, const AttributeId& id,
                                       const std::string& name) {
    const RegistryPtr registry = registryFromId(dataset);
    return registry && registry->modifyAttribute(id, name);
}

bool AttributeManager::destroyAttribute(DatasetId dataset, const AttributeId& id) {
    const RegistryPtr registry = registryFromId(dataset);
    return registry && registry->destroyAttribute(id);
}

bool AttributeManager::destroyAttribute(DatasetId dataset, const std::string& name) {
    const RegistryPtr registry = registryFromId(dataset);
    return registry && registry->destroyAttribute(name);
}

bool AttributeManager::mergeAttributes(DatasetId from, DatasetId to) {
    const RegistryPtr source = registryFromId(from);
    const RegistryPtr target = registryFromId(to);
    // Both datasets need a registry before the registry's own merge is even reached.
    return source && target && target->mergeAttributes(*source);
}

void AttributeManager::clear(DatasetId dataset) {
    // Erasing an absent dataset does nothing. After this, the next registerAttribute for the
    // dataset starts again with a new registry.
    m_registries.erase(dataset);
}

}  // namespace kxCore
