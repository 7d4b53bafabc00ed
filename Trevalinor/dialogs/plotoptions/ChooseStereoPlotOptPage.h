#pragma once

// TChooseStereoPlotOptPage: the "Stereo Plot Options" page (3050) of the
// quick plot's "Plot Configuration" sheet and of an open stereo plot's "Plot
// Options" sheet. Colours, symbols and sizes are written as they are chosen;
// the page's own options when it applies, after which it tells the client
// (CM_APPLYSTEREO). Every click of an option flags Display_Options_Changed.
//
// In the quick plot's sheet the fault and plane symbol combos follow the
// data page's choice (the shared WhatToPlot) whenever the page is shown: a
// kind drawn as poles or dip directions offers the point symbols (the
// style's own when it is one, else the kind's default), a kind drawn as
// great circles offers "Great Cir" alone.

#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsPage.h"
#include "Trevalinor/dialogs/plotoptions/ChooseStereoPlotOptCore.h"

class TChooseStereoPlotOptPage : public TChoosePlotColorsSymbolsPage,
                                 public ChooseStereoPlotOptCore {
public:
    TChooseStereoPlotOptPage(kxCore::WhatToPlot* plotChoice,
                             ornShared::MaskedBase<unsigned int>* changeFlags,
                             kxCore::StereoPlotParams* params, owl::TPropertySheet* sheet,
                             const owl::TResId& icon, const char* title,
                             const owl::TResId& resource, owl::TModule* module = nullptr);

    int Apply(owl::TNotify& notify) override;
    int SetActive(owl::TNotify& notify) override;
    bool CanClose() override;

protected:
    using ChooseStereoPlotOptCore::ChangeFlags;
    using ChooseStereoPlotOptCore::Owner;
    using TChoosePlotColorsSymbolsPage::Symbols;

    void SetupWindow() override;
    void OptionChanged();
    void SyncSymbolControls();

    DECLARE_RESPONSE_TABLE(TChooseStereoPlotOptPage);
};
