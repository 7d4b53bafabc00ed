// Dialog 500 "Enter Data": the orientation, magnitude, type, slip, location,
// depth, station, comment and attributes of one datum.

#include "Trevalinor/resources/AttrDisplayIds.h"
#include "Trevalinor/resources/EnterDataIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::Absolute;
using owl::TLayout::EndGroup;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
namespace Ids = EnterDataIds;
constexpr int Label = -1;
constexpr owl::uint32 Field = owl::ES_AUTOHSCROLL;

const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Enter Data",
     260,
     230,
     {{Ids::ValuesBox, TControlKind::GroupBox, "Data values"},
      {Label, TControlKind::Static, "Strike:"},
      {Ids::Strike, TControlKind::Edit, "", Field, false, 0, 0, 0, 30},
      {Label, TControlKind::Static, "Dip:", 0, false, SameRow},
      {Ids::Dip, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 30},
      {Label, TControlKind::Static, "Rake:", 0, false, SameRow},
      {Ids::Rake, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 30},
      {Label, TControlKind::Static, "Trend:"},
      {Ids::Trend, TControlKind::Edit, "", Field, false, 0, 0, 0, 30},
      {Label, TControlKind::Static, "Plunge:", 0, false, SameRow},
      {Ids::Plunge, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 30},
      {Label, TControlKind::Static, "Magnitude:", 0, false, SameRow},
      {Ids::Magnitude, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 40},
      {Label, TControlKind::Static, "Type:"},
      {Ids::Type, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST | owl::CBS_SORT},
      {Label, TControlKind::Static, "Slip Dir.:", 0, false, SameRow},
      {Ids::Slip, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow},
      {Label, TControlKind::Static, "X:"},
      {Ids::X, TControlKind::Edit, "", Field, false, 0, 0, 0, 40},
      {Label, TControlKind::Static, "Y:", 0, false, SameRow},
      {Ids::Y, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 40},
      {Label, TControlKind::Static, "Z:", 0, false, SameRow},
      {Ids::Z, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 40},
      {Label, TControlKind::Static, "MD:"},
      {Ids::MD, TControlKind::Edit, "", Field, false, 0, 0, 0, 40},
      {Label, TControlKind::Static, "Station:", 0, false, SameRow},
      {Ids::Station, TControlKind::ComboBox, "", owl::CBS_DROPDOWN, false, SameRow},
      {Label, TControlKind::Static, "Comment:"},
      {Ids::Comment, TControlKind::Edit, "", Field},
      {Ids::AttributesBox, TControlKind::GroupBox, "Attributes"},
      {AttrDisplayIds::Attributes, TControlKind::ListBox, "", owl::LBS_SORT | owl::LBS_MULTIPLESEL,
       false, 0, 0, 0, 0, 44},
      // The group list is never shown: it takes no room.
      {Ids::GroupLabel, TControlKind::Static, "By group:", 0, true, Absolute, 0, 0, 1, 1},
      {AttrDisplayIds::Groups, TControlKind::ListBox, "", owl::LBS_SORT, true, Absolute, 0, 0, 1,
       1},
      {Ids::AttributeMode, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, 0, 0, 0, 110},
      {Ids::CreateNew, TControlKind::PushButton, "Create New...", 0, false, InBody | SameRow},
      {Ids::Apply, TControlKind::PushButton, "Apply", 0, false, EndGroup},
      {Ids::Reset, TControlKind::PushButton, "Reset"},
      {owl::IDCANCEL, TControlKind::PushButton, "Done (cancel)"}}});
}  // namespace
