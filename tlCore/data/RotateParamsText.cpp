#include "tlCore/data/RotateParams.h"

namespace kxCore {

// The orientation notations are read by the text parser, which is not part
// of the library yet: until it is, no text is accepted.
bool RotateParams::setAngle(const std::string&) {
    return false;
}

bool RotateParams::setVector(const std::string&, const std::string&) {
    return false;
}

bool RotateParams::setPlane(const std::string&, const std::string&) {
    return false;
}

}  // namespace kxCore
