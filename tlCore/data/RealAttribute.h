/*
 * Declares the real-valued attribute, a TypedAttribute over double named Real. The base reaches
 * its private static parse and format as a friend, to turn text into a double and a double back
 * into text.
 */
#pragma once

#include <string>

#include "tlCore/data/TypedAttribute.h"

namespace kxCore {

class RealAttribute final : public TypedAttribute<double, RealAttribute> {
public:
    explicit RealAttribute(const AttributeId& id);
    RealAttribute(const AttributeId& id, double value);
    RealAttribute(const RealAttribute& other) = default;
    RealAttribute& operator=(const RealAttribute& other) = default;
    ~RealAttribute() override = default;

    AttributeType type() const override { return Attribute_Real; }
    std::string typeString() const override;

    using Attribute::operator==;
    // Values only; the ids play no part.
    bool operator==(const RealAttribute& other) const { return sameValue(other); }

private:
    friend class TypedAttribute<double, RealAttribute>;
    static bool parse(const std::string& text, double& value);
    static std::string format(double value);
};

}  // namespace kxCore
