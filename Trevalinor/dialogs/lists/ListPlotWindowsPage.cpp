/*
 * Hosts the same PlotWindowListCore on a property page built through GenericPageableDialog with
 * two false flags. The core fills the list once the page is set up and rewrites the caller's
 * choices on each selection change.
 */
#include "Trevalinor/dialogs/lists/ListPlotWindowsPage.h"

DEFINE_RESPONSE_TABLE1(TListPlotWindowsPage, GenericPageableDialog)
EV_LBN_SELCHANGE(ListPlotWindowsIds::WindowList, SelectionChanged), END_RESPONSE_TABLE;

TListPlotWindowsPage::TListPlotWindowsPage(std::list<std::string>* names,
                                           std::list<std::string>* chosenNames,
                                           std::vector<int>* chosenIndexes,
                                           owl::TPropertySheet* sheet, const char* title,
                                           const owl::TResId& resource, const owl::TResId& icon,
                                           owl::TModule* module)
    : GenericPageableDialog(false, false, sheet, resource, title, icon, module),
      Core(names, chosenNames, chosenIndexes, this) {}

void TListPlotWindowsPage::SetupWindow() {
    // The base setup must come first, because it creates the page's controls that Fill writes
    // into.
    GenericPageableDialog::SetupWindow();
    Core.Fill();
}
