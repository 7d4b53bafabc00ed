// Dialog 3360 "Create Plot Annotation": the annotation's text and colour, and
// the box behind it. The name dialog's static (hidden here) and edit carry
// the text.

#include "Trevalinor/resources/ChooseNameIds.h"
#include "Trevalinor/resources/CreatePlotLabelIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
namespace Name = ChooseNameIds;
const bool createPlotLabelDialogRegistered = owl::RegisterDialogTemplate(
    {CreatePlotLabelIds::Dialog,
     "Create Plot Annotation",
     147,
     86,
     {{Name::OldName, TControlKind::Static, "Old dataset name here", 0, true},
      {Name::Prompt, TControlKind::Static, "Annotation text:"},
      {Name::NameEdit, TControlKind::Edit, "", owl::ES_AUTOHSCROLL},
      SwatchRow(CreatePlotLabelIds::TextSwatch, "Color", SameRow),
      {CreatePlotLabelIds::TopLine, TControlKind::Static, ""},
      {CreatePlotLabelIds::ShowBox, TControlKind::AutoCheckBox, "Show box behind text"},
      SwatchRow(CreatePlotLabelIds::FillSwatch, "Fill Color"),
      SwatchRow(CreatePlotLabelIds::FrameSwatch, "Frame Color", SameRow),
      {CreatePlotLabelIds::BottomLine, TControlKind::Static, ""},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
