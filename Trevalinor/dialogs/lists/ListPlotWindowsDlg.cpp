/*
 * A modal dialog around PlotWindowListCore, which owns the list controls and writes the choices
 * into the caller's containers; the dialog only fills the list and forwards selection changes.
 */
#include "Trevalinor/dialogs/lists/ListPlotWindowsDlg.h"

DEFINE_RESPONSE_TABLE1(TListPlotWindowsDlg, owl::TDialog)
EV_LBN_SELCHANGE(ListPlotWindowsIds::WindowList, SelectionChanged), END_RESPONSE_TABLE;

TListPlotWindowsDlg::TListPlotWindowsDlg(std::list<std::string>* names,
                                         std::list<std::string>* chosenNames,
                                         std::vector<int>* chosenIndexes, owl::TWindow* parent,
                                         const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module), Core(names, chosenNames, chosenIndexes, this) {}

void TListPlotWindowsDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    // Fill needs real controls, so it must run after the base SetupWindow has created them.
    Core.Fill();
}
