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
constexpr int AngleWidth = 28, LocationWidth = 64;

// One range: its check box, then "from" and "to" on the same row.
void Range(std::vector<TControlTemplate>& rows, int box, const char* text, int from, int to,
           bool location) {
    // A location range gets 64-wide edits with no extra style. An angle range gets 28-wide edits
    // with ES_NUMBER, which makes a Windows edit accept digits only, so a sign or a decimal point
    // cannot be typed there.
    const int width = location ? LocationWidth : AngleWidth;
    const owl::uint32 style = location ? 0 : owl::ES_NUMBER;
    rows.push_back({box, TControlKind::AutoCheckBox, text});
    rows.push_back({from, TControlKind::Edit, "", style, false, SameRow, 0, 0, width});
    // The "to" label has id -1, like the group boxes, and many controls share that id. The code
    // never looks these controls up by id, so the duplicates are expected.
    rows.push_back({-1, TControlKind::Static, "to", 0, false, SameRow});
    rows.push_back({to, TControlKind::Edit, "", style, false, SameRow, 0, 0, width});
}

// The list is built with push_back rather than one initializer list because Range adds four rows
// per call. Group boxes alternate between a new row and SameRow, which gives two columns: planes
// beside lines and faults beside location. The station/attribute row and the output row follow.
std::vector<TControlTemplate> Controls() {
    std::vector<TControlTemplate> rows;
    rows.push_back({-1, TControlKind::GroupBox, "Select planes"});
    Range(rows, SubsetDataIds::PlaneStrike, "Select planes by strike",
          SubsetDataIds::PlaneStrikeFrom, SubsetDataIds::PlaneStrikeTo, false);
    Range(rows, SubsetDataIds::PlaneDip, "Select planes by dip", SubsetDataIds::PlaneDipFrom,
          SubsetDataIds::PlaneDipTo, false);
    rows.push_back({-1, TControlKind::GroupBox, "Select lines", 0, false, SameRow});
    Range(rows, SubsetDataIds::LineTrend, "Select lines by trend", SubsetDataIds::LineTrendFrom,
          SubsetDataIds::LineTrendTo, false);
    Range(rows, SubsetDataIds::LinePlunge, "Select lines by plunge", SubsetDataIds::LinePlungeFrom,
          SubsetDataIds::LinePlungeTo, false);
    rows.push_back({-1, TControlKind::GroupBox, "Select faults"});
    // Faults are listed strike, dip, rake, although FaultRake's ids come numerically before
    // FaultStrike's.
    Range(rows, SubsetDataIds::FaultStrike, "Select faults by strike",
          SubsetDataIds::FaultStrikeFrom, SubsetDataIds::FaultStrikeTo, false);
    Range(rows, SubsetDataIds::FaultDip, "Select faults by dip", SubsetDataIds::FaultDipFrom,
          SubsetDataIds::FaultDipTo, false);
    Range(rows, SubsetDataIds::FaultRake, "Select faults by rake", SubsetDataIds::FaultRakeFrom,
          SubsetDataIds::FaultRakeTo, false);
    // The slip box and its four sense boxes form one row of five. Each sense is its own check box,
    // so any mix of senses can be ticked.
    rows.push_back({SubsetDataIds::FaultSlip, TControlKind::AutoCheckBox, "Select faults by slip"});
    rows.push_back(
        {SubsetDataIds::SlipNormal, TControlKind::AutoCheckBox, "Norm", 0, false, SameRow});
    rows.push_back(
        {SubsetDataIds::SlipReverse, TControlKind::AutoCheckBox, "Rev", 0, false, SameRow});
    rows.push_back(
        {SubsetDataIds::SlipLeftLateral, TControlKind::AutoCheckBox, "LLat", 0, false, SameRow});
    rows.push_back(
        {SubsetDataIds::SlipRightLateral, TControlKind::AutoCheckBox, "RLat", 0, false, SameRow});
    rows.push_back({-1, TControlKind::GroupBox, "Select all by location", 0, false, SameRow});
    // Location ranges pass true, so X, Y, Z and MD take the wide edits without ES_NUMBER.
    Range(rows, SubsetDataIds::XLocation, "X location", SubsetDataIds::XFrom, SubsetDataIds::XTo,
          true);
    Range(rows, SubsetDataIds::YLocation, "Y location", SubsetDataIds::YFrom, SubsetDataIds::YTo,
          true);
    Range(rows, SubsetDataIds::ZLocation, "Z location", SubsetDataIds::ZFrom, SubsetDataIds::ZTo,
          true);
    Range(rows, SubsetDataIds::MeasuredDepth, "MD", SubsetDataIds::MDFrom, SubsetDataIds::MDTo,
          true);
    rows.push_back({-1, TControlKind::GroupBox, "Select all by station or attribute"});
    // The station button, station edit, attribute button and attribute edit all sit on one row.
    // Each edit is 120 by 20, multiline and read-only, so the user cannot type in it.
    rows.push_back({SubsetDataIds::ChooseStations, TControlKind::PushButton,
                    "Select all by station", 0, false, InBody});
    rows.push_back({SubsetDataIds::StationsShown, TControlKind::Edit, "",
                    owl::ES_MULTILINE | owl::ES_READONLY, false, SameRow, 0, 0, 120, 20});
    rows.push_back({SubsetDataIds::ChooseAttributes, TControlKind::PushButton,
                    "Select all by attribute", 0, false, InBody | SameRow});
    rows.push_back({SubsetDataIds::AttributesShown, TControlKind::Edit, "",
                    owl::ES_MULTILINE | owl::ES_READONLY, false, SameRow, 0, 0, 120, 20});
    rows.push_back({-1, TControlKind::GroupBox, "Output"});
    rows.push_back({SubsetDataIds::CreateNew, TControlKind::AutoRadioButton, "Create new dataset"});
    rows.push_back({SubsetDataIds::Highlight, TControlKind::AutoRadioButton, "Highlight data", 0,
                    false, SameRow});
    // OK is the default button and Apply has no default style, so Enter presses OK, not Apply.
    rows.push_back({owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON});
    rows.push_back({owl::IDCANCEL, TControlKind::PushButton, "Cancel"});
    rows.push_back({SubsetDataIds::Apply, TControlKind::PushButton, "Apply"});
    return rows;
}

// At 440 by 200 this is the widest dialog in these files, which leaves room for the two columns.
const bool subsetDataDialogRegistered =
    owl::RegisterDialogTemplate({SubsetDataIds::Dialog, "Select Subset", 440, 200, Controls()});
}  // namespace
