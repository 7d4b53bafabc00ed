#pragma once

#include <memory>
#include <set>

#include "ornShared/Range.h"
#include "tlCore/data/BoundedSubsetBase.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/GeoDataId.h"

namespace kxCore {

class GeoData;
class LightweightDataStruct;

// One question about one data item, asked of its stored record or its id, for
// the standard find, count, copy and remove algorithms. The negative forms
// serve remove-and-erase: an item that lacks the field a criterion tests is
// removed. An empty pointer, or an item without a record, has no field at all.
class HasCore {
public:
    HasCore() = default;
    HasCore(const HasCore&) = default;
    HasCore& operator=(const HasCore&) = default;
    virtual ~HasCore() = default;

    virtual bool operator()(std::shared_ptr<GeoData> item) const = 0;

protected:
    // The item's record; null for an empty pointer or an item without one.
    static const LightweightDataStruct* record(const std::shared_ptr<GeoData>& item);
};

// The whole 32-bit id equals the given one.
class HasId : public HasCore {
public:
    explicit HasId(const GeoDataId& id) : m_id(id) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;

private:
    GeoDataId m_id;
};

class HasMeasType : public HasCore {
public:
    explicit HasMeasType(GDTypes::GDType type) : m_type(type) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;

private:
    GDTypes::GDType m_type;
};

class HasStation : public HasCore {
public:
    explicit HasStation(int stationIndex) : m_station(stationIndex) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;

private:
    int m_station;
};

// The attribute mask shares a bit with the given one.
class HasAttr : public HasCore {
public:
    explicit HasAttr(unsigned int mask) : m_mask(mask) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;

private:
    unsigned int m_mask;
};

// The attribute mask shares no bit with the given one.
class NotHasAttr : public HasCore {
public:
    explicit NotHasAttr(unsigned int mask) : m_mask(mask) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;

private:
    unsigned int m_mask;
};

class HasTrendSimple : public HasCore {
public:
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class HasXSimple : public HasCore {
public:
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class HasYSimple : public HasCore {
public:
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class HasZSimple : public HasCore {
public:
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class HasMDSimple : public HasCore {
public:
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

// No slip sense, or one that shares no bit with the given mask.
class NotHasSlip : public HasCore {
public:
    explicit NotHasSlip(unsigned char slipMask) : m_mask(slipMask) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;

private:
    unsigned char m_mask;
};

// The range predicates: true when the item lacks the field or its value lies
// outside the closed interval.
class NotHasStrike : public HasCore, public BoundedSubsetBase<int> {
public:
    explicit NotHasStrike(const ornShared::Range<int>& range) : BoundedSubsetBase<int>(range) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class NotHasDip : public HasCore, public BoundedSubsetBase<int> {
public:
    explicit NotHasDip(const ornShared::Range<int>& range) : BoundedSubsetBase<int>(range) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class NotHasRake : public HasCore, public BoundedSubsetBase<int> {
public:
    explicit NotHasRake(const ornShared::Range<int>& range) : BoundedSubsetBase<int>(range) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class NotHasTrend : public HasCore, public BoundedSubsetBase<int> {
public:
    explicit NotHasTrend(const ornShared::Range<int>& range) : BoundedSubsetBase<int>(range) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class NotHasPlunge : public HasCore, public BoundedSubsetBase<int> {
public:
    explicit NotHasPlunge(const ornShared::Range<int>& range) : BoundedSubsetBase<int>(range) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class NotHasX : public HasCore, public BoundedSubsetBase<double> {
public:
    explicit NotHasX(const ornShared::Range<double>& range) : BoundedSubsetBase<double>(range) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class NotHasY : public HasCore, public BoundedSubsetBase<double> {
public:
    explicit NotHasY(const ornShared::Range<double>& range) : BoundedSubsetBase<double>(range) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class NotHasZ : public HasCore, public BoundedSubsetBase<double> {
public:
    explicit NotHasZ(const ornShared::Range<double>& range) : BoundedSubsetBase<double>(range) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

class NotHasMD : public HasCore, public BoundedSubsetBase<double> {
public:
    explicit NotHasMD(const ornShared::Range<double>& range) : BoundedSubsetBase<double>(range) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;
};

// The station index is not in the set; an item without a station never is.
class NotHasStation_List : public HasCore {
public:
    explicit NotHasStation_List(const std::set<int>& stationIndexes) : m_stations(stationIndexes) {}
    bool operator()(std::shared_ptr<GeoData> item) const override;

private:
    std::set<int> m_stations;
};

}  // namespace kxCore
