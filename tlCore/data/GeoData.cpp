#include "tlCore/data/GeoData.h"

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/TokenStruct.h"

namespace kxCore {

// The token record goes first, then the numeric record, then the attributes.
GeoData::~GeoData() {
    m_tokens.reset();
    m_data.reset();
}

GeoData::GeoData(const GeoData& other)
    : AttributeObject(other),
      m_data(other.m_data ? other.m_data->clone() : nullptr),
      m_tokens(other.m_tokens ? other.m_tokens->clone() : nullptr) {}

void GeoData::get(DataStruct& out) const {
    if (m_data) {
        m_data->get(out);
    }
}

void GeoData::get(TokenStruct& out) const {
    if (m_tokens) {
        m_tokens->get(out);
    }
}

void GeoData::setComment(const std::string& text) {
    if (!m_data || !m_tokens) {
        return;
    }
    m_tokens->setComment(text);
    // Also when the comment was removed, so no stale bit or length is saved.
    syncCommentSize();
}

void GeoData::setNull() {
    clearAttributes();
    m_id = GeoDataId::badId();
    if (m_data) {
        m_data->setNull();
    }
    if (m_tokens) {
        m_tokens->setNull();
    }
}

void GeoData::reset() {
    clearAttributes();
    m_id = GeoDataId::badId();
    m_tokens.reset();
    m_data.reset();
}

void GeoData::syncCommentSize() {
    if (m_data && m_tokens) {
        m_data->setCommentSize(m_tokens->getCommentSize());
    }
}

void GeoData::finishRecords(GDTypes::GDType type) {
    if (m_data) {
        m_data->setType(type);
    }
    syncCommentSize();
}

void GeoData::generateTexts(std::initializer_list<LightweightTokenStruct::Text> which) {
    if (!m_data || !m_tokens) {
        return;
    }
    using Text = LightweightTokenStruct::Text;
    for (Text text : which) {
        bool has = false;
        int value = -1;
        switch (text) {
            case Text::Dip:
                has = m_data->hasDip();
                value = m_data->getDip();
                break;
            case Text::Plunge:
                has = m_data->hasPlunge();
                value = m_data->getPlunge();
                break;
            case Text::Rake:
                has = m_data->hasRake();
                value = m_data->getRake();
                break;
            case Text::Strike:
                has = m_data->hasStrike();
                value = m_data->getStrike();
                break;
            case Text::Trend:
                has = m_data->hasTrend();
                value = m_data->getTrend();
                break;
            case Text::Slip:  // a label, not a number
                continue;
        }
        if (has) {
            m_tokens->setText(text, value);
        } else {
            m_tokens->setText(text, "");
        }
    }
}

}  // namespace kxCore
