// Dialog 960 "Data Display Options": how a data window shows orientations,
// whether it keeps its column widths, and its font and colour swatches.

#include "Trevalinor/resources/DataDisplayOptIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
// Swatch statics are centered and sunken, and SS_NOTIFY makes them report clicks to the dialog the
// way buttons do.
constexpr owl::uint32 Swatch = owl::SS_CENTER | owl::SS_NOTIFY | owl::SS_SUNKEN;
// RakeAsEntered starts a radio group holding the two rake choices, and WS_GROUP on
// TrendPlungeWithRake closes that pair, so the checkboxes after it stay outside it. Each group
// ends with an empty separator static carrying EndGroup. The swatches share one row at 50 by 14
// each. HeaderColor is both disabled and hidden, and OK and Cancel are hidden too.
const bool dataDisplayOptDialogRegistered = owl::RegisterDialogTemplate(
    {DataDisplayOptIds::Dialog,
     "Data Display Options",
     // As large as the sheet's other page, which the sheet is not sized for.
     262,
     164,
     {{DataDisplayOptIds::OptionsGroup, TControlKind::GroupBox, "Display options"},
      {DataDisplayOptIds::Rhr, TControlKind::AutoCheckBox, "Display in RHR"},
      {DataDisplayOptIds::RakeAsEntered, TControlKind::AutoRadioButton, "Display rake as entered",
       owl::WS_GROUP},
      {DataDisplayOptIds::RakeInRhr, TControlKind::AutoRadioButton, "Display rake in RHR"},
      {DataDisplayOptIds::TrendPlungeWithRake, TControlKind::AutoCheckBox,
       "Display trend/plunge with rake", owl::WS_GROUP},
      {DataDisplayOptIds::MaintainWidths, TControlKind::AutoCheckBox,
       "Maintain display column widths"},
      {DataDisplayOptIds::Separator1, TControlKind::Static, "", 0, false, owl::TLayout::EndGroup},
      {DataDisplayOptIds::FontColorGroup, TControlKind::GroupBox, "Display font and color"},
      {DataDisplayOptIds::TextFont, TControlKind::Static, "Text Font", Swatch, false, 0, 0, 0, 50,
       14},
      {DataDisplayOptIds::WindowColor, TControlKind::Static, "Window Color", Swatch, false,
       owl::TLayout::SameRow, 0, 0, 50, 14},
      {DataDisplayOptIds::TextColor, TControlKind::Static, "Text Color", Swatch, false,
       owl::TLayout::SameRow, 0, 0, 50, 14},
      {DataDisplayOptIds::HeaderColor, TControlKind::Static, "Header Color",
       Swatch | owl::WS_DISABLED, true, owl::TLayout::SameRow, 0, 0, 50, 14},
      {DataDisplayOptIds::Separator2, TControlKind::Static, "", 0, false, owl::TLayout::EndGroup},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON, true},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel", 0, true}}});
}  // namespace
