#pragma once

// TChooseTangentPlotOptPage: the "Tangent Plot Options" page (2095) of the
// quick plot's "Plot Configuration" sheet and of an open tangent plot's
// "Plot Options" sheet: tangent scaling, the plot colours and the point
// symbols and sizes (a tangent plot draws no great circles). Colours,
// symbols and sizes are written as they are chosen; tangent scaling when the
// page applies, after which it tells the client (CM_APPLYTANGENT).

#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsPage.h"
#include "Trevalinor/dialogs/plotoptions/ChooseTangentPlotOptCore.h"

class TChooseTangentPlotOptPage : public TChoosePlotColorsSymbolsPage,
                                  public ChooseTangentPlotOptCore {
public:
    TChooseTangentPlotOptPage(ornShared::MaskedBase<unsigned int>* changeFlags,
                              kxCore::TangentPlotParams* params, owl::TPropertySheet* sheet,
                              const owl::TResId& icon, const char* title,
                              const owl::TResId& resource, owl::TModule* module = nullptr);

    int Apply(owl::TNotify& notify) override;
    bool CanClose() override;

protected:
    using ChooseTangentPlotOptCore::Owner;

    void SetupWindow() override;
};
