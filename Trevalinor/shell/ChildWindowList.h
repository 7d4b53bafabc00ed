#pragma once

// ChildWindowList: the child windows of one window kind (a kind of
// TGenericMDIChild::GetWindowKind; 3 stands for every plot window, kinds 4,
// 5 and 6), gathered from the MDI client for the plot-window choosers.

#include <vector>

class TGenericMDIChild;

namespace owl {
class TWindow;
}

struct ChildWindowList {
    int Kind = 0;
    std::vector<TGenericMDIChild*> Windows;

    // A new kind and no windows.
    void Reset(int kind);
    // Appends every child window of client whose kind matches.
    void Collect(owl::TWindow& client);
    // Appends the windows at the indexes that exist to out.
    void Select(const std::vector<int>& indexes, std::vector<TGenericMDIChild*>& out) const;
};
