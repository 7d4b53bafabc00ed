/*
 * Implements the out-of-line members of the flat datum record. Presence tests compare a value with
 * its No_Value or No_Value_Float sentinel, and flag tests mask bits of the 16-bit flag word. The
 * attribute and station links write both the stored value and the matching flag bit, so
 * hasAttributes and hasStationIdAttached stay in step with the mask and the index.
 */
#include "tlCore/data/DataStruct.h"

#include <algorithm>

#include "ornShared/MyMath.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/StationList.h"

namespace kxCore {

DataStruct::DataStruct() {
    // Building through reset means a fresh record has every angle at -1, every real at its
    // sentinel and no flags set.
    reset();
}

bool DataStruct::operator==(const DataStruct& other) const {
    // Coordinates are compared through the getters with plain ==, so two absent coordinates both
    // holding No_Value compare equal.
    return m_strike == other.m_strike && m_dip == other.m_dip && m_rake == other.m_rake &&
           m_trend == other.m_trend && m_plunge == other.m_plunge && getX() == other.getX() &&
           getY() == other.getY() && getZ() == other.getZ() && m_md == other.m_md &&
           m_wellAz == other.m_wellAz && m_wellPl == other.m_wellPl && m_flags == other.m_flags &&
           m_attributes == other.m_attributes && m_station == other.m_station &&
           m_magnitude == other.m_magnitude && m_slip == other.m_slip && m_type == other.m_type;
}

int DataStruct::getDipDir() const {
    return ornShared::MyMath::computeDipDir(m_strike);
}

bool DataStruct::hasX() const {
    return getX() != No_Value;
}
bool DataStruct::hasY() const {
    return getY() != No_Value;
}
bool DataStruct::hasZ() const {
    return getZ() != No_Value;
}
bool DataStruct::hasMD() const {
    return m_md != No_Value;
}
bool DataStruct::hasWellAz() const {
    // The well angles are floats, so they are tested against the float sentinel, not against
    // No_Value.
    return m_wellAz != No_Value_Float;
}
bool DataStruct::hasWellPl() const {
    return m_wellPl != No_Value_Float;
}

bool DataStruct::hasCommentAttached() const {
    return (m_flags & GDFlags::Comment) != 0;
}
bool DataStruct::hasAttributes() const {
    return (m_flags & GDFlags::Attributes) != 0;
}
bool DataStruct::hasStationIdAttached() const {
    return (m_flags & GDFlags::Station) != 0;
}
bool DataStruct::hasCWSlip() const {
    return (m_flags & GDFlags::CWSlip) != 0;
}
bool DataStruct::hasCCWSlip() const {
    return (m_flags & GDFlags::CCWSlip) != 0;
}
bool DataStruct::hasSlipFlag() const {
    return (m_flags & GDFlags::SlipSet) != 0;
}

unsigned int DataStruct::getCommentSize() const {
    // The shift moves the length field down to the low bits, and min caps the result: a shifted
    // value of 300 reads 255.
    return std::min(static_cast<unsigned int>(m_flags) >> GDFlags::Comment_Size_Shift, 255u);
}

void DataStruct::resetSlipFlags() {
    // The OR of the three bits is inverted and masked in, and the result is cast back to 16 bits
    // because the operands are promoted to int.
    m_flags = static_cast<std::uint16_t>(m_flags &
                                         ~(GDFlags::CWSlip | GDFlags::CCWSlip | GDFlags::SlipSet));
}

void DataStruct::setHasStation(bool has) {
    if (has) {
        m_flags = static_cast<std::uint16_t>(m_flags | GDFlags::Station);
    } else {
        m_flags = static_cast<std::uint16_t>(m_flags & ~GDFlags::Station);
    }
}

bool DataStruct::hasAttribute_FromIndex(unsigned int index) const {
    // The range test comes first so the shift never runs with a count of 32 or more; index 3 tests
    // the mask 0x8.
    return index < 32 && (m_attributes & (1u << index)) != 0;
}

void DataStruct::linkAttribute_FromIndex(unsigned int index) {
    if (index >= 32) {
        return;
    }
    m_attributes |= 1u << index;
    // Raising the attributes flag here keeps hasAttributes true whenever at least one bit is set
    // through this method.
    m_flags = static_cast<std::uint16_t>(m_flags | GDFlags::Attributes);
}

void DataStruct::unlinkAttribute_FromIndex(unsigned int index) {
    // When the attributes flag is clear, nothing is cleared, even if the mask holds the bit.
    if (index >= 32 || !hasAttributes()) {
        return;
    }
    m_attributes &= ~(1u << index);
    // The flag drops only when the mask reaches zero: with bits 1 and 4 set, unlinking 1 leaves
    // 0x10 and the flag stays.
    if (m_attributes == 0) {
        m_flags = static_cast<std::uint16_t>(m_flags & ~GDFlags::Attributes);
    }
}

void DataStruct::linkStation_FromIndex(int index) {
    m_station = index;
    // The station flag follows the index, so linking the bad index stores it and clears the flag.
    setHasStation(index != StationList::badStationIndex());
}

}  // namespace kxCore
