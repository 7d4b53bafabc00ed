#include "tlCore/data/PlaneData.h"

#include "tlCore/data/DataStruct.h"
#include "tlCore/files/TokenStruct.h"

namespace kxCore {

PlaneData::PlaneData() {
    m_data = std::make_unique<PlanarDataStruct>();
    m_tokens = std::make_unique<PlanarTokenStruct>();
    m_data->setType(GDTypes::GDType_Plane);
    syncCommentSize();
}

PlaneData::PlaneData(const TokenStruct& tokens, const DataStruct& values) {
    m_data = std::make_unique<PlanarDataStruct>(values);
    m_tokens = std::make_unique<PlanarTokenStruct>(tokens);
    m_data->setType(GDTypes::GDType_Plane);
    syncCommentSize();
}

PlaneData::PlaneData(const PlaneData& other) : GeoData(other) {
    if (m_data) {
        m_data->setType(GDTypes::GDType_Plane);
    }
    syncCommentSize();
}

void PlaneData::generateTokenValues() {
    PlanarDataStruct* record = data();
    PlanarTokenStruct* texts = tokens();
    if (!record || !texts) {
        return;
    }
    if (record->hasDip()) {
        texts->setDip(record->getDip());
    } else {
        texts->setDip("");
    }
    if (record->hasStrike()) {
        texts->setStrike(record->getStrike());
    } else {
        texts->setStrike("");
    }
}

void PlaneData::modifyValues(const DataStruct& values, const TokenStruct& tokens) {
    if (m_data) {
        m_data->set(values);
    } else {
        m_data = std::make_unique<PlanarDataStruct>(values);
    }
    if (m_tokens) {
        m_tokens->set(tokens);
    } else {
        m_tokens = std::make_unique<PlanarTokenStruct>(tokens);
    }
    syncCommentSize();
}

std::unique_ptr<GeoData> PlaneData::clone() const {
    return std::make_unique<PlaneData>(*this);
}

std::shared_ptr<GeoData> PlaneData::cloneShared() const {
    return std::make_shared<PlaneData>(*this);
}

}  // namespace kxCore
