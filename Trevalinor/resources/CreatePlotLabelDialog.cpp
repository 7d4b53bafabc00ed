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
namespace Ids = CreatePlotLabelIds;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Create Plot Annotation",
     147,
     86,
     {{Name::OldName, TControlKind::Static, "Old dataset name here", 0, true},
      {Name::Prompt, TControlKind::Static, "Annotation text:"},
      {Name::NameEdit, TControlKind::Edit, "", owl::ES_AUTOHSCROLL},
      SwatchRow(Ids::TextSwatch, "Color", SameRow),
      {Ids::TopLine, TControlKind::Static, ""},
      {Ids::ShowBox, TControlKind::AutoCheckBox, "Show box behind text"},
      SwatchRow(Ids::FillSwatch, "Fill Color"),
      SwatchRow(Ids::FrameSwatch, "Frame Color", SameRow),
      {Ids::BottomLine, TControlKind::Static, ""},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
