/*
 * Shows the caller's station names for one dataset in a list box and, on OK, copies the picked
 * names into the caller's selection list.
 */
#include "Trevalinor/dialogs/datatools/StationDisplayDlg.h"

#include "Trevalinor/shell/DialogControls.h"

namespace {}

TStationDisplayDlg::TStationDisplayDlg(const std::string& datasetName,
                                       std::list<std::string>& stations,
                                       std::list<std::string>& selected, owl::TWindow* parent,
                                       const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      DatasetName(datasetName),
      Stations(&stations),
      Selected(&selected),
      NameText(this, StationDisplayIds::DatasetName),
      StationList(this, StationDisplayIds::Stations) {}

void TStationDisplayDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    SetControlText(&NameText, DatasetName);
    FillListBox(&StationList, *Stations);
}

bool TStationDisplayDlg::CanClose() {
    if (!owl::TDialog::CanClose()) return false;
    // Fills the caller's list only once the base class has agreed to close.
    GetListBoxSelStrings(&StationList, *Selected);
    return true;
}
