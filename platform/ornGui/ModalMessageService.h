#pragma once

#include "platform/ornGui/MessageService.h"
#include "platform/ornGui/ModalService.h"

namespace ornGui {

// A message or question that waits for the answer: the "Message" service.
class ModalMessageService : public MessageService, public ModalService {
public:
    ~ModalMessageService() override;

protected:
    ModalMessageService() = default;
    ModalMessageService(const ModalMessageService&) = default;
    ModalMessageService& operator=(const ModalMessageService&) = default;
};

}  // namespace ornGui
