/*
 * Shared logic for the plot-window chooser. It fills the list from the caller's names. On each
 * selection change it rebuilds the caller's chosen titles and indexes from scratch and updates the
 * count and names texts. Either output container may be null and is then skipped.
 */
#include "Trevalinor/dialogs/lists/PlotWindowListCore.h"

#include "Trevalinor/resources/ListPlotWindowsIds.h"
#include "Trevalinor/shell/DialogControls.h"

PlotWindowListCore::PlotWindowListCore(std::list<std::string>* names,
                                       std::list<std::string>* chosenNames,
                                       std::vector<int>* chosenIndexes, owl::TWindow* owner)
    : WindowNames(names),
      ChosenNames(chosenNames),
      ChosenIndexes(chosenIndexes),
      WindowList(owner, ListPlotWindowsIds::WindowList),
      SelectedNamesText(owner, ListPlotWindowsIds::SelectedNames),
      SelectedCountText(owner, ListPlotWindowsIds::SelectedCount) {}

PlotWindowListCore::~PlotWindowListCore() = default;

void PlotWindowListCore::Fill() {
    // A null name list is treated as empty.
    FillListBox(&WindowList, WindowNames ? *WindowNames : std::list<std::string>());
    // Index -1 clears any selection, so the SelectionChanged call that follows empties both
    // outputs.
    SetListBoxSelIndex(&WindowList, -1);
    SelectionChanged();
}

void PlotWindowListCore::SelectionChanged() {
    std::vector<int> selected;
    WindowList.GetSelIndexes(selected);
    // The outputs are cleared and refilled rather than appended to, so after each change they
    // mirror exactly what is selected.
    if (ChosenNames) ChosenNames->clear();
    if (ChosenIndexes) ChosenIndexes->clear();
    std::string shown;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const std::string name = WindowList.GetString(selected[i]);
        if (ChosenNames) ChosenNames->push_back(name);
        if (ChosenIndexes) ChosenIndexes->push_back(selected[i]);
        // For example, selecting rows 0 and 2 titled A and C gives "A , C", a count of 2 and
        // indexes {0, 2}.
        if (i > 0) shown += " , ";
        shown += name;
    }
    // With nothing selected the names text shows this message and the count shows 0.
    if (selected.empty()) shown = "Total of 0 windows selected";
    SetControlText(&SelectedCountText, std::to_string(selected.size()));
    SetControlText(&SelectedNamesText, shown);
}
