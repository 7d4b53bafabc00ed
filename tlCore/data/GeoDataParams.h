#pragma once

#include <list>
#include <string>

#include "tlCore/data/GDTypes.h"
#include "tlCore/data/GeoDataChanged.h"

namespace kxCore {

// Every field of one datum as the data-entry dialog shows it, mostly as the
// text the user typed. The dialogs derive their own parameters from it.
class GeoDataParams {
public:
    GeoDataParams();
    explicit GeoDataParams(bool uStageEntry);
    GeoDataParams(const GeoDataParams&) = default;
    GeoDataParams& operator=(const GeoDataParams&) = default;
    virtual ~GeoDataParams() = default;

    // Every field back to its reset value: type 20, no slip, count 3, all texts
    // and the attribute names empty, both flags clear.
    virtual void reset();
    // Clears changed, then sets the bit of every field in which this object and
    // other differ. The spare texts, the count and the two flags take no part.
    virtual void setChanged(const GeoDataParams& other, GeoDataChanged& changed) const;

    bool getIsUStageEntry() const { return m_uStageEntry; }
    void setIsUStageEntry(bool value) { m_uStageEntry = value; }

    GDTypes::GDType type() const { return m_type; }
    void type(GDTypes::GDType value) { m_type = value; }
    unsigned char slip() const { return m_slip; }
    void slip(unsigned char value) { m_slip = value; }
    int count() const { return m_count; }
    void count(int value) { m_count = value; }
    bool overwriteAttributes() const { return m_overwriteAttributes; }
    void overwriteAttributes(bool value) { m_overwriteAttributes = value; }

    const std::list<std::string>& attributes() const { return m_attributes; }
    std::list<std::string>& attributes() { return m_attributes; }

    const std::string& strike() const { return m_strike; }
    std::string& strike() { return m_strike; }
    const std::string& dip() const { return m_dip; }
    std::string& dip() { return m_dip; }
    const std::string& rake() const { return m_rake; }
    std::string& rake() { return m_rake; }
    const std::string& trend() const { return m_trend; }
    std::string& trend() { return m_trend; }
    const std::string& plunge() const { return m_plunge; }
    std::string& plunge() { return m_plunge; }
    const std::string& x() const { return m_x; }
    std::string& x() { return m_x; }
    const std::string& y() const { return m_y; }
    std::string& y() { return m_y; }
    const std::string& z() const { return m_z; }
    std::string& z() { return m_z; }
    const std::string& md() const { return m_md; }
    std::string& md() { return m_md; }
    const std::string& wellAz() const { return m_wellAz; }
    std::string& wellAz() { return m_wellAz; }
    const std::string& wellPl() const { return m_wellPl; }
    std::string& wellPl() { return m_wellPl; }
    const std::string& magnitude() const { return m_magnitude; }
    std::string& magnitude() { return m_magnitude; }
    const std::string& station() const { return m_station; }
    std::string& station() { return m_station; }
    const std::string& comment() const { return m_comment; }
    std::string& comment() { return m_comment; }

    // Five texts that are copied and reset but never read by the core (0 to 4).
    static constexpr int Num_Spare_Texts = 5;
    const std::string& spare(int i) const { return m_spare[i]; }
    std::string& spare(int i) { return m_spare[i]; }

private:
    GDTypes::GDType m_type = GDTypes::GDType_Unknown;
    unsigned char m_slip = 0;
    int m_count = 3;
    std::list<std::string> m_attributes;
    std::string m_strike;
    std::string m_dip;
    std::string m_rake;
    std::string m_trend;
    std::string m_plunge;
    std::string m_x;
    std::string m_y;
    std::string m_z;
    std::string m_md;
    std::string m_wellAz;
    std::string m_wellPl;
    std::string m_magnitude;
    std::string m_station;
    std::string m_comment;
    std::string m_spare[Num_Spare_Texts];
    bool m_overwriteAttributes = false;
    bool m_uStageEntry = false;
};

}  // namespace kxCore
