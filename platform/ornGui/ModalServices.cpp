/*
 * Defines the out-of-line destructors of both modal service classes in one place.
 */
#include "platform/ornGui/ModalMessageService.h"
#include "platform/ornGui/ModalProgressService.h"

namespace ornGui {

ModalMessageService::~ModalMessageService() = default;

ModalProgressService::~ModalProgressService() = default;

}  // namespace ornGui
