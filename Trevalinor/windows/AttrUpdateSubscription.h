#pragma once

// AttrUpdateSubscription and AttrGroupUpdateSubscription: a receiver
// subscribed to a dataset's attribute (or attribute group) updates for as
// long as the object lives.
//
//   AttrUpdateSubscription attributes(kxCore::AttrUpdateMessage(dataset), dialog);

#include <memory>
#include <utility>

#include "tlCore/data/MessageReceiver.h"
#include "tlCore/data/UpdateMessage.h"
#include "tlCore/data/kxMessageManager.h"

template <class Message>
class UpdateSubscription : public Message {
public:
    UpdateSubscription(const Message& message, std::shared_ptr<kxCore::MessageReceiver> receiver)
        : Message(message), Receiver(std::move(receiver)) {
        kxCore::kxMessageManager::instance().subscribe(*this, Receiver);
    }
    ~UpdateSubscription() override {
        kxCore::kxMessageManager::instance().unsubscribe(*this, Receiver);
    }
    UpdateSubscription(const UpdateSubscription&) = delete;
    UpdateSubscription& operator=(const UpdateSubscription&) = delete;

private:
    std::shared_ptr<kxCore::MessageReceiver> Receiver;
};

using AttrUpdateSubscription = UpdateSubscription<kxCore::AttrUpdateMessage>;
using AttrGroupUpdateSubscription = UpdateSubscription<kxCore::AttrGroupUpdateMessage>;
