/*
 * Defines the out-of-line virtual destructor of MessageService, and nothing else.
 */
#include "platform/ornGui/MessageService.h"

namespace ornGui {

MessageService::~MessageService() = default;

}  // namespace ornGui
