#include "tlCore/data/LineData.h"

#include "tlCore/data/DataStruct.h"
#include "tlCore/files/TokenStruct.h"

namespace kxCore {

LineData::LineData() {
    m_data = std::make_unique<LinearDataStruct>();
    m_tokens = std::make_unique<LinearTokenStruct>();
    m_data->setType(GDTypes::GDType_Line);
    syncCommentSize();
}

LineData::LineData(const TokenStruct& tokens, const DataStruct& values) {
    m_data = std::make_unique<LinearDataStruct>(values);
    m_tokens = std::make_unique<LinearTokenStruct>(tokens);
    m_data->setType(GDTypes::GDType_Line);
    syncCommentSize();
}

LineData::LineData(const LineData& other) : GeoData(other) {
    if (m_data) {
        m_data->setType(GDTypes::GDType_Line);
    }
    syncCommentSize();
}

void LineData::generateTokenValues() {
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

void LineData::modifyValues(const DataStruct& values, const TokenStruct& tokens) {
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

std::unique_ptr<GeoData> LineData::clone() const {
    return std::make_unique<LineData>(*this);
}

std::shared_ptr<GeoData> LineData::cloneShared() const {
    return std::make_shared<LineData>(*this);
}

}  // namespace kxCore
