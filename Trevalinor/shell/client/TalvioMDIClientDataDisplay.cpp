// How data windows show their data: the data display options sheet, whose
// result becomes the defaults of new data windows and the settings of the
// data window it was opened for, and the font of a data window (asked for by
// the sheet's font swatch).

#include <list>
#include <memory>
#include <string>

#include "Trevalinor/dialogs/datadisplay/ChooseDataDispOrderDlg.h"
#include "Trevalinor/dialogs/datadisplay/DataDisplayOptDlg.h"
#include "Trevalinor/shell/DialogControls.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/CommonDialogs.h"
#include "platform/owl/Gdi.h"
#include "platform/owl/PropertySheet.h"
#include "tlCore/data/DeprecatedAttributeManager.h"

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

// The sheet starts from the settings of the data window the command is for,
// else from the defaults; the other data windows keep their own.
void TTalvioMDIClient::CmDisplayOptions() {
    const TCommandTarget target = CaptureTarget();
    auto* window = dynamic_cast<TDataDisplayMDIChild*>(FindWindow(target));
    WinDataDisplayParams params = window ? window->GetDisplayParams() : DataDisplay;
    kxCore::DataDisplayColors colors = window ? *window->GetDisplayColors() : DataColors;
    params.initDisplayGroups();
    DataDisplayOptTransfer transfer(params);
    TChooseDataDispOrderDlg::TData lists;
    params.FillColumnLists(lists.Standard, lists.Headings);
    std::list<std::string> groups;
    kxCore::DeprecatedAttributeManager::instance().enumerateAttributeGroups(groups);
    FillListBoxData(&lists.Groups, groups);
    {
        TModalBracket bracket(*this);
        owl::TPropertySheet sheet(this, "Data Display Options", 0, false, owl::PSH_NOAPPLYNOW);
        TDataDisplayOptDlg options(&transfer, &params, &colors, &sheet);
        TChooseDataDispOrderDlg order(&lists, &sheet);
        sheet.AddPage(options);
        sheet.AddPage(order);
        if (sheet.Execute() == 0) return;
    }
    params.SetColumns(lists.Headings);
    params.SetFromTransfer(transfer);
    DataColors = colors;
    DataDisplay = params;
    window = dynamic_cast<TDataDisplayMDIChild*>(FindWindow(target));
    if (window) {
        window->SetDisplayColors(colors);
        window->SetDisplayParams(params, true);
    }
}
