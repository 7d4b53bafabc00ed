#pragma once

#include <string>

#include "ornShared/AbstractFactory.h"
#include "platform/ornGui/ModalService.h"

namespace ornGui {

// The registry of modal services by key ("Message", "Progress"). A concrete
// factory has one static instance, whose constructor calls
// registerCreator(key, this); callers use
// ornShared::AbstractFactory<ModalServiceFactory, ModalService>::createShared(key),
// which gives an empty pointer for a key nobody registered.
class ModalServiceFactory : public ornShared::AbstractFactory<ModalServiceFactory, ModalService> {
public:
    ~ModalServiceFactory() override;

protected:
    ModalServiceFactory() = default;
};

}  // namespace ornGui

// One registry for the whole process, kept in this library.
extern template class ornShared::AbstractFactory<ornGui::ModalServiceFactory, ornGui::ModalService>;
