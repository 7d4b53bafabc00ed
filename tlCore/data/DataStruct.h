#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ornGraphics/ThreeDPoint.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/NoValue.h"

namespace kxCore {

// The full, flat values of one datum: the record in which values travel
// between the importers, the stored datum, the data window, the clipboard
// and the data file. An angle of -1 is absent; an absent real value holds
// No_Value. Plain value: copied field by field.
class DataStruct {
public:
    DataStruct();
    DataStruct(const DataStruct&) = default;
    DataStruct& operator=(const DataStruct&) = default;

    // Every field back to its reset value; an importer resets one record for
    // every datum it reads.
    void reset() {
        m_strike = -1;
        m_dip = -1;
        m_rake = -1;
        m_trend = -1;
        m_plunge = -1;
        m_location = ornGraphics::ThreeDPoint<double>(No_Value, No_Value, No_Value);
        m_md = No_Value;
        m_wellAz = No_Value_Float;
        m_wellPl = No_Value_Float;
        m_flags = 0;
        m_attributes = 0;
        m_station = No_Station;
        m_magnitude = 1.0f;
        m_slip = 0;
        m_type = GDTypes::GDType_Unknown;
    }
    // Every field equal, reals compared exactly.
    bool operator==(const DataStruct& other) const;
    bool operator!=(const DataStruct& other) const { return !(*this == other); }

    int getStrike() const { return m_strike; }
    int getDip() const { return m_dip; }
    int getRake() const { return m_rake; }
    int getTrend() const { return m_trend; }
    int getPlunge() const { return m_plunge; }
    void setStrike(int value) { m_strike = value; }
    void setDip(int value) { m_dip = value; }
    void setRake(int value) { m_rake = value; }
    void setTrend(int value) { m_trend = value; }
    void setPlunge(int value) { m_plunge = value; }
    bool hasStrike() const { return m_strike != -1; }
    bool hasDip() const { return m_dip != -1; }
    bool hasRake() const { return m_rake != -1; }
    bool hasTrend() const { return m_trend != -1; }
    bool hasPlunge() const { return m_plunge != -1; }
    // The dip direction comes from the strike: test hasDipDir first, since an
    // absent strike reads 89.
    bool hasDipDir() const { return hasStrike(); }
    int getDipDir() const;

    const ornGraphics::ThreeDPoint<double>& getLoc() const { return m_location; }
    void setLoc(const ornGraphics::ThreeDPoint<double>& location) { m_location = location; }
    double getX() const { return m_location.x(); }
    double getY() const { return m_location.y(); }
    double getZ() const { return m_location.z(); }
    void setX(double value) { m_location.setX(value); }
    void setY(double value) { m_location.setY(value); }
    void setZ(double value) { m_location.setZ(value); }
    bool hasX() const;
    bool hasY() const;
    bool hasZ() const;
    bool hasLoc() const { return hasX() || hasY() || hasZ(); }

    double md() const { return m_md; }
    double& md() { return m_md; }
    float wellAz() const { return m_wellAz; }
    float& wellAz() { return m_wellAz; }
    float wellPl() const { return m_wellPl; }
    float& wellPl() { return m_wellPl; }
    float magnitude() const { return m_magnitude; }
    float& magnitude() { return m_magnitude; }
    bool hasMD() const;
    bool hasWellAz() const;
    bool hasWellPl() const;

    GDTypes::GDType getGDType() const { return m_type; }
    void setGDType(GDTypes::GDType type) { m_type = type; }
    unsigned char getSlipType() const { return m_slip; }
    void setSlipType(unsigned char slip) { m_slip = slip; }
    bool hasSlip() const { return m_slip != 0; }

    unsigned short getGDFlags() const { return m_flags; }
    void setGDFlags(unsigned short flags) { m_flags = flags; }
    bool hasCommentAttached() const;
    bool hasAttributes() const;
    bool hasStationIdAttached() const;
    bool hasCWSlip() const;
    bool hasCCWSlip() const;
    bool hasSlipFlag() const;
    // The length field of the flag word, read as at most 255.
    unsigned int getCommentSize() const;
    // Clears the clockwise, counter-clockwise and slip-set bits; the
    // along-strike bit stays.
    void resetSlipFlags();
    void setHasStation(bool has);

    unsigned int getAttributes() const { return m_attributes; }
    void setAttributes(unsigned int mask) { m_attributes = mask; }
    // Indexes 0 to 31; a larger index answers false.
    bool hasAttribute_FromIndex(unsigned int index) const;
    bool hasAttribute_FromMask(unsigned int mask) const { return (m_attributes & mask) != 0; }
    // Sets bit index and the attributes flag; nothing for an index above 31.
    void linkAttribute_FromIndex(unsigned int index);
    // Clears bit index when the attributes flag is set; the flag goes with the last bit.
    void unlinkAttribute_FromIndex(unsigned int index);

    int getStationIndex() const { return m_station; }
    void setStationIndex(int index) { m_station = index; }
    // Stores the index; the station flag is set unless it is the bad index.
    void linkStation_FromIndex(int index);
    bool hasStationId_FromList(const std::vector<std::string>&) const { return false; }

private:
    // StationList::badStationIndex().
    static constexpr std::int32_t No_Station = -1;

    std::int32_t m_strike;
    std::int32_t m_dip;
    std::int32_t m_rake;
    std::int32_t m_trend;
    std::int32_t m_plunge;
    ornGraphics::ThreeDPoint<double> m_location;
    double m_md;
    float m_wellAz;
    float m_wellPl;
    std::uint16_t m_flags;
    std::uint32_t m_attributes;
    std::int32_t m_station;
    float m_magnitude;
    std::uint8_t m_slip;
    GDTypes::GDType m_type;
};

}  // namespace kxCore
