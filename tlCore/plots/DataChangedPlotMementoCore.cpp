/*
 * Copy construction and assignment run every stored layer through copyOf, so the new record gets
 * its own storages while empty snapshots stay empty.
 */
#include "tlCore/plots/DataChangedPlotMementoCore.h"

namespace kxCore {

DataChangedPlotMementoCore::DataChangedPlotMementoCore(const DataChangedPlotMementoCore& other)
    : m_numData(other.m_numData),
      m_faults(copyOf(other.m_faults)),
      m_lines(copyOf(other.m_lines)),
      m_lineations(copyOf(other.m_lineations)),
      m_overlays(copyOf(other.m_overlays)),
      m_planes(copyOf(other.m_planes)),
      m_special(copyOf(other.m_special)) {}

DataChangedPlotMementoCore& DataChangedPlotMementoCore::operator=(
    const DataChangedPlotMementoCore& other) {
    // Assigning a record to itself skips making fresh copies of all six layers.
    if (this != &other) {
        m_numData = other.m_numData;
        m_faults = copyOf(other.m_faults);
        m_lines = copyOf(other.m_lines);
        m_lineations = copyOf(other.m_lineations);
        m_overlays = copyOf(other.m_overlays);
        m_planes = copyOf(other.m_planes);
        m_special = copyOf(other.m_special);
    }
    return *this;
}

}  // namespace kxCore
