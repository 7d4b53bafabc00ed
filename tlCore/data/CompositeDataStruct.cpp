/*
 * Copies, resets, compares and converts a fault's record: the plane and slip-line orientations,
 * the rake and the slip code. They move between this packed form and a full DataStruct through the
 * setters, so the slip-set flag follows the code.
 */
#include "tlCore/data/CompositeDataStruct.h"

#include "ornShared/MyMath.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/GDFlags.h"

namespace kxCore {

CompositeDataStruct::CompositeDataStruct() = default;

CompositeDataStruct::CompositeDataStruct(const CompositeDataStruct& other) : Cloneable(other) {
    setStrike(other.getStrike());
    setDip(other.getDip());
    setTrend(other.getTrend());
    setPlunge(other.getPlunge());
    setRake(other.getRake());
    setSlip(other.getSlip());
    // setSlip with a nonzero code keeps any direction flags that came with the base copy, so they
    // are dropped here.
    clearSlipDirections();
}

CompositeDataStruct& CompositeDataStruct::operator=(const CompositeDataStruct& other) {
    if (this != &other) {
        // Unlike the copy constructor, this does not clear the direction flags: with a nonzero
        // slip code they stay as the base assignment left them.
        LightweightDataStruct::operator=(other);
        setStrike(other.getStrike());
        setDip(other.getDip());
        setTrend(other.getTrend());
        setPlunge(other.getPlunge());
        setRake(other.getRake());
        setSlip(other.getSlip());
    }
    return *this;
}

int CompositeDataStruct::getDipDir() const {
    return ornShared::MyMath::computeDipDir(getStrike());
}

void CompositeDataStruct::reset() {
    LightweightDataStruct::reset();
    clearAngles();
    clearSlipDirections();
}

// Only fields that are set are written, so out keeps its own values for the others. The slip code
// goes out only with its flag.
void CompositeDataStruct::get(DataStruct& out) const {
    LightweightDataStruct::get(out);
    if (hasDip()) {
        out.setDip(getDip());
    }
    if (hasPlunge()) {
        out.setPlunge(getPlunge());
    }
    if (hasRake()) {
        out.setRake(getRake());
    }
    if (hasSlip()) {
        out.setSlipType(getSlip());
    }
    if (hasStrike()) {
        out.setStrike(getStrike());
    }
    if (hasTrend()) {
        out.setTrend(getTrend());
    }
}

// takeAngles copies all six fields, including the -1 of a missing one, so a field missing in `in`
// ends up missing here.
void CompositeDataStruct::set(const DataStruct& in) {
    LightweightDataStruct::set(in);
    takeAngles(in);
}

bool CompositeDataStruct::operator==(const CompositeDataStruct& other) const {
    return LightweightDataStruct::operator==(other) && m_plane == other.m_plane &&
           m_line == other.m_line && m_rake == other.m_rake && m_slip == other.m_slip;
}

}  // namespace kxCore
