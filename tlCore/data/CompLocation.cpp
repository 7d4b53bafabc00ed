/*
 * Reads one real field (x, y or z of the location, or the measured depth) from a datum's record,
 * and the four comparator classes compare on it. The pair forms go through before, which puts data
 * lacking the field last. Both value forms go through greater. A null pointer, or a datum without
 * a record, reads as a missing field, so it sorts last too.
 */
#include "tlCore/data/CompLocation.h"

#include "tlCore/data/GeoData.h"

namespace kxCore {

namespace {

// A field's presence and value, read from the datum's record.
struct Field {
    bool has = false;
    double value = 0.0;
};

// The cast selects the const data() accessor; a null pointer gives no record.
const LightweightDataStruct* record(const std::shared_ptr<GeoData>& item) {
    return item ? static_cast<const GeoData&>(*item).data() : nullptr;
}

Field xOf(const std::shared_ptr<GeoData>& item) {
    const LightweightDataStruct* r = record(item);
    if (!r || !r->hasX()) return {};
    return {true, r->getLocation().x()};
}

Field yOf(const std::shared_ptr<GeoData>& item) {
    const LightweightDataStruct* r = record(item);
    if (!r || !r->hasY()) return {};
    return {true, r->getLocation().y()};
}

Field zOf(const std::shared_ptr<GeoData>& item) {
    const LightweightDataStruct* r = record(item);
    if (!r || !r->hasZ()) return {};
    return {true, r->getLocation().z()};
}

Field mdOf(const std::shared_ptr<GeoData>& item) {
    const LightweightDataStruct* r = record(item);
    if (!r || !r->hasMD()) return {};
    return {true, r->md()};
}

// Two data that both lack the field compare false both ways, so they count as equal and a stable
// sort keeps their order. With ascending false, x 3 goes before x 1, and a datum without x goes
// after both.
bool before(const Field& a, const Field& b, bool ascending) {
    if (!a.has) return false;
    if (!b.has) return true;
    return ascending ? a.value < b.value : b.value < a.value;
}

// For value 2, a datum with x 3 gives true, while x 2 or no x gives false.
bool greater(const Field& f, double value) { return f.has && f.value > value; }

}  // namespace

bool CompXLoc::operator()(std::shared_ptr<GeoData> a, std::shared_ptr<GeoData> b) const {
    return before(xOf(a), xOf(b), m_ascending);
}
bool CompXLoc::operator()(std::shared_ptr<GeoData> item, double value) const {
    return greater(xOf(item), value);
}
bool CompXLoc::operator()(double value, std::shared_ptr<GeoData> item) const {
    return greater(xOf(item), value);
}

bool CompYLoc::operator()(std::shared_ptr<GeoData> a, std::shared_ptr<GeoData> b) const {
    return before(yOf(a), yOf(b), m_ascending);
}
bool CompYLoc::operator()(std::shared_ptr<GeoData> item, double value) const {
    return greater(yOf(item), value);
}
bool CompYLoc::operator()(double value, std::shared_ptr<GeoData> item) const {
    return greater(yOf(item), value);
}

bool CompZLoc::operator()(std::shared_ptr<GeoData> a, std::shared_ptr<GeoData> b) const {
    return before(zOf(a), zOf(b), m_ascending);
}
bool CompZLoc::operator()(std::shared_ptr<GeoData> item, double value) const {
    return greater(zOf(item), value);
}
bool CompZLoc::operator()(double value, std::shared_ptr<GeoData> item) const {
    return greater(zOf(item), value);
}

bool CompMD::operator()(std::shared_ptr<GeoData> a, std::shared_ptr<GeoData> b) const {
    return before(mdOf(a), mdOf(b), m_ascending);
}
bool CompMD::operator()(std::shared_ptr<GeoData> item, double value) const {
    return greater(mdOf(item), value);
}
bool CompMD::operator()(double value, std::shared_ptr<GeoData> item) const {
    return greater(mdOf(item), value);
}

}  // namespace kxCore
