/*
 * Implements the four accessors through two helpers that turn an empty pointer, or an item whose
 * records reset() dropped, into a null record. Each writer then does nothing and each reader
 * returns No_Value, so callers need not test the item first.
 */
#include "tlCore/data/GetCore.h"

#include "tlCore/data/GeoData.h"
#include "tlCore/data/NoValue.h"

namespace kxCore {

namespace {

LightweightDataStruct* writable(const std::shared_ptr<GeoData>& item) {
    return item ? item->data() : nullptr;
}

const LightweightDataStruct* readable(const std::shared_ptr<GeoData>& item) {
    // The cast selects the const data() overload, so a read never goes through the item's mutable
    // accessor.
    return item ? static_cast<const GeoData&>(*item).data() : nullptr;
}

}  // namespace

void GetX::operator()(std::shared_ptr<GeoData> item, double value) const {
    if (LightweightDataStruct* r = writable(item)) {
        r->setX(value);
    }
}

double GetX::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = readable(item);
    // Only a missing record maps to No_Value here; whether X itself was present is not checked
    // before the location is read.
    return r ? r->getLocation().x() : No_Value;
}

void GetY::operator()(std::shared_ptr<GeoData> item, double value) const {
    if (LightweightDataStruct* r = writable(item)) {
        r->setY(value);
    }
}

double GetY::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = readable(item);
    return r ? r->getLocation().y() : No_Value;
}

void GetZ::operator()(std::shared_ptr<GeoData> item, double value) const {
    if (LightweightDataStruct* r = writable(item)) {
        r->setZ(value);
    }
}

double GetZ::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = readable(item);
    return r ? r->getLocation().z() : No_Value;
}

void GetMD::operator()(std::shared_ptr<GeoData> item, double value) const {
    if (LightweightDataStruct* r = writable(item)) {
        r->setMD(value);
    }
}

double GetMD::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = readable(item);
    return r ? r->md() : No_Value;
}

}  // namespace kxCore
