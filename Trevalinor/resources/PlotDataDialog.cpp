// Page 2060 "Plot Data": which data of the dataset to plot, how planes and
// faults are drawn, and the grouping by attribute or station.

#include "Trevalinor/resources/PlotDataIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
// The style of both name lists: LBS_NOTIFY sends clicks to the owner, LBS_SORT keeps the names in
// alphabetical order whatever order they are added in, and LBS_EXTENDEDSEL lets several names be
// chosen with Shift and Ctrl.
constexpr owl::uint32 Names = owl::LBS_NOTIFY | owl::LBS_SORT | owl::LBS_EXTENDEDSEL;
// The two statics start with empty captions, and nothing in the template fills them. The poles and
// dip-direction boxes sit on the row of their planes or faults box. WS_GROUP on QuickPlotStation
// begins a new radio group, which keeps the auto-checking of the station pair apart from that of
// the attribute pair. Neither OK nor Cancel carries BS_DEFPUSHBUTTON. DatasetName shares the value
// 801 with PlotTypeIds::DatasetName.
const bool plotDataDialogRegistered = owl::RegisterDialogTemplate(
    {PlotDataIds::Dialog,
     "Plot Data",
     240,
     230,
     {{PlotDataIds::DatasetName, TControlKind::Static, ""},
      {PlotDataIds::WhichGroup, TControlKind::GroupBox, "Choose which data to plot"},
      {PlotDataIds::Selected, TControlKind::AutoRadioButton, "Plot selected"},
      {PlotDataIds::All, TControlKind::AutoRadioButton, "Plot all", 0, false, SameRow},
      {PlotDataIds::TypesGroup, TControlKind::GroupBox, "Choose data types to plot"},
      {PlotDataIds::Planes, TControlKind::AutoCheckBox, "Plot planes"},
      {PlotDataIds::PlanePoles, TControlKind::AutoCheckBox, "Plot poles", 0, false, SameRow},
      {PlotDataIds::PlaneDipDir, TControlKind::AutoCheckBox, "Plot dip dir.", 0, false, SameRow},
      {PlotDataIds::Lines, TControlKind::AutoCheckBox, "Plot lines"},
      {PlotDataIds::Faults, TControlKind::AutoCheckBox, "Plot faults"},
      {PlotDataIds::FaultPoles, TControlKind::AutoCheckBox, "Plot poles", 0, false, SameRow},
      {PlotDataIds::FaultDipDir, TControlKind::AutoCheckBox, "Plot dip dir.", 0, false, SameRow},
      {PlotDataIds::Lineations, TControlKind::AutoCheckBox, "Plot fault lineations"},
      {PlotDataIds::Special, TControlKind::AutoCheckBox, "Plot special (fisher, eigen, etc.)"},
      {PlotDataIds::ModeGroup, TControlKind::GroupBox, "Choose attribute/station plotting"},
      {PlotDataIds::QuickPlotAttribute, TControlKind::AutoRadioButton, "QuickPlot attribute"},
      {PlotDataIds::PlotByAttribute, TControlKind::AutoRadioButton, "Plot by attribute", 0, false,
       SameRow},
      {PlotDataIds::AttributeList, TControlKind::ListBox, "", Names, false, 0, 0, 0, 0, 40},
      {PlotDataIds::QuickPlotStation, TControlKind::AutoRadioButton, "QuickPlot station",
       owl::WS_GROUP},
      {PlotDataIds::PlotByStation, TControlKind::AutoRadioButton, "Plot by station", 0, false,
       SameRow},
      {PlotDataIds::StationList, TControlKind::ListBox, "", Names, false, 0, 0, 0, 0, 40},
      {PlotDataIds::Note, TControlKind::Static, ""},
      {owl::IDOK, TControlKind::PushButton, "Plot!", 0, true},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel", 0, true}}});
}  // namespace
