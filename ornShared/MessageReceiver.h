#pragma once

namespace ornShared {

// An object that wants to hear about messages of type M.
template <typename M>
class MessageReceiver {
public:
    MessageReceiver() = default;
    MessageReceiver(const MessageReceiver&) = default;
    MessageReceiver& operator=(const MessageReceiver&) = default;
    virtual ~MessageReceiver() = default;

    virtual void receive(const M& message) = 0;
};

}  // namespace ornShared
