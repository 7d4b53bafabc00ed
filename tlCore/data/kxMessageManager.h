#pragma once

#include <memory>

#include "ornShared/MessageManager.h"
#include "tlCore/data/MessageReceiver.h"
#include "tlCore/data/UpdateMessage.h"

namespace kxCore {

struct TestAccess;

// Delivers update messages, at once and in subscription order, to the
// receivers subscribed to their kind. Receivers are held until they
// unsubscribe; the core itself broadcasts nothing.
class kxMessageManager : public ornShared::MessageManager<UpdateMessage, MessageReceiver> {
public:
    static kxMessageManager& instance();

    using MessageManager::broadcast;

    kxMessageManager(const kxMessageManager&) = delete;
    kxMessageManager& operator=(const kxMessageManager&) = delete;
    ~kxMessageManager() override;

protected:
    void broadcast(const UpdateMessage& message,
                   std::shared_ptr<MessageReceiver> receiver) override;

private:
    friend struct TestAccess;

    kxMessageManager();
};

}  // namespace kxCore
