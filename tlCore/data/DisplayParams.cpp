/*
 * Holds the one ask-before-closing setting: the constructor and init both set it to true, and
 * equality compares only that flag.
 */
#include "tlCore/data/DisplayParams.h"

namespace kxCore {

DisplayParams::DisplayParams() : m_queryOnClose(true) {}

DisplayParams::DisplayParams(const DisplayParams& other) = default;

DisplayParams& DisplayParams::operator=(const DisplayParams& other) = default;

DisplayParams::~DisplayParams() = default;

bool DisplayParams::operator==(const DisplayParams& other) const {
    return m_queryOnClose == other.m_queryOnClose;
}

void DisplayParams::init() {
    m_queryOnClose = true;
}

}  // namespace kxCore
