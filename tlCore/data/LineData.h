#pragma once

#include "tlCore/data/GeoData.h"
#include "tlCore/data/LinearDataStruct.h"
#include "tlCore/data/LinearTokenStruct.h"

namespace kxCore {

// A line: trend and plunge. Type 1.
class LineData : public GeoData {
public:
    LineData();
    LineData(const TokenStruct& tokens, const DataStruct& values);
    LineData(const LineData& other);

    const LinearDataStruct* data() const override {
        return static_cast<const LinearDataStruct*>(m_data.get());
    }
    LinearDataStruct* data() override { return static_cast<LinearDataStruct*>(m_data.get()); }
    void generateTokenValues() override;
    void modifyValues(const DataStruct& values, const TokenStruct& tokens) override;
    const LineData& reference() const override { return *this; }
    LineData& reference() override { return *this; }
    const LinearTokenStruct* tokens() const override {
        return static_cast<const LinearTokenStruct*>(m_tokens.get());
    }
    LinearTokenStruct* tokens() override { return static_cast<LinearTokenStruct*>(m_tokens.get()); }
    std::unique_ptr<GeoData> clone() const override;
    std::shared_ptr<GeoData> cloneShared() const override;
};

}  // namespace kxCore
