/*
 * Holds two window colours, background and text, on top of ornGraphics::ColorHelper, with plain
 * getters and setters; doReset overrides the base hook and puts back the white and black defaults.
 */
#pragma once

#include "ornGraphics/ColorHelper.h"
#include "ornGraphics/RGBColor.h"

namespace kxCore {

// The colours every window of the program has: background and text.
class kxColorHelper : public ornGraphics::ColorHelper {
public:
    kxColorHelper();
    kxColorHelper(const kxColorHelper&) = default;
    kxColorHelper& operator=(const kxColorHelper&) = default;
    ~kxColorHelper() override = default;

    // These return references into the helper, so a reference kept by a caller sees later setter
    // calls.
    const ornGraphics::RGBColor& getWindowBackgroundColor() const { return m_windowBackground; }
    const ornGraphics::RGBColor& getTextColor() const { return m_text; }
    void setWindowBackgroundColor(const ornGraphics::RGBColor& colour) {
        m_windowBackground = colour;
    }
    void setTextColor(const ornGraphics::RGBColor& colour) { m_text = colour; }

protected:
    // White background, black text.
    void doReset() override;

private:
    ornGraphics::RGBColor m_windowBackground;
    ornGraphics::RGBColor m_text;
};

}  // namespace kxCore
