/*
 * Free comparison operators that forward to the attribute's virtual equals and lessThan.
 */
#include "tlCore/data/Attribute.h"

namespace kxCore {

bool operator==(const Attribute& a, const boost::any& v) {
    return a.equals(v);
}
bool operator<(const Attribute& a, const Attribute& b) {
    return a.lessThan(b);
}
bool operator<(const Attribute& a, const boost::any& v) {
    return a.lessThan(v);
}

}  // namespace kxCore
