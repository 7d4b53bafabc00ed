#pragma once

#include "tlCore/data/TokenTextRecord.h"

namespace kxCore {

// The texts of a line: plunge and trend.
class LinearTokenStruct final
    : public TokenTextRecord<LinearTokenStruct, LightweightTokenStruct::Text::Plunge,
                             LightweightTokenStruct::Text::Trend> {
public:
    using TokenTextRecord::TokenTextRecord;
};

}  // namespace kxCore
