// Dialog 400 "List Current Datasets": the loaded datasets and the buttons
// that act on the selected one while the dialog stays open.

#include "Trevalinor/resources/ListCurrentDatasetsIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
using owl::TLayout::Stretch;
namespace Ids = ListCurrentDatasetsIds;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "List Current Datasets",
     211,
     125,
     {{Ids::Count, TControlKind::Static, "", owl::SS_RIGHT, false, 0, 0, 0, 16},
      {Ids::CountLabel, TControlKind::Static, "Dataset(s) Currently Loaded", 0, false, SameRow},
      {Ids::DatasetList, TControlKind::ListBox, "", owl::LBS_NOTIFY, false, Stretch, 0, 0, 0, 60},
      {Ids::ShowInfo, TControlKind::PushButton, "Show Info", 0, false, InBody},
      {Ids::Display, TControlKind::PushButton, "Display", 0, false, InBody | SameRow},
      {Ids::ExamineAttr, TControlKind::PushButton, "ExamineAttr", 0, false, InBody | SameRow},
      {Ids::Delete, TControlKind::PushButton, "Delete", owl::WS_DISABLED, false, InBody | SameRow},
      {Ids::Plot, TControlKind::PushButton, "Plot", owl::WS_DISABLED, true, InBody | SameRow},
      {Ids::OpenNew, TControlKind::PushButton, "Open New", 0, false, InBody | SameRow},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
