// Dialog 3270 "Add Interactive Data": draw the entered point on the plot (as
// a great circle or a point of a colour, symbol and size) and/or add it to an
// open dataset (as a plane or a line, with a comment). The two hidden group
// boxes only bound the radio groups.

#include "Trevalinor/resources/GenericPlotOptIds.h"
#include "Trevalinor/resources/InteractiveDataIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::Absolute;
using owl::TLayout::SameRow;
namespace Style = GenericPlotOptIds;
constexpr int ComboWidth = 56;
const bool interactiveDataDialogRegistered = owl::RegisterDialogTemplate(
    {InteractiveDataIds::Dialog,
     "Add Interactive Data",
     200,
     150,
     {{InteractiveDataIds::PlotGroup, TControlKind::GroupBox, "Add to plot"},
      {InteractiveDataIds::AddToPlot, TControlKind::AutoCheckBox, "Add to this plot"},
      {InteractiveDataIds::AddAsGroup, TControlKind::GroupBox, "Group3", 0, true, Absolute},
      {InteractiveDataIds::GreatCircle, TControlKind::AutoRadioButton, "Add as great circle"},
      {InteractiveDataIds::Point, TControlKind::AutoRadioButton, "Add as point", 0, false, SameRow},
      SwatchRow(Style::ColorSwatch, "color"),
      {InteractiveDataIds::SymbolLabel, TControlKind::Static, "Symbol:", 0, false, SameRow},
      {Style::SymbolCombo, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow, 0, 0,
       ComboWidth},
      {InteractiveDataIds::SizeLabel, TControlKind::Static, "Size:", 0, false, SameRow},
      {Style::SizeCombo, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow, 0, 0,
       ComboWidth / 2},
      {InteractiveDataIds::DatasetGroup, TControlKind::GroupBox, "Add to an open dataset"},
      {InteractiveDataIds::AddToDataset, TControlKind::AutoCheckBox, "Add data to a dataset"},
      {InteractiveDataIds::DatasetLabel, TControlKind::Static, "Dataset:"},
      {InteractiveDataIds::DatasetList, TControlKind::ListBox, "", owl::LBS_NOTIFY, false, 0, 0, 0,
       0, 40},
      {InteractiveDataIds::KindGroup, TControlKind::GroupBox, "Group2", 0, true, Absolute},
      {InteractiveDataIds::Plane, TControlKind::AutoRadioButton, "Add as plane"},
      {InteractiveDataIds::Line, TControlKind::AutoRadioButton, "Add as line", 0, false, SameRow},
      {InteractiveDataIds::CommentLabel, TControlKind::Static, "Comment:"},
      {InteractiveDataIds::Comment, TControlKind::Edit, "", owl::ES_AUTOHSCROLL},
      {owl::IDOK, TControlKind::PushButton, "Add data", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
