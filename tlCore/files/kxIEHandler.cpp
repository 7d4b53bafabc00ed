/*
 * Sets up the shared handler from the column options, then init puts its own state back to -1.
 */
#include "tlCore/files/kxIEHandler.h"

namespace kxCore {

kxIEHandler::kxIEHandler(const kxIEColumnOptions& options) : ornShared::IEHandler(options) {
    init();
}

kxIEHandler::~kxIEHandler() = default;

bool kxIEHandler::init() {
    m_state = -1;
    return true;
}

}  // namespace kxCore
