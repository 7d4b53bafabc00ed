#pragma once

#include "tlCore/data/GeoData.h"
#include "tlCore/data/PlanarDataStruct.h"
#include "tlCore/data/PlanarTokenStruct.h"

namespace kxCore {

// A plane: strike and dip. Type 0.
class PlaneData : public GeoData {
public:
    PlaneData();
    PlaneData(const TokenStruct& tokens, const DataStruct& values);
    PlaneData(const PlaneData& other);

    const PlanarDataStruct* data() const override {
        return static_cast<const PlanarDataStruct*>(m_data.get());
    }
    PlanarDataStruct* data() override { return static_cast<PlanarDataStruct*>(m_data.get()); }
    void generateTokenValues() override;
    void modifyValues(const DataStruct& values, const TokenStruct& tokens) override;
    const PlaneData& reference() const override { return *this; }
    PlaneData& reference() override { return *this; }
    const PlanarTokenStruct* tokens() const override {
        return static_cast<const PlanarTokenStruct*>(m_tokens.get());
    }
    PlanarTokenStruct* tokens() override { return static_cast<PlanarTokenStruct*>(m_tokens.get()); }
    std::unique_ptr<GeoData> clone() const override;
    std::shared_ptr<GeoData> cloneShared() const override;
};

}  // namespace kxCore
