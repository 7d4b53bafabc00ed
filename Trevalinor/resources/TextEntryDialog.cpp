// Dialog 976 "Enter Data (Text Entry)": lines of column text to be added to
// a dataset, with the buttons that fill, save and describe the buffer.

#include "Trevalinor/resources/TextEntryIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
constexpr owl::uint32 BufferStyle =
    owl::ES_MULTILINE | owl::ES_WANTRETURN | owl::ES_AUTOVSCROLL | owl::ES_AUTOHSCROLL;
const bool textEntryDialogRegistered = owl::RegisterDialogTemplate(
    {TextEntryIds::Dialog,
     "Enter Data (Text Entry)",
     320,
     200,
     {{TextEntryIds::Prompt, TControlKind::Static, "Enter new data:"},
      {TextEntryIds::Hint, TControlKind::Static,
       "(Remember to set the column ordering using Set Format...)", 0, false, SameRow},
      {TextEntryIds::Buffer, TControlKind::Edit, "", BufferStyle, false, 0, 0, 0, 300, 130},
      {TextEntryIds::Import, TControlKind::PushButton, "Import...", 0, false, InBody},
      {TextEntryIds::Export, TControlKind::PushButton, "Export...", 0, false, InBody | SameRow},
      {TextEntryIds::SetFormat, TControlKind::PushButton, "Set Format...", 0, false,
       InBody | SameRow},
      {TextEntryIds::Paste, TControlKind::PushButton, "Paste...", 0, false, InBody | SameRow},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
