#include "Trevalinor/dialogs/plotoptions/ChooseRosePlotOptPage.h"

#include "Trevalinor/dialogs/plotoptions/PlotOptionNotice.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/RosePlotOptIds.h"
#include "tlCore/plots/PlotState.h"

namespace Ids = RosePlotOptIds;

DEFINE_RESPONSE_TABLE1(TChooseRosePlotOptPage, TChoosePlotColorsPage)
EV_BN_CLICKED(Ids::UseClassSize, ChoiceChanged), EV_BN_CLICKED(Ids::UseNumClasses, ChoiceChanged),
    EV_BN_CLICKED(Ids::RunningAverage, ChoiceChanged),
    EV_BN_CLICKED(Ids::Unidirectional, OptionChanged),
    EV_BN_CLICKED(Ids::Bidirectional, OptionChanged),
    EV_BN_CLICKED(Ids::FillClasses, OptionChanged),
    EV_BN_CLICKED(Ids::FreqBoundaries, OptionChanged), EV_BN_CLICKED(Ids::Resultant, OptionChanged),
    EV_BN_CLICKED(Ids::FrameOnClasses, OptionChanged),
    EV_BN_CLICKED(Ids::FrameRegular, OptionChanged),
    EV_BN_CLICKED(Ids::ClassBoundaries, OptionChanged), EV_BN_CLICKED(Ids::Petals, OptionChanged),
    EV_BN_CLICKED(Ids::Outline, OptionChanged), EV_BN_CLICKED(Ids::UseMagnitude, OptionChanged),
    EV_CBN_SELCHANGE(Ids::Scaling, OptionChanged), EV_CBN_SELCHANGE(Ids::ClassSize, OptionChanged),
    EV_CBN_SELCHANGE(Ids::NumClasses, OptionChanged), EV_EN_CHANGE(Ids::ClassStart, OptionChanged),
    EV_EN_CHANGE(Ids::WindowSize, OptionChanged), END_RESPONSE_TABLE;

TChooseRosePlotOptPage::TChooseRosePlotOptPage(ornShared::MaskedBase<unsigned int>* changeFlags,
                                               kxCore::RosePlotParams* params,
                                               owl::TPropertySheet* sheet, const owl::TResId& icon,
                                               const char* title, const owl::TResId& resource,
                                               owl::TModule* module)
    : TChoosePlotColorsPage(changeFlags, &params->getPlotColors(), &params->getPlotSymbols(), sheet,
                            icon, title, resource, module),
      ChooseRosePlotOptCore(params, this) {
    ChooseRosePlotOptCore::CreateControls();
}

void TChooseRosePlotOptPage::SetupWindow() {
    TChoosePlotColorsPage::SetupWindow();
    TransferToControls();
}

void TChooseRosePlotOptPage::OptionChanged() {
    if (ChangeFlags) ChangeFlags->set(kxCore::PlotState::Display_Options_Changed);
    NotifyChanged();
}

void TChooseRosePlotOptPage::ChoiceChanged() {
    EnableControls();
    NotifyChanged();
}

bool TChooseRosePlotOptPage::CanClose() {
    if (!CheckControls()) return false;
    ChooseRosePlotOptCore::TransferFromControls();
    return true;
}

int TChooseRosePlotOptPage::Apply(owl::TNotify& notify) {
    ChooseRosePlotOptCore::TransferFromControls();
    const int result = TChoosePlotColorsPage::Apply(notify);
    SendApplyNotice(*this, CM_APPLYROSE);
    return result;
}
