/*
 * Holds the one explicit instantiation of the factory template, plus the destructor.
 */
#include "platform/ornGui/ModalServiceFactory.h"

template class ornShared::AbstractFactory<ornGui::ModalServiceFactory, ornGui::ModalService>;

namespace ornGui {

ModalServiceFactory::~ModalServiceFactory() = default;

}  // namespace ornGui
