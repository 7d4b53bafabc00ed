#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <boost/any.hpp>

#include "tlCore/data/AttributeId.h"

namespace kxCore {

enum AttributeType {
    Attribute_Boolean = 0,
    Attribute_Integer = 1,
    Attribute_Real = 2,
    Attribute_String = 3
};

// Thrown when an attribute is set from an any that does not hold its exact value type.
class InvalidAttributeConversion : public std::runtime_error {
public:
    InvalidAttributeConversion() : std::runtime_error("Invalid type conversion requested.") {}
};

// One typed property of a data item: an id and a value of one of four types,
// readable and writable as its own type, as text and as a boost::any.
class Attribute {
public:
    virtual std::unique_ptr<Attribute> clone() const = 0;
    virtual std::shared_ptr<Attribute> cloneShared() const = 0;
    virtual ~Attribute() = default;

    // Throws InvalidAttributeConversion unless v holds exactly the value type.
    virtual bool anyValue(const boost::any& v) = 0;
    virtual boost::any anyValue() const = 0;
    // False, value unchanged, when the text does not convert.
    virtual bool stringValue(const std::string& text) = 0;
    virtual void stringValue(std::string& out) const = 0;
    virtual std::string stringValue() const = 0;
    // Values of another type are neither equal nor less.
    virtual bool equals(const boost::any& v) const = 0;
    virtual bool equals(const Attribute& other) const = 0;
    virtual bool lessThan(const boost::any& v) const = 0;
    virtual bool lessThan(const Attribute& other) const = 0;
    virtual AttributeType type() const = 0;
    virtual std::string typeString() const = 0;
    virtual bool valid(const std::string& text) const = 0;
    virtual bool valid(const boost::any& v) const = 0;

    const AttributeId& id() const { return m_id; }

    // Compares values only; the ids play no part.
    bool operator==(const Attribute& other) const { return equals(other); }

protected:
    explicit Attribute(const AttributeId& id) : m_id(id) {}
    Attribute(const Attribute& other) = default;
    // Protected so that assigning through the base cannot copy the id without the value.
    Attribute& operator=(const Attribute& other) = default;

private:
    AttributeId m_id;
};

bool operator==(const Attribute& a, const boost::any& v);
bool operator<(const Attribute& a, const Attribute& b);
bool operator<(const Attribute& a, const boost::any& v);

}  // namespace kxCore
