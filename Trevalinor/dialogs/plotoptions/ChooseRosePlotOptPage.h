#pragma once

// TChooseRosePlotOptPage: the "Rose Plot Options" page (2070) of the quick
// plot's "Plot Configuration" sheet and of an open rose plot's "Plot Options"
// sheet: the rose options and the plot colours (no symbols). Colours are
// written as they are picked; the options when the page applies, after which
// it tells the client (CM_APPLYROSE). A class start or running-average
// window out of range keeps the sheet on this page with one message and
// nothing stored.

#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsPage.h"
#include "Trevalinor/dialogs/plotoptions/ChooseRosePlotOptCore.h"

class TChooseRosePlotOptPage : public TChoosePlotColorsPage, public ChooseRosePlotOptCore {
public:
    TChooseRosePlotOptPage(ornShared::MaskedBase<unsigned int>* changeFlags,
                           kxCore::RosePlotParams* params, owl::TPropertySheet* sheet,
                           const owl::TResId& icon, const char* title, const owl::TResId& resource,
                           owl::TModule* module = nullptr);

    int Apply(owl::TNotify& notify) override;
    bool CanClose() override;

protected:
    using ChooseRosePlotOptCore::Owner;

    void SetupWindow() override;
    void OptionChanged();
    // Class size or count, or the running average, chosen: the controls
    // that choice governs follow it.
    void ChoiceChanged();

    DECLARE_RESPONSE_TABLE(TChooseRosePlotOptPage);
};
