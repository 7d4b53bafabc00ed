#include "tlCore/data/Data.h"

#include "tlCore/data/GeoData.h"

namespace kxCore {

namespace {

constexpr int Code_Modifying_Data = -41;

}  // namespace

// Entering and editing a datum parse its texts with the file layer's parser,
// which is not part of the library yet. Until it is, no text describes a
// datum and no item is changed.
Data::DataPtr Data::addData(const GeoDataParams&) {
    return DataPtr();
}

int Data::modifyData(GeoData&, GeoDataParams&, const GeoDataChanged&, bool, bool) {
    return Code_Modifying_Data;
}

}  // namespace kxCore
