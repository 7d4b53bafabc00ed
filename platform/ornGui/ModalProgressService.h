#pragma once

#include "platform/ornGui/MessageService.h"
#include "platform/ornGui/ModalService.h"
#include "platform/ornGui/ProgressService.h"

namespace ornGui {

// A modal window with a message line and a progress display: the "Progress"
// service. It is no ModalMessageService, so it never stands in for one.
class ModalProgressService : public MessageService, public ModalService, public ProgressService {
public:
    ~ModalProgressService() override;

protected:
    ModalProgressService() = default;
    ModalProgressService(const ModalProgressService&) = default;
    ModalProgressService& operator=(const ModalProgressService&) = default;
};

}  // namespace ornGui
