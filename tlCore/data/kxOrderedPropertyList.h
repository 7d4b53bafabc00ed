#pragma once

#include <list>
#include <memory>
#include <string>

#include "ornShared/OrderedPropertyList.h"
#include "ornShared/PropertyList.h"
#include "tlCore/data/kxDefaultPropertyList.h"

namespace kxCore {

struct TestAccess;

// Puts field names into an order of their own. Standard field names keep
// their field numbers; any other name is kept in a custom list under a key
// from a counter shared by all such lists, so custom keys (101 and up) never
// meet the standard ones. Order values run from 0 without gaps.
class kxOrderedPropertyList
    : public ornShared::OrderedPropertyList<unsigned int, std::string, int> {
public:
    using CustomList = ornShared::PropertyList<unsigned int, std::string>;

    static constexpr unsigned int First_Custom_Counter = 100;
    static constexpr unsigned int Last_Custom_Key = 4294967285u;

    kxOrderedPropertyList();
    kxOrderedPropertyList(const kxOrderedPropertyList& other);
    kxOrderedPropertyList& operator=(const kxOrderedPropertyList& other);
    ~kxOrderedPropertyList() override;

    // Adds the name to the custom list under key, or under a newly issued key
    // when key is 0. The key, or 0 when the name is empty or already custom,
    // no key is left, or the key is taken.
    unsigned int addCustomProperty(const std::string& name, unsigned int key);

    bool enumerateOrderedProperties(std::list<std::string>& properties) override;
    // Standard names take their field numbers; other names take their custom
    // keys, and with addUnknown a name found nowhere becomes a custom name.
    // Names without a key are skipped without using an order value. True.
    bool setPropertyOrder(const std::list<std::string>& properties, bool addUnknown) override;
    bool orderFromKey(const unsigned int& key, int& order) override;
    bool orderFromProperty(const std::string& property, int& order) override;
    bool propertyFromOrder(const int& order, std::string& property) override;

    const CustomList* customProperties() const { return m_customProperties.get(); }

private:
    friend struct TestAccess;

    // The counter behind every custom key of the process.
    static unsigned int& customKeyCounter();
    static unsigned int issueCustomKey();

    bool ensureCustomList();
    unsigned int keyFromProperty(const std::string& property) const;

    kxDefaultPropertyList m_standardProperties;
    std::unique_ptr<CustomList> m_customProperties;
};

}  // namespace kxCore
