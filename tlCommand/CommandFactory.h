#pragma once

#include <memory>

#include "ornShared/AbstractFactory.h"
#include "tlCommand/Command.h"

namespace tlCommand {

// Creates commands by type string. No command registers itself today, so every
// name is unknown; the registry is kept for commands that want to.
class CommandFactory : public ornShared::AbstractFactory<CommandFactory, Command> {
public:
    ~CommandFactory() override;

protected:
    CommandFactory();

private:
    std::unique_ptr<Command> createImpl() const override = 0;
};

}  // namespace tlCommand

extern template class ornShared::AbstractFactory<tlCommand::CommandFactory, tlCommand::Command>;
