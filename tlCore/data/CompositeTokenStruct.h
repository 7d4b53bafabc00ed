#pragma once

#include "tlCore/data/TokenTextRecord.h"

namespace kxCore {

// The texts of a fault: the plane's dip and strike, the slip line's plunge,
// trend and rake, and the slip label.
class CompositeTokenStruct final
    : public TokenTextRecord<CompositeTokenStruct, LightweightTokenStruct::Text::Dip,
                             LightweightTokenStruct::Text::Plunge,
                             LightweightTokenStruct::Text::Rake, LightweightTokenStruct::Text::Slip,
                             LightweightTokenStruct::Text::Strike,
                             LightweightTokenStruct::Text::Trend> {
public:
    using TokenTextRecord::TokenTextRecord;

private:
    CompositeTokenStruct& operator=(const CompositeTokenStruct& other) = default;
};

}  // namespace kxCore
