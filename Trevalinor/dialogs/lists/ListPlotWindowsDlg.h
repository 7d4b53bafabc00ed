#pragma once

// TListPlotWindowsDlg: dialog 1015, the modal plot-window chooser. The caller
// reads the chosen titles and indexes after Execute returned IDOK.
//
//   std::list<std::string> names = ..., chosen;
//   std::vector<int> indexes;
//   if (TListPlotWindowsDlg(&names, &chosen, &indexes, this).Execute() == owl::IDOK) ...

#include "Trevalinor/dialogs/lists/PlotWindowListCore.h"
#include "Trevalinor/resources/ListPlotWindowsIds.h"
#include "platform/owl/Dialog.h"

class TListPlotWindowsDlg : public owl::TDialog {
public:
    TListPlotWindowsDlg(std::list<std::string>* names, std::list<std::string>* chosenNames,
                        std::vector<int>* chosenIndexes, owl::TWindow* parent,
                        const owl::TResId& resource = ListPlotWindowsIds::Dialog,
                        owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    void SelectionChanged() { Core.SelectionChanged(); }

private:
    PlotWindowListCore Core;

    DECLARE_RESPONSE_TABLE(TListPlotWindowsDlg);
};
