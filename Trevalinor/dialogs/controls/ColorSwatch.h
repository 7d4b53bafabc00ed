#pragma once

// Colour swatches: a colour the user can change shows as a small bordered
// static (CTEXT with SS_NOTIFY | SS_SUNKEN) painted in that colour, its
// caption in the opposing colour (black on light colours, white on dark);
// a click opens the colour picker and only a different colour is stored.
// A dialog wraps each swatch in a plain owl::TStatic and follows this recipe:
//
//   bool TFooDlg::EvCtlColor(owl::THandle control, owl::TColor& bk, owl::TColor& text) {
//       return PaintSwatch(control, {{FaultSwatch, Params->getFaultColor()},
//                                    {LineSwatch, Params->getLineColor()}}, bk, text) ||
//              owl::TDialog::EvCtlColor(control, bk, text);
//   }
//   void TFooDlg::ChooseFaultColor() {   // EV_STN_CLICKED(FooIds::FaultSwatch, ChooseFaultColor)
//       if (const auto colour = ChooseSwatchColor(this, Params->getFaultColor())) {
//           Params->setFaultColor(*colour);
//           SendCommand(CM_OPTIONCHANGED);   // or whatever records the change
//       }
//   }

#include <initializer_list>
#include <optional>

#include "ornGraphics/RGBColor.h"
#include "platform/owl/Color.h"
#include "platform/owl/Controls.h"

struct SwatchColor {
    const owl::TStatic* Swatch;
    ornGraphics::RGBColor Colour;
};

owl::TColor ToTColor(const ornGraphics::RGBColor& colour);

// When control is one of the swatches: its colour as background, the
// opposing colour for the caption, and true. False for any other control.
bool PaintSwatch(owl::THandle control, std::initializer_list<SwatchColor> swatches,
                 owl::TColor& background, owl::TColor& text);

// The picker on owner, starting from current. A colour other than current
// is returned, and owner is invalidated so that its swatches repaint (once
// the click handler has stored the colour); Cancel or the same colour give
// nothing.
std::optional<ornGraphics::RGBColor> ChooseSwatchColor(owl::TWindow* owner,
                                                       const ornGraphics::RGBColor& current);
