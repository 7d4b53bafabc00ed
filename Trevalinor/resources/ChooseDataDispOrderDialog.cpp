// Dialog 1080 "Choose Data Display Headings": the columns a data window
// shows, in order, chosen from the standard fields and the attribute groups.

#include "Trevalinor/resources/ChooseDataDispOrderIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::Absolute;
// LBS_NOTIFY makes a list report clicks and double-clicks to the dialog. The two choice lists add
// LBS_SORT to it, while Headings keeps only this style, so its rows stay in the order that Add,
// Remove, Up and Down give them.
constexpr owl::uint32 List = owl::LBS_NOTIFY;
// Every control is placed Absolute at x, y, width, height. The choice lists stack at x 7, the
// buttons sit at x 106, and Headings sits at x 165, spanning y 15 to 157 like both lists together
// (112 + 45). OK and Cancel exist but are hidden.
const bool chooseDataDispOrderDialogRegistered = owl::RegisterDialogTemplate(
    {ChooseDataDispOrderIds::Dialog,
     "Choose Data Display Headings",
     262,
     164,
     {{ChooseDataDispOrderIds::StandardLabel, TControlKind::Static, "Standard choices:", 0, false,
       Absolute, 7, 5, 90, 9},
      {ChooseDataDispOrderIds::StandardChoices, TControlKind::ListBox, "", List | owl::LBS_SORT,
       false, Absolute, 7, 15, 90, 82},
      {ChooseDataDispOrderIds::GroupLabel, TControlKind::Static, "Attr group choices:", 0, false,
       Absolute, 7, 102, 90, 9},
      {ChooseDataDispOrderIds::GroupChoices, TControlKind::ListBox, "", List | owl::LBS_SORT, false,
       Absolute, 7, 112, 90, 45},
      {ChooseDataDispOrderIds::Add, TControlKind::PushButton, "-------->>", 0, false, Absolute, 106,
       35, 50, 14},
      {ChooseDataDispOrderIds::Remove, TControlKind::PushButton, "<<--------", 0, false, Absolute,
       106, 55, 50, 14},
      {ChooseDataDispOrderIds::Up, TControlKind::PushButton, "Up", 0, false, Absolute, 106, 95, 50,
       14},
      {ChooseDataDispOrderIds::Down, TControlKind::PushButton, "Down", 0, false, Absolute, 106, 115,
       50, 14},
      {ChooseDataDispOrderIds::HeadingsLabel, TControlKind::Static, "Column headings:", 0, false,
       Absolute, 165, 5, 90, 9},
      {ChooseDataDispOrderIds::Headings, TControlKind::ListBox, "", List, false, Absolute, 165, 15,
       90, 142},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON, true},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel", 0, true}}});
}  // namespace
