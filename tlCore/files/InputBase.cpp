/*
 * Defines the virtual destructor that lets readers be deleted through InputBase.
 */
#include "tlCore/files/InputBase.h"

namespace kxCore {

InputBase::~InputBase() = default;

}  // namespace kxCore
