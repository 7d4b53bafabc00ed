// Page 2060 "Plot Data": which data of the dataset to plot, how planes and
// faults are drawn, and the grouping by attribute or station.

#include "Trevalinor/resources/PlotDataIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
namespace Ids = PlotDataIds;
constexpr owl::uint32 Names = owl::LBS_NOTIFY | owl::LBS_SORT | owl::LBS_EXTENDEDSEL;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Plot Data",
     240,
     230,
     {{Ids::DatasetName, TControlKind::Static, ""},
      {Ids::WhichGroup, TControlKind::GroupBox, "Choose which data to plot"},
      {Ids::Selected, TControlKind::AutoRadioButton, "Plot selected"},
      {Ids::All, TControlKind::AutoRadioButton, "Plot all", 0, false, SameRow},
      {Ids::TypesGroup, TControlKind::GroupBox, "Choose data types to plot"},
      {Ids::Planes, TControlKind::AutoCheckBox, "Plot planes"},
      {Ids::PlanePoles, TControlKind::AutoCheckBox, "Plot poles", 0, false, SameRow},
      {Ids::PlaneDipDir, TControlKind::AutoCheckBox, "Plot dip dir.", 0, false, SameRow},
      {Ids::Lines, TControlKind::AutoCheckBox, "Plot lines"},
      {Ids::Faults, TControlKind::AutoCheckBox, "Plot faults"},
      {Ids::FaultPoles, TControlKind::AutoCheckBox, "Plot poles", 0, false, SameRow},
      {Ids::FaultDipDir, TControlKind::AutoCheckBox, "Plot dip dir.", 0, false, SameRow},
      {Ids::Lineations, TControlKind::AutoCheckBox, "Plot fault lineations"},
      {Ids::Special, TControlKind::AutoCheckBox, "Plot special (fisher, eigen, etc.)"},
      {Ids::ModeGroup, TControlKind::GroupBox, "Choose attribute/station plotting"},
      {Ids::QuickPlotAttribute, TControlKind::AutoRadioButton, "QuickPlot attribute"},
      {Ids::PlotByAttribute, TControlKind::AutoRadioButton, "Plot by attribute", 0, false, SameRow},
      {Ids::AttributeList, TControlKind::ListBox, "", Names, false, 0, 0, 0, 0, 40},
      {Ids::QuickPlotStation, TControlKind::AutoRadioButton, "QuickPlot station", owl::WS_GROUP},
      {Ids::PlotByStation, TControlKind::AutoRadioButton, "Plot by station", 0, false, SameRow},
      {Ids::StationList, TControlKind::ListBox, "", Names, false, 0, 0, 0, 0, 40},
      {Ids::Note, TControlKind::Static, ""},
      {owl::IDOK, TControlKind::PushButton, "Plot!", 0, true},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel", 0, true}}});
}  // namespace
