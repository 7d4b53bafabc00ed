/*
 * Runs the shared record reader over Layout_v3; the header sections read as in BinaryInput_v2.
 */
#include "tlCore/files/BinaryInput_v3.h"

namespace kxCore {

BinaryInput_v3::~BinaryInput_v3() = default;

bool BinaryInput_v3::readRecord(TokenStruct& tokens, DataStruct& record) {
    return readLayoutRecord<Layout_v3>(tokens, record);
}

}  // namespace kxCore
