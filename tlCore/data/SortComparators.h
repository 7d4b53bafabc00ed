#pragma once

#include <memory>
#include <string>

namespace kxCore {

class GeoData;
class StationList;

// The orderings a dataset sorts by, one per field. Each is true when a goes
// before b in the direction it was made with (true ascending). Every one is
// a strict weak order, whatever the items hold: items lacking the field, an
// empty pointer, and a real value that is not a number all go after every
// item with a usable value, in both directions.
class CompBase {
public:
    explicit CompBase(bool ascending) : m_ascending(ascending) {}
    bool ascending() const { return m_ascending; }

protected:
    bool m_ascending;
};

// By the whole 32-bit id: the order of entry.
struct CompId : CompBase {
    explicit CompId(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
};

// By the type code.
struct CompType : CompBase {
    explicit CompType(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
};

struct CompMagnitude : CompBase {
    explicit CompMagnitude(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
};

struct CompStrike : CompBase {
    explicit CompStrike(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
};

struct CompDip : CompBase {
    explicit CompDip(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
};

struct CompDipDir : CompBase {
    explicit CompDipDir(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
};

struct CompRake : CompBase {
    explicit CompRake(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
};

struct CompTrend : CompBase {
    explicit CompTrend(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
};

struct CompPlunge : CompBase {
    explicit CompPlunge(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
};

// By the slip-sense code.
struct CompSlip : CompBase {
    explicit CompSlip(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
};

// The location and depth orderings also answer, for searching a list by
// value, whether an item has the field and it is greater than the value;
// the direction plays no part there.
struct CompXLoc : CompBase {
    explicit CompXLoc(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
    bool operator()(const std::shared_ptr<GeoData>& item, double value) const;
    bool operator()(double value, const std::shared_ptr<GeoData>& item) const;
};

struct CompYLoc : CompBase {
    explicit CompYLoc(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
    bool operator()(const std::shared_ptr<GeoData>& item, double value) const;
    bool operator()(double value, const std::shared_ptr<GeoData>& item) const;
};

struct CompZLoc : CompBase {
    explicit CompZLoc(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
    bool operator()(const std::shared_ptr<GeoData>& item, double value) const;
    bool operator()(double value, const std::shared_ptr<GeoData>& item) const;
};

struct CompMD : CompBase {
    explicit CompMD(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
    bool operator()(const std::shared_ptr<GeoData>& item, double value) const;
    bool operator()(double value, const std::shared_ptr<GeoData>& item) const;
};

// By station name (byte order), looked up in the dataset's station list.
struct CompStation : CompBase {
    CompStation(const StationList& stations, bool ascending)
        : CompBase(ascending), m_stations(stations) {}
    CompStation(const CompStation& other) : CompBase(other), m_stations(other.m_stations) {}
    CompStation& operator=(const CompStation&) = delete;
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;

private:
    const StationList& m_stations;
    // Reused for every comparison rather than made anew.
    mutable std::string m_nameA;
    mutable std::string m_nameB;
};

// By comment text (byte order).
struct CompComment : CompBase {
    explicit CompComment(bool ascending) : CompBase(ascending) {}
    bool operator()(const std::shared_ptr<GeoData>& a, const std::shared_ptr<GeoData>& b) const;
};

}  // namespace kxCore
