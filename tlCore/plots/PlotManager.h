#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ornShared/Singleton.h"
#include "tlCore/data/DocumentId.h"
#include "tlCore/plots/Plot.h"

namespace kxCore {

struct TestAccess;

// Keeps every plot of the session under its document id. Ids are handed out
// as 1, 2, 3 ... up to DocumentId::maxId() in the order of construction and
// never reused, also when a construction fails after taking its id. The
// manager holds a plot until destroy; windows and commands may hold it longer.
class PlotManager : public ornShared::Singleton<PlotManager> {
public:
    using Plots = std::map<DocumentId, std::shared_ptr<Plot>>;
    using const_iterator = Plots::const_iterator;
    using const_reverse_iterator = Plots::const_reverse_iterator;

    // A new plot of a kind both the plot and the parameter registries know,
    // kept under the next id; empty when the ids are used up, the type is
    // unknown or its factory made nothing.
    std::shared_ptr<Plot> construct(const std::string& type);
    // Takes the next id for a document that is not a plot (a data window), so
    // that no two documents of the session share an id and with it a command
    // history; the bad id when the ids are used up.
    DocumentId reserveId();
    // The plot kept under the id; empty when none.
    std::shared_ptr<Plot> plot(const DocumentId& id);
    std::shared_ptr<const Plot> plot(const DocumentId& id) const;
    bool valid(const DocumentId& id) const;
    // Forgets the id and releases the manager's hold on its plot; nothing for
    // an unknown id.
    void destroy(const DocumentId& id);
    // (plot name, id) of every kept plot in increasing id order, replacing
    // the list's contents.
    void enumerate(std::list<std::pair<std::string, DocumentId>>& plots) const;

    const_iterator begin() const { return m_plots.begin(); }
    const_iterator end() const { return m_plots.end(); }
    const_reverse_iterator rbegin() const { return m_plots.rbegin(); }
    const_reverse_iterator rend() const { return m_plots.rend(); }
    bool empty() const { return m_plots.empty(); }
    unsigned size() const { return static_cast<unsigned>(m_plots.size()); }

private:
    friend class ornShared::Singleton<PlotManager>;
    friend struct TestAccess;

    PlotManager();
    ~PlotManager() override;

    DocumentId m_lastId;
    Plots m_plots;
};

}  // namespace kxCore

extern template class ornShared::Singleton<kxCore::PlotManager>;
