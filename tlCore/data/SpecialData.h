#pragma once

#include <string>

#include "tlCore/data/GeoData.h"
#include "tlCore/data/LinearDataStruct.h"
#include "tlCore/data/LinearTokenStruct.h"

namespace kxCore {

// A derived orientation kept as a line: an analysis result or another
// special point. Type 19 unless it is given one.
class SpecialData : public GeoData {
public:
    SpecialData();
    // Keeps the values' type.
    SpecialData(const DataStruct& values, const TokenStruct& tokens);
    // How the analyses make their results.
    SpecialData(int az, int pl, GDTypes::GDType type, const std::string& comment);
    SpecialData(const SpecialData& other);

    const LinearDataStruct* data() const override {
        return static_cast<const LinearDataStruct*>(m_data.get());
    }
    LinearDataStruct* data() override { return static_cast<LinearDataStruct*>(m_data.get()); }
    void generateTokenValues() override;
    void modifyValues(const DataStruct& values, const TokenStruct& tokens) override;
    const SpecialData& reference() const override { return *this; }
    SpecialData& reference() override { return *this; }
    const LinearTokenStruct* tokens() const override {
        return static_cast<const LinearTokenStruct*>(m_tokens.get());
    }
    LinearTokenStruct* tokens() override { return static_cast<LinearTokenStruct*>(m_tokens.get()); }
    bool isSpecial() const override { return true; }
    std::unique_ptr<GeoData> clone() const override;
    std::shared_ptr<GeoData> cloneShared() const override;

    // The trend and plunge, in the record and as numbers in the tokens.
    void setAz(int az);
    void setPl(int pl);
    int getAz() const;
    int getPl() const;
    // By trend only.
    bool operator<(const SpecialData& other) const;
    // The type of a registered label; 20 for an empty or unknown one.
    void setSpecialType(const std::string& label);
};

}  // namespace kxCore
