#pragma once

#include "ornShared/MessageReceiver.h"
#include "tlCore/data/UpdateMessage.h"

namespace kxCore {

// A window or dialog that follows dataset changes: it subscribes through
// kxMessageManager and is handed each broadcast of its kinds.
class MessageReceiver : public ornShared::MessageReceiver<UpdateMessage> {};

}  // namespace kxCore
