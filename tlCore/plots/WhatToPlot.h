#pragma once

#include "ornShared/MaskedBase.h"
#include "tlCore/data/GDTypeCollector.h"

namespace kxCore {

// Which data a quick-plot or add-data command puts on a plot: the data types,
// how planes and faults are represented, and whether the data are grouped by
// attribute or by station.
class WhatToPlot {
public:
    enum Plot_Flag : unsigned int {
        Plot_By_Attribute = 0x1,
        Plot_By_Station = 0x2,
        Plot_Poles_To_Faults = 0x40,
        Plot_Poles_To_Planes = 0x80,
        Plot_Dip_Dir_Faults = 0x100,
        Plot_Dip_Dir_Planes = 0x200,
        Quick_Plot_Attribute = 0x4000,
        Quick_Plot_Station = 0x40000
    };

    WhatToPlot() = default;
    WhatToPlot(const WhatToPlot&) = default;
    WhatToPlot& operator=(const WhatToPlot&) = default;
    ~WhatToPlot() = default;

    // Equal bits, equal collector flags and equal type sets.
    bool operator==(const WhatToPlot& other) const;
    bool operator!=(const WhatToPlot& other) const { return !(*this == other); }

    // No bit, no type, both collector flags off.
    void reset();

    GDTypeCollector& types() { return m_types; }
    const GDTypeCollector& types() const { return m_types; }
    unsigned int flags() const { return m_flags.get(); }

    bool getPlotByAttribute() const { return m_flags.has(Plot_By_Attribute); }
    void setPlotByAttribute(bool on) { setFlag(Plot_By_Attribute, on); }
    bool getPlotByStation() const { return m_flags.has(Plot_By_Station); }
    void setPlotByStation(bool on) { setFlag(Plot_By_Station, on); }
    bool getPlotPolesToFaults() const { return m_flags.has(Plot_Poles_To_Faults); }
    void setPlotPolesToFaults(bool on) { setFlag(Plot_Poles_To_Faults, on); }
    bool getPlotPolesToPlanes() const { return m_flags.has(Plot_Poles_To_Planes); }
    void setPlotPolesToPlanes(bool on) { setFlag(Plot_Poles_To_Planes, on); }
    bool getPlotDipDirFaults() const { return m_flags.has(Plot_Dip_Dir_Faults); }
    void setPlotDipDirFaults(bool on) { setFlag(Plot_Dip_Dir_Faults, on); }
    bool getPlotDipDirPlanes() const { return m_flags.has(Plot_Dip_Dir_Planes); }
    void setPlotDipDirPlanes(bool on) { setFlag(Plot_Dip_Dir_Planes, on); }
    bool getQuickPlotAttribute() const { return m_flags.has(Quick_Plot_Attribute); }
    void setQuickPlotAttribute(bool on) { setFlag(Quick_Plot_Attribute, on); }
    bool getQuickPlotStation() const { return m_flags.has(Quick_Plot_Station); }
    void setQuickPlotStation(bool on) { setFlag(Quick_Plot_Station, on); }
    void setFlag(Plot_Flag flag, bool on) {
        if (on)
            m_flags.set(flag);
        else
            m_flags.unset(flag);
    }

private:
    ornShared::MaskedBase<unsigned int> m_flags;
    GDTypeCollector m_types;
};

}  // namespace kxCore
