/*
 * The constructor calls kxColorHelper::doReset by name, so it starts with white background and
 * black text whatever a subclass overrides.
 */
#include "tlCore/plots/kxColorHelper.h"

namespace kxCore {

kxColorHelper::kxColorHelper() {
    kxColorHelper::doReset();
}

void kxColorHelper::doReset() {
    m_windowBackground = ornGraphics::RGBColor(255, 255, 255);
    m_text = ornGraphics::RGBColor(0, 0, 0);
}

}  // namespace kxCore
