/*
 * Stores the clamped progress value, then calls the display hook.
 */
#include "platform/ornGui/ProgressService.h"

namespace ornGui {

ProgressService::~ProgressService() = default;

void ProgressService::progress(unsigned percent) {
    m_progress = percent > 100 ? 100 : percent;
    progressImpl();
}

}  // namespace ornGui
