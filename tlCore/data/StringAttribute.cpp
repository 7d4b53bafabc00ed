/*
 * Gives the string attribute its type name and text conversions; parse and format are identities,
 * so any text round-trips unchanged.
 */
#include "tlCore/data/StringAttribute.h"

namespace kxCore {

StringAttribute::StringAttribute(const AttributeId& id) : TypedAttribute(id, std::string()) {}
StringAttribute::StringAttribute(const AttributeId& id, const std::string& value)
    : TypedAttribute(id, value) {}

std::string StringAttribute::typeString() const {
    // Built once, then copied out on each call.
    static const std::string name("String");
    return name;
}

// Any text is a string value.
bool StringAttribute::parse(const std::string& text, std::string& value) {
    value = text;
    return true;
}

std::string StringAttribute::format(const std::string& value) {
    return value;
}

}  // namespace kxCore
