#pragma once

#include <string>

#include <boost/noncopyable.hpp>

#include "ornShared/Error.h"
#include "ornShared/Flyweight.h"

namespace ornShared {

// Turns an error code into a message and shows it through the notification
// interface of Error, which the derived class implements.
template <typename T>
class ornErrorTable : public Error, private boost::noncopyable {
public:
    // Sets the code's message in the primary (shown) or the secondary table.
    bool registerError(T code, const std::string& message, bool primary) {
        return (primary ? m_primaryMessages : m_secondaryMessages).set(code, message);
    }

    void tableNotify(T code, const std::string& detail, const std::string& title,
                     const std::string& buttons) const {
        tableNotifyImpl(code, detail, title, buttons);
    }
    void tableNotify(T code, int value, const std::string& title,
                     const std::string& buttons) const {
        tableNotifyImpl(code, value, title, buttons);
    }
    int tableQuery(T code, const std::string& detail, const std::string& title,
                   const std::string& buttons) const {
        return tableQueryImpl(code, detail, title, buttons);
    }

protected:
    explicit ornErrorTable(const std::string& badMessage)
        : m_badMessage(badMessage),
          m_primaryMessages(badMessage),
          m_secondaryMessages(badMessage) {}
    ~ornErrorTable() override = default;

    bool retrieveMessage(T code, std::string& message, bool primary) const {
        return (primary ? m_primaryMessages : m_secondaryMessages).get(code, message);
    }

private:
    // The code's message (or the default message), a line break and the detail.
    virtual void tableNotifyImpl(T code, const std::string& detail, const std::string& title,
                                 const std::string& buttons) const {
        const std::string shownTitle = title.empty() ? defaultTitle() : title;
        std::string message;
        if (!m_primaryMessages.get(code, message)) message = defaultMessage();
        if (!detail.empty()) message += "\n" + detail;
        notify(shownTitle, message, buttons);
    }
    virtual void tableNotifyImpl(T, int, const std::string&, const std::string&) const {}
    // Asks with the code's message ("Unknown error" when absent), laid out like tableNotify.
    virtual int tableQueryImpl(T code, const std::string& detail, const std::string& title,
                               const std::string& buttons) const {
        const std::string shownTitle = title.empty() ? defaultTitle() : title;
        std::string message;
        if (!m_primaryMessages.get(code, message)) message = "Unknown error";
        if (!detail.empty()) message += "\n" + detail;
        return query(shownTitle, message, buttons);
    }

    std::string m_badMessage;
    Flyweight<T, std::string> m_primaryMessages;
    Flyweight<T, std::string> m_secondaryMessages;
};

}  // namespace ornShared
