/*
 * Gives the single message manager and delivers one message to one receiver.
 */
#include "tlCore/data/kxMessageManager.h"

namespace kxCore {

kxMessageManager& kxMessageManager::instance() {
    static kxMessageManager manager;
    return manager;
}

kxMessageManager::kxMessageManager() = default;

kxMessageManager::~kxMessageManager() = default;

void kxMessageManager::broadcast(const UpdateMessage& message,
                                 std::shared_ptr<MessageReceiver> receiver) {
    // A null receiver is skipped rather than called.
    if (receiver) receiver->receive(message);
}

}  // namespace kxCore
