/*
 * Fills the caller's SortByField from a modal form. The field combo lists the standard property
 * names and can be used only for a sort by field. CanClose turns the chosen name into a key and
 * writes all four members of the caller's key only when that key is good.
 */
#include "Trevalinor/dialogs/datatools/SortDataDlg.h"

#include <list>
#include <string>

#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/kxDefaultPropertyList.h"

namespace {}

DEFINE_RESPONSE_TABLE1(SortDataDlg, owl::TDialog)
EV_BN_CLICKED(SortDataIds::OriginalOrder, BnSortModeClicked),
    EV_BN_CLICKED(SortDataIds::ByField, BnSortModeClicked), END_RESPONSE_TABLE;

SortDataDlg::SortDataDlg(kxCore::SortByField* key, owl::TWindow* parent,
                         const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Key(key),
      OriginalOrder(this, SortDataIds::OriginalOrder),
      ByField(this, SortDataIds::ByField),
      Field(this, SortDataIds::Field),
      Ascending(this, SortDataIds::Ascending),
      Descending(this, SortDataIds::Descending) {}

void SortDataDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    std::list<std::string> names;
    kxCore::kxDefaultPropertyList().enumerateProperties(names);
    FillComboBox(&Field, names);
    // The first name is preselected so that the combo already has text once By Field is ticked.
    SetComboBoxSelIndex(&Field, 0);
    SetCheckBoxState(&OriginalOrder, true);
    SetCheckBoxState(&Ascending, true);
    // Greys the field combo to match the Original Order radio ticked above.
    BnSortModeClicked();
}

void SortDataDlg::BnSortModeClicked() {
    EnableControl(&Field, !GetCheckBoxState(&OriginalOrder));
}

bool SortDataDlg::CanClose() {
    if (!owl::TDialog::CanClose()) return false;
    const kxCore::kxDefaultPropertyList fields;
    const bool original = GetCheckBoxState(&OriginalOrder);
    // An original-order sort stores the bad key, since no field is read.
    unsigned key = fields.badKey();
    if (!original) {
        std::string name;
        if (GetComboBoxText(&Field, name)) key = fields.keyFromProperty(name);
        // "Null" names no field: a sort by it would leave the data as they are.
        if (fields.isBadKey(key)) {
            kxCore::ErrorManager::instance().notify("Sort error",
                                                    "An error occurred setting sort key.", "Ok");
            return false;
        }
    }
    Key->ascending = GetCheckBoxState(&Ascending);
    Key->originalOrder = original;
    Key->useDirection = true;
    Key->key = key;
    return true;
}
