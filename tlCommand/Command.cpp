/*
 * Implements the shared part of every command: the public do, redo and undo operations forward to
 * the subclass hooks, and redo and undo are gated on the undoRedoEnabled flag and the hooks' own
 * answers. Copying and assignment give the new command its own clone of the memento. Named options
 * are read and written as strings, with the three base flags handled here and any other key passed
 * to the subclass hooks.
 */
#include "tlCommand/Command.h"

#include "ornShared/StringHelpers.h"

namespace tlCommand {

namespace {

std::shared_ptr<ornShared::Memento> cloneOf(const std::shared_ptr<ornShared::Memento>& memento) {
    // A null memento is copied as null instead of being cloned.
    return memento ? memento->cloneShared() : nullptr;
}

}  // namespace

Command::Command(const kxCore::DocumentId& document) : m_document(document) {}

Command::Command(const Command& other)
    : m_document(other.m_document),
      m_memento(cloneOf(other.m_memento)),
      m_showGui(other.m_showGui),
      m_showProgress(other.m_showProgress),
      m_undoRedoEnabled(other.m_undoRedoEnabled) {}

Command::~Command() = default;

Command& Command::operator=(const Command& other) {
    // Self-assignment is skipped, which also avoids cloning the memento onto itself.
    if (this != &other) {
        m_document = other.m_document;
        m_memento = cloneOf(other.m_memento);
        m_showGui = other.m_showGui;
        m_showProgress = other.m_showProgress;
        m_undoRedoEnabled = other.m_undoRedoEnabled;
    }
    return *this;
}

bool Command::doCommand() {
    // Unlike redo and undo, do is not gated on undoRedoEnabled.
    return doCommandImpl();
}

bool Command::redoCommand() {
    // redoCommandImpl is never called when redoable() is false.
    return redoable() && redoCommandImpl();
}

bool Command::undoCommand() {
    return undoable() && undoCommandImpl();
}

bool Command::redoable() const {
    return m_undoRedoEnabled && redoableImpl();
}

bool Command::undoable() const {
    return m_undoRedoEnabled && undoableImpl();
}

bool Command::validate(std::string& message) const {
    message.clear();
    return validateImpl(message);
}

bool Command::parameter(const std::string& key, const std::string& value) {
    // Empty keys or values are rejected before any lookup, and so never reach parameterImpl.
    if (key.empty() || value.empty()) return false;
    // Matching is case-insensitive: "ShowGUI" lowers to "showgui" and selects m_showGui.
    const std::string lowered = ornShared::toLower(key);
    bool* flag = nullptr;
    if (lowered == "showgui") {
        flag = &m_showGui;
    } else if (lowered == "showprogress") {
        flag = &m_showProgress;
    } else if (lowered == "undoredoenabled") {
        flag = &m_undoRedoEnabled;
    } else {
        return parameterImpl(lowered, value);
    }
    bool converted = false;
    // A value that does not convert leaves the flag unchanged and returns false.
    if (!ornShared::stringToBool(value, converted)) return false;
    *flag = converted;
    return true;
}

void Command::enumerateParameters(ParameterList& out) const {
    out.clear();
    out.emplace_back("ShowGui", ornShared::boolToString(m_showGui));
    out.emplace_back("ShowProgress", ornShared::boolToString(m_showProgress));
    out.emplace_back("UndoRedoEnabled", ornShared::boolToString(m_undoRedoEnabled));
    // The three base options always come first, and subclasses append theirs after them.
    enumerateParametersImpl(out);
}

void Command::enumerateParametersImpl(ParameterList&) const {}

bool Command::parameterImpl(const std::string&, const std::string&) {
    return false;
}

}  // namespace tlCommand
