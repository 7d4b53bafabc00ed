#pragma once

#include "tlCore/files/BinaryInput_v3_3.h"

namespace kxCore {

// The reader of "Trevlin_1.3", the layout that is written: int32 station
// indexes, the magnitude, and a station block with explicit indexes.
class BinaryInput_v3_4 : public BinaryInput_v3_3 {
public:
    explicit BinaryInput_v3_4(std::istream& in) : BinaryInput_v3_3(in) {}
    ~BinaryInput_v3_4() override;

    bool readRecord(TokenStruct& tokens, DataStruct& record) override;
    bool readStationList(StationList& stations) override;
};

}  // namespace kxCore
