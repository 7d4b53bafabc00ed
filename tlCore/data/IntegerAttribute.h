/*
 * Declares an attribute holding an int, built on the TypedAttribute template with itself as the
 * second argument; the type tag and name come from overrides, and text conversion from the private
 * static parse and format.
 */
#pragma once

#include <string>

#include "tlCore/data/TypedAttribute.h"

namespace kxCore {

class IntegerAttribute final : public TypedAttribute<int, IntegerAttribute> {
public:
    explicit IntegerAttribute(const AttributeId& id);
    IntegerAttribute(const AttributeId& id, int value);
    IntegerAttribute(const IntegerAttribute& other) = default;
    IntegerAttribute& operator=(const IntegerAttribute& other) = default;
    ~IntegerAttribute() override = default;

    AttributeType type() const override { return Attribute_Integer; }
    std::string typeString() const override;

    using Attribute::operator==;
    // Values only; the ids play no part.
    bool operator==(const IntegerAttribute& other) const { return sameValue(other); }

private:
    // Lets the template base reach the private parse and format.
    friend class TypedAttribute<int, IntegerAttribute>;
    static bool parse(const std::string& text, int& value);
    static std::string format(int value);
};

}  // namespace kxCore
