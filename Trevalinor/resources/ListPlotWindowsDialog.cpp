// Dialog (and page) 1015 "List Active Plot Windows": the plot windows by
// title, several of which may be chosen.

#include "Trevalinor/resources/ListPlotWindowsIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
using owl::TLayout::Stretch;
// LBS_EXTENDEDSEL lets several plots be chosen with Shift and Ctrl, and LBS_NOTIFY reports each
// change to the owner. The count static starts as 0 on the label's row and the names static starts
// empty, so both show that nothing is chosen until code rewrites them. The list takes Stretch, 50
// high.
const bool listPlotWindowsDialogRegistered = owl::RegisterDialogTemplate(
    {ListPlotWindowsIds::Dialog,
     "List Active Plot Windows",
     291,
     107,
     {{ListPlotWindowsIds::ListLabel, TControlKind::Static, "Select plots:"},
      {ListPlotWindowsIds::WindowList, TControlKind::ListBox, "",
       owl::LBS_NOTIFY | owl::LBS_EXTENDEDSEL, false, Stretch, 0, 0, 0, 50},
      {ListPlotWindowsIds::SelectedLabel, TControlKind::Static, "Currently selected plot(s):"},
      {ListPlotWindowsIds::SelectedCount, TControlKind::Static, "0", 0, false, SameRow},
      {ListPlotWindowsIds::SelectedNames, TControlKind::Static, ""},
      {ListPlotWindowsIds::CloseSelected, TControlKind::PushButton, "Close selected", 0, true},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
