// Dialog 1030 "Choose Advanced Import/Export Options": the less common
// switches of an import or export.

#include "Trevalinor/resources/AdvIEOptIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
namespace Ids = AdvIEOptIds;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Choose Advanced Import/Export Options",
     200,
     170,
     {{Ids::ImportGroup, TControlKind::GroupBox, "Import options"},
      {Ids::AttributesNotLinked, TControlKind::AutoCheckBox,
       "Import attributes but don't link to data"},
      {Ids::SkipLeadingWhiteSpace, TControlKind::AutoCheckBox, "Skip leading white space"},
      {Ids::QueryNewAttribute, TControlKind::AutoCheckBox, "Query on new attribute"},
      {Ids::ExportGroup, TControlKind::GroupBox, "Export options"},
      {Ids::ExportRhr, TControlKind::AutoCheckBox, "Export data to file using RHR", 0, true},
      {Ids::RakeAsEntered, TControlKind::AutoRadioButton, "Export rake as entered", owl::WS_GROUP},
      {Ids::RakeRhr, TControlKind::AutoRadioButton, "Export rake as RHR"},
      {Ids::TrendPlungeWithRake, TControlKind::AutoCheckBox, "Export trend and plunge with rake",
       owl::WS_GROUP},
      {Ids::ExportAttributes, TControlKind::AutoCheckBox, "Export attributes"},
      {Ids::ExportAsList, TControlKind::AutoRadioButton, "Export as list", owl::WS_GROUP},
      {Ids::ExportUnderHeadings, TControlKind::AutoRadioButton, "Export under column headings"},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
