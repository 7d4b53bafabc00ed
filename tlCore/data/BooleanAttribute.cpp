/*
 * Gives the Boolean type its name and its text conversion through ornShared; the TypedAttribute
 * template calls parse and format. An attribute made from only an id holds true.
 */
#include "tlCore/data/BooleanAttribute.h"

#include "ornShared/StringHelpers.h"

namespace kxCore {

BooleanAttribute::BooleanAttribute(const AttributeId& id) : TypedAttribute(id, true) {}
BooleanAttribute::BooleanAttribute(const AttributeId& id, bool value) : TypedAttribute(id, value) {}

std::string BooleanAttribute::typeString() const {
    // Built once, then copied on each call.
    static const std::string name("Boolean");
    return name;
}

bool BooleanAttribute::parse(const std::string& text, bool& value) {
    return ornShared::stringToBool(text, value);
}

std::string BooleanAttribute::format(bool value) {
    return ornShared::boolToString(value);
}

}  // namespace kxCore
