/*
 * Reads Kestrix_3.1 records through Layout_v3_1; BinaryInput_v3_2 adds only a destructor, so
 * Trevlin_1.0 files read the same way.
 */
#include "tlCore/files/BinaryInput_v3_1.h"

namespace kxCore {

BinaryInput_v3_1::~BinaryInput_v3_1() = default;

bool BinaryInput_v3_1::readRecord(TokenStruct& tokens, DataStruct& record) {
    return readLayoutRecord<Layout_v3_1>(tokens, record);
}

BinaryInput_v3_2::~BinaryInput_v3_2() = default;

}  // namespace kxCore
