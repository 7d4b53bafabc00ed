#pragma once

#include "tlCore/data/CompositeDataStruct.h"
#include "tlCore/data/CompositeTokenStruct.h"
#include "tlCore/data/GeoData.h"

namespace kxCore {

// A fault: the plane, its slip line and rake, and the slip sense. Type 3.
// The fault derives its slip label and slip-direction flags from its record
// whenever its values are built or copied.
class FaultData : public GeoData {
public:
    FaultData();
    FaultData(const TokenStruct& tokens, const DataStruct& values);
    FaultData(const FaultData& other);

    const CompositeDataStruct* data() const override {
        return static_cast<const CompositeDataStruct*>(m_data.get());
    }
    CompositeDataStruct* data() override { return static_cast<CompositeDataStruct*>(m_data.get()); }
    // Dip and strike always as numbers (an absent one reads -1), the rake when
    // present, and the slip label; the slip line's texts are left alone.
    void generateTokenValues() override;
    void modifyValues(const DataStruct& values, const TokenStruct& tokens) override;
    const FaultData& reference() const override { return *this; }
    FaultData& reference() override { return *this; }
    const CompositeTokenStruct* tokens() const override {
        return static_cast<const CompositeTokenStruct*>(m_tokens.get());
    }
    CompositeTokenStruct* tokens() override {
        return static_cast<CompositeTokenStruct*>(m_tokens.get());
    }
    std::unique_ptr<GeoData> clone() const override;
    std::shared_ptr<GeoData> cloneShared() const override;

    // The plunge, rake and trend texts after the slip line was changed (rotation).
    void generateSlipLineTokenValues();

private:
    // The slip label from the record's code; a code without a label clears the slip.
    void generateSlipToken();
    // The slip-direction flags from the angle between the strike and the slip line.
    void computeSlipDirections();
    void finishValues();
};

}  // namespace kxCore
