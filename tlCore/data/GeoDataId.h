#pragma once

#include "ornShared/CompositeId.h"

namespace kxCore {

// One datum across all datasets: the dataset's byte and the datum's index
// within its dataset (each dataset numbers its data itself).
class GeoDataId : public ornShared::CompositeId {
public:
    GeoDataId() = default;
    explicit GeoDataId(unsigned int composite) : CompositeId(composite) {}
    GeoDataId(unsigned char dataset, unsigned int index) : CompositeId(dataset, index) {}
    GeoDataId(const CompositeId& id) : CompositeId(id) {}

    static const GeoDataId& badId();
    // Index field full, dataset byte 0.
    static const GeoDataId& maxId();

    // The bad id is the default one, composite 0.
    bool isBad() const { return CompositeId::isBad(); }
    bool isGood() const { return !isBad(); }
    static bool isBad(const GeoDataId& id) { return id.isBad(); }
    static bool isGood(const GeoDataId& id) { return id.isGood(); }

    GeoDataId& operator++() {
        CompositeId::operator++();
        return *this;
    }
};

}  // namespace kxCore
