/*
 * Combines the stereo options core with a colours-and-symbols page, passing true to that base. The
 * first setup and each later activation bring the fault and plane symbol combos into line with the
 * shared WhatToPlot through SyncCombo. Apply and CanClose both flag changes against the stored
 * options before writing them, and CanClose never refuses.
 */
#include "Trevalinor/dialogs/plotoptions/ChooseStereoPlotOptPage.h"

#include "Trevalinor/dialogs/controls/GraphicsStyleCombos.h"
#include "Trevalinor/dialogs/plotoptions/PlotOptionNotice.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/StereoPlotOptIds.h"
#include "tlCore/plots/PlotState.h"
#include "tlCore/plots/kxPlotDefaults.h"

DEFINE_RESPONSE_TABLE1(TChooseStereoPlotOptPage, TChoosePlotColorsSymbolsPage)
EV_CBN_SELCHANGE(StereoPlotOptIds::NetType, OptionChanged),
    EV_BN_CLICKED(StereoPlotOptIds::EqualArea, OptionChanged),
    EV_BN_CLICKED(StereoPlotOptIds::EqualAngle, OptionChanged),
    EV_BN_CLICKED(StereoPlotOptIds::LowerHem, OptionChanged),
    EV_BN_CLICKED(StereoPlotOptIds::UpperHem, OptionChanged),
    EV_BN_CLICKED(StereoPlotOptIds::ShowNet, OptionChanged),
    EV_BN_CLICKED(StereoPlotOptIds::SlipVectors, OptionChanged),
    EV_BN_CLICKED(StereoPlotOptIds::AccurateCircles, OptionChanged), END_RESPONSE_TABLE;

TChooseStereoPlotOptPage::TChooseStereoPlotOptPage(
    kxCore::WhatToPlot* plotChoice, ornShared::MaskedBase<unsigned int>* changeFlags,
    kxCore::StereoPlotParams* params, owl::TPropertySheet* sheet, const owl::TResId& icon,
    const char* title, const owl::TResId& resource, owl::TModule* module)
    : TChoosePlotColorsSymbolsPage(changeFlags, &params->getPlotColors(), &params->getPlotSymbols(),
                                   true, sheet, icon, title, resource, module),
      ChooseStereoPlotOptCore(plotChoice, changeFlags, params, this) {
    ChooseStereoPlotOptCore::CreateControls();
}

void TChooseStereoPlotOptPage::SetupWindow() {
    TChoosePlotColorsSymbolsPage::SetupWindow();
    ChooseStereoPlotOptCore::TransferToControls();
    // This runs after the base setup, when the combo windows exist; SyncCombo skips any combo that
    // has no window.
    SyncSymbolControls();
}

int TChooseStereoPlotOptPage::SetActive(owl::TNotify& notify) {
    const int result = TChoosePlotColorsSymbolsPage::SetActive(notify);
    // The sync runs again on every activation, because the data page may have changed the choice
    // while another page was shown.
    SyncSymbolControls();
    return result;
}

void TChooseStereoPlotOptPage::OptionChanged() {
    if (ChangeFlags) ChangeFlags->set(kxCore::PlotState::Display_Options_Changed);
    NotifyChanged();
    // The net kind combo follows the Show net check at once, not only on the next transfer.
    UpdateNetTypeControl();
}

namespace {

// A kind drawn as points offers the point symbols: its style's own when
// that is one, else the default; a kind drawn as great circles offers
// "Great Cir" alone. Each switch happens once; the style follows when the
// combo is read.
void SyncCombo(PlotSymbolsComboBox* combo, bool asPoints, ornGraphics::Graphics_Symbol current,
               ornGraphics::Graphics_Symbol fallback) {
    if (!combo || !combo->IsWindow()) return;
    // A Great Cir style cannot be picked among point symbols, so the fallback is chosen instead.
    // For example, faults switched to poles while their style is Great Cir select
    // Default_Fault_Symbol.
    if (combo->GreatCircleAllowed && asPoints) {
        combo->FillSymbolList(false, false);
        SelectGraphicsSymbolInCombo(
            combo, current == ornGraphics::Symbol_Great_Circle ? fallback : current);
    } else if (combo->GetCount() > 1 && !asPoints) {
        combo->FillSymbolList(true, true);
        combo->SetSelIndex(0);
    }
}

}  // namespace

void TChooseStereoPlotOptPage::SyncSymbolControls() {
    // With no shared choice (null), the symbol combos keep whatever the base page put in them.
    if (!PlotChoice) return;
    using kxCore::kxPlotDefaults;
    // Poles or dip directions mean the kind is drawn as points; with neither set, it is drawn as
    // great circles.
    SyncCombo(FaultSymbolCombo,
              PlotChoice->getPlotPolesToFaults() || PlotChoice->getPlotDipDirFaults(),
              Symbols->faultStyle().getSymbol(), kxPlotDefaults::Default_Fault_Symbol);
    SyncCombo(PlaneSymbolCombo,
              PlotChoice->getPlotPolesToPlanes() || PlotChoice->getPlotDipDirPlanes(),
              Symbols->planeStyle().getSymbol(), kxPlotDefaults::Default_Plane_Symbol);
}

int TChooseStereoPlotOptPage::Apply(owl::TNotify& notify) {
    // This must precede the transfer: once the options are written, the params equal the controls
    // and no difference would be flagged.
    SetChangeFlags();
    ChooseStereoPlotOptCore::TransferFromControls();
    const int result = TChoosePlotColorsSymbolsPage::Apply(notify);
    // The notice is sent after the base Apply, so the client finds colours, symbols and options
    // already stored.
    SendApplyNotice(*this, CM_APPLYSTEREO);
    return result;
}

bool TChooseStereoPlotOptPage::CanClose() {
    SetChangeFlags();
    ChooseStereoPlotOptCore::TransferFromControls();
    // This always returns true, since no stereo option is range-checked.
    return true;
}
