#pragma once

#include <set>

#include "tlCore/data/GDTypes.h"

namespace kxCore {

// The kinds of data a caller wants to plot, analyse or list: a set of type
// codes, plus whether fault slip lines and special data are wanted too.
class GDTypeCollector {
public:
    using GDType = GDTypes::GDType;

    GDTypeCollector() = default;

    void add(GDType type) { m_types.insert(type); }
    void remove(GDType type) { m_types.erase(type); }
    bool has(GDType type) const { return m_types.count(type) != 0; }
    // Both flags off and no type.
    void clear();
    const std::set<GDType>& types() const { return m_types; }

    bool faults() const { return has(GDTypes::GDType_Fault); }
    bool lines() const { return has(GDTypes::GDType_Line); }
    bool planes() const { return has(GDTypes::GDType_Plane); }
    void faults(bool on) { toggle(GDTypes::GDType_Fault, on); }
    void lines(bool on) { toggle(GDTypes::GDType_Line, on); }
    void planes(bool on) { toggle(GDTypes::GDType_Plane, on); }

    bool lineations() const { return m_lineations; }
    void lineations(bool on) { m_lineations = on; }
    bool special() const { return m_special; }
    void special(bool on) { m_special = on; }

    // Faults, lines and planes, with slip lines and special data.
    void all();

    bool operator==(const GDTypeCollector& other) const;
    bool operator!=(const GDTypeCollector& other) const { return !(*this == other); }

private:
    void toggle(GDType type, bool on) {
        if (on)
            add(type);
        else
            remove(type);
    }

    bool m_lineations = false;
    bool m_special = false;
    std::set<GDType> m_types;
};

}  // namespace kxCore
