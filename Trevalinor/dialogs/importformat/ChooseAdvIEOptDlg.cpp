/*
 * Shows the less common import and export switches of the caller's column options and writes them
 * back when the dialog closes. SetupWindow copies the switches into the boxes. CanClose lets the
 * base check run first, then TransferFromControls writes each box back through the set-or-clear
 * helpers, so the caller's options change only on a close the base class allows. With no column
 * options nothing is read or written. The list-or-headings pair is enabled only while the
 * export-attributes box is checked.
 */
#include "Trevalinor/dialogs/importformat/ChooseAdvIEOptDlg.h"

#include "Trevalinor/dialogs/importformat/ColumnOptionSwitches.h"

#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/files/kxIEColumnOptions.h"

namespace {

using Option = kxCore::kxIEColumnOptions::IE_Option;

}  // namespace

DEFINE_RESPONSE_TABLE1(TChooseAdvIEOptDlg, owl::TDialog)
EV_BN_CLICKED(AdvIEOptIds::ExportAttributes, BnExportAttributesClicked), END_RESPONSE_TABLE;

TChooseAdvIEOptDlg::TChooseAdvIEOptDlg(kxCore::kxIEColumnOptions* columns, owl::TWindow* parent,
                                       const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Columns(columns),
      AttributesNotLinked(this, AdvIEOptIds::AttributesNotLinked),
      SkipLeadingWhiteSpace(this, AdvIEOptIds::SkipLeadingWhiteSpace),
      QueryNewAttribute(this, AdvIEOptIds::QueryNewAttribute),
      ExportRhr(this, AdvIEOptIds::ExportRhr),
      RakeAsEntered(this, AdvIEOptIds::RakeAsEntered),
      RakeRhr(this, AdvIEOptIds::RakeRhr),
      TrendPlungeWithRake(this, AdvIEOptIds::TrendPlungeWithRake),
      ExportAttributes(this, AdvIEOptIds::ExportAttributes),
      ExportAsList(this, AdvIEOptIds::ExportAsList),
      ExportUnderHeadings(this, AdvIEOptIds::ExportUnderHeadings) {}

void TChooseAdvIEOptDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    if (Columns) {
        using ColumnOption = ornShared::ieColumnOptions::Column_Option;
        SetCheckBoxState(&AttributesNotLinked, Columns->getIEOption(Option::Attributes_Not_Linked));
        SetCheckBoxState(&QueryNewAttribute, Columns->getIEOption(Option::Query_New_Attribute));
        SetCheckBoxState(&SkipLeadingWhiteSpace,
                         Columns->getColumnOption(ColumnOption::Trim_White_Space));
        SetCheckBoxState(&ExportRhr, Columns->getIEOption(Option::Export_RHR));
        const bool asEntered = Columns->getIEOption(Option::Export_Rake_As_Entered);
        const bool rhr = Columns->getIEOption(Option::Export_Rake_RHR);
        // The two rake flags become one radio choice, and "as entered" wins unless only the
        // right-hand-rule flag is set: both clear (false, false) or both set shows "as entered",
        // while (false, true) shows the right-hand rule.
        SetCheckBoxState(&RakeAsEntered, asEntered || !rhr);
        SetCheckBoxState(&RakeRhr, rhr && !asEntered);
        SetCheckBoxState(&TrendPlungeWithRake, Columns->getIEOption(Option::Export_TP_With_Rake));
    }
    // These boxes are disabled whatever the options say, and the query and trend-plunge boxes are
    // also hidden, yet TransferFromControls still writes their states back.
    EnableControl(&ExportAttributes, false);
    EnableControl(&QueryNewAttribute, false);
    ShowControl(&QueryNewAttribute, false);
    EnableControl(&TrendPlungeWithRake, false);
    ShowControl(&TrendPlungeWithRake, false);
    // Runs after the boxes are filled, so the list-or-headings pair starts enabled or disabled to
    // match the export-attributes box.
    EnableAttributeChoices();
}

bool TChooseAdvIEOptDlg::CanClose() {
    if (!owl::TDialog::CanClose()) return false;
    // Writing happens only after the base check agrees, so a refused close leaves the caller's
    // options as they were.
    TransferFromControls();
    return true;
}

void TChooseAdvIEOptDlg::TransferFromControls() {
    if (!Columns) return;
    using ColumnOption = ornShared::ieColumnOptions::Column_Option;
    SwitchIEOption(*Columns, Option::Attributes_Not_Linked, GetCheckBoxState(&AttributesNotLinked));
    SwitchIEOption(*Columns, Option::Query_New_Attribute, GetCheckBoxState(&QueryNewAttribute));
    SwitchIEOption(*Columns, Option::Export_RHR, GetCheckBoxState(&ExportRhr));
    SwitchIEOption(*Columns, Option::Export_Rake_As_Entered, GetCheckBoxState(&RakeAsEntered));
    SwitchIEOption(*Columns, Option::Export_Rake_RHR, GetCheckBoxState(&RakeRhr));
    SwitchIEOption(*Columns, Option::Export_TP_With_Rake, GetCheckBoxState(&TrendPlungeWithRake));
    SwitchColumnOption(*Columns, ColumnOption::Trim_White_Space,
                       GetCheckBoxState(&SkipLeadingWhiteSpace));
    // Export_Attributes is set here but never cleared, so when the box is clear the three
    // export-attribute switches keep the values they already had.
    if (GetCheckBoxState(&ExportAttributes)) {
        Columns->setIEOption(Option::Export_Attributes);
        SwitchIEOption(*Columns, Option::Export_Attributes_As_List,
                       GetCheckBoxState(&ExportAsList));
        SwitchIEOption(*Columns, Option::Export_Attributes_Under_Headings,
                       GetCheckBoxState(&ExportUnderHeadings));
    }
}

void TChooseAdvIEOptDlg::BnExportAttributesClicked() {
    EnableAttributeChoices();
}

void TChooseAdvIEOptDlg::EnableAttributeChoices() {
    const bool attributes = GetCheckBoxState(&ExportAttributes);
    EnableControl(&ExportAsList, attributes);
    EnableControl(&ExportUnderHeadings, attributes);
}
