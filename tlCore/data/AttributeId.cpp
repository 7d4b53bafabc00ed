/*
 * Function-local statics hold the bad id 0 and the highest id that a registry issues.
 */
#include "tlCore/data/AttributeId.h"

namespace kxCore {

const AttributeId& AttributeId::badId() {
    static const AttributeId bad(0);
    return bad;
}

const AttributeId& AttributeId::maxId() {
    static const AttributeId max(0xFFFE);
    return max;
}

}  // namespace kxCore
