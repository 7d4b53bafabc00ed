#pragma once

#include <memory>
#include <utility>

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"
#include "tlCore/plots/PlotAnnotationParams.h"

namespace kxCore {

// An annotation's settings before a modification. The command hands over a
// record of its own; a copy of the memento holds a copy of the record.
class AnnotationChangedPlotMemento
    : public ornShared::Cloneable<AnnotationChangedPlotMemento, ornShared::Memento> {
public:
    AnnotationChangedPlotMemento() = default;
    ~AnnotationChangedPlotMemento() override = default;

    void params(std::shared_ptr<PlotAnnotationParams> params) { m_params = std::move(params); }
    std::shared_ptr<const PlotAnnotationParams> params() const { return m_params; }
    bool hasParams() const { return m_params != nullptr; }

protected:
    AnnotationChangedPlotMemento(const AnnotationChangedPlotMemento& other)
        : Cloneable(other), m_params(other.m_params ? other.m_params->cloneShared() : nullptr) {}
    AnnotationChangedPlotMemento& operator=(const AnnotationChangedPlotMemento&) = delete;

private:
    friend class ornShared::Cloneable<AnnotationChangedPlotMemento, ornShared::Memento>;

    std::shared_ptr<PlotAnnotationParams> m_params;
};

}  // namespace kxCore
