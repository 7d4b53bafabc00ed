#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>

#include "ornShared/Memento.h"
#include "tlCore/data/DocumentId.h"

namespace tlCommand {

// Base of every undoable action on a plot document. The public operations are
// the only way in: they check the flags and permissions, then forward to the
// ...Impl hooks that subclasses implement.
class Command {
public:
    using ParameterList = std::list<std::pair<std::string, std::string>>;

    explicit Command(const kxCore::DocumentId& document = kxCore::DocumentId::badId());
    // The copy gets its own clone of the memento: two commands never revert through one object.
    Command(const Command& other);
    virtual ~Command();

    // The virtual operations are declared in the order of the command slots.
    virtual std::string label() const = 0;

protected:
    virtual bool doCommandImpl() = 0;

private:
    virtual void enumerateParametersImpl(ParameterList& out) const;
    // Receives the key lower-cased.
    virtual bool parameterImpl(const std::string& key, const std::string& value);

protected:
    virtual bool redoableImpl() const = 0;
    virtual bool redoCommandImpl() = 0;
    virtual bool undoableImpl() const = 0;
    virtual bool undoCommandImpl() = 0;
    virtual bool validateImpl(std::string& message) const = 0;

public:
    virtual std::unique_ptr<Command> clone() const = 0;
    virtual std::shared_ptr<Command> cloneShared() const = 0;

    bool doCommand();
    bool redoCommand();
    bool undoCommand();
    bool redoable() const;
    bool undoable() const;

    bool showGui() const { return m_showGui; }
    void showGui(bool value) { m_showGui = value; }
    bool showProgress() const { return m_showProgress; }
    void showProgress(bool value) { m_showProgress = value; }
    bool undoRedoEnabled() const { return m_undoRedoEnabled; }
    void undoRedoEnabled(bool value) { m_undoRedoEnabled = value; }

    const kxCore::DocumentId& document() const { return m_document; }

    // Empties the message first.
    bool validate(std::string& message) const;
    // Options by case-insensitive name: the three flags here, others through parameterImpl.
    bool parameter(const std::string& key, const std::string& value);
    // Replaces the list's contents with every option and its current value.
    void enumerateParameters(ParameterList& out) const;

    bool hasMemento() const { return static_cast<bool>(m_memento); }
    std::shared_ptr<const ornShared::Memento> memento() const { return m_memento; }

protected:
    Command& operator=(const Command& other);

    std::shared_ptr<ornShared::Memento> memento() { return m_memento; }
    void memento(std::shared_ptr<ornShared::Memento> value) { m_memento = std::move(value); }
    void clearMemento() { m_memento.reset(); }

private:
    kxCore::DocumentId m_document;
    std::shared_ptr<ornShared::Memento> m_memento;
    bool m_showGui = true;
    bool m_showProgress = true;
    bool m_undoRedoEnabled = true;
};

}  // namespace tlCommand
