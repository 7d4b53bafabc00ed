/*
 * Gathers the TGenericMDIChild windows of one kind from a client's children and picks some of them
 * by index. Reset sets the kind and empties the list, and Collect then appends to it.
 */
#include "Trevalinor/shell/ChildWindowList.h"

#include "Trevalinor/shell/GenericMDIChild.h"

void ChildWindowList::Reset(int kind) {
    Kind = kind;
    Windows.clear();
}

void ChildWindowList::Collect(owl::TWindow& client) {
    client.ForEach([this](owl::TWindow& window) {
        auto* child = dynamic_cast<TGenericMDIChild*>(&window);
        if (!child) return;
        const int kind = child->GetWindowKind();
        // Kind 3 also takes kinds 4 to 6, so a list for kind 3 holds the client's rose, stereo and
        // tangent windows as well as its empty plot windows.
        if (kind == Kind || (Kind == 3 && kind >= 4 && kind <= 6)) Windows.push_back(child);
    });
}

void ChildWindowList::Select(const std::vector<int>& indexes,
                             std::vector<TGenericMDIChild*>& out) const {
    for (int index : indexes) {
        // An index outside the list is skipped without notice, so out may get fewer windows than
        // indexes.
        if (index >= 0 && index < static_cast<int>(Windows.size())) out.push_back(Windows[index]);
    }
}
