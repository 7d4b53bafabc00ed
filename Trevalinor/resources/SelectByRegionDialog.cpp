// Dialog 4050 "Select by Region": the cone's azimuth, plunge and half angle,
// each a slider followed by its read-only edit.

#include "Trevalinor/resources/SelectByRegionIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
// Every slider is 110 wide and every value edit 24, so the three rows line up column by column.
constexpr int SliderWidth = 110, EditWidth = 24;
// Each label starts a row, and its slider and edit follow with SameRow, giving three rows of
// label, slider and value. The edits are ES_READONLY, so a value changes only through its slider.
// The rows run azimuth, plunge, half angle, whatever the numeric order of their ids.
const bool selectByRegionDialogRegistered = owl::RegisterDialogTemplate(
    {SelectByRegionIds::Dialog,
     "Select by Region",
     186,
     90,
     {{SelectByRegionIds::AzimuthLabel, TControlKind::Static, "Azimuth:"},
      {SelectByRegionIds::AzimuthSlider, TControlKind::Slider, "", 0, false, SameRow, 0, 0,
       SliderWidth},
      {SelectByRegionIds::AzimuthEdit, TControlKind::Edit, "", owl::ES_READONLY, false, SameRow, 0,
       0, EditWidth},
      {SelectByRegionIds::PlungeLabel, TControlKind::Static, "Plunge:"},
      {SelectByRegionIds::PlungeSlider, TControlKind::Slider, "", 0, false, SameRow, 0, 0,
       SliderWidth},
      {SelectByRegionIds::PlungeEdit, TControlKind::Edit, "", owl::ES_READONLY, false, SameRow, 0,
       0, EditWidth},
      {SelectByRegionIds::HalfAngleLabel, TControlKind::Static, "Half angle:"},
      {SelectByRegionIds::HalfAngleSlider, TControlKind::Slider, "", 0, false, SameRow, 0, 0,
       SliderWidth},
      {SelectByRegionIds::HalfAngleEdit, TControlKind::Edit, "", owl::ES_READONLY, false, SameRow,
       0, 0, EditWidth},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
