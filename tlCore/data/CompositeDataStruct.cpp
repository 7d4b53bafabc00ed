#include "tlCore/data/CompositeDataStruct.h"

#include "ornShared/MyMath.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/GDFlags.h"

namespace kxCore {

namespace {

constexpr unsigned short Directions =
    GDFlags::CWSlip | GDFlags::CCWSlip | GDFlags::SlipInStrikeDirection;

}  // namespace

CompositeDataStruct::CompositeDataStruct() = default;

CompositeDataStruct::CompositeDataStruct(const DataStruct& in) : Cloneable(in) {
    clearAngles();
    clearSlipDirections();
    setDip(in.getDip());
    setPlunge(in.getPlunge());
    setRake(in.getRake());
    setSlip(in.getSlipType());
    setStrike(in.getStrike());
    setTrend(in.getTrend());
}

CompositeDataStruct::CompositeDataStruct(const CompositeDataStruct& other) : Cloneable(other) {
    setStrike(other.getStrike());
    setDip(other.getDip());
    setTrend(other.getTrend());
    setPlunge(other.getPlunge());
    setRake(other.getRake());
    setSlip(other.getSlip());
    clearSlipDirections();
}

CompositeDataStruct& CompositeDataStruct::operator=(const CompositeDataStruct& other) {
    if (this != &other) {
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

void CompositeDataStruct::clearAngles() {
    m_plane.init(-1, -1);
    m_line.init(-1, -1);
    m_rake = -1;
    m_slip = 0;
}

int CompositeDataStruct::getDipDir() const {
    return ornShared::MyMath::computeDipDir(getStrike());
}

bool CompositeDataStruct::hasSlip() const {
    return hasFlag(GDFlags::SlipSet) && m_slip != 0;
}
bool CompositeDataStruct::hasCCWSlip() const {
    return hasFlag(GDFlags::CCWSlip);
}
bool CompositeDataStruct::hasCWSlip() const {
    return hasFlag(GDFlags::CWSlip);
}
bool CompositeDataStruct::hasSlipInStrikeDirection() const {
    return hasFlag(GDFlags::SlipInStrikeDirection);
}

void CompositeDataStruct::reset() {
    LightweightDataStruct::reset();
    clearAngles();
    clearSlipDirections();
}

void CompositeDataStruct::setSlip(unsigned char slip) {
    m_slip = slip;
    setSlipFlag(slip != 0);
}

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

void CompositeDataStruct::set(const DataStruct& in) {
    LightweightDataStruct::set(in);
    setDip(in.getDip());
    setPlunge(in.getPlunge());
    setRake(in.getRake());
    setSlip(in.getSlipType());
    setStrike(in.getStrike());
    setTrend(in.getTrend());
}

void CompositeDataStruct::setCCWSlip(bool on) {
    setFlag(GDFlags::CCWSlip, on);
}
void CompositeDataStruct::setCWSlip(bool on) {
    setFlag(GDFlags::CWSlip, on);
}
void CompositeDataStruct::setSlipInStrikeDirection(bool on) {
    setFlag(GDFlags::SlipInStrikeDirection, on);
}
void CompositeDataStruct::clearSlipDirections() {
    setFlag(Directions, false);
}

void CompositeDataStruct::setSlipFlag(bool on) {
    if (on) {
        setFlag(GDFlags::SlipSet, true);
    } else {
        setFlag(GDFlags::SlipSet | Directions, false);
    }
}

bool CompositeDataStruct::operator==(const CompositeDataStruct& other) const {
    return LightweightDataStruct::operator==(other) && m_plane == other.m_plane &&
           m_line == other.m_line && m_rake == other.m_rake && m_slip == other.m_slip;
}

}  // namespace kxCore
