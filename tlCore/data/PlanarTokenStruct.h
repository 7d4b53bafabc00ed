#pragma once

#include "tlCore/data/TokenTextRecord.h"

namespace kxCore {

// The texts of a plane: dip and strike.
class PlanarTokenStruct final
    : public TokenTextRecord<PlanarTokenStruct, LightweightTokenStruct::Text::Dip,
                             LightweightTokenStruct::Text::Strike> {
public:
    using TokenTextRecord::TokenTextRecord;
};

}  // namespace kxCore
