/*
 * Copies, resets and converts the plane record, whose strike and dip are the azimuth and plunge of
 * one packed orientation, with -1 marking either as absent. Conversion to and from the full
 * DataStruct lets LightweightDataStruct handle the shared fields first.
 */
#include "tlCore/data/PlanarDataStruct.h"

#include "ornShared/MyMath.h"
#include "tlCore/data/DataStruct.h"

namespace kxCore {

PlanarDataStruct::PlanarDataStruct() = default;

PlanarDataStruct::PlanarDataStruct(const PlanarDataStruct& other) : Cloneable(other) {
    setStrike(other.getStrike());
    setDip(other.getDip());
}

PlanarDataStruct& PlanarDataStruct::operator=(const PlanarDataStruct& other) {
    if (this != &other) {
        LightweightDataStruct::operator=(other);
        setStrike(other.getStrike());
        setDip(other.getDip());
    }
    return *this;
}

int PlanarDataStruct::getDipDir() const {
    return ornShared::MyMath::computeDipDir(getStrike());
}

void PlanarDataStruct::reset() {
    LightweightDataStruct::reset();
    // Both go back to -1, the state a new record starts in, so hasStrike and hasDip answer false.
    m_plane.init(-1, -1);
}

void PlanarDataStruct::get(DataStruct& out) const {
    LightweightDataStruct::get(out);
    // Absent values are skipped, leaving out's own dip or strike as it was.
    if (hasDip()) {
        out.setDip(getDip());
    }
    if (hasStrike()) {
        out.setStrike(getStrike());
    }
}

void PlanarDataStruct::set(const DataStruct& in) {
    LightweightDataStruct::set(in);
    setDip(in.getDip());
    setStrike(in.getStrike());
}

bool PlanarDataStruct::operator==(const PlanarDataStruct& other) const {
    return LightweightDataStruct::operator==(other) && m_plane == other.m_plane;
}

}  // namespace kxCore
