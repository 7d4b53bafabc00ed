#pragma once

// ChooseInteractiveHighlightOptDlg: the dialog "Add Interactive Data" (3270)
// that asks what becomes of a point entered on a plot: drawn on the plot (as
// a great circle or as a point in a colour, symbol and size: the style of the
// interactive plot parameters, edited by GenericPlotOptCore) and/or added to
// one of the open datasets (as a plane or a line, with a comment). The
// dataset is taken by the entry chosen in the list, whatever the names.

#include <list>
#include <string>
#include <utility>

#include "Trevalinor/dialogs/plotoptions/GenericPlotOptCore.h"
#include "Trevalinor/resources/InteractiveDataIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/InteractiveDataParams.h"
#include "tlCore/plots/InteractivePlotParams.h"

class ChooseInteractiveHighlightOptDlg : public owl::TDialog, public GenericPlotOptCore {
public:
    using DatasetNames = std::list<std::pair<std::string, kxCore::DatasetId>>;

    ChooseInteractiveHighlightOptDlg(kxCore::InteractivePlotParams* plotParams,
                                     kxCore::InteractiveDataParams* dataParams,
                                     DatasetNames* datasets, owl::TWindow* parent,
                                     const owl::TResId& resource = InteractiveDataIds::Dialog,
                                     owl::TModule* module = nullptr);

    // False on a plot that cannot show great circles (a tangent plot):
    // "Add as great circle" stays greyed and "Add as point" is chosen.
    void AllowGreatCircles(bool allow) { GreatCirclesAllowed = allow; }
    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) override;

protected:
    void SetupWindow() override;
    bool CanClose() override;
    void TransferFromControls();
    void BnAddToPlotClicked();
    void BnAddToDatasetClicked();
    void BnAddAsClicked();

private:
    void EnablePlotControls();

    kxCore::InteractivePlotParams* PlotParams;
    kxCore::InteractiveDataParams* DataParams;
    DatasetNames* Datasets;
    bool GreatCirclesAllowed = true;
    owl::TCheckBox AddToPlotCheck;
    owl::TRadioButton GreatCircleRadio;
    owl::TRadioButton PointRadio;
    owl::TCheckBox AddToDatasetCheck;
    owl::TListBox DatasetList;
    owl::TRadioButton PlaneRadio;
    owl::TRadioButton LineRadio;
    owl::TEdit CommentEdit;

    DECLARE_RESPONSE_TABLE(ChooseInteractiveHighlightOptDlg);
};
