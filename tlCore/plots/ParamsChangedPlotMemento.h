#pragma once

#include <memory>

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"
#include "tlCore/plots/PlotParams.h"

namespace kxCore {

class Plot;

// A plot's parameters before a style change, as a clone of their own kind.
class ParamsChangedPlotMemento
    : public ornShared::Cloneable<ParamsChangedPlotMemento, ornShared::Memento> {
public:
    ParamsChangedPlotMemento() = default;
    ~ParamsChangedPlotMemento() override = default;

    // Empty when nothing was stored.
    std::shared_ptr<PlotParams> params() const { return m_params; }

protected:
    ParamsChangedPlotMemento(const ParamsChangedPlotMemento& other)
        : Cloneable(other), m_params(other.m_params ? other.m_params->cloneShared() : nullptr) {}
    ParamsChangedPlotMemento& operator=(const ParamsChangedPlotMemento&) = delete;

private:
    friend class Plot;
    friend class ornShared::Cloneable<ParamsChangedPlotMemento, ornShared::Memento>;

    void params(const PlotParams& params) { m_params = params.cloneShared(); }

    std::shared_ptr<PlotParams> m_params;
};

}  // namespace kxCore
