#pragma once

#include <memory>

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"
#include "tlCore/plots/ContourParams.h"

namespace kxCore {

class Plot;

// A plot's contour settings before a change; empty when it had none. The
// memento keeps a copy of its own, and a plot that restores from it copies
// again, so nothing the plot holds points into a memento.
class ContourChangedPlotMemento
    : public ornShared::Cloneable<ContourChangedPlotMemento, ornShared::Memento> {
public:
    ContourChangedPlotMemento() = default;
    ~ContourChangedPlotMemento() override = default;

    std::shared_ptr<const ContourParams> params() const { return m_params; }

protected:
    ContourChangedPlotMemento(const ContourChangedPlotMemento& other)
        : Cloneable(other),
          m_params(other.m_params ? std::make_shared<const ContourParams>(*other.m_params)
                                  : nullptr) {}
    ContourChangedPlotMemento& operator=(const ContourChangedPlotMemento&) = delete;

private:
    friend class Plot;
    friend class ornShared::Cloneable<ContourChangedPlotMemento, ornShared::Memento>;

    // The copy is made before the earlier settings are released, so the
    // memento's own settings may be passed in.
    void params(const ContourParams& params) {
        m_params = std::make_shared<const ContourParams>(params);
    }

    std::shared_ptr<const ContourParams> m_params;
};

}  // namespace kxCore
