#pragma once

#include "tlCore/files/BinaryInput_v3_1.h"

namespace kxCore {

// The reader of "Trevlin_1.1": the measured depth after the coordinates.
class BinaryInput_v3_3 : public BinaryInput_v3_2 {
public:
    explicit BinaryInput_v3_3(std::istream& in) : BinaryInput_v3_2(in) {}
    ~BinaryInput_v3_3() override;

    bool readRecord(TokenStruct& tokens, DataStruct& record) override;
};

}  // namespace kxCore
