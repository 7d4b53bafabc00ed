// Dialog 925 "Create New Attribute": a new label (or a new name) for an
// attribute or group, and where it applies.

#include "Trevalinor/resources/CreateDataAttrIds.h"
#include "Trevalinor/resources/StringInputIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
namespace Create = CreateDataAttrIds;
// Heading and Count start with no text, and Count sits beside its label through SameRow.
// ES_AUTOHSCROLL lets a label run past the edit's width. WS_GROUP on the first radio makes the two
// apply-to choices one exclusive pair.
const bool createDataAttrDialogRegistered = owl::RegisterDialogTemplate(
    {Create::Dialog,
     "Create New Attribute",
     152,
     118,
     {{Create::Heading, TControlKind::Static, ""},
      {Create::CountLabel, TControlKind::Static, "Total number:"},
      {Create::Count, TControlKind::Static, "", 0, false, SameRow},
      {Create::LabelBox, TControlKind::GroupBox, "Create new attribute or group"},
      {StringInputIds::Prompt, TControlKind::Static, "Attribute label:"},
      {StringInputIds::Edit, TControlKind::Edit, "", owl::ES_AUTOHSCROLL},
      {Create::ThisDatasetOnly, TControlKind::AutoRadioButton, "Apply to this dataset only",
       owl::WS_GROUP},
      {Create::AllDatasets, TControlKind::AutoRadioButton, "Apply to all open datasets"},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
