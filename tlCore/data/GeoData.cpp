/*
 * Gives every datum kind its shared record handling: copying out the numeric and text records,
 * keeping the comment length in the numeric record in step with the text, clearing, and writing
 * number fields into texts. Most operations check m_hasRecords first and do nothing without
 * records; reset goes further than setNull by also dropping that flag.
 */
#include "tlCore/data/GeoData.h"

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/TokenStruct.h"

namespace kxCore {

// The kind's records go with it: the token record first, then the numeric one.
GeoData::~GeoData() = default;

GeoData::GeoData(const GeoData& other) : AttributeObject(other), m_hasRecords(other.m_hasRecords) {}

void GeoData::get(DataStruct& out) const {
    if (const LightweightDataStruct* record = data()) {
        record->get(out);
    }
}

void GeoData::get(TokenStruct& out) const {
    if (const LightweightTokenStruct* texts = tokens()) {
        texts->get(out);
    }
}

void GeoData::setComment(const std::string& text) {
    if (!m_hasRecords) {
        return;
    }
    tokens()->setComment(text);
    // Also when the comment was removed, so no stale bit or length is saved.
    syncCommentSize();
}

// The attributes and the id are cleared even without records; the records are cleared only when
// present.
void GeoData::setNull() {
    clearAttributes();
    m_id = GeoDataId::badId();
    if (m_hasRecords) {
        data()->setNull();
        tokens()->setNull();
    }
}

// While the flag stays false, setComment, syncCommentSize and generateTexts do nothing.
void GeoData::reset() {
    setNull();
    m_hasRecords = false;
}

void GeoData::syncCommentSize() {
    if (m_hasRecords) {
        data()->setCommentSize(tokens()->getCommentSize());
    }
}

void GeoData::generateTexts(std::initializer_list<LightweightTokenStruct::Text> which) {
    if (!m_hasRecords) {
        return;
    }
    LightweightDataStruct* const record = data();
    LightweightTokenStruct* const texts = tokens();
    using Text = LightweightTokenStruct::Text;
    for (Text text : which) {
        bool has = false;
        // An absent field is written as empty text, never as -1; for example, a record without a
        // rake gives an empty rake text.
        int value = -1;
        switch (text) {
            case Text::Dip:
                has = record->hasDip();
                value = record->getDip();
                break;
            case Text::Plunge:
                has = record->hasPlunge();
                value = record->getPlunge();
                break;
            case Text::Rake:
                has = record->hasRake();
                value = record->getRake();
                break;
            case Text::Strike:
                has = record->hasStrike();
                value = record->getStrike();
                break;
            case Text::Trend:
                has = record->hasTrend();
                value = record->getTrend();
                break;
            // continue skips the write, so a Slip request leaves the slip label as it is.
            case Text::Slip:  // a label, not a number
                continue;
        }
        if (has) {
            texts->setText(text, value);
        } else {
            texts->setText(text, "");
        }
    }
}

}  // namespace kxCore
