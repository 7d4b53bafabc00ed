// Dialog 1020 "Choose Plot Size": nine square sizes; "Resize" is OK.

#include "Trevalinor/resources/PlotSizeIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
// Three rows of three: each row's first button has layout 0 and the next two SameRow. The ids of
// the 150 to 1000 sizes run from 1022 to 1029 in button order, so 1029 - 1022 = 7 gives the eighth
// button, 1000x1000. The 1200x1200 button is 1019, below that run, and equals
// ListPlotWindowsIds::WindowList.
const bool plotSizeDialogRegistered = owl::RegisterDialogTemplate(
    {PlotSizeIds::Dialog,
     "Choose Plot Size",
     180,
     80,
     {{PlotSizeIds::Group, TControlKind::GroupBox, "Choose plot size"},
      {PlotSizeIds::Size150, TControlKind::AutoRadioButton, "150x150"},
      {PlotSizeIds::Size200, TControlKind::AutoRadioButton, "200x200", 0, false, SameRow},
      {PlotSizeIds::Size250, TControlKind::AutoRadioButton, "250x250", 0, false, SameRow},
      {PlotSizeIds::Size300, TControlKind::AutoRadioButton, "300x300"},
      {PlotSizeIds::Size350, TControlKind::AutoRadioButton, "350x350", 0, false, SameRow},
      {PlotSizeIds::Size400, TControlKind::AutoRadioButton, "400x400", 0, false, SameRow},
      {PlotSizeIds::Size500, TControlKind::AutoRadioButton, "500x500"},
      {PlotSizeIds::Size1000, TControlKind::AutoRadioButton, "1000x1000", 0, false, SameRow},
      {PlotSizeIds::Size1200, TControlKind::AutoRadioButton, "1200x1200", 0, false, SameRow},
      {owl::IDOK, TControlKind::PushButton, "Resize", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
