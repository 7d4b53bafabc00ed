/*
 * Picks the reader whose record layout matches a file's header version, each built over the
 * caller's stream. The caller then reads the header sections and records through that reader.
 */
#include "tlCore/files/BinaryInput.h"

#include "tlCore/files/BinaryInput_v3_4.h"

namespace kxCore {

BinaryInput::~BinaryInput() = default;

std::unique_ptr<BinaryInput> BinaryInput::create(FileHeader::Version version, std::istream& in) {
    switch (version) {
        case FileHeader::Version_Kestrix_2_0:
            return std::make_unique<BinaryInput_v2>(in);
        case FileHeader::Version_Kestrix_3_0:
            return std::make_unique<BinaryInput_v3>(in);
        case FileHeader::Version_Kestrix_3_1:
            return std::make_unique<BinaryInput_v3_1>(in);
        // Trevlin_1_0 gets BinaryInput_v3_2, which adds only a destructor and so reads records
        // exactly as BinaryInput_v3_1 does.
        case FileHeader::Version_Trevlin_1_0:
            return std::make_unique<BinaryInput_v3_2>(in);
        case FileHeader::Version_Trevlin_1_1:
            return std::make_unique<BinaryInput_v3_3>(in);
        case FileHeader::Version_Trevlin_1_3:
            return std::make_unique<BinaryInput_v3_4>(in);
        case FileHeader::Version_Talvio_1_1:
        case FileHeader::Version_Unknown:
            break;
    }
    // Reached for Talvio_1_1 and Version_Unknown, and for any value outside the enumerators.
    return nullptr;
}

}  // namespace kxCore
