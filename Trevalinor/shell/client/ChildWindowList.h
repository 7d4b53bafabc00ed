#pragma once

// ChildWindowList: the child windows of one window kind (a kind of
// TGenericMDIChild::GetWindowKind; TWindowKind::Plot stands for every plot
// window), gathered from the MDI client for the plot-window choosers.

#include <vector>

#include "Trevalinor/resources/WindowKind.h"

class TGenericMDIChild;

namespace owl {
class TWindow;
}

struct ChildWindowList {
    TWindowKind Kind = TWindowKind::None;
    std::vector<TGenericMDIChild*> Windows;

    // A new kind and no windows.
    void Reset(TWindowKind kind);
    // Appends every child window of client whose kind matches.
    void Collect(owl::TWindow& client);
    // Appends the windows at the indexes that exist to out.
    void Select(const std::vector<int>& indexes, std::vector<TGenericMDIChild*>& out) const;
};
