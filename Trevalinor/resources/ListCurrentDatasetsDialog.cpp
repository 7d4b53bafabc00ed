// Dialog 400 "List Current Datasets": the loaded datasets and the buttons
// that act on the selected one while the dialog stays open.

#include "Trevalinor/resources/ListCurrentDatasetsIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
using owl::TLayout::Stretch;
// The right-aligned count static is 16 wide, and the label follows on its row, so the number ends
// just left of the words. The list stretches to 60 high, and LBS_NOTIFY sends its selection
// changes to the owner. All six action buttons are InBody: the first starts a row and the other
// five follow it with SameRow. Delete and Plot start disabled, so they stay grey until code
// enables them. OK is the default button for Enter.
const bool listCurrentDatasetsDialogRegistered = owl::RegisterDialogTemplate(
    {ListCurrentDatasetsIds::Dialog,
     "List Current Datasets",
     211,
     125,
     {{ListCurrentDatasetsIds::Count, TControlKind::Static, "", owl::SS_RIGHT, false, 0, 0, 0, 16},
      {ListCurrentDatasetsIds::CountLabel, TControlKind::Static, "Dataset(s) Currently Loaded", 0,
       false, SameRow},
      {ListCurrentDatasetsIds::DatasetList, TControlKind::ListBox, "", owl::LBS_NOTIFY, false,
       Stretch, 0, 0, 0, 60},
      {ListCurrentDatasetsIds::ShowInfo, TControlKind::PushButton, "Show Info", 0, false, InBody},
      {ListCurrentDatasetsIds::Display, TControlKind::PushButton, "Display", 0, false,
       InBody | SameRow},
      {ListCurrentDatasetsIds::ExamineAttr, TControlKind::PushButton, "ExamineAttr", 0, false,
       InBody | SameRow},
      {ListCurrentDatasetsIds::Delete, TControlKind::PushButton, "Delete", owl::WS_DISABLED, false,
       InBody | SameRow},
      {ListCurrentDatasetsIds::Plot, TControlKind::PushButton, "Plot", owl::WS_DISABLED, true,
       InBody | SameRow},
      {ListCurrentDatasetsIds::OpenNew, TControlKind::PushButton, "Open New", 0, false,
       InBody | SameRow},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
