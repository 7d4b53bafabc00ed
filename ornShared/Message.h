#pragma once

#include <string>

namespace ornShared {

// Base of the change notifications that a MessageManager broadcasts; the type
// string is the key under which receivers subscribe.
class Message {
public:
    Message() = default;
    Message(const Message&) = default;
    Message& operator=(const Message&) { return *this; }
    virtual ~Message() = default;

    const std::string& type() const { return typeImpl(); }

private:
    virtual const std::string& typeImpl() const = 0;
};

}  // namespace ornShared
