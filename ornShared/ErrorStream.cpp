/*
 * Turns the Error interface's notify and query into text lines on the wrapped stream and ignores
 * the buttons text. A notification starts with the default message; a question does not.
 */
#include "ornShared/ErrorStream.h"

namespace ornShared {

void ErrorStream::doNotify(const std::string& first, const std::string& second) const {
    // A stream in a failed state is left alone and the notification is dropped.
    if (!m_out.good()) return;
    m_out << defaultMessage() << first << '\n' << second << '\n';
}

int ErrorStream::doQuery(const std::string& first, const std::string& second) const {
    if (m_out.good()) m_out << first << '\n' << second << '\n';
    // 0 is never the Yes answer 6.
    return 0;
}

void ErrorStream::notifyImpl(const std::string& title, const std::string& message,
                             const std::string&) const {
    doNotify(title, message);
}

int ErrorStream::queryImpl(const std::string& title, const std::string& message,
                           const std::string&) const {
    return doQuery(title, message);
}

}  // namespace ornShared
