#include "tlCore/data/SpecialData.h"

#include "tlCore/data/DataStruct.h"
#include "tlCore/files/TokenStruct.h"

namespace kxCore {

SpecialData::SpecialData() {
    m_data = std::make_unique<LinearDataStruct>();
    m_tokens = std::make_unique<LinearTokenStruct>();
    m_data->setType(GDTypes::GDType_Spec);
    syncCommentSize();
}

SpecialData::SpecialData(const DataStruct& values, const TokenStruct& tokens) {
    m_data = std::make_unique<LinearDataStruct>(values);
    m_tokens = std::make_unique<LinearTokenStruct>(tokens);
    syncCommentSize();
}

SpecialData::SpecialData(int az, int pl, GDTypes::GDType type, const std::string& comment) {
    m_data = std::make_unique<LinearDataStruct>();
    m_tokens = std::make_unique<LinearTokenStruct>();
    setAz(az);
    setPl(pl);
    m_data->setType(type);
    setComment(comment);
}

SpecialData::SpecialData(const SpecialData& other) : GeoData(other) {
    syncCommentSize();
}

void SpecialData::generateTokenValues() {
    LinearDataStruct* record = data();
    LinearTokenStruct* texts = tokens();
    if (!record || !texts) {
        return;
    }
    if (record->hasPlunge()) {
        texts->setPlunge(record->getPlunge());
    } else {
        texts->setPlunge("");
    }
    if (record->hasTrend()) {
        texts->setTrend(record->getTrend());
    } else {
        texts->setTrend("");
    }
}

void SpecialData::modifyValues(const DataStruct& values, const TokenStruct& tokens) {
    if (m_data) {
        m_data->set(values);
    } else {
        m_data = std::make_unique<LinearDataStruct>(values);
    }
    if (m_tokens) {
        m_tokens->set(tokens);
    } else {
        m_tokens = std::make_unique<LinearTokenStruct>(tokens);
    }
    syncCommentSize();
}

std::unique_ptr<GeoData> SpecialData::clone() const {
    return std::make_unique<SpecialData>(*this);
}

std::shared_ptr<GeoData> SpecialData::cloneShared() const {
    return std::make_shared<SpecialData>(*this);
}

void SpecialData::setAz(int az) {
    if (m_data && m_tokens) {
        m_data->setTrend(az);
        m_tokens->setTrend(az);
    }
}

void SpecialData::setPl(int pl) {
    if (m_data && m_tokens) {
        m_data->setPlunge(pl);
        m_tokens->setPlunge(pl);
    }
}

int SpecialData::getAz() const {
    return m_data ? m_data->getTrend() : -1;
}

int SpecialData::getPl() const {
    return m_data ? m_data->getPlunge() : -1;
}

bool SpecialData::operator<(const SpecialData& other) const {
    return getAz() < other.getAz();
}

void SpecialData::setSpecialType(const std::string& label) {
    GDTypes::GDType type = GDTypes::GDType_Unknown;
    if (!label.empty() && !ornShared::Singleton<GDTypes>::instance().get(label, type)) {
        type = GDTypes::GDType_Unknown;
    }
    if (m_data) {
        m_data->setType(type);
    }
}

}  // namespace kxCore
