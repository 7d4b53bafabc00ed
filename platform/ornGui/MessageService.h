#pragma once

#include <string>

namespace ornGui {

// Something that shows a message under a title (a message box, the text line
// of a progress dialog).
class MessageService {
public:
    virtual ~MessageService();

    void clear() { clearImpl(); }
    void message(const std::string& text) { messageImpl(text); }
    void title(const std::string& text) { titleImpl(text); }

protected:
    MessageService() = default;
    MessageService(const MessageService&) = default;
    MessageService& operator=(const MessageService&) = default;

private:
    virtual void clearImpl() = 0;
    virtual void messageImpl(const std::string& text) = 0;
    virtual void titleImpl(const std::string& text) = 0;
};

}  // namespace ornGui
