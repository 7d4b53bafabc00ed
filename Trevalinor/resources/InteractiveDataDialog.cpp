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
namespace Ids = InteractiveDataIds;
namespace Style = GenericPlotOptIds;
constexpr int ComboWidth = 56;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Add Interactive Data",
     200,
     150,
     {{Ids::PlotGroup, TControlKind::GroupBox, "Add to plot"},
      {Ids::AddToPlot, TControlKind::AutoCheckBox, "Add to this plot"},
      {Ids::AddAsGroup, TControlKind::GroupBox, "Group3", 0, true, Absolute},
      {Ids::GreatCircle, TControlKind::AutoRadioButton, "Add as great circle"},
      {Ids::Point, TControlKind::AutoRadioButton, "Add as point", 0, false, SameRow},
      SwatchRow(Style::ColorSwatch, "color"),
      {Ids::SymbolLabel, TControlKind::Static, "Symbol:", 0, false, SameRow},
      {Style::SymbolCombo, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow, 0, 0,
       ComboWidth},
      {Ids::SizeLabel, TControlKind::Static, "Size:", 0, false, SameRow},
      {Style::SizeCombo, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow, 0, 0,
       ComboWidth / 2},
      {Ids::DatasetGroup, TControlKind::GroupBox, "Add to an open dataset"},
      {Ids::AddToDataset, TControlKind::AutoCheckBox, "Add data to a dataset"},
      {Ids::DatasetLabel, TControlKind::Static, "Dataset:"},
      {Ids::DatasetList, TControlKind::ListBox, "", owl::LBS_NOTIFY, false, 0, 0, 0, 0, 40},
      {Ids::KindGroup, TControlKind::GroupBox, "Group2", 0, true, Absolute},
      {Ids::Plane, TControlKind::AutoRadioButton, "Add as plane"},
      {Ids::Line, TControlKind::AutoRadioButton, "Add as line", 0, false, SameRow},
      {Ids::CommentLabel, TControlKind::Static, "Comment:"},
      {Ids::Comment, TControlKind::Edit, "", owl::ES_AUTOHSCROLL},
      {owl::IDOK, TControlKind::PushButton, "Add data", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
