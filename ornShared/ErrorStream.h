#pragma once

#include <ostream>
#include <string>

#include "ornShared/Error.h"

namespace ornShared {

// Writes notifications and questions as text lines to a stream it does not own.
class ErrorStream : public Error {
public:
    explicit ErrorStream(std::ostream& out) : m_out(out) {}
    ~ErrorStream() override = default;

protected:
    // The default message, then both texts, each on its own line.
    virtual void doNotify(const std::string& first, const std::string& second) const;
    // Both texts on their own lines; a stream cannot answer, so always 0.
    virtual int doQuery(const std::string& first, const std::string& second) const;

private:
    // notify and query reach the stream with the title and the message.
    void notifyImpl(const std::string& title, const std::string& message,
                    const std::string& buttons) const override;
    int queryImpl(const std::string& title, const std::string& message,
                  const std::string& buttons) const override;

    std::ostream& m_out;
};

}  // namespace ornShared
