#pragma once

#include <memory>

#include "ornShared/Cloneable.h"
#include "tlCore/data/GeoData.h"

namespace kxCore {

// What the concrete datum kinds share: records of the kind's own types
// (DataRecord, TokenRecord), typed access to them, clones through the copy
// constructor, and the replacement of the values.
//   class PlaneData : public GeoDataKind<PlaneData, PlanarDataStruct, PlanarTokenStruct>
template <class Derived, class DataRecord, class TokenRecord>
class GeoDataKind : public ornShared::Cloneable<Derived, GeoData> {
public:
    const DataRecord* data() const override {
        return static_cast<const DataRecord*>(this->m_data.get());
    }
    DataRecord* data() override { return static_cast<DataRecord*>(this->m_data.get()); }
    const TokenRecord* tokens() const override {
        return static_cast<const TokenRecord*>(this->m_tokens.get());
    }
    TokenRecord* tokens() override { return static_cast<TokenRecord*>(this->m_tokens.get()); }

    void modifyValues(const DataStruct& values, const TokenStruct& tokens) override {
        if (this->m_data) {
            this->m_data->set(values);
        } else {
            this->m_data = std::make_unique<DataRecord>(values);
        }
        if (this->m_tokens) {
            this->m_tokens->set(tokens);
        } else {
            this->m_tokens = std::make_unique<TokenRecord>(tokens);
        }
        this->syncCommentSize();
        valuesReplaced();
    }

protected:
    // Empty records.
    GeoDataKind() {
        this->m_data = std::make_unique<DataRecord>();
        this->m_tokens = std::make_unique<TokenRecord>();
    }
    // Records of the values and tokens.
    GeoDataKind(const DataStruct& values, const TokenStruct& tokens) {
        this->m_data = std::make_unique<DataRecord>(values);
        this->m_tokens = std::make_unique<TokenRecord>(tokens);
    }
    GeoDataKind(const GeoDataKind& other) = default;

private:
    // After modifyValues: what the kind derives from its values.
    virtual void valuesReplaced() {}
};

}  // namespace kxCore
