#pragma once

#include "tlCore/files/BinaryInput_v2.h"

namespace kxCore {

// The reader of "Kestrix_3.0": the 40-byte token block with the magnitude token, float64
// coordinates where -1.0 means none.
class BinaryInput_v3 : public BinaryInput_v2 {
public:
    explicit BinaryInput_v3(std::istream& in) : BinaryInput_v2(in) {}
    ~BinaryInput_v3() override;

    bool readRecord(TokenStruct& tokens, DataStruct& record) override;
};

}  // namespace kxCore
