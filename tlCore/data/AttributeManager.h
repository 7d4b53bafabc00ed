#pragma once

#include <map>
#include <memory>
#include <string>

#include "ornShared/Singleton.h"
#include "tlCore/data/AttributeId.h"
#include "tlCore/data/AttributeRegistry.h"
#include "tlCore/data/DatasetId.h"

namespace kxCore {

struct TestAccess;

// One typed-attribute registry per dataset, made when the dataset's first
// name is registered and kept until clear(dataset), whatever becomes of the
// dataset: a later dataset with the same id finds the registry in place.
class AttributeManager : public ornShared::Singleton<AttributeManager> {
public:
    AttributeId registerAttribute(DatasetId dataset, const std::string& name);
    // Without a registry for the dataset: false, id untouched.
    bool idFromAttribute(DatasetId dataset, const std::string& name, AttributeId& id) const;
    // name is emptied first.
    bool attributeFromId(DatasetId dataset, const AttributeId& id, std::string& name) const;
    bool modifyAttribute(DatasetId dataset, const AttributeId& id, const std::string& name);
    bool destroyAttribute(DatasetId dataset, const AttributeId& id);
    bool destroyAttribute(DatasetId dataset, const std::string& name);
    // Not supported: always false, nothing changed.
    bool mergeAttributes(DatasetId from, DatasetId to);
    void clear(DatasetId dataset);

private:
    friend class ornShared::Singleton<AttributeManager>;
    friend struct TestAccess;

    using RegistryPtr = std::shared_ptr<AttributeRegistry>;

    AttributeManager();
    ~AttributeManager() override;

    RegistryPtr registryFromId(DatasetId dataset);
    std::shared_ptr<const AttributeRegistry> registryFromId(DatasetId dataset) const;

    std::map<DatasetId, RegistryPtr> m_registries;
};

}  // namespace kxCore

extern template class ornShared::Singleton<kxCore::AttributeManager>;
