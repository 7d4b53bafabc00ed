/*
 * Swatch helpers. PaintSwatch matches a control handle against the given swatches and picks the
 * background and caption colours. ChooseSwatchColor runs the shared colour picker and reports only
 * a changed colour.
 */
#include "Trevalinor/dialogs/controls/ColorSwatch.h"

#include "Trevalinor/dialogs/controls/WinColorHelper.h"

owl::TColor ToTColor(const ornGraphics::RGBColor& colour) {
    return owl::TColor(colour.r(), colour.g(), colour.b());
}

bool PaintSwatch(owl::THandle control, std::initializer_list<SwatchColor> swatches,
                 owl::TColor& background, owl::TColor& text) {
    // A null handle matches nothing, even a swatch whose window has no handle yet.
    if (!control) return false;
    for (const SwatchColor& s : swatches) {
        if (s.Swatch && s.Swatch->GetHandle() == control) {
            background = ToTColor(s.Colour);
            text = ToTColor(s.Colour.getOpposingColor());
            return true;
        }
    }
    return false;
}

std::optional<ornGraphics::RGBColor> ChooseSwatchColor(owl::TWindow* owner,
                                                       const ornGraphics::RGBColor& current) {
    const ornGraphics::RGBColor chosen = WinColorHelper().ChooseRGBColor(owner, current);
    // The same colour means no change, so there is no repaint either.
    if (chosen == current) return std::nullopt;
    if (owner && owner->IsWindow()) owner->Invalidate(true);
    return chosen;
}
