#include "Trevalinor/resources/CompensateDataBlock.h"

#include "Trevalinor/resources/CompensateDataIds.h"

namespace {
using owl::TControlKind;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
namespace Ids = CompensateDataIds;
constexpr int EditWidth = 30;
}  // namespace

std::vector<owl::TControlTemplate> CompensationRows(int groupId, const char* title,
                                                    owl::uint layout) {
    return {
        {groupId, TControlKind::GroupBox, title, 0, false, layout},
        {Ids::NoBias, TControlKind::AutoRadioButton, "No bias compensation", owl::WS_GROUP},
        {Ids::UniformBias, TControlKind::AutoRadioButton, "Uniform bias compensation"},
        {-1, TControlKind::Static, "Azimuth:"},
        {Ids::Azimuth, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
        {-1, TControlKind::Static, "Plunge:", 0, false, SameRow},
        {Ids::Plunge, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
        {-1, TControlKind::Static, "Max angle:"},
        {Ids::MaxAngleSlider, TControlKind::Slider},
        {Ids::MaxAngle, TControlKind::Edit, "", owl::ES_READONLY, false, SameRow, 0, 0, 20},
        {Ids::ComplexBias, TControlKind::AutoRadioButton, "Complex bias compensation"},
        {Ids::ByStation, TControlKind::AutoRadioButton, "Assign by station", owl::WS_GROUP},
        {Ids::ByAttribute, TControlKind::AutoRadioButton, "Assign by attribute", 0, false, SameRow},
        {Ids::LabelPrompt, TControlKind::Static, "Type label here:"},
        {Ids::Labels, TControlKind::ListBox, "", owl::LBS_NOTIFY | owl::LBS_SORT},
        {-1, TControlKind::Static, "Azimuth:"},
        {Ids::EntryAzimuth, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
        {-1, TControlKind::Static, "Plunge:", 0, false, SameRow},
        {Ids::EntryPlunge, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
        {-1, TControlKind::Static, "Max angle:", 0, false, SameRow},
        {Ids::EntryMaxAngle, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
        {Ids::Update, TControlKind::PushButton, "Update", 0, false, InBody},
        {Ids::Add, TControlKind::PushButton, "Add ...", 0, false, InBody | SameRow},
        {Ids::Delete, TControlKind::PushButton, "Delete", 0, false, InBody | SameRow},
        {Ids::Load, TControlKind::PushButton, "Load ...", 0, false, InBody | SameRow},
        {Ids::Save, TControlKind::PushButton, "Save ...", 0, false, InBody | SameRow},
    };
}
