#pragma once

#include <string>

#include "tlCore/data/GeoDataKind.h"
#include "tlCore/data/LinearDataStruct.h"
#include "tlCore/data/LinearTokenStruct.h"

namespace kxCore {

// A derived orientation kept as a line: an analysis result or another
// special point. Type 19 unless it is given one.
class SpecialData final : public GeoDataKind<SpecialData, LinearDataStruct, LinearTokenStruct> {
public:
    SpecialData();
    // Keeps the values' type.
    SpecialData(const DataStruct& values, const TokenStruct& tokens);
    // How the analyses make their results.
    SpecialData(int az, int pl, GDTypes::GDType type, const std::string& comment);
    SpecialData(const SpecialData& other);

    void generateTokenValues() override;
    const SpecialData& reference() const override { return *this; }
    SpecialData& reference() override { return *this; }
    bool isSpecial() const override { return true; }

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
