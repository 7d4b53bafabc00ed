/*
 * Gathers a message box's text, title, button set, icon and owner through the ornGui service
 * hooks, then shows the box in one call and returns the pressed button's id. Each setter only
 * stores a value or a style flag. executeImpl combines the two flags and picks the owner at that
 * moment, so the setters may come in any order before it. A file-scope factory object registers
 * creation under "Message" while statics are built.
 */
#include "Trevalinor/shell/MessageDialog.h"

#include "platform/owl/Application.h"
#include "platform/owl/CommonDialogs.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Window.h"

MessageDialog::MessageDialog(owl::TWindow* owner) : Owner(owner) {}

MessageDialog::~MessageDialog() = default;

void MessageDialog::clearImpl() {
    Message.clear();
}

void MessageDialog::messageImpl(const std::string& text) {
    Message = text;
}

void MessageDialog::titleImpl(const std::string& text) {
    Title = text;
}

// Both yes/no orders give the same box; every other type, Ok included, falls to a single Ok
// button.
void MessageDialog::buttonsImpl(ornGui::Button_Type type) {
    switch (type) {
        case ornGui::Button_YesNo:
        case ornGui::Button_NoYes:
            ButtonStyle = owl::MB_YESNO;
            break;
        case ornGui::Button_YesNoCancel:
            ButtonStyle = owl::MB_YESNOCANCEL;
            break;
        default:
            ButtonStyle = owl::MB_OK;
            break;
    }
}

// Types other than exclamation and question set the icon flag to 0, leaving no icon bit in the
// style.
void MessageDialog::iconImpl(ornGui::Icon_Type type) {
    switch (type) {
        case ornGui::Icon_Exclamation:
            IconStyle = owl::MB_ICONEXCLAMATION;
            break;
        case ornGui::Icon_Question:
            IconStyle = owl::MB_ICONQUESTION;
            break;
        default:
            IconStyle = 0;
            break;
    }
}

// Only an owner held as owl::TWindow* is taken; an empty any or any other content leaves the
// previous owner in place.
void MessageDialog::ownerImpl(const boost::any& window) {
    if (owl::TWindow* const* owner = boost::any_cast<owl::TWindow*>(&window)) Owner = *owner;
}

unsigned MessageDialog::executeImpl() {
    const owl::uint style = ButtonStyle | IconStyle;
    owl::TWindow* owner = Owner;
    if (!owner) {
        if (owl::TApplication* app = owl::GetApplicationObject()) owner = app->GetMainWindow();
    }
    // Without a main window (before it exists or after it is gone) the box
    // has no owner but is still shown.
    const int answer = owner ? owner->MessageBox(Message, Title, style)
                             : owl::MessageBox(nullptr, Message, Title, style);
    return static_cast<unsigned>(answer);
}

// Unknown keys answer false so the caller can tell them apart; message and title go through the
// public message() and title() setters.
bool MessageDialog::parameterImpl(const std::string& key, const std::string& value) {
    if (key == "message") {
        message(value);
        return true;
    }
    if (key == "title") {
        title(value);
        return true;
    }
    return false;
}

MessageDialogFactory::MessageDialogFactory() {
    registerCreator("Message", this);
}

MessageDialogFactory::~MessageDialogFactory() = default;

std::unique_ptr<ornGui::ModalService> MessageDialogFactory::createImpl() const {
    return std::make_unique<MessageDialog>();
}

namespace {
const MessageDialogFactory messageDialogFactory;
}
