/*
 * Holds one value of type T and answers the whole Attribute interface for it, so each value class
 * only supplies parse, format, type() and typeString(). Text goes through Derived::parse and
 * Derived::format, and loose values go through boost::any, which must hold exactly T. Clones and
 * comparisons work on the derived class: clone() copies the Derived object, and comparing with
 * another Attribute only counts when its dynamic class is exactly Derived.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <boost/any.hpp>

#include "tlCore/data/Attribute.h"

namespace kxCore {

// What the four value classes share. Derived supplies the text form through
// static parse(text, T&) and format(T), and type() and typeString().
template <typename T, typename Derived>
class TypedAttribute : public Attribute {
public:
    using ValueType = T;
    // Strings travel by reference, the small types by value.
    using ValueArg = std::conditional_t<std::is_same_v<T, std::string>, const T&, T>;

    ValueArg value() const { return m_value; }
    void value(ValueArg v) { m_value = v; }

    std::unique_ptr<Attribute> clone() const override { return std::make_unique<Derived>(self()); }
    std::shared_ptr<Attribute> cloneShared() const override {
        return std::make_shared<Derived>(self());
    }

    // Throws InvalidAttributeConversion when the any holds anything but exactly T, so an int
    // offered to a double attribute is refused and the value stays as it was; otherwise it always
    // answers true.
    bool anyValue(const boost::any& v) override {
        const T* held = boost::any_cast<T>(&v);
        if (held == nullptr) throw InvalidAttributeConversion();
        m_value = *held;
        return true;
    }
    boost::any anyValue() const override { return boost::any(m_value); }

    // Parses into a temporary so that a failed parse leaves the old value untouched.
    bool stringValue(const std::string& text) override {
        T parsed{};
        if (!Derived::parse(text, parsed)) return false;
        m_value = parsed;
        return true;
    }
    void stringValue(std::string& out) const override { out = Derived::format(m_value); }
    std::string stringValue() const override { return Derived::format(m_value); }

    // A value of another type compares false instead of throwing; since lessThan does the same,
    // such a value is neither equal nor less.
    bool equals(const boost::any& v) const override {
        const T* held = boost::any_cast<T>(&v);
        return held != nullptr && m_value == *held;
    }
    bool equals(const Attribute& other) const override {
        const Derived* same = sameClass(other);
        return same != nullptr && m_value == same->m_value;
    }
    bool lessThan(const boost::any& v) const override {
        const T* held = boost::any_cast<T>(&v);
        return held != nullptr && m_value < *held;
    }
    bool lessThan(const Attribute& other) const override {
        const Derived* same = sameClass(other);
        return same != nullptr && m_value < same->m_value;
    }

    bool valid(const std::string& text) const override {
        T parsed{};
        return Derived::parse(text, parsed);
    }
    bool valid(const boost::any& v) const override { return boost::any_cast<T>(&v) != nullptr; }

protected:
    TypedAttribute(const AttributeId& id, ValueArg v) : Attribute(id), m_value(v) {}
    TypedAttribute(const TypedAttribute& other) = default;
    TypedAttribute& operator=(const TypedAttribute& other) = default;
    ~TypedAttribute() override = default;

    bool sameValue(const TypedAttribute& other) const { return m_value == other.m_value; }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }

    const Derived* sameClass(const Attribute& other) const {
        // Both the reported type and the exact dynamic class must match, so a class derived
        // further from Derived is refused too.
        if (other.type() != type() || typeid(other) != typeid(Derived)) return nullptr;
        return static_cast<const Derived*>(&other);
    }

    T m_value;
};

}  // namespace kxCore
