// Dialog 701 "Select Subset": ranges per data kind, slip senses, locations,
// stations and attributes, and whether the subset becomes a new dataset or
// is highlighted.

#include <vector>

#include "Trevalinor/resources/SubsetDataIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TControlTemplate;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
namespace Ids = SubsetDataIds;
constexpr int AngleWidth = 28, LocationWidth = 64;

// One range: its check box, then "from" and "to" on the same row.
void Range(std::vector<TControlTemplate>& rows, int box, const char* text, int from, int to,
           bool location) {
    const int width = location ? LocationWidth : AngleWidth;
    const owl::uint32 style = location ? 0 : owl::ES_NUMBER;
    rows.push_back({box, TControlKind::AutoCheckBox, text});
    rows.push_back({from, TControlKind::Edit, "", style, false, SameRow, 0, 0, width});
    rows.push_back({-1, TControlKind::Static, "to", 0, false, SameRow});
    rows.push_back({to, TControlKind::Edit, "", style, false, SameRow, 0, 0, width});
}

std::vector<TControlTemplate> Controls() {
    std::vector<TControlTemplate> rows;
    rows.push_back({-1, TControlKind::GroupBox, "Select planes"});
    Range(rows, Ids::PlaneStrike, "Select planes by strike", Ids::PlaneStrikeFrom,
          Ids::PlaneStrikeTo, false);
    Range(rows, Ids::PlaneDip, "Select planes by dip", Ids::PlaneDipFrom, Ids::PlaneDipTo, false);
    rows.push_back({-1, TControlKind::GroupBox, "Select lines", 0, false, SameRow});
    Range(rows, Ids::LineTrend, "Select lines by trend", Ids::LineTrendFrom, Ids::LineTrendTo,
          false);
    Range(rows, Ids::LinePlunge, "Select lines by plunge", Ids::LinePlungeFrom, Ids::LinePlungeTo,
          false);
    rows.push_back({-1, TControlKind::GroupBox, "Select faults"});
    Range(rows, Ids::FaultStrike, "Select faults by strike", Ids::FaultStrikeFrom,
          Ids::FaultStrikeTo, false);
    Range(rows, Ids::FaultDip, "Select faults by dip", Ids::FaultDipFrom, Ids::FaultDipTo, false);
    Range(rows, Ids::FaultRake, "Select faults by rake", Ids::FaultRakeFrom, Ids::FaultRakeTo,
          false);
    rows.push_back({Ids::FaultSlip, TControlKind::AutoCheckBox, "Select faults by slip"});
    rows.push_back({Ids::SlipNormal, TControlKind::AutoCheckBox, "Norm", 0, false, SameRow});
    rows.push_back({Ids::SlipReverse, TControlKind::AutoCheckBox, "Rev", 0, false, SameRow});
    rows.push_back({Ids::SlipLeftLateral, TControlKind::AutoCheckBox, "LLat", 0, false, SameRow});
    rows.push_back({Ids::SlipRightLateral, TControlKind::AutoCheckBox, "RLat", 0, false, SameRow});
    rows.push_back({-1, TControlKind::GroupBox, "Select all by location", 0, false, SameRow});
    Range(rows, Ids::XLocation, "X location", Ids::XFrom, Ids::XTo, true);
    Range(rows, Ids::YLocation, "Y location", Ids::YFrom, Ids::YTo, true);
    Range(rows, Ids::ZLocation, "Z location", Ids::ZFrom, Ids::ZTo, true);
    Range(rows, Ids::MeasuredDepth, "MD", Ids::MDFrom, Ids::MDTo, true);
    rows.push_back({-1, TControlKind::GroupBox, "Select all by station or attribute"});
    rows.push_back(
        {Ids::ChooseStations, TControlKind::PushButton, "Select all by station", 0, false, InBody});
    rows.push_back({Ids::StationsShown, TControlKind::Edit, "",
                    owl::ES_MULTILINE | owl::ES_READONLY, false, SameRow, 0, 0, 120, 20});
    rows.push_back({Ids::ChooseAttributes, TControlKind::PushButton, "Select all by attribute", 0,
                    false, InBody | SameRow});
    rows.push_back({Ids::AttributesShown, TControlKind::Edit, "",
                    owl::ES_MULTILINE | owl::ES_READONLY, false, SameRow, 0, 0, 120, 20});
    rows.push_back({-1, TControlKind::GroupBox, "Output"});
    rows.push_back({Ids::CreateNew, TControlKind::AutoRadioButton, "Create new dataset"});
    rows.push_back(
        {Ids::Highlight, TControlKind::AutoRadioButton, "Highlight data", 0, false, SameRow});
    rows.push_back({owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON});
    rows.push_back({owl::IDCANCEL, TControlKind::PushButton, "Cancel"});
    rows.push_back({Ids::Apply, TControlKind::PushButton, "Apply"});
    return rows;
}

const bool registered =
    owl::RegisterDialogTemplate({Ids::Dialog, "Select Subset", 440, 200, Controls()});
}  // namespace
