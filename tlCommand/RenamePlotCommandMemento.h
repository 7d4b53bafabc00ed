/*
 * A memento that holds a single string and is copied only through its Cloneable base.
 */
#pragma once

#include <string>

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"

namespace tlCommand {

// A plot's name before a rename.
class RenamePlotCommandMemento
    : public ornShared::Cloneable<RenamePlotCommandMemento, ornShared::Memento> {
public:
    RenamePlotCommandMemento() = default;
    ~RenamePlotCommandMemento() override = default;

    const std::string& name() const { return m_name; }
    void name(const std::string& name) { m_name = name; }

protected:
    // The copy constructor is protected and the Cloneable base is a friend, so copies come only
    // from cloning; assignment is deleted.
    RenamePlotCommandMemento(const RenamePlotCommandMemento&) = default;
    RenamePlotCommandMemento& operator=(const RenamePlotCommandMemento&) = delete;

private:
    friend class ornShared::Cloneable<RenamePlotCommandMemento, ornShared::Memento>;

    std::string m_name;
};

}  // namespace tlCommand
