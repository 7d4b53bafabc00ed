/*
 * Reads Trevlin_1.3 records through Layout_v3_4, and hands the station section to StationList
 * itself.
 */
#include "tlCore/files/BinaryInput_v3_4.h"

#include "tlCore/data/StationList.h"

namespace kxCore {

BinaryInput_v3_4::~BinaryInput_v3_4() = default;

bool BinaryInput_v3_4::readRecord(TokenStruct& tokens, DataStruct& record) {
    return readLayoutRecord<Layout_v3_4>(tokens, record);
}

// StationList parses the section itself, in place of the fixed-width name reader of older layouts.
bool BinaryInput_v3_4::readStationList(StationList& stations) {
    return stations.read(m_in);
}

}  // namespace kxCore
