// Dialog 875 "General Options": data entry by dialog box or text editor, and
// what happens to datasets and windows as they open and close.

#include "Trevalinor/resources/GeneralOptIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
namespace Ids = GeneralOptIds;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "General Options",
     152,
     108,
     {{Ids::EntryGroup, TControlKind::GroupBox, "Data entry options"},
      {Ids::EntryByDialog, TControlKind::AutoRadioButton, "Use dialog box for data entry",
       owl::WS_GROUP},
      {Ids::EntryByText, TControlKind::AutoRadioButton, "Use text editor for data entry"},
      {Ids::DatasetGroup, TControlKind::GroupBox, "Dataset options"},
      {Ids::DisplayOnOpen, TControlKind::AutoCheckBox, "Display dataset upon opening",
       owl::WS_GROUP},
      {Ids::CloseDatasetOnClose, TControlKind::AutoCheckBox, "Close dataset on window close"},
      {Ids::PromptSaveOnClose, TControlKind::AutoCheckBox, "Prompt for save on window close"},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
