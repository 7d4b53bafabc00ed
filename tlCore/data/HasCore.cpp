/*
 * Implements the item predicates on top of record(), which turns an empty pointer or a reset item
 * into null. The positive forms need that record and answer false without it. The negative forms
 * answer true instead, so remove-and-erase drops items that have nothing to test. Each range form
 * checks the field's presence before reading it, and only then asks inside().
 */
#include "tlCore/data/HasCore.h"

#include "tlCore/data/GeoData.h"

namespace kxCore {

const LightweightDataStruct* HasCore::record(const std::shared_ptr<GeoData>& item) {
    return item ? item->data() : nullptr;
}

// Reads only the id, never the record. reset() and setNull() leave the bad id, so
// HasId(GeoDataId::badId()) matches every cleared item.
bool HasId::operator()(std::shared_ptr<GeoData> item) const {
    return item && item->id() == m_id;
}

bool HasMeasType::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return r && r->getType() == m_type;
}

bool HasStation::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return r && r->getStation() == m_station;
}

bool HasAttr::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return r && r->hasAttribute(m_mask);
}

bool NotHasAttr::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    // A null record counts as lacking every attribute and answers true, the exact negation of
    // HasAttr for the same item and mask.
    return !r || !r->hasAttribute(m_mask);
}

bool HasTrendSimple::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return r && r->hasTrend();
}

bool HasXSimple::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return r && r->hasX();
}

bool HasYSimple::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return r && r->hasY();
}

bool HasZSimple::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return r && r->hasZ();
}

bool HasMDSimple::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return r && r->hasMD();
}

bool NotHasSlip::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    // Slip sense is tested by bit: with mask 0x3, a stored slip 0x4 gives 0x4 & 0x3 = 0 and
    // answers true, while slip 0x2 answers false. An item with no slip answers true whatever the
    // mask.
    return !r || !r->hasSlip() || (r->getSlip() & m_mask) == 0;
}

bool NotHasStrike::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    // hasStrike() guards the read, so an absent strike answers true without its stored value ever
    // reaching inside().
    return !r || !r->hasStrike() || !inside(r->getStrike());
}

bool NotHasDip::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return !r || !r->hasDip() || !inside(r->getDip());
}

bool NotHasRake::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return !r || !r->hasRake() || !inside(r->getRake());
}

bool NotHasTrend::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return !r || !r->hasTrend() || !inside(r->getTrend());
}

bool NotHasPlunge::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return !r || !r->hasPlunge() || !inside(r->getPlunge());
}

bool NotHasX::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return !r || !r->hasX() || !inside(r->getLocation().x());
}

bool NotHasY::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return !r || !r->hasY() || !inside(r->getLocation().y());
}

bool NotHasZ::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return !r || !r->hasZ() || !inside(r->getLocation().z());
}

bool NotHasMD::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    return !r || !r->hasMD() || !inside(r->md());
}

bool NotHasStation_List::operator()(std::shared_ptr<GeoData> item) const {
    const LightweightDataStruct* r = record(item);
    // Reads the station without a presence test: with stations {2, 5}, an item at station 5
    // answers false and one at station 3 answers true.
    return !r || m_stations.count(r->getStation()) == 0;
}

}  // namespace kxCore
