/*
 * Gives Error's notify hook an empty body and its query hook a body that always answers 0.
 */
#include "ornShared/Error.h"

namespace ornShared {

void Error::notifyImpl(const std::string&, const std::string&, const std::string&) const {}

int Error::queryImpl(const std::string&, const std::string&, const std::string&) const {
    return 0;
}

}  // namespace ornShared
