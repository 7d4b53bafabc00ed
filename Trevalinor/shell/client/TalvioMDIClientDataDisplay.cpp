// How data windows show their data: the font of a data window (asked for by
// the display options' font swatch).

#include <memory>

#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/CommonDialogs.h"
#include "platform/owl/Gdi.h"

namespace {

// The font dialog offers the screen's fonts, starting from the window's.
constexpr owl::uint32 Font_Dialog_Flags =
    owl::CF_SCREENFONTS | owl::CF_INITTOLOGFONTSTRUCT | owl::CF_SCRIPTSONLY;
constexpr owl::uint32 Screen_Font_Type = 0x2000;

}  // namespace

void TTalvioMDIClient::CmDataFont() {
    const TCommandTarget target = CaptureTarget();
    auto* window = dynamic_cast<TDataDisplayMDIChild*>(FindWindow(target));
    owl::TChooseFontDialog::TData choice;
    if (!window || !window->GetDisplayFont(choice.LogFont)) return;
    choice.Flags = Font_Dialog_Flags;
    choice.FontType = Screen_Font_Type;
    {
        TModalBracket bracket(*this);
        if (owl::TChooseFontDialog(this, choice).Execute() != owl::IDOK) return;
    }
    window = dynamic_cast<TDataDisplayMDIChild*>(FindWindow(target));
    if (window) window->SetDisplayFont(std::make_shared<owl::TFont>(choice.LogFont));
}
