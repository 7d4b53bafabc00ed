// Dialog 875 "General Options": data entry by dialog box or text editor, and
// what happens to datasets and windows as they open and close.

#include "Trevalinor/resources/GeneralOptIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
const bool generalOptDialogRegistered = owl::RegisterDialogTemplate(
    {GeneralOptIds::Dialog,
     "General Options",
     152,
     108,
     {{GeneralOptIds::EntryGroup, TControlKind::GroupBox, "Data entry options"},
      {GeneralOptIds::EntryByDialog, TControlKind::AutoRadioButton, "Use dialog box for data entry",
       owl::WS_GROUP},
      {GeneralOptIds::EntryByText, TControlKind::AutoRadioButton, "Use text editor for data entry"},
      {GeneralOptIds::DatasetGroup, TControlKind::GroupBox, "Dataset options"},
      {GeneralOptIds::DisplayOnOpen, TControlKind::AutoCheckBox, "Display dataset upon opening",
       owl::WS_GROUP},
      {GeneralOptIds::CloseDatasetOnClose, TControlKind::AutoCheckBox,
       "Close dataset on window close"},
      {GeneralOptIds::PromptSaveOnClose, TControlKind::AutoCheckBox,
       "Prompt for save on window close"},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
