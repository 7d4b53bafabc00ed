#pragma once

// PlotWindowListCore: the plot-window chooser's controls (list 1019 with
// extended selection, count 1017, names 1018) on a dialog or page. Every
// selection change writes the chosen titles and list indexes straight into
// the caller's containers, which it reads after the dialog or sheet closed.

#include <list>
#include <string>
#include <vector>

#include "platform/owl/Controls.h"

class PlotWindowListCore {
public:
    PlotWindowListCore(std::list<std::string>* names, std::list<std::string>* chosenNames,
                       std::vector<int>* chosenIndexes, owl::TWindow* owner);
    virtual ~PlotWindowListCore();

    // Lists the names with nothing selected (and so nothing chosen).
    void Fill();
    void SelectionChanged();

protected:
    std::list<std::string>* WindowNames;
    std::list<std::string>* ChosenNames;
    std::vector<int>* ChosenIndexes;
    owl::TListBox WindowList;
    owl::TStatic SelectedNamesText;
    owl::TStatic SelectedCountText;
};
