#pragma once

#include <string>

namespace ornShared {

// The notification interface through which every message and question reaches
// the user. Subclasses decide how (a dialog, a stream, a test script).
class Error {
public:
    void notify(const std::string& title, const std::string& message,
                const std::string& buttons) const {
        notifyImpl(title, message, buttons);
    }
    // Returns the answer code of the implementation's dialog (6 means Yes).
    int query(const std::string& title, const std::string& message,
              const std::string& buttons) const {
        return queryImpl(title, message, buttons);
    }

    const std::string& defaultTitle() const { return m_defaultTitle; }
    std::string& defaultTitle() { return m_defaultTitle; }
    const std::string& defaultMessage() const { return m_defaultMessage; }
    std::string& defaultMessage() { return m_defaultMessage; }

protected:
    Error() = default;
    Error(const Error&) = default;
    Error& operator=(const Error&) = default;
    virtual ~Error() = default;

private:
    virtual void notifyImpl(const std::string& title, const std::string& message,
                            const std::string& buttons) const;
    virtual int queryImpl(const std::string& title, const std::string& message,
                          const std::string& buttons) const;

    std::string m_defaultMessage = "Warning : ";
    std::string m_defaultTitle = "Error";
};

}  // namespace ornShared
