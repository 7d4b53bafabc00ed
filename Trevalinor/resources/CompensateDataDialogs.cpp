// Dialog 3175 "Orientation Bias Compensation" (the bias block alone) and
// dialog 3110 "Orientation Bias (Terzaghi) Correction" (one entry of the
// complex list: its label and sampling orientation).

#include "Trevalinor/resources/CompensateDataBlock.h"
#include "Trevalinor/resources/CompensateDataIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;

// Dialog 3175 uses the shared block with its default layout, so the group box starts its own row.
std::vector<owl::TControlTemplate> CompensationControls() {
    std::vector<owl::TControlTemplate> rows =
        CompensationRows(CompensateDataIds::Group, "Choose compensation options");
    // The block has no buttons of its own, so OK and Cancel are appended after its rows.
    AppendRows(rows, {{owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
                      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}});
    return rows;
}

// Both registrations run while this variable is initialized. Because of &&, dialog 3110 is
// registered only if the registration of 3175 returned true. Dialog 3110 reuses the LabelPrompt
// and Labels ids but makes Labels a CBS_DROPDOWN combo, whose edit also accepts a typed label. It
// also reuses the uniform Azimuth, Plunge, slider and max-angle ids for the single entry it asks
// for.
const bool compensateDataDialogsRegistered =
    owl::RegisterDialogTemplate({CompensateDataIds::Dialog, "Orientation Bias Compensation", 168,
                                 191, CompensationControls()}) &&
    owl::RegisterDialogTemplate(
        {CompensateDataIds::AddDialog,
         "Orientation Bias (Terzaghi) Correction",
         163,
         140,
         {{CompensateDataIds::AddGroup, TControlKind::GroupBox, "Choose compensation options"},
          {CompensateDataIds::LabelPrompt, TControlKind::Static, "TypeHere:"},
          {CompensateDataIds::Labels, TControlKind::ComboBox, "", owl::CBS_DROPDOWN},
          {-1, TControlKind::Static, "Azimuth:"},
          {CompensateDataIds::Azimuth, TControlKind::Edit},
          {-1, TControlKind::Static, "Plunge:"},
          {CompensateDataIds::Plunge, TControlKind::Edit},
          {CompensateDataIds::AddMaxAngleLabel, TControlKind::Static, "Max compensation angle:"},
          {CompensateDataIds::MaxAngleSlider, TControlKind::Slider},
          {CompensateDataIds::MaxAngle, TControlKind::Edit, "", owl::ES_READONLY, false, SameRow, 0,
           0, 20},
          {CompensateDataIds::AddHint, TControlKind::Static,
           "Enter azimuth and plunge of sampling orientation (scanline or borehole) as you "
           "would any other orientation (e.g., n10w 12e, 145 10sw, 235 45)",
           0, false, owl::TLayout::EndGroup},
          {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
          {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
