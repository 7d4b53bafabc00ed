/*
 * Keeps a map from data id to style key, read through a const accessor. Copies are made only by
 * the Cloneable base, which reaches the protected copy constructor as a friend, while assignment
 * is deleted.
 */
#pragma once

#include <map>

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"
#include "tlCore/data/GeoDataId.h"
#include "tlCore/plots/PlotStyleKey.h"

namespace kxCore {

// The style keys of selected data before a change of their style.
class SelectedStyleChangedPlotMemento
    : public ornShared::Cloneable<SelectedStyleChangedPlotMemento, ornShared::Memento> {
public:
    using Styles = std::map<GeoDataId, PlotStyleKey>;

    SelectedStyleChangedPlotMemento() = default;
    ~SelectedStyleChangedPlotMemento() override = default;

    const Styles& styles() const { return m_styles; }

protected:
    SelectedStyleChangedPlotMemento(const SelectedStyleChangedPlotMemento&) = default;
    SelectedStyleChangedPlotMemento& operator=(const SelectedStyleChangedPlotMemento&) = delete;

private:
    // Cloneable needs this friendship to call the protected copy constructor.
    friend class ornShared::Cloneable<SelectedStyleChangedPlotMemento, ornShared::Memento>;

    Styles m_styles;
};

}  // namespace kxCore
