/*
 * Defines the out-of-line destructor and the do-nothing buttonsImpl and iconImpl hooks.
 */
#include "platform/ornGui/BaseService.h"

namespace ornGui {

BaseService::~BaseService() = default;

void BaseService::buttonsImpl(Button_Type) {}

void BaseService::iconImpl(Icon_Type) {}

}  // namespace ornGui
