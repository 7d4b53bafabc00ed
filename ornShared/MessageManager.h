#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ornShared {

// Keeps, per message type string, the receivers subscribed to it and hands each
// broadcast message to them. A derived manager supplies the delivery step.
template <typename M, typename R>
class MessageManager {
public:
    using ReceiverPtr = std::shared_ptr<R>;

    virtual ~MessageManager() = default;

    // Adds the receiver after the others of the message's type, once.
    void subscribe(const M& message, ReceiverPtr receiver) {
        if (isSubscribed(message.type(), receiver.get())) return;
        const auto range = m_receivers.equal_range(message.type());
        m_receivers.insert(range.second, {message.type(), std::move(receiver)});
    }

    void unsubscribe(const M& message, ReceiverPtr receiver) {
        const auto range = m_receivers.equal_range(message.type());
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second.get() == receiver.get()) {
                m_receivers.erase(it);
                return;
            }
        }
    }

    // Delivers to the receivers of the message's type in subscription order.
    // The walk runs over a snapshot, so receivers may subscribe or unsubscribe
    // during a delivery; one that was unsubscribed meanwhile is skipped.
    void broadcast(const M& message) {
        const std::string type = message.type();
        std::vector<ReceiverPtr> snapshot;
        const auto range = m_receivers.equal_range(type);
        for (auto it = range.first; it != range.second; ++it) snapshot.push_back(it->second);
        for (const ReceiverPtr& receiver : snapshot) {
            if (isSubscribed(type, receiver.get())) broadcast(message, receiver);
        }
    }

protected:
    MessageManager() = default;

    virtual void broadcast(const M& message, ReceiverPtr receiver) = 0;

    bool isSubscribed(const std::string& type, const R* receiver) const {
        const auto range = m_receivers.equal_range(type);
        return std::any_of(range.first, range.second, [receiver](const auto& entry) {
            return entry.second.get() == receiver;
        });
    }

private:
    std::multimap<std::string, ReceiverPtr> m_receivers;
};

}  // namespace ornShared
