/*
 * Implements the line record: the common fields go through the base, then trend and plunge through
 * the packed orientation, where -1 means absent.
 */
#include "tlCore/data/LinearDataStruct.h"

#include "tlCore/data/DataStruct.h"

namespace kxCore {

LinearDataStruct::LinearDataStruct() = default;

// m_line already holds -1, -1 from its initializer; the setters copy the other's angles in.
LinearDataStruct::LinearDataStruct(const LinearDataStruct& other) : Cloneable(other) {
    setTrend(other.getTrend());
    setPlunge(other.getPlunge());
}

LinearDataStruct& LinearDataStruct::operator=(const LinearDataStruct& other) {
    if (this != &other) {
        LightweightDataStruct::operator=(other);
        setTrend(other.getTrend());
        setPlunge(other.getPlunge());
    }
    return *this;
}

void LinearDataStruct::reset() {
    LightweightDataStruct::reset();
    m_line.init(-1, -1);
}

void LinearDataStruct::get(DataStruct& out) const {
    LightweightDataStruct::get(out);
    if (hasPlunge()) {
        out.setPlunge(getPlunge());
    }
    if (hasTrend()) {
        out.setTrend(getTrend());
    }
}

void LinearDataStruct::set(const DataStruct& in) {
    LightweightDataStruct::set(in);
    // Copies in's angles as they are, so a -1 in in leaves the angle absent here.
    setPlunge(in.getPlunge());
    setTrend(in.getTrend());
}

bool LinearDataStruct::operator==(const LinearDataStruct& other) const {
    return LightweightDataStruct::operator==(other) && m_line == other.m_line;
}

}  // namespace kxCore
