/*
 * Declares the Boolean attribute as a TypedAttribute parameterised on itself, which lets the
 * template reach the private static parse and format through its friend declaration.
 */
#pragma once

#include <string>

#include "tlCore/data/TypedAttribute.h"

namespace kxCore {

// Final, so the Boolean type cannot be narrowed further.
class BooleanAttribute final : public TypedAttribute<bool, BooleanAttribute> {
public:
    // The value starts as true.
    explicit BooleanAttribute(const AttributeId& id);
    BooleanAttribute(const AttributeId& id, bool value);
    BooleanAttribute(const BooleanAttribute& other) = default;
    BooleanAttribute& operator=(const BooleanAttribute& other) = default;
    ~BooleanAttribute() override = default;

    // Attribute_Boolean lets callers choose the value type without a cast.
    AttributeType type() const override { return Attribute_Boolean; }
    std::string typeString() const override;

    using Attribute::operator==;
    // Values only; the ids play no part.
    bool operator==(const BooleanAttribute& other) const { return sameValue(other); }

private:
    friend class TypedAttribute<bool, BooleanAttribute>;
    static bool parse(const std::string& text, bool& value);
    static std::string format(bool value);
};

}  // namespace kxCore
