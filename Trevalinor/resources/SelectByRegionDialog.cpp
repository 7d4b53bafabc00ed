// Dialog 4050 "Select by Region": the cone's azimuth, plunge and half angle,
// each a slider followed by its read-only edit.

#include "Trevalinor/resources/SelectByRegionIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
namespace Ids = SelectByRegionIds;
constexpr int SliderWidth = 110, EditWidth = 24;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Select by Region",
     186,
     90,
     {{Ids::AzimuthLabel, TControlKind::Static, "Azimuth:"},
      {Ids::AzimuthSlider, TControlKind::Slider, "", 0, false, SameRow, 0, 0, SliderWidth},
      {Ids::AzimuthEdit, TControlKind::Edit, "", owl::ES_READONLY, false, SameRow, 0, 0, EditWidth},
      {Ids::PlungeLabel, TControlKind::Static, "Plunge:"},
      {Ids::PlungeSlider, TControlKind::Slider, "", 0, false, SameRow, 0, 0, SliderWidth},
      {Ids::PlungeEdit, TControlKind::Edit, "", owl::ES_READONLY, false, SameRow, 0, 0, EditWidth},
      {Ids::HalfAngleLabel, TControlKind::Static, "Half angle:"},
      {Ids::HalfAngleSlider, TControlKind::Slider, "", 0, false, SameRow, 0, 0, SliderWidth},
      {Ids::HalfAngleEdit, TControlKind::Edit, "", owl::ES_READONLY, false, SameRow, 0, 0,
       EditWidth},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
