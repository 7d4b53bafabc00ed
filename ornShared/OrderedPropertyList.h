#pragma once

#include <list>

#include "ornShared/SymmetricFlyweight.h"

namespace ornShared {

// Abstract base of a list that puts properties into a user-chosen order. It
// keeps order values against keys; the derived class ties keys to properties.
template <typename K, typename P, typename O>
class OrderedPropertyList {
public:
    using OrderTable = SymmetricFlyweight<O, K>;

    OrderedPropertyList(const O& badOrder, const K& badKey)
        : m_badOrder(badOrder), m_badKey(badKey), m_order(badOrder, badKey) {}
    OrderedPropertyList(const OrderedPropertyList&) = default;
    OrderedPropertyList& operator=(const OrderedPropertyList&) = default;
    virtual ~OrderedPropertyList() = default;

    virtual bool enumerateOrderedProperties(std::list<P>& properties) = 0;
    virtual bool setPropertyOrder(const std::list<P>& properties, bool addUnknown) = 0;
    virtual bool orderFromKey(const K& key, O& order) = 0;
    virtual bool orderFromProperty(const P& property, O& order) = 0;
    virtual bool propertyFromOrder(const O& order, P& property) = 0;

protected:
    const O& badOrder() const { return m_badOrder; }
    const K& badKey() const { return m_badKey; }
    OrderTable& orderTable() { return m_order; }
    const OrderTable& orderTable() const { return m_order; }

private:
    O m_badOrder;
    K m_badKey;
    OrderTable m_order;
};

}  // namespace ornShared
