#pragma once

#include <memory>

namespace kxCore {

class GeoData;

// Orders data by one real-valued field of their records: x, y or z of the
// location, or the measured depth. Data lacking the field go after all data
// having it, whichever the direction. The value forms search a list sorted
// ascending by the field (std::upper_bound and kin): both are true when the
// datum has the field and it is greater than the value; the direction plays
// no part there.
class CompXLoc {
public:
    explicit CompXLoc(bool ascending = true) : m_ascending(ascending) {}
    bool operator()(std::shared_ptr<GeoData> a, std::shared_ptr<GeoData> b) const;
    bool operator()(std::shared_ptr<GeoData> item, double value) const;
    bool operator()(double value, std::shared_ptr<GeoData> item) const;

private:
    bool m_ascending;
};

class CompYLoc {
public:
    explicit CompYLoc(bool ascending = true) : m_ascending(ascending) {}
    bool operator()(std::shared_ptr<GeoData> a, std::shared_ptr<GeoData> b) const;
    bool operator()(std::shared_ptr<GeoData> item, double value) const;
    bool operator()(double value, std::shared_ptr<GeoData> item) const;

private:
    bool m_ascending;
};

class CompZLoc {
public:
    explicit CompZLoc(bool ascending = true) : m_ascending(ascending) {}
    bool operator()(std::shared_ptr<GeoData> a, std::shared_ptr<GeoData> b) const;
    bool operator()(std::shared_ptr<GeoData> item, double value) const;
    bool operator()(double value, std::shared_ptr<GeoData> item) const;

private:
    bool m_ascending;
};

class CompMD {
public:
    explicit CompMD(bool ascending = true) : m_ascending(ascending) {}
    bool operator()(std::shared_ptr<GeoData> a, std::shared_ptr<GeoData> b) const;
    bool operator()(std::shared_ptr<GeoData> item, double value) const;
    bool operator()(double value, std::shared_ptr<GeoData> item) const;

private:
    bool m_ascending;
};

}  // namespace kxCore
