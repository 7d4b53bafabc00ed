// Dialog 3084 "Highlight Selected Data ": a new dataset of the selection, or
// the selection shown in the data windows. Highlighting in chosen windows
// only is never offered.

#include "Trevalinor/resources/HighlightIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
const bool highlightDialogRegistered = owl::RegisterDialogTemplate(
    {HighlightIds::Dialog,
     "Highlight Selected Data ",
     190,
     100,
     {{HighlightIds::ActionGroup, TControlKind::GroupBox, "Choose what to do with selected data"},
      {HighlightIds::NewDataset, TControlKind::AutoRadioButton, "Create new dataset"},
      {HighlightIds::Highlight, TControlKind::AutoRadioButton,
       "Highlight selected data in displays"},
      {HighlightIds::WindowsGroup, TControlKind::GroupBox, "Choose which display windows"},
      {HighlightIds::AllWindows, TControlKind::AutoRadioButton, "Highlight in all display windows"},
      {HighlightIds::SelectedWindows, TControlKind::AutoRadioButton,
       "Highlight in selected windows ", owl::WS_DISABLED},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
