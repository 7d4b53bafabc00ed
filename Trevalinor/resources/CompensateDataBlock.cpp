/*
 * Builds the orientation-bias block as one list of control templates, which callers extend with
 * their own rows and register as a dialog. The list's order is the layout order: group box,
 * compensation choices, uniform orientation with its slider, the station/attribute choice, the
 * complex-list editor, then a row of buttons. WS_GROUP on NoBias and again on ByStation makes two
 * separate radio groups, so picking a compensation kind never clears the station/attribute choice.
 */
#include "Trevalinor/resources/CompensateDataBlock.h"

#include "Trevalinor/resources/CompensateDataIds.h"

namespace {
using owl::TControlKind;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
// Width of the azimuth, plunge and entry edits. The read-only max-angle edit is narrower, at 20.
constexpr int EditWidth = 30;
}  // namespace

// groupId and title set only the group box. Every other control's id is fixed, so a dialog that
// carried this block twice would repeat every id.
std::vector<owl::TControlTemplate> CompensationRows(int groupId, const char* title,
                                                    owl::uint layout) {
    // Labels with id -1 are never addressed by code. Update starts a new row inside the group, and
    // the next four buttons join that row through SameRow.
    return {
        {groupId, TControlKind::GroupBox, title, 0, false, layout},
        {CompensateDataIds::NoBias, TControlKind::AutoRadioButton, "No bias compensation",
         owl::WS_GROUP},
        {CompensateDataIds::UniformBias, TControlKind::AutoRadioButton,
         "Uniform bias compensation"},
        {-1, TControlKind::Static, "Azimuth:"},
        {CompensateDataIds::Azimuth, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
        {-1, TControlKind::Static, "Plunge:", 0, false, SameRow},
        {CompensateDataIds::Plunge, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
        {-1, TControlKind::Static, "Max angle:"},
        {CompensateDataIds::MaxAngleSlider, TControlKind::Slider},
        {CompensateDataIds::MaxAngle, TControlKind::Edit, "", owl::ES_READONLY, false, SameRow, 0,
         0, 20},
        {CompensateDataIds::ComplexBias, TControlKind::AutoRadioButton,
         "Complex bias compensation"},
        {CompensateDataIds::ByStation, TControlKind::AutoRadioButton, "Assign by station",
         owl::WS_GROUP},
        {CompensateDataIds::ByAttribute, TControlKind::AutoRadioButton, "Assign by attribute", 0,
         false, SameRow},
        {CompensateDataIds::LabelPrompt, TControlKind::Static, "Type label here:"},
        {CompensateDataIds::Labels, TControlKind::ListBox, "", owl::LBS_NOTIFY | owl::LBS_SORT},
        {-1, TControlKind::Static, "Azimuth:"},
        {CompensateDataIds::EntryAzimuth, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
        {-1, TControlKind::Static, "Plunge:", 0, false, SameRow},
        {CompensateDataIds::EntryPlunge, TControlKind::Edit, "", 0, false, SameRow, 0, 0,
         EditWidth},
        {-1, TControlKind::Static, "Max angle:", 0, false, SameRow},
        {CompensateDataIds::EntryMaxAngle, TControlKind::Edit, "", 0, false, SameRow, 0, 0,
         EditWidth},
        {CompensateDataIds::Update, TControlKind::PushButton, "Update", 0, false, InBody},
        {CompensateDataIds::Add, TControlKind::PushButton, "Add ...", 0, false, InBody | SameRow},
        {CompensateDataIds::Delete, TControlKind::PushButton, "Delete", 0, false, InBody | SameRow},
        {CompensateDataIds::Load, TControlKind::PushButton, "Load ...", 0, false, InBody | SameRow},
        {CompensateDataIds::Save, TControlKind::PushButton, "Save ...", 0, false, InBody | SameRow},
    };
}
