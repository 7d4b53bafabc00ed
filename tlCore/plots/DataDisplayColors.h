#pragma once

#include "tlCore/plots/kxColorHelper.h"

namespace kxCore {

// The colours of a data window: the window's two and the table header.
class DataDisplayColors : public kxColorHelper {
public:
    DataDisplayColors();
    DataDisplayColors(const DataDisplayColors&) = default;
    DataDisplayColors& operator=(const DataDisplayColors&) = default;
    ~DataDisplayColors() override = default;

    const ornGraphics::RGBColor& getHeaderColor() const { return m_header; }
    void setHeaderColor(const ornGraphics::RGBColor& colour) { m_header = colour; }

protected:
    void doReset() override;

private:
    ornGraphics::RGBColor m_header;
};

}  // namespace kxCore
