#include "tlCommand/CommandFactory.h"

// The registry of command factories lives in this library.
template class ornShared::AbstractFactory<tlCommand::CommandFactory, tlCommand::Command>;

namespace tlCommand {

CommandFactory::CommandFactory() = default;

CommandFactory::~CommandFactory() = default;

}  // namespace tlCommand
