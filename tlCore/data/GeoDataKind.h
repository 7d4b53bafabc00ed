#pragma once

#include <memory>

#include "ornShared/Cloneable.h"
#include "tlCore/data/GeoData.h"

namespace kxCore {

// What the concrete datum kinds share: records of the kind's own types
// (DataRecord, TokenRecord), held in the datum itself, typed access to them,
// clones through the copy constructor, and the replacement of the values.
//   class PlaneData : public GeoDataKind<PlaneData, PlanarDataStruct, PlanarTokenStruct>
template <class Derived, class DataRecord, class TokenRecord>
class GeoDataKind : public ornShared::Cloneable<Derived, GeoData> {
public:
    const DataRecord* data() const override { return this->m_hasRecords ? &m_record : nullptr; }
    DataRecord* data() override { return this->m_hasRecords ? &m_record : nullptr; }
    const TokenRecord* tokens() const override { return this->m_hasRecords ? &m_texts : nullptr; }
    TokenRecord* tokens() override { return this->m_hasRecords ? &m_texts : nullptr; }

    void modifyValues(const DataStruct& values, const TokenStruct& tokens) override {
        if (this->m_hasRecords) {
            m_record.set(values);
            m_texts.set(tokens);
        } else {
            // Records made anew from the values, as a new datum's are.
            std::destroy_at(&m_texts);
            std::destroy_at(&m_record);
            std::construct_at(&m_record, values);
            std::construct_at(&m_texts, tokens);
            this->m_hasRecords = true;
        }
        finishRecords();
        valuesReplaced();
    }

protected:
    // Empty records.
    GeoDataKind() = default;
    // Records of the values and tokens.
    GeoDataKind(const DataStruct& values, const TokenStruct& tokens)
        : m_record(values), m_texts(tokens) {}
    GeoDataKind(const GeoDataKind& other) = default;

    // The kind's type into the numeric record, when there is one, and the
    // comment size from the token record.
    void finishRecords(GDTypes::GDType type) {
        if (this->m_hasRecords) m_record.setType(type);
        finishRecords();
    }
    // The comment size alone, for a kind that keeps the type it was given.
    void finishRecords() {
        if (this->m_hasRecords) m_record.setCommentSize(m_texts.getCommentSize());
    }

private:
    // After modifyValues: what the kind derives from its values.
    virtual void valuesReplaced() {}

    // The numeric record outlives the token record, as the datum's order of
    // destruction has it.
    DataRecord m_record;
    TokenRecord m_texts;
};

}  // namespace kxCore
