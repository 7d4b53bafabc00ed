/*
 * Binds the rose options core to a page that also edits the plot colours and routes each control's
 * notification to one of two handlers. The three that decide which other controls apply (class
 * size, class count, running average) go to ChoiceChanged. Every other control goes to
 * OptionChanged, which marks the display changed. CanClose validates before it writes, while Apply
 * writes and then notifies the client.
 */
#include "Trevalinor/dialogs/plotoptions/ChooseRosePlotOptPage.h"

#include "Trevalinor/dialogs/plotoptions/PlotOptionNotice.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/RosePlotOptIds.h"
#include "tlCore/plots/PlotState.h"

// EN_CHANGE fires on each keystroke, so typing a class start or window size sets the flag and
// notifies the sheet once per character.
DEFINE_RESPONSE_TABLE1(TChooseRosePlotOptPage, TChoosePlotColorsPage)
EV_BN_CLICKED(RosePlotOptIds::UseClassSize, ChoiceChanged),
    EV_BN_CLICKED(RosePlotOptIds::UseNumClasses, ChoiceChanged),
    EV_BN_CLICKED(RosePlotOptIds::RunningAverage, ChoiceChanged),
    EV_BN_CLICKED(RosePlotOptIds::Unidirectional, OptionChanged),
    EV_BN_CLICKED(RosePlotOptIds::Bidirectional, OptionChanged),
    EV_BN_CLICKED(RosePlotOptIds::FillClasses, OptionChanged),
    EV_BN_CLICKED(RosePlotOptIds::FreqBoundaries, OptionChanged),
    EV_BN_CLICKED(RosePlotOptIds::Resultant, OptionChanged),
    EV_BN_CLICKED(RosePlotOptIds::FrameOnClasses, OptionChanged),
    EV_BN_CLICKED(RosePlotOptIds::FrameRegular, OptionChanged),
    EV_BN_CLICKED(RosePlotOptIds::ClassBoundaries, OptionChanged),
    EV_BN_CLICKED(RosePlotOptIds::Petals, OptionChanged),
    EV_BN_CLICKED(RosePlotOptIds::Outline, OptionChanged),
    EV_BN_CLICKED(RosePlotOptIds::UseMagnitude, OptionChanged),
    EV_CBN_SELCHANGE(RosePlotOptIds::Scaling, OptionChanged),
    EV_CBN_SELCHANGE(RosePlotOptIds::ClassSize, OptionChanged),
    EV_CBN_SELCHANGE(RosePlotOptIds::NumClasses, OptionChanged),
    EV_EN_CHANGE(RosePlotOptIds::ClassStart, OptionChanged),
    EV_EN_CHANGE(RosePlotOptIds::WindowSize, OptionChanged), END_RESPONSE_TABLE;

TChooseRosePlotOptPage::TChooseRosePlotOptPage(ornShared::MaskedBase<unsigned int>* changeFlags,
                                               kxCore::RosePlotParams* params,
                                               owl::TPropertySheet* sheet, const owl::TResId& icon,
                                               const char* title, const owl::TResId& resource,
                                               owl::TModule* module)
    : TChoosePlotColorsPage(changeFlags, &params->getPlotColors(), &params->getPlotSymbols(), sheet,
                            icon, title, resource, module),
      ChooseRosePlotOptCore(params, this) {
    // The wrappers are made here, before the page's window exists, so the base setup can attach
    // them to the dialog's controls.
    ChooseRosePlotOptCore::CreateControls();
}

void TChooseRosePlotOptPage::SetupWindow() {
    TChoosePlotColorsPage::SetupWindow();
    // This runs after the base setup so that the controls exist when the stored options are
    // written into them.
    TransferToControls();
}

void TChooseRosePlotOptPage::OptionChanged() {
    // ChangeFlags may be null; the sheet is still told of the change.
    if (ChangeFlags) ChangeFlags->set(kxCore::PlotState::Display_Options_Changed);
    NotifyChanged();
}

void TChooseRosePlotOptPage::ChoiceChanged() {
    // No change flag is set here: a choice only alters which controls are enabled until an option
    // itself changes.
    EnableControls();
    NotifyChanged();
}

bool TChooseRosePlotOptPage::CanClose() {
    // Returning false before any write is what holds the sheet on this page.
    if (!CheckControls()) return false;
    ChooseRosePlotOptCore::TransferFromControls();
    return true;
}

int TChooseRosePlotOptPage::Apply(owl::TNotify& notify) {
    // The options are written first, so the base Apply and the notice sent after it both see them
    // stored.
    ChooseRosePlotOptCore::TransferFromControls();
    const int result = TChoosePlotColorsPage::Apply(notify);
    SendApplyNotice(*this, CM_APPLYROSE);
    return result;
}
