#include "tlCore/data/RealAttribute.h"

#include <locale>
#include <sstream>

#include "ornShared/StringHelpers.h"

namespace kxCore {

RealAttribute::RealAttribute(const AttributeId& id) : TypedAttribute(id, 0.0) {}
RealAttribute::RealAttribute(const AttributeId& id, double value) : TypedAttribute(id, value) {}

std::string RealAttribute::typeString() const {
    static const std::string name("Real");
    return name;
}

bool RealAttribute::parse(const std::string& text, double& value) {
    return ornShared::stringToDouble(text, value);
}

// 17 significant digits in the default format, so the text reads back to the
// same double; the C locale keeps the decimal point a point.
std::string RealAttribute::format(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(17);
    out << value;
    return out.str();
}

}  // namespace kxCore
