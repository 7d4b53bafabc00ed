/*
 * Implements the integer attribute, whose value defaults to 0, with its type name and its
 * conversions between int and text.
 */
#include "tlCore/data/IntegerAttribute.h"

#include "ornShared/StringHelpers.h"

namespace kxCore {

IntegerAttribute::IntegerAttribute(const AttributeId& id) : TypedAttribute(id, 0) {}
IntegerAttribute::IntegerAttribute(const AttributeId& id, int value) : TypedAttribute(id, value) {}

std::string IntegerAttribute::typeString() const {
    static const std::string name("Integer");
    return name;
}

bool IntegerAttribute::parse(const std::string& text, int& value) {
    // Passes on the helper's result; value holds whatever the helper leaves in it.
    return ornShared::stringToInt(text, value);
}

// Plain decimal digits whatever the user's locale: no grouping separators.
std::string IntegerAttribute::format(int value) {
    return std::to_string(value);
}

}  // namespace kxCore
