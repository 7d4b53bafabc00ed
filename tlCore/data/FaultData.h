#pragma once

#include "tlCore/data/CompositeDataStruct.h"
#include "tlCore/data/CompositeTokenStruct.h"
#include "tlCore/data/GeoDataKind.h"

namespace kxCore {

// A fault: the plane, its slip line and rake, and the slip sense. Type 3.
// The fault derives its slip label and slip-direction flags from its record
// whenever its values are built or replaced; a copy keeps its source's.
class FaultData final : public GeoDataKind<FaultData, CompositeDataStruct, CompositeTokenStruct> {
public:
    // Where a fault made from transfer records takes its slip-direction flags:
    // worked out from its geometry, or, for values read from a data file whose
    // flag word holds them, taken from the values' flags as they are (worked
    // out when the flags hold no sense of slip).
    enum class SlipDirections { Compute, FromFlags };

    FaultData();
    FaultData(const TokenStruct& tokens, const DataStruct& values,
              SlipDirections directions = SlipDirections::Compute);
    FaultData(const FaultData& other);

    // Dip and strike always as numbers (an absent one reads -1), the rake when
    // present, and the slip label; the slip line's texts are left alone.
    void generateTokenValues() override;
    const FaultData& reference() const override { return *this; }
    FaultData& reference() override { return *this; }

    // The plunge, rake and trend texts after the slip line was changed (rotation).
    void generateSlipLineTokenValues();

private:
    // The slip label from the record's code; a code without a label clears the slip.
    void generateSlipToken();
    // The slip-direction flags from the angle between the strike and the slip line.
    void computeSlipDirections();
    // The slip label and directions, when both records are there.
    void finishValues();
    // The direction flags of the values, where a direction can be told.
    void takeSlipDirections(unsigned short flags);
    void valuesReplaced() override { finishValues(); }
};

}  // namespace kxCore
