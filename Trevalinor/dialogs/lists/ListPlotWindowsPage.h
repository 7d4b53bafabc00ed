#pragma once

// TListPlotWindowsPage: the plot-window chooser as a property page (the
// "Plots to Overlay" page); its own OK and Cancel buttons stay hidden, and
// "Close selected" is never shown. The caller reads the chosen titles and
// indexes after the sheet closed.

#include "Trevalinor/dialogs/lists/PlotWindowListCore.h"
#include "Trevalinor/resources/ListPlotWindowsIds.h"
#include "Trevalinor/shell/GenericPageableDialog.h"

class TListPlotWindowsPage : public GenericPageableDialog {
public:
    TListPlotWindowsPage(std::list<std::string>* names, std::list<std::string>* chosenNames,
                         std::vector<int>* chosenIndexes, owl::TPropertySheet* sheet,
                         const char* title,
                         const owl::TResId& resource = ListPlotWindowsIds::Dialog,
                         const owl::TResId& icon = 0, owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    void SelectionChanged() { Core.SelectionChanged(); }

private:
    PlotWindowListCore Core;

    DECLARE_RESPONSE_TABLE(TListPlotWindowsPage);
};
