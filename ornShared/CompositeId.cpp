/*
 * Supplies the shared bad id, which has composite value 0.
 */
#include "ornShared/CompositeId.h"

namespace ornShared {

CompositeId CompositeId::badId() {
    static const CompositeId bad;
    return bad;
}

}  // namespace ornShared
