/*
 * Implements the session's plot registry. construct takes an id first, checks both factory
 * registries, asks PlotFactory for a shared plot, stamps the id onto it and stores it in the map.
 * Lookups go through that map, where an entry holding a null pointer counts as not valid and
 * enumerate skips it.
 */
#include "tlCore/plots/PlotManager.h"

#include "tlCore/plots/PlotFactory.h"
#include "tlCore/plots/PlotParamsFactory.h"

// Explicit instantiation of the singleton, matched by the extern template declaration in the
// header.
template class ornShared::Singleton<kxCore::PlotManager>;

namespace kxCore {

PlotManager::PlotManager() : m_lastId(DocumentId::badId()) {}

PlotManager::~PlotManager() = default;

std::shared_ptr<Plot> PlotManager::construct(const std::string& type) {
    // The id is taken before the type is checked, so an unknown type or a failed factory still
    // uses up an id.
    const DocumentId id = reserveId();
    if (!id.good()) return nullptr;
    if (!PlotFactory::canCreate(type) || !PlotParamsFactory::canCreate(type)) return nullptr;
    std::shared_ptr<Plot> plot = PlotFactory::createShared(type);
    if (!plot) return nullptr;
    plot->id(id);
    m_plots[id] = plot;
    return plot;
}

DocumentId PlotManager::reserveId() {
    // Once m_lastId reaches maxId it stays there, and every later call returns the bad id.
    if (!(m_lastId < DocumentId::maxId())) return DocumentId::badId();
    m_lastId = DocumentId(m_lastId.value() + 1);
    return m_lastId;
}

std::shared_ptr<Plot> PlotManager::plot(const DocumentId& id) {
    const auto found = m_plots.find(id);
    return found == m_plots.end() ? nullptr : found->second;
}

std::shared_ptr<const Plot> PlotManager::plot(const DocumentId& id) const {
    const auto found = m_plots.find(id);
    return found == m_plots.end() ? nullptr : found->second;
}

bool PlotManager::valid(const DocumentId& id) const {
    const auto found = m_plots.find(id);
    // An id that maps to a null pointer is found but still not valid.
    return found != m_plots.end() && found->second != nullptr;
}

void PlotManager::destroy(const DocumentId& id) {
    m_plots.erase(id);
}

void PlotManager::enumerate(std::list<std::pair<std::string, DocumentId>>& plots) const {
    plots.clear();
    // A map iterates by key, which gives the increasing id order; null entries are left out.
    for (const auto& [id, plot] : m_plots)
        if (plot) plots.emplace_back(plot->name(), id);
}

}  // namespace kxCore
