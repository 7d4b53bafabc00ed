// Undo, redo and clearing of the plots' command histories, and the Edit
// menu's labels: Undo and Redo always name what the active window's history
// would undo or redo ("Cannot Undo" greyed when nothing).

#include <stdexcept>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Menu.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/ErrorManager.h"

namespace {

constexpr owl::uint Greyed = owl::MF_GRAYED | owl::MF_DISABLED;

// Label empty: greyed "Cannot ..."; else enabled "&Undo <label> Ctrl+Z".
void Relabel(owl::TMenu& menu, int id, const std::string& label, const std::string& verb,
             const std::string& key) {
    menu.EnableMenuItem(id, label.empty() ? Greyed : owl::MF_ENABLED);
    menu.ModifyMenu(id, owl::MF_BYCOMMAND | owl::MF_STRING, id,
                    label.empty() ? "Cannot " + verb : "&" + verb + " " + label + " " + key);
}

}  // namespace

// Returns without touching the menu when there is no active child or its document id is bad, so
// the labels last set for another window stay as they were; otherwise the Undo and Redo labels
// come from the command manager's history for the active child's document, and any std::exception
// thrown on the way is shown as a notification rather than passed on.
void TTalvioMDIClient::UpdateUndoMenu() {
    TGenericMDIChild* child = GetActiveChild();
    const kxCore::DocumentId document =
        child ? child->GetDocumentId() : kxCore::DocumentId::badId();
    if (document.bad()) return;
    try {
        const tlCommand::CommandManager& commands = tlCommand::CommandManager::instance();
        auto* frame = dynamic_cast<owl::TFrameWindow*>(GetParentO());
        if (owl::TMenu* menu = frame ? frame->GetMenu() : nullptr) {
            Relabel(*menu, CM_UNDO, commands.undoLabel(document), "Undo", "Ctrl+Z");
            Relabel(*menu, CM_REDO, commands.redoLabel(document), "Redo", "Ctrl+Y");
            // Clear History is enabled by whether the manager as a whole is empty, not by this
            // document's history alone.
            menu->EnableMenuItem(CM_CLEARHISTORY, commands.empty() ? Greyed : owl::MF_ENABLED);
            menu->DrawMenuBar();
        }
        // The active child is made current even when the frame has no menu to relabel.
        MakeWindowCurrent(child);
    } catch (const std::exception& e) {
        kxCore::ErrorManager::instance().notify("Exception", e.what(), "Ok");
    }
}

void TTalvioMDIClient::CmUndo() {
    const kxCore::DocumentId document = GetActiveDocumentId();
    tlCommand::CommandManager& commands = tlCommand::CommandManager::instance();
    // Undo runs only when the active document has something to undo, but the menu is relabelled
    // either way so it follows the history.
    if (document.good() && commands.undoable(document)) commands.undoCommand(document);
    UpdateUndoMenu();
}

void TTalvioMDIClient::CmRedo() {
    const kxCore::DocumentId document = GetActiveDocumentId();
    tlCommand::CommandManager& commands = tlCommand::CommandManager::instance();
    // Same rule as undo: nothing is redone for a bad document or an empty redo list, and the
    // labels are refreshed anyway.
    if (document.good() && commands.redoable(document)) commands.redoCommand(document);
    UpdateUndoMenu();
}

void TTalvioMDIClient::CmClearCommandHistory() {
    int answer = owl::IDNO;
    {
        // The bracket closes with the query, so the history is cleared only after the question has
        // gone.
        TModalBracket bracket(*this);
        answer = kxCore::ErrorManager::instance().query(
            "Clear Command History",
            "This will remove all undo/redo information.\nDo you want to continue?", "YesNo");
    }
    if (answer != owl::IDYES) return;
    // Clearing drops every document's history, so the relabelling that follows greys Undo, Redo
    // and Clear History for any window.
    tlCommand::CommandManager::instance().clear();
    UpdateUndoMenu();
}
