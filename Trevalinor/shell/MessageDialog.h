#pragma once

// MessageDialog: the "Message" service of ornGui as a message box. The core
// sets a title, a text and a button set ("Ok", "YesNo", ...) and executes it;
// the answer is the button pressed (IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7). One
// object serves one message: set, execute, release. MessageDialogFactory
// registers it under "Message" while the program's statics are made.

#include <string>

#include "platform/ornGui/ModalMessageService.h"
#include "platform/ornGui/ModalServiceFactory.h"
#include "platform/owl/Defs.h"

namespace owl {
class TWindow;
}

class MessageDialog : public ornGui::ModalMessageService {
public:
    explicit MessageDialog(owl::TWindow* owner = nullptr);
    ~MessageDialog() override;

    // Null: the application's main window, or no owner at all.
    owl::TWindow* GetOwner() const { return Owner; }

private:
    void clearImpl() override;
    void messageImpl(const std::string& text) override;
    void titleImpl(const std::string& text) override;
    void buttonsImpl(ornGui::Button_Type type) override;
    void iconImpl(ornGui::Icon_Type type) override;
    void ownerImpl(const boost::any& window) override;
    unsigned executeImpl() override;
    bool parameterImpl(const std::string& key, const std::string& value) override;

    owl::TWindow* Owner;
    owl::uint ButtonStyle = owl::MB_OK;
    owl::uint IconStyle = 0;
    std::string Message;
    std::string Title;
};

class MessageDialogFactory : public ornGui::ModalServiceFactory {
public:
    MessageDialogFactory();
    ~MessageDialogFactory() override;

private:
    std::unique_ptr<ornGui::ModalService> createImpl() const override;
};
