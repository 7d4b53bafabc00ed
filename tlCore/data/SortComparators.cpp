/*
 * Orders data items by one field each, for sorting. Each comparator reads its field as present or
 * absent, where a null item, a missing record or a missing value all count as absent. Present
 * values come first in the chosen direction, and absent ones trail and are equivalent among
 * themselves, which keeps a strict weak order. Real values that are not a number also count as
 * absent. The location and measured depth comparators add overloads that compare against a plain
 * number.
 */
#include "tlCore/data/SortComparators.h"

#include <cmath>

#include "tlCore/data/GeoData.h"
#include "tlCore/data/StationList.h"

namespace kxCore {

namespace {

// Null for a null item; otherwise whatever data() returns, which the callers check in turn.
const LightweightDataStruct* record(const std::shared_ptr<GeoData>& item) {
    return item ? item->data() : nullptr;
}

// An optional value of one item: present or not, and the value when present.
template <typename T>
struct Field {
    // When false, value is never compared and may hold a default or whatever the getter read.
    bool present = false;
    T value{};
};

// Present values in the direction asked for; absent ones after all present
// ones and equivalent among themselves.
template <typename T>
bool before(bool ascending, const Field<T>& a, const Field<T>& b) {
    // An absent a never goes first, not even before an absent b, so two absent items are
    // equivalent.
    if (!a.present) {
        return false;
    }
    // A present a precedes an absent b in both directions, so descending sorts also keep absent
    // items last.
    if (!b.present) {
        return true;
    }
    // Ascending puts 30 before 45; descending puts 45 before 30.
    return ascending ? a.value < b.value : b.value < a.value;
}

// A real value that is not a number has no place in an order: it counts as absent.
template <typename T>
Field<T> realField(bool has, T value) {
    // NaN compares false both ways and would break the strict weak order a sort relies on, so a
    // NaN value sorts with the absent items.
    return Field<T>{has && !std::isnan(value), value};
}

template <typename Get>
auto intField(const std::shared_ptr<GeoData>& item, Get get) {
    // Getters run only on an existing record, so they need not test for null; without a record the
    // default Field, which is absent, is returned.
    const LightweightDataStruct* r = record(item);
    return r ? get(*r) : Field<int>{};
}

template <typename Get>
Field<double> doubleField(const std::shared_ptr<GeoData>& item, Get get) {
    const LightweightDataStruct* r = record(item);
    return r ? get(*r) : Field<double>{};
}

// hasX alone decides presence; the coordinate is read either way but is never compared when
// absent.
Field<double> xField(const LightweightDataStruct& r) {
    return realField(r.hasX(), r.getLocation().x());
}
Field<double> yField(const LightweightDataStruct& r) {
    return realField(r.hasY(), r.getLocation().y());
}
Field<double> zField(const LightweightDataStruct& r) {
    return realField(r.hasZ(), r.getLocation().z());
}
Field<double> mdField(const LightweightDataStruct& r) {
    return realField(r.hasMD(), r.md());
}

// True when the item has the field and it lies above the value.
bool above(const Field<double>& field, double value) {
    // Absent and NaN values are never above: x 12.5 against 10 gives true, and x 10 against 10
    // gives false.
    return field.present && field.value > value;
}

}  // namespace

bool CompId::operator()(const std::shared_ptr<GeoData>& a,
                        const std::shared_ptr<GeoData>& b) const {
    // A null item has no id and counts as absent; any other item is present, so nulls go last in
    // both directions.
    const Field<unsigned int> fa{a != nullptr, a ? a->id().composite() : 0u};
    const Field<unsigned int> fb{b != nullptr, b ? b->id().composite() : 0u};
    return before(m_ascending, fa, fb);
}

bool CompType::operator()(const std::shared_ptr<GeoData>& a,
                          const std::shared_ptr<GeoData>& b) const {
    const auto type = [](const LightweightDataStruct& r) {
        // Every record has a type, so only a null item or one without a record is absent.
        return Field<int>{true, static_cast<int>(r.getType())};
    };
    return before(m_ascending, intField(a, type), intField(b, type));
}

bool CompMagnitude::operator()(const std::shared_ptr<GeoData>& a,
                               const std::shared_ptr<GeoData>& b) const {
    const auto magnitude = [](const LightweightDataStruct& r) {
        // Widened to double, then checked for NaN like the location fields.
        return realField<double>(true, static_cast<double>(r.magnitude()));
    };
    return before(m_ascending, doubleField(a, magnitude), doubleField(b, magnitude));
}

bool CompStrike::operator()(const std::shared_ptr<GeoData>& a,
                            const std::shared_ptr<GeoData>& b) const {
    const auto get = [](const LightweightDataStruct& r) {
        // Presence comes from hasStrike, so for a plane the -1 marker never enters the order.
        return Field<int>{r.hasStrike(), r.getStrike()};
    };
    return before(m_ascending, intField(a, get), intField(b, get));
}

bool CompDip::operator()(const std::shared_ptr<GeoData>& a,
                         const std::shared_ptr<GeoData>& b) const {
    const auto get = [](const LightweightDataStruct& r) {
        return Field<int>{r.hasDip(), r.getDip()};
    };
    return before(m_ascending, intField(a, get), intField(b, get));
}

bool CompDipDir::operator()(const std::shared_ptr<GeoData>& a,
                            const std::shared_ptr<GeoData>& b) const {
    const auto get = [](const LightweightDataStruct& r) {
        // On a plane the dip direction is present whenever the strike is, and it is derived from
        // that strike.
        return Field<int>{r.hasDipDir(), r.getDipDir()};
    };
    return before(m_ascending, intField(a, get), intField(b, get));
}

bool CompRake::operator()(const std::shared_ptr<GeoData>& a,
                          const std::shared_ptr<GeoData>& b) const {
    const auto get = [](const LightweightDataStruct& r) {
        return Field<int>{r.hasRake(), r.getRake()};
    };
    return before(m_ascending, intField(a, get), intField(b, get));
}

bool CompTrend::operator()(const std::shared_ptr<GeoData>& a,
                           const std::shared_ptr<GeoData>& b) const {
    const auto get = [](const LightweightDataStruct& r) {
        return Field<int>{r.hasTrend(), r.getTrend()};
    };
    return before(m_ascending, intField(a, get), intField(b, get));
}

bool CompPlunge::operator()(const std::shared_ptr<GeoData>& a,
                            const std::shared_ptr<GeoData>& b) const {
    const auto get = [](const LightweightDataStruct& r) {
        return Field<int>{r.hasPlunge(), r.getPlunge()};
    };
    return before(m_ascending, intField(a, get), intField(b, get));
}

bool CompSlip::operator()(const std::shared_ptr<GeoData>& a,
                          const std::shared_ptr<GeoData>& b) const {
    const auto get = [](const LightweightDataStruct& r) {
        // The slip is converted to int before comparing.
        return Field<int>{r.hasSlip(), static_cast<int>(r.getSlip())};
    };
    return before(m_ascending, intField(a, get), intField(b, get));
}

bool CompXLoc::operator()(const std::shared_ptr<GeoData>& a,
                          const std::shared_ptr<GeoData>& b) const {
    return before(m_ascending, doubleField(a, xField), doubleField(b, xField));
}
bool CompXLoc::operator()(const std::shared_ptr<GeoData>& item, double value) const {
    // The item-value and value-item overloads give the same answer, whether the item's x lies
    // above the value, and both ignore m_ascending.
    return above(doubleField(item, xField), value);
}
bool CompXLoc::operator()(double value, const std::shared_ptr<GeoData>& item) const {
    return above(doubleField(item, xField), value);
}

bool CompYLoc::operator()(const std::shared_ptr<GeoData>& a,
                          const std::shared_ptr<GeoData>& b) const {
    return before(m_ascending, doubleField(a, yField), doubleField(b, yField));
}
bool CompYLoc::operator()(const std::shared_ptr<GeoData>& item, double value) const {
    return above(doubleField(item, yField), value);
}
bool CompYLoc::operator()(double value, const std::shared_ptr<GeoData>& item) const {
    return above(doubleField(item, yField), value);
}

bool CompZLoc::operator()(const std::shared_ptr<GeoData>& a,
                          const std::shared_ptr<GeoData>& b) const {
    return before(m_ascending, doubleField(a, zField), doubleField(b, zField));
}
bool CompZLoc::operator()(const std::shared_ptr<GeoData>& item, double value) const {
    return above(doubleField(item, zField), value);
}
bool CompZLoc::operator()(double value, const std::shared_ptr<GeoData>& item) const {
    return above(doubleField(item, zField), value);
}

bool CompMD::operator()(const std::shared_ptr<GeoData>& a,
                        const std::shared_ptr<GeoData>& b) const {
    return before(m_ascending, doubleField(a, mdField), doubleField(b, mdField));
}
bool CompMD::operator()(const std::shared_ptr<GeoData>& item, double value) const {
    return above(doubleField(item, mdField), value);
}
bool CompMD::operator()(double value, const std::shared_ptr<GeoData>& item) const {
    return above(doubleField(item, mdField), value);
}

bool CompStation::operator()(const std::shared_ptr<GeoData>& a,
                             const std::shared_ptr<GeoData>& b) const {
    const LightweightDataStruct* ra = record(a);
    const LightweightDataStruct* rb = record(b);
    // A missing record or station makes the item absent, treated as in before.
    const bool hasA = ra && ra->hasStation();
    const bool hasB = rb && rb->hasStation();
    if (!hasA) {
        return false;
    }
    if (!hasB) {
        return true;
    }
    // An index that names no station reads as the empty name.
    m_stations.stationId(ra->getStation(), m_nameA);
    // Both names are written into the members m_nameA and m_nameB on each call, even though the
    // operator is const.
    m_stations.stationId(rb->getStation(), m_nameB);
    // The station names, not their indices, decide the order.
    return m_ascending ? m_nameA < m_nameB : m_nameB < m_nameA;
}

bool CompComment::operator()(const std::shared_ptr<GeoData>& a,
                             const std::shared_ptr<GeoData>& b) const {
    const LightweightTokenStruct* ta = a ? a->tokens() : nullptr;
    const LightweightTokenStruct* tb = b ? b->tokens() : nullptr;
    // An item without tokens or without a comment is absent and trails the rest.
    const bool hasA = ta && ta->hasComment();
    const bool hasB = tb && tb->hasComment();
    if (!hasA) {
        return false;
    }
    if (!hasB) {
        return true;
    }
    const std::string& commentA = *ta->commentText();
    const std::string& commentB = *tb->commentText();
    // std::string compares by character code, so case matters: "Zone" sorts before "apex".
    return m_ascending ? commentA < commentB : commentB < commentA;
}

}  // namespace kxCore
