/*
 * A memento that can be cloned and carries the data count and layer snapshots of
 * DataChangedPlotMementoCore. Its copy constructor is protected and assignment is deleted, so
 * copies come only through Cloneable.
 */
#pragma once

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"
#include "tlCore/plots/DataChangedPlotMementoCore.h"

namespace kxCore {

// A plot's data count and layers before data were plotted (Plot::capture).
class DataChangedPlotMemento
    : public ornShared::Cloneable<DataChangedPlotMemento, ornShared::Memento>,
      public DataChangedPlotMementoCore {
public:
    DataChangedPlotMemento() = default;
    ~DataChangedPlotMemento() override = default;

protected:
    DataChangedPlotMemento(const DataChangedPlotMemento&) = default;
    DataChangedPlotMemento& operator=(const DataChangedPlotMemento&) = delete;

private:
    // The friend declaration lets Cloneable reach the protected copy constructor. That copy
    // deep-copies every layer through the core.
    friend class ornShared::Cloneable<DataChangedPlotMemento, ornShared::Memento>;
};

}  // namespace kxCore
