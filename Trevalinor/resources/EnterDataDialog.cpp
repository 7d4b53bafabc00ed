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
// All caption statics share the id -1 because nothing looks them up by id.
constexpr int Label = -1;
// ES_AUTOHSCROLL lets typed text scroll past the edge of the narrow fields, which are 30 wide for
// angles and 40 wide for magnitude, coordinates and MD.
constexpr owl::uint32 Field = owl::ES_AUTOHSCROLL;

// The template has no IDOK button: Apply keeps the datum, and "Done (cancel)" closes the dialog.
// Type is a sorted drop list, while Station is a plain drop-down, so a new station name can be
// typed. The attribute and group lists take AttrDisplayIds ids, not EnterDataIds ones. The
// attribute list allows several selections and is 44 high. The group label and group list sit at
// 0,0 with size 1 by 1, and CreateNew shares the attribute-mode combo's row.
const bool enterDataDialogRegistered = owl::RegisterDialogTemplate(
    {EnterDataIds::Dialog,
     "Enter Data",
     260,
     230,
     {{EnterDataIds::ValuesBox, TControlKind::GroupBox, "Data values"},
      {Label, TControlKind::Static, "Strike:"},
      {EnterDataIds::Strike, TControlKind::Edit, "", Field, false, 0, 0, 0, 30},
      {Label, TControlKind::Static, "Dip:", 0, false, SameRow},
      {EnterDataIds::Dip, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 30},
      {Label, TControlKind::Static, "Rake:", 0, false, SameRow},
      {EnterDataIds::Rake, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 30},
      {Label, TControlKind::Static, "Trend:"},
      {EnterDataIds::Trend, TControlKind::Edit, "", Field, false, 0, 0, 0, 30},
      {Label, TControlKind::Static, "Plunge:", 0, false, SameRow},
      {EnterDataIds::Plunge, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 30},
      {Label, TControlKind::Static, "Magnitude:", 0, false, SameRow},
      {EnterDataIds::Magnitude, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 40},
      {Label, TControlKind::Static, "Type:"},
      {EnterDataIds::Type, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST | owl::CBS_SORT},
      {Label, TControlKind::Static, "Slip Dir.:", 0, false, SameRow},
      {EnterDataIds::Slip, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow},
      {Label, TControlKind::Static, "X:"},
      {EnterDataIds::X, TControlKind::Edit, "", Field, false, 0, 0, 0, 40},
      {Label, TControlKind::Static, "Y:", 0, false, SameRow},
      {EnterDataIds::Y, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 40},
      {Label, TControlKind::Static, "Z:", 0, false, SameRow},
      {EnterDataIds::Z, TControlKind::Edit, "", Field, false, SameRow, 0, 0, 40},
      {Label, TControlKind::Static, "MD:"},
      {EnterDataIds::MD, TControlKind::Edit, "", Field, false, 0, 0, 0, 40},
      {Label, TControlKind::Static, "Station:", 0, false, SameRow},
      {EnterDataIds::Station, TControlKind::ComboBox, "", owl::CBS_DROPDOWN, false, SameRow},
      {Label, TControlKind::Static, "Comment:"},
      {EnterDataIds::Comment, TControlKind::Edit, "", Field},
      {EnterDataIds::AttributesBox, TControlKind::GroupBox, "Attributes"},
      {AttrDisplayIds::Attributes, TControlKind::ListBox, "", owl::LBS_SORT | owl::LBS_MULTIPLESEL,
       false, 0, 0, 0, 0, 44},
      // The group list is never shown: it takes no room.
      {EnterDataIds::GroupLabel, TControlKind::Static, "By group:", 0, true, Absolute, 0, 0, 1, 1},
      {AttrDisplayIds::Groups, TControlKind::ListBox, "", owl::LBS_SORT, true, Absolute, 0, 0, 1,
       1},
      {EnterDataIds::AttributeMode, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, 0, 0,
       0, 110},
      {EnterDataIds::CreateNew, TControlKind::PushButton, "Create New...", 0, false,
       InBody | SameRow},
      {EnterDataIds::Apply, TControlKind::PushButton, "Apply", 0, false, EndGroup},
      {EnterDataIds::Reset, TControlKind::PushButton, "Reset"},
      {owl::IDCANCEL, TControlKind::PushButton, "Done (cancel)"}}});
}  // namespace
