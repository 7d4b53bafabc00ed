// Dialog 951 "Error Report": the lines an import could not read, under the
// file's name and the number of problems, to be corrected and read again.

#include "Trevalinor/resources/ErrorReportIds.h"
#include "Trevalinor/resources/TextEntryIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
// ES_WANTRETURN makes Enter add a line in the buffer instead of pressing the default OK, and both
// auto-scroll styles let long or many lines extend past the 300 by 100 box.
constexpr owl::uint32 BufferStyle =
    owl::ES_MULTILINE | owl::ES_WANTRETURN | owl::ES_AUTOVSCROLL | owl::ES_AUTOHSCROLL;
// The buffer and the Export, Set format and Paste buttons use TextEntryIds numbers, not
// ErrorReportIds. Paste carries the same true flag as the group list that EnterDataDialog never
// shows. The file name and error count start as empty statics beside their labels.
const bool errorReportDialogRegistered = owl::RegisterDialogTemplate(
    {ErrorReportIds::Dialog,
     "Error Report",
     313,
     172,
     {{ErrorReportIds::FileLabel, TControlKind::Static, "Error report for file:"},
      {ErrorReportIds::FileName, TControlKind::Static, "", 0, false, SameRow, 0, 0, 200},
      {ErrorReportIds::CountLabel, TControlKind::Static, "Total errors reported:"},
      {ErrorReportIds::ErrorCount, TControlKind::Static, "", 0, false, SameRow, 0, 0, 40},
      {TextEntryIds::Buffer, TControlKind::Edit, "", BufferStyle, false, 0, 0, 0, 300, 100},
      {ErrorReportIds::Note, TControlKind::Static, "(Lines beginning with '%' will be ignored.)",
       owl::SS_CENTER},
      {TextEntryIds::Export, TControlKind::PushButton, "Export...", 0, false, InBody},
      {TextEntryIds::SetFormat, TControlKind::PushButton, "Set format...", 0, false,
       InBody | SameRow},
      {TextEntryIds::Paste, TControlKind::PushButton, "Paste...", 0, true, InBody | SameRow},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
