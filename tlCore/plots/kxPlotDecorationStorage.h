#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tlCore/plots/kxPlotDecoration.h"

namespace kxCore {

// The decorations of one plot in the order they were added, which is the order
// they are drawn in. Copies share the decoration objects; no entry is empty.
class kxPlotDecorationStorage {
public:
    using Entry = std::shared_ptr<kxPlotDecoration>;
    using const_iterator = std::vector<Entry>::const_iterator;

    kxPlotDecorationStorage() = default;
    kxPlotDecorationStorage(const kxPlotDecorationStorage&) = default;
    kxPlotDecorationStorage& operator=(const kxPlotDecorationStorage&) = default;
    ~kxPlotDecorationStorage() = default;

    // Appends the decoration; an empty pointer is ignored.
    void add(Entry decoration);
    // Removes the first entry holding this very object; nothing when none does.
    void destroy(const Entry& decoration);

    bool empty() const { return m_decorations.empty(); }
    std::size_t size() const { return m_decorations.size(); }
    const_iterator begin() const { return m_decorations.begin(); }
    const_iterator end() const { return m_decorations.end(); }

private:
    std::vector<Entry> m_decorations;
};

}  // namespace kxCore
