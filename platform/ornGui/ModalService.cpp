/*
 * Defines ModalService's parameter dispatch and its default owner and parameter hooks.
 */
#include "platform/ornGui/ModalService.h"

namespace ornGui {

ModalService::~ModalService() = default;

bool ModalService::parameter(const std::string& key, const std::string& value) {
    if (key == "Buttons") {
        Button_Type type = Button_Default;
        // An unknown name returns false before buttons() is called, so the current buttons stay.
        if (!buttonTypeFromName(value, type)) return false;
        buttons(type);
        return true;
    }
    if (key == "Icon") {
        Icon_Type type = Icon_None;
        // Likewise, an unknown icon name leaves the icon unchanged.
        if (!iconTypeFromName(value, type)) return false;
        icon(type);
        return true;
    }
    return parameterImpl(key, value);
}

void ModalService::ownerImpl(const boost::any&) {}

bool ModalService::parameterImpl(const std::string&, const std::string&) {
    return false;
}

}  // namespace ornGui
