/*
 * Implements the common part of every datum's numeric record: reset values, copying to and from
 * the full DataStruct, the attribute mask kept in step with its flag bit, comment and type
 * lookups, and field-by-field comparison and assignment. The linear record calls get, set and
 * reset here first and then handles its own angles.
 */
#include "tlCore/data/LightweightDataStruct.h"

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/StationList.h"

namespace kxCore {

LightweightDataStruct::LightweightDataStruct() {
    resetBase();
}

// No_Value and No_Value_Float mark absent location, depth and well values, which the has functions
// test; magnitude starts at 1, not at an absent value.
void LightweightDataStruct::resetBase() {
    m_attributes.reset();
    m_flags.reset();
    m_type = GDTypes::GDType_Unknown;
    m_station = StationList::badStationIndex();
    m_location = ornGraphics::ThreeDPoint<double>(No_Value, No_Value, No_Value);
    m_magnitude = 1.0f;
    m_md = No_Value;
    m_wellAz = No_Value_Float;
    m_wellPl = No_Value_Float;
}

void LightweightDataStruct::reset() {
    resetBase();
}

void LightweightDataStruct::get(DataStruct& out) const {
    out.setAttributes(m_attributes.get());
    out.setGDFlags(m_flags.get());
    out.setGDType(m_type);
    out.setStationIndex(m_station);
    out.setLoc(m_location);
    out.magnitude() = m_magnitude;
    out.md() = m_md;
    out.wellAz() = m_wellAz;
    out.wellPl() = m_wellPl;
}

// Takes in's flag word as it is, without syncing the attributes flag to the mask.
void LightweightDataStruct::set(const DataStruct& in) {
    m_attributes.reset(in.getAttributes());
    m_flags.reset(in.getGDFlags());
    m_type = in.getGDType();
    m_station = in.getStationIndex();
    m_location = in.getLoc();
    m_magnitude = in.magnitude();
    m_md = in.md();
    m_wellAz = in.wellAz();
    m_wellPl = in.wellPl();
}

// The flag is on exactly when the mask is good, so hasAttributes and the flag agree after each of
// the attribute writers.
void LightweightDataStruct::syncAttributesFlag() {
    setFlag(GDFlags::Attributes, m_attributes.good());
}

void LightweightDataStruct::setAttributes(unsigned int mask) {
    m_attributes.reset(mask);
    syncAttributesFlag();
}

void LightweightDataStruct::addAttributes(unsigned int mask) {
    m_attributes.set(mask);
    syncAttributesFlag();
}

void LightweightDataStruct::unsetAttributes(unsigned int mask) {
    m_attributes.unset(mask);
    syncAttributesFlag();
}

bool LightweightDataStruct::hasComment() const {
    return m_flags.has(GDFlags::Comment);
}

// Shifts the whole flag word down with no mask, so every bit at or above Comment_Size_Shift counts
// in the length.
int LightweightDataStruct::getCommentSize() const {
    return static_cast<int>(m_flags.get() >> GDFlags::Comment_Size_Shift);
}

bool LightweightDataStruct::getType(std::string& label) const {
    return ornShared::Singleton<GDTypes>::instance().get(m_type, label);
}

bool LightweightDataStruct::hasStation() const {
    return m_station != StationList::badStationIndex();
}

bool LightweightDataStruct::operator==(const LightweightDataStruct& other) const {
    return m_attributes == other.m_attributes && m_flags == other.m_flags &&
           m_type == other.m_type && m_station == other.m_station &&
           m_location.x() == other.m_location.x() && m_location.y() == other.m_location.y() &&
           m_location.z() == other.m_location.z() && m_magnitude == other.m_magnitude &&
           m_md == other.m_md && m_wellAz == other.m_wellAz && m_wellPl == other.m_wellPl;
}

LightweightDataStruct& LightweightDataStruct::operator=(const LightweightDataStruct& other) {
    if (this == &other) {
        return *this;
    }
    // reset is virtual, so in a derived record it also clears the angles; the linear record's
    // assignment sets them again after this returns.
    reset();
    setAttributes(other.m_attributes);
    m_flags = other.m_flags;
    m_type = other.m_type;
    m_station = other.m_station;
    m_location = other.m_location;
    m_magnitude = other.m_magnitude;
    m_md = other.m_md;
    m_wellAz = other.m_wellAz;
    m_wellPl = other.m_wellPl;
    return *this;
}

}  // namespace kxCore
