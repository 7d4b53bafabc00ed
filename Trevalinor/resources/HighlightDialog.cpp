// Dialog 3084 "Highlight Selected Data ": a new dataset of the selection, or
// the selection shown in the data windows. Highlighting in chosen windows
// only is never offered.

#include "Trevalinor/resources/HighlightIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
namespace Ids = HighlightIds;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Highlight Selected Data ",
     190,
     100,
     {{Ids::ActionGroup, TControlKind::GroupBox, "Choose what to do with selected data"},
      {Ids::NewDataset, TControlKind::AutoRadioButton, "Create new dataset"},
      {Ids::Highlight, TControlKind::AutoRadioButton, "Highlight selected data in displays"},
      {Ids::WindowsGroup, TControlKind::GroupBox, "Choose which display windows"},
      {Ids::AllWindows, TControlKind::AutoRadioButton, "Highlight in all display windows"},
      {Ids::SelectedWindows, TControlKind::AutoRadioButton, "Highlight in selected windows ",
       owl::WS_DISABLED},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
