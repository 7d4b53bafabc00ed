#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "ornShared/Singleton.h"
#include "tlCommand/Command.h"
#include "tlCommand/CommandStack.h"
#include "tlCore/data/DocumentId.h"

namespace tlCommand {

// The process-wide entry to the undo system: one command stack per plot
// document, created on the document's first do or apply and kept until clear().
class CommandManager : public ornShared::Singleton<CommandManager> {
public:
    using CommandPtr = std::shared_ptr<Command>;

    bool doCommand(const kxCore::DocumentId& document, CommandPtr command);
    bool applyCommand(const kxCore::DocumentId& document, CommandPtr command);

    // A document without a stack gets the neutral answer and no stack.
    bool undoCommand(const kxCore::DocumentId& document);
    bool redoCommand(const kxCore::DocumentId& document);
    bool undoable(const kxCore::DocumentId& document) const;
    bool redoable(const kxCore::DocumentId& document) const;
    std::string undoLabel(const kxCore::DocumentId& document) const;
    std::string redoLabel(const kxCore::DocumentId& document) const;
    bool doable(const kxCore::DocumentId& document) const;
    bool empty(const kxCore::DocumentId& document) const;
    std::size_t size(const kxCore::DocumentId& document) const;
    bool hasApplyCommand(const kxCore::DocumentId& document) const;
    bool doApplyCommand(const kxCore::DocumentId& document, bool rerun);
    // False only when the document has no stack.
    bool cancelApplyCommand(const kxCore::DocumentId& document, bool undo);
    // Empties the document's history; its stack stays.
    void clear(const kxCore::DocumentId& document);

    // Drops every stack without undoing anything.
    void clear();
    // True when no history holds an entry; pending previews do not count.
    bool empty() const;

protected:
    ~CommandManager() override;

private:
    friend class ornShared::Singleton<CommandManager>;

    CommandManager();
    virtual unsigned int maxCommands() const;

    CommandStack* find(const kxCore::DocumentId& document);
    const CommandStack* find(const kxCore::DocumentId& document) const;
    CommandStack* findOrCreate(const kxCore::DocumentId& document);

    std::map<kxCore::DocumentId, CommandStack> m_stacks;
};

}  // namespace tlCommand

extern template class ornShared::Singleton<tlCommand::CommandManager>;
