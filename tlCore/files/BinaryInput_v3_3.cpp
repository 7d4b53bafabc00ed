/*
 * Reads Trevlin_1.1 records through Layout_v3_3; the header sections are inherited unchanged.
 */
#include "tlCore/files/BinaryInput_v3_3.h"

namespace kxCore {

BinaryInput_v3_3::~BinaryInput_v3_3() = default;

bool BinaryInput_v3_3::readRecord(TokenStruct& tokens, DataStruct& record) {
    return readLayoutRecord<Layout_v3_3>(tokens, record);
}

}  // namespace kxCore
