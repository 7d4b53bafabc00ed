/*
 * Declares the attribute whose value is a std::string; copying, assignment and destruction are
 * member-wise, and equality between two of them looks at values only.
 */
#pragma once

#include <string>

#include "tlCore/data/TypedAttribute.h"

namespace kxCore {

class StringAttribute final : public TypedAttribute<std::string, StringAttribute> {
public:
    explicit StringAttribute(const AttributeId& id);
    StringAttribute(const AttributeId& id, const std::string& value);
    StringAttribute(const StringAttribute& other) = default;
    StringAttribute& operator=(const StringAttribute& other) = default;
    ~StringAttribute() override = default;

    AttributeType type() const override { return Attribute_String; }
    std::string typeString() const override;

    using Attribute::operator==;
    // Values only; the ids play no part.
    bool operator==(const StringAttribute& other) const { return sameValue(other); }

private:
    // Lets the TypedAttribute base, given this class as its second argument, call the private
    // parse and format.
    friend class TypedAttribute<std::string, StringAttribute>;
    static bool parse(const std::string& text, std::string& value);
    static std::string format(const std::string& value);
};

}  // namespace kxCore
