#pragma once

#include "tlCore/files/BinaryInput_v3.h"

namespace kxCore {

// The reader of "Kestrix_3.1": the flags stored once and the comment length from bit 7; coordinates
// as stored.
class BinaryInput_v3_1 : public BinaryInput_v3 {
public:
    explicit BinaryInput_v3_1(std::istream& in) : BinaryInput_v3(in) {}
    ~BinaryInput_v3_1() override;

    bool readRecord(TokenStruct& tokens, DataStruct& record) override;
};

// The reader of "Trevlin_1.0", whose layout did not change from "Kestrix_3.1".
class BinaryInput_v3_2 : public BinaryInput_v3_1 {
public:
    explicit BinaryInput_v3_2(std::istream& in) : BinaryInput_v3_1(in) {}
    ~BinaryInput_v3_2() override;
};

}  // namespace kxCore
