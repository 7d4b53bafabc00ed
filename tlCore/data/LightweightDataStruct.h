#pragma once

#include <memory>
#include <string>

#include "ornGraphics/ThreeDPoint.h"
#include "ornShared/MaskedBase.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/NoValue.h"

namespace kxCore {

// The compact numeric record a datum keeps: what every datum has (legacy
// attributes, flags, type, station, location, magnitude, depth and well
// values) here, the angles in the subclasses. Every angle can be asked for,
// tested and set on every kind: a record without it answers absent (-1) and
// ignores the write.
class LightweightDataStruct {
public:
    virtual ~LightweightDataStruct() = default;

    virtual int getDip() const { return -1; }
    virtual int getDipDir() const { return -1; }
    virtual int getPlunge() const { return -1; }
    virtual int getRake() const { return -1; }
    virtual unsigned char getSlip() const { return 0; }
    virtual int getStrike() const { return -1; }
    virtual int getTrend() const { return -1; }
    virtual bool hasDip() const { return false; }
    virtual bool hasDipDir() const { return false; }
    virtual bool hasPlunge() const { return false; }
    virtual bool hasRake() const { return false; }
    virtual bool hasSlip() const { return false; }
    virtual bool hasStrike() const { return false; }
    virtual bool hasTrend() const { return false; }
    virtual bool isLinear() const { return false; }
    virtual bool isPlanar() const { return false; }
    virtual bool hasCCWSlip() const { return false; }
    virtual bool hasCWSlip() const { return false; }
    virtual bool hasSlipInStrikeDirection() const { return false; }
    // Every field back to its reset value.
    virtual void reset();
    virtual void setDip(int) {}
    virtual void setPlunge(int) {}
    virtual void setRake(int) {}
    virtual void setSlip(unsigned char) {}
    virtual void setStrike(int) {}
    virtual void setTrend(int) {}
    // Writes only what the record has; the other fields of out keep their values.
    virtual void get(DataStruct& out) const;
    virtual void set(const DataStruct& in);
    virtual void setNull() { reset(); }
    virtual std::unique_ptr<LightweightDataStruct> clone() const = 0;
    virtual std::shared_ptr<LightweightDataStruct> cloneShared() const = 0;

    // Each of the four attribute writers keeps the attributes flag in step with the mask.
    const ornShared::MaskedBase<unsigned int>& getAttributes() const { return m_attributes; }
    void setAttributes(unsigned int mask);
    void setAttributes(const ornShared::MaskedBase<unsigned int>& mask) {
        setAttributes(mask.get());
    }
    void addAttributes(unsigned int mask);
    void unsetAttributes(unsigned int mask);
    bool hasAttribute(unsigned int mask) const { return m_attributes.has(mask); }
    bool hasAttributes() const { return m_attributes.good(); }

    ornShared::MaskedBase<unsigned short> getFlags() const { return m_flags; }
    void setFlags(ornShared::MaskedBase<unsigned short> flags) { m_flags = flags; }

    bool hasComment() const;
    // The length field, 0 to 511.
    int getCommentSize() const;
    // 1 to 255 is stored with the comment bit; 0, or a length the field cannot
    // hold, clears both.
    void setCommentSize(unsigned int size) {
        m_flags.unset(GDFlags::Comment_Size_Field);
        if (size >= 1 && size <= 255) {
            m_flags.set(static_cast<unsigned short>(size << GDFlags::Comment_Size_Shift));
            m_flags.set(GDFlags::Comment);
        } else {
            m_flags.unset(GDFlags::Comment);
        }
    }

    GDTypes::GDType getType() const { return m_type; }
    void setType(GDTypes::GDType type) { m_type = type; }
    // The reset value 20 counts as a type; only -1 does not.
    bool hasType() const { return m_type != -1; }
    bool getType(std::string& label) const;

    int getStation() const { return m_station; }
    void setStation(int index) { m_station = index; }
    bool hasStation() const;

    const ornGraphics::ThreeDPoint<double>& getLocation() const { return m_location; }
    void setLocation(const ornGraphics::ThreeDPoint<double>& location) { m_location = location; }
    void setLocation(double x, double y, double z) {
        m_location = ornGraphics::ThreeDPoint<double>(x, y, z);
    }
    void setX(double value) { m_location.setX(value); }
    void setY(double value) { m_location.setY(value); }
    void setZ(double value) { m_location.setZ(value); }
    bool hasX() const { return m_location.x() != No_Value; }
    bool hasY() const { return m_location.y() != No_Value; }
    bool hasZ() const { return m_location.z() != No_Value; }
    bool hasLocation() const { return hasX() || hasY() || hasZ(); }

    double md() const { return m_md; }
    double& md() { return m_md; }
    void setMD(double value) { m_md = value; }
    bool hasMD() const { return m_md != No_Value; }
    float wellAz() const { return m_wellAz; }
    float& wellAz() { return m_wellAz; }
    void setWellAz(float value) { m_wellAz = value; }
    bool hasWellAz() const { return m_wellAz != No_Value_Float; }
    float wellPl() const { return m_wellPl; }
    float& wellPl() { return m_wellPl; }
    void setWellPl(float value) { m_wellPl = value; }
    bool hasWellPl() const { return m_wellPl != No_Value_Float; }
    float magnitude() const { return m_magnitude; }
    float& magnitude() { return m_magnitude; }

    // The common fields, reals compared exactly; each kind adds its angles.
    bool operator==(const LightweightDataStruct& other) const;
    // Resets, then copies the common fields: the mask (with its flag), then
    // the source's whole flag word.
    LightweightDataStruct& operator=(const LightweightDataStruct& other);

protected:
    LightweightDataStruct();
    // The common fields as given, flag word and mask included.
    explicit LightweightDataStruct(const DataStruct& in)
        : m_location(in.getLoc()),
          m_md(in.md()),
          m_attributes(in.getAttributes()),
          m_type(in.getGDType()),
          m_station(in.getStationIndex()),
          m_magnitude(in.magnitude()),
          m_wellAz(in.wellAz()),
          m_wellPl(in.wellPl()),
          m_flags(in.getGDFlags()) {}
    LightweightDataStruct(const LightweightDataStruct& other) = default;

    void setFlag(unsigned short bits, bool on) {
        if (on) {
            m_flags.set(bits);
        } else {
            m_flags.unset(bits);
        }
    }
    bool hasFlag(unsigned short bits) const { return m_flags.has(bits); }

private:
    void resetBase();
    void syncAttributesFlag();

    // Widest fields first and the 16-bit flags last, so the derived records'
    // packed orientation fills the tail padding: every datum is held in memory.
    ornGraphics::ThreeDPoint<double> m_location;
    double m_md;
    ornShared::MaskedBase<unsigned int> m_attributes;
    GDTypes::GDType m_type;
    int m_station;
    float m_magnitude;
    float m_wellAz;
    float m_wellPl;
    ornShared::MaskedBase<unsigned short> m_flags;
};

}  // namespace kxCore
