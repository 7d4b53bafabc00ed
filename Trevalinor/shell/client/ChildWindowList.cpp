/*
 * Gathers the client's program windows of one kind for the choosers. Collect appends and never
 * clears, so Reset must come first or windows are listed twice. Select maps a chooser's indexes
 * back to windows.
 */
#include "Trevalinor/shell/client/ChildWindowList.h"

#include "Trevalinor/shell/GenericMDIChild.h"
#include "platform/owl/Window.h"

void ChildWindowList::Reset(TWindowKind kind) {
    Kind = kind;
    Windows.clear();
}

void ChildWindowList::Collect(owl::TWindow& client) {
    client.ForEach([this](owl::TWindow& window) {
        auto* child = dynamic_cast<TGenericMDIChild*>(&window);
        if (!child) return;
        const TWindowKind kind = child->GetWindowKind();
        // A Plot list takes every plot kind; any other kind matches only itself.
        if (kind == Kind || (Kind == TWindowKind::Plot && IsPlotKind(kind)))
            Windows.push_back(child);
    });
}

void ChildWindowList::Select(const std::vector<int>& indexes,
                             std::vector<TGenericMDIChild*>& out) const {
    for (int index : indexes) {
        // Indexes outside the list, such as -1, are skipped.
        if (index >= 0 && index < static_cast<int>(Windows.size())) out.push_back(Windows[index]);
    }
}
