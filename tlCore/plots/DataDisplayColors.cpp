/*
 * Resets to the base colours, then sets the table header colour.
 */
#include "tlCore/plots/DataDisplayColors.h"

namespace kxCore {

DataDisplayColors::DataDisplayColors() {
    DataDisplayColors::doReset();
}

void DataDisplayColors::doReset() {
    kxColorHelper::doReset();
    m_header = ornGraphics::RGBColor(0, 139, 121);
}

}  // namespace kxCore
