/*
 * Builds line-kind data for derived orientations, whose azimuth and plunge are the record's trend
 * and plunge, mirrored into the tokens. setAz, setPl and setSpecialType write only when
 * m_hasRecords is set, and getAz and getPl give -1 without records.
 */
#include "tlCore/data/SpecialData.h"

namespace kxCore {

SpecialData::SpecialData() {
    finishRecords(GDTypes::GDType_Spec);
}

SpecialData::SpecialData(const DataStruct& values, const TokenStruct& tokens)
    : GeoDataKind(values, tokens) {
    finishRecords();
}

SpecialData::SpecialData(int az, int pl, GDTypes::GDType type, const std::string& comment) {
    setAz(az);
    setPl(pl);
    data()->setType(type);
    setComment(comment);
}

SpecialData::SpecialData(const SpecialData& other) : GeoDataKind(other) {
    finishRecords();
}

void SpecialData::generateTokenValues() {
    // Only the plunge and trend texts are made from the record.
    generateTexts({LightweightTokenStruct::Text::Plunge, LightweightTokenStruct::Text::Trend});
}

void SpecialData::setAz(int az) {
    if (m_hasRecords) {
        data()->setTrend(az);
        tokens()->setTrend(az);
    }
}

void SpecialData::setPl(int pl) {
    if (m_hasRecords) {
        data()->setPlunge(pl);
        tokens()->setPlunge(pl);
    }
}

int SpecialData::getAz() const {
    return m_hasRecords ? data()->getTrend() : -1;
}

int SpecialData::getPl() const {
    return m_hasRecords ? data()->getPlunge() : -1;
}

bool SpecialData::operator<(const SpecialData& other) const {
    // Items with equal trend are equivalent whatever their plunge; one without records sorts
    // first, with -1.
    return getAz() < other.getAz();
}

void SpecialData::setSpecialType(const std::string& label) {
    GDTypes::GDType type = GDTypes::GDType_Unknown;
    // An empty label skips the lookup; a failed lookup sets GDType_Unknown again, whatever get
    // left in type.
    if (!label.empty() && !ornShared::Singleton<GDTypes>::instance().get(label, type)) {
        type = GDTypes::GDType_Unknown;
    }
    if (m_hasRecords) {
        data()->setType(type);
    }
}

}  // namespace kxCore
