#pragma once

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"
#include "tlCore/plots/PlotSize.h"

namespace tlCommand {

// A plot's size before a resize. The program derives its window-side memento
// from it:
//   class SizeChangedPlotMemento : public ornShared::Cloneable<SizeChangedPlotMemento,
//       tlCommand::ResizePlotCommandMemento, ornShared::Memento> { ... };
class ResizePlotCommandMemento
    : public ornShared::Cloneable<ResizePlotCommandMemento, ornShared::Memento> {
public:
    ResizePlotCommandMemento() = default;
    ~ResizePlotCommandMemento() override = default;

    const kxCore::PlotSize& size() const { return m_size; }
    void size(const kxCore::PlotSize& size) { m_size = size; }

protected:
    ResizePlotCommandMemento(const ResizePlotCommandMemento&) = default;
    ResizePlotCommandMemento& operator=(const ResizePlotCommandMemento&) = delete;

private:
    friend class ornShared::Cloneable<ResizePlotCommandMemento, ornShared::Memento>;

    kxCore::PlotSize m_size;
};

}  // namespace tlCommand
