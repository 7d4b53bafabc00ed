#pragma once

// WinColorHelper: the program's colour set with the one colour picker every
// dialog uses. Make one on the stack for a pick:
//
//   const RGBColor chosen = WinColorHelper().ChooseRGBColor(this, current);
//   if (chosen != current) ...store it...
//
// Every picker of the run shares one table of 16 custom colours, white at
// start, so a colour defined in one colour dialog is offered again in the
// next one. The table is not saved.

#include "ornGraphics/RGBColor.h"
#include "platform/owl/Window.h"
#include "tlCore/plots/kxColorHelper.h"

class WinColorHelper : public kxCore::kxColorHelper {
public:
    WinColorHelper() = default;
    ~WinColorHelper() override;

    // The system colour dialog on parent, starting from start: the chosen
    // colour after OK, start after Cancel (or when the dialog cannot open).
    ornGraphics::RGBColor ChooseRGBColor(owl::TWindow* parent,
                                         const ornGraphics::RGBColor& start) const;
};
