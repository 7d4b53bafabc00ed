/*
 * Finds and runs response-table handlers. A lookup walks a class's own entries, then recurses into
 * its base tables in the order they were named. Dispatch and DispatchEnable turn the entry they
 * find into a handler call with event arguments, clearing the vector drawing state first.
 */
#include "platform/owl/EventHandler.h"

#include "platform/owl/VectorState.h"

namespace owl {
namespace {

// Entries are checked in table order, and each entry is tried against the exact match and the
// cross-kind substitutes together. An earlier substitute therefore wins over a later exact entry.
const TResponseEntry* FindIn(const TResponseTable& table, TEntryKind kind, int id, int code) {
    for (const auto& e : table.Entries) {
        if (e.Id != id) continue;
        if (e.Kind == kind && (kind != TEntryKind::Notify || e.Code == code)) return &e;
        // A control notification is also answered by an all-codes entry, and
        // notification code 0 (a click) by a command entry.
        if (kind == TEntryKind::Notify && e.Kind == TEntryKind::NotifyAllCodes) return &e;
        if (kind == TEntryKind::Notify && code == 0 && e.Kind == TEntryKind::Command) return &e;
        // A command also finds a Notify entry for code 0, the reverse of the rule just above.
        if (kind == TEntryKind::Command && e.Kind == TEntryKind::Notify && e.Code == 0) return &e;
    }
    // Bases are searched only when no own entry answers, depth first in the order they were named.
    for (auto base : table.Bases) {
        if (auto* found = FindIn(base(), kind, id, code)) return found;
    }
    return nullptr;
}

}  // namespace

const TResponseTable& TEventHandler::ResponseTable() {
    static const TResponseTable table{};
    return table;
}

const TResponseEntry* TEventHandler::Find(TEntryKind kind, int id, int code) const {
    return FindIn(GetResponseTable(), kind, id, code);
}

bool TEventHandler::Dispatch(int id, int code, TLwNotify* info) {
    const TResponseEntry* e =
        Find(code == 0 && !info ? TEntryKind::Command : TEntryKind::Notify, id, code);
    if (!e && code == 0) e = Find(TEntryKind::Notify, id, 0);
    if (!e) return false;
    ClearVectorState();
    TEventArgs args;
    args.Id = id;
    args.Code = code;
    args.ListView = info;
    e->Handler(*this, args);
    return true;
}

bool TEventHandler::DispatchEnable(TCommandEnabler& ce) {
    const TResponseEntry* e = Find(TEntryKind::CommandEnable, ce.GetId());
    if (!e) return false;
    TEventArgs args;
    args.Id = ce.GetId();
    args.Enabler = &ce;
    // The enabler is marked handled before the handler runs, so it reads as handled even if the
    // handler never calls Enable.
    ce.SetHandled();
    ClearVectorState();
    e->Handler(*this, args);
    return true;
}

}  // namespace owl
