/*
 * Runs a dialog that combines GenericPlotOptCore's style controls with its own plot and dataset
 * controls. SetupWindow loads PlotParams, greys the whole dataset group when there are no datasets
 * and applies GreatCirclesAllowed, which is read in SetupWindow and in each EnablePlotControls.
 * The click handlers keep each dependent control enabled only while its check or radio applies.
 * CanClose requires a target dataset when "add to dataset" is ticked, and only then does
 * TransferFromControls write both parameter objects.
 */
#include "Trevalinor/dialogs/plotwindow/ChooseInteractiveHighlightOptDlg.h"

#include <iterator>

#include "Trevalinor/resources/GenericPlotOptIds.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"

namespace {
constexpr owl::uint Comment_Limit = 128;  // with the terminating null
constexpr int Comment_Read = 254;
}  // namespace

// The great-circle and point radios share BnAddAsClicked.
DEFINE_RESPONSE_TABLE1(ChooseInteractiveHighlightOptDlg, owl::TDialog)
EV_BN_CLICKED(InteractiveDataIds::AddToPlot, BnAddToPlotClicked),
    EV_BN_CLICKED(InteractiveDataIds::AddToDataset, BnAddToDatasetClicked),
    EV_BN_CLICKED(InteractiveDataIds::GreatCircle, BnAddAsClicked),
    EV_BN_CLICKED(InteractiveDataIds::Point, BnAddAsClicked),
    EV_STN_CLICKED(GenericPlotOptIds::ColorSwatch, ChooseColor), END_RESPONSE_TABLE;

ChooseInteractiveHighlightOptDlg::ChooseInteractiveHighlightOptDlg(
    kxCore::InteractivePlotParams* plotParams, kxCore::InteractiveDataParams* dataParams,
    DatasetNames* datasets, owl::TWindow* parent, const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      GenericPlotOptCore(&plotParams->style(), this),
      PlotParams(plotParams),
      DataParams(dataParams),
      Datasets(datasets),
      AddToPlotCheck(this, InteractiveDataIds::AddToPlot),
      GreatCircleRadio(this, InteractiveDataIds::GreatCircle),
      PointRadio(this, InteractiveDataIds::Point),
      AddToDatasetCheck(this, InteractiveDataIds::AddToDataset),
      DatasetList(this, InteractiveDataIds::DatasetList),
      PlaneRadio(this, InteractiveDataIds::Plane),
      LineRadio(this, InteractiveDataIds::Line),
      CommentEdit(this, InteractiveDataIds::Comment, Comment_Limit) {
    // This call is in the constructor's body, so it runs after every member control has been
    // constructed.
    GenericPlotOptCore::CreateControls();
}

void ChooseInteractiveHighlightOptDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    GenericPlotOptCore::TransferToControls();
    SetCheckBoxState(&AddToPlotCheck, PlotParams->getAddToPlot());
    SetCheckBoxState(&GreatCircleRadio, PlotParams->getIsGreatCircle());
    SetCheckBoxState(&PointRadio, !PlotParams->getIsGreatCircle());

    // The list is cleared first so that a second setup does not append the names twice.
    DatasetList.ClearList();
    // A null or empty Datasets greys the whole group below and leaves the "add to dataset" check
    // in its resource state.
    const bool anyDataset = Datasets && !Datasets->empty();
    for (owl::TWindow* control :
         {static_cast<owl::TWindow*>(&AddToDatasetCheck), static_cast<owl::TWindow*>(&DatasetList),
          static_cast<owl::TWindow*>(&PlaneRadio), static_cast<owl::TWindow*>(&LineRadio),
          static_cast<owl::TWindow*>(&CommentEdit)})
        EnableControl(control, anyDataset);
    if (anyDataset) {
        SetCheckBoxState(&AddToDatasetCheck, PlotParams->getAddToDataset());
        for (const auto& entry : *Datasets) DatasetList.AddString(entry.first);
        // Plane is always preselected; the saved plane or line choice is not read here.
        SetCheckBoxState(&PlaneRadio, true);
        SetCheckBoxState(&LineRadio, false);
        // Called to grey the list, the radios and the comment again when "add to dataset" is
        // unticked, undoing the blanket enable above.
        BnAddToDatasetClicked();
    }

    // This runs after the saved state is applied, so a stored great-circle choice turns into a
    // point on plots that cannot show great circles.
    if (!GreatCirclesAllowed) {
        SetCheckBoxState(&GreatCircleRadio, false);
        SetCheckBoxState(&PointRadio, true);
    }
    // This runs last so that the symbol control reflects the final point or great-circle choice.
    EnablePlotControls();
}

// "Add as great circle" is never offered where the plot has no great circles.
void ChooseInteractiveHighlightOptDlg::EnablePlotControls() {
    const bool toPlot = GetCheckBoxState(&AddToPlotCheck);
    GenericPlotOptCore::EnableControls(toPlot);
    EnableControl(&GreatCircleRadio, toPlot && GreatCirclesAllowed);
    EnableControl(&PointRadio, toPlot);
    // The symbol applies only to points; for example, with "add to plot" ticked and great circle
    // chosen, the symbol control is greyed.
    GenericPlotOptCore::EnableSymbolControl(toPlot && GetCheckBoxState(&PointRadio));
}

void ChooseInteractiveHighlightOptDlg::BnAddToPlotClicked() {
    EnablePlotControls();
}

void ChooseInteractiveHighlightOptDlg::BnAddToDatasetClicked() {
    const bool toDataset = GetCheckBoxState(&AddToDatasetCheck);
    EnableControl(&DatasetList, toDataset);
    EnableControl(&PlaneRadio, toDataset);
    EnableControl(&LineRadio, toDataset);
    EnableControl(&CommentEdit, toDataset);
}

void ChooseInteractiveHighlightOptDlg::BnAddAsClicked() {
    GenericPlotOptCore::EnableSymbolControl(GetCheckBoxState(&PointRadio));
}

bool ChooseInteractiveHighlightOptDlg::EvCtlColor(owl::THandle control, owl::TColor& background,
                                                  owl::TColor& text) {
    // GenericPlotOptCore gets the first chance to paint its controls; any control it does not
    // handle falls through to the base dialog.
    return GenericPlotOptCore::EvCtlColor(control, background, text) ||
           owl::TDialog::EvCtlColor(control, background, text);
}

bool ChooseInteractiveHighlightOptDlg::CanClose() {
    // A negative selection index means no entry is selected.
    if (GetCheckBoxState(&AddToDatasetCheck) && DatasetList.GetSelIndex() < 0) {
        kxCore::ErrorManager::instance().notify("Add to dataset error",
                                                "Please select a target dataset.", "Ok");
        return false;
    }
    TransferFromControls();
    return true;
}

void ChooseInteractiveHighlightOptDlg::TransferFromControls() {
    GenericPlotOptCore::TransferFromControls();
    PlotParams->setAddToPlot(GetCheckBoxState(&AddToPlotCheck));
    PlotParams->setIsGreatCircle(GetCheckBoxState(&GreatCircleRadio));
    PlotParams->setAddToDataset(GetCheckBoxState(&AddToDatasetCheck));
    DataParams->setIsPlane(GetCheckBoxState(&PlaneRadio));
    // This runs after the core's transfer, so this symbol is the one left in PlotParams for a
    // great circle.
    if (PlotParams->getIsGreatCircle()) PlotParams->setSymbol(ornGraphics::Symbol_Great_Circle);
    std::string comment;
    GetControlText(&CommentEdit, comment, Comment_Read);
    DataParams->setComment(comment);
    // Datasets may share a display name: the chosen entry names the dataset.
    const int chosen = DatasetList.GetSelIndex();
    // The index is checked against the list's size. std::next walks the list from its start
    // because std::list has no random access; for example, index 2 takes the third pair.
    if (chosen >= 0 && Datasets && chosen < static_cast<int>(Datasets->size())) {
        const auto& entry = *std::next(Datasets->begin(), chosen);
        DataParams->setDataset(entry.first);
        DataParams->datasetId(entry.second);
    }
}
