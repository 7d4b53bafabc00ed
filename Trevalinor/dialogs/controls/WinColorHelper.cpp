/*
 * Runs the system colour dialog from a starting RGB colour and returns the pick. Every dialog is
 * pointed at one process-wide table of 16 custom colours.
 */
#include "Trevalinor/dialogs/controls/WinColorHelper.h"

#include <array>

#include "platform/owl/CommonDialogs.h"

namespace {

std::array<owl::TColor, 16>& CustomColors() {
    // The lambda runs once, on first use, and fills the table white. The dialog writes custom
    // colours back into this array, so they carry over to later picks.
    static std::array<owl::TColor, 16> colors = [] {
        std::array<owl::TColor, 16> white;
        white.fill(owl::TColor::White);
        return white;
    }();
    return colors;
}

}  // namespace

WinColorHelper::~WinColorHelper() = default;

ornGraphics::RGBColor WinColorHelper::ChooseRGBColor(owl::TWindow* parent,
                                                     const ornGraphics::RGBColor& start) const {
    owl::TChooseColorDialog::TData data;
    data.Flags = owl::CC_RGBINIT;
    data.Color = owl::TColor(start.r(), start.g(), start.b());
    data.CustColors = CustomColors().data();
    // Any result other than IDOK returns start unchanged, and the edited data is discarded.
    if (owl::TChooseColorDialog(parent, data).Execute() != owl::IDOK) return start;
    return ornGraphics::RGBColor(static_cast<std::uint8_t>(data.Color.Red()),
                                 static_cast<std::uint8_t>(data.Color.Green()),
                                 static_cast<std::uint8_t>(data.Color.Blue()));
}
