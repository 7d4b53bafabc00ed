// Dialog 1030 "Choose Advanced Import/Export Options": the less common
// switches of an import or export.

#include "Trevalinor/resources/AdvIEOptIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
// ExportRhr carries true in its hidden slot, so it stays out of sight while its id is still in the
// template. WS_GROUP on RakeAsEntered starts the radio group of the two rake radios. The WS_GROUP
// on TrendPlungeWithRake ends that group, so ExportAsList starts a separate pair with
// ExportUnderHeadings. Auto radios in one group exclude each other.
const bool advIEOptDialogRegistered = owl::RegisterDialogTemplate(
    {AdvIEOptIds::Dialog,
     "Choose Advanced Import/Export Options",
     200,
     170,
     {{AdvIEOptIds::ImportGroup, TControlKind::GroupBox, "Import options"},
      {AdvIEOptIds::AttributesNotLinked, TControlKind::AutoCheckBox,
       "Import attributes but don't link to data"},
      {AdvIEOptIds::SkipLeadingWhiteSpace, TControlKind::AutoCheckBox, "Skip leading white space"},
      {AdvIEOptIds::QueryNewAttribute, TControlKind::AutoCheckBox, "Query on new attribute"},
      {AdvIEOptIds::ExportGroup, TControlKind::GroupBox, "Export options"},
      {AdvIEOptIds::ExportRhr, TControlKind::AutoCheckBox, "Export data to file using RHR", 0,
       true},
      {AdvIEOptIds::RakeAsEntered, TControlKind::AutoRadioButton, "Export rake as entered",
       owl::WS_GROUP},
      {AdvIEOptIds::RakeRhr, TControlKind::AutoRadioButton, "Export rake as RHR"},
      {AdvIEOptIds::TrendPlungeWithRake, TControlKind::AutoCheckBox,
       "Export trend and plunge with rake", owl::WS_GROUP},
      {AdvIEOptIds::ExportAttributes, TControlKind::AutoCheckBox, "Export attributes"},
      {AdvIEOptIds::ExportAsList, TControlKind::AutoRadioButton, "Export as list", owl::WS_GROUP},
      {AdvIEOptIds::ExportUnderHeadings, TControlKind::AutoRadioButton,
       "Export under column headings"},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
