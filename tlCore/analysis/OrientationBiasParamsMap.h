#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "ornShared/Flyweight.h"
#include "tlCore/analysis/UniformOrientationBiasParams.h"

namespace kxCore {

// Bias settings by station or attribute name, for complex compensation, with
// the text file they are kept in: a first line "Station" or "Attribute" telling
// what the names are, then one line per name in name order: name, azimuth,
// plunge and maximum angle, separated by tabs.
class OrientationBiasParamsMap {
public:
    using Storage =
        ornShared::Flyweight<std::string, UniformOrientationBiasParams, std::less<std::string>>;

    // A longer file is refused whole: no legitimate map comes near it, and it
    // bounds what a wrong file can make load hold.
    static constexpr unsigned Max_File_Lines = 10000;

    OrientationBiasParamsMap();
    OrientationBiasParamsMap(const OrientationBiasParamsMap&) = default;
    OrientationBiasParamsMap& operator=(const OrientationBiasParamsMap&) = default;
    ~OrientationBiasParamsMap() = default;

    // Same entries and the same station flag.
    bool operator==(const OrientationBiasParamsMap& other) const;
    bool operator!=(const OrientationBiasParamsMap& other) const { return !(*this == other); }

    // Stores the setting when the name is new or replace is set; false and no
    // change otherwise.
    bool add(const std::string& name, const UniformOrientationBiasParams& setting, bool replace);
    // Replaces the setting of a known name; false for an unknown one.
    bool update(const std::string& name, const UniformOrientationBiasParams& setting);
    bool destroy(const std::string& name);
    void clear() { m_storage.clear(); }
    bool empty() const { return m_storage.empty(); }

    // True when the names are station names, false for attribute names.
    bool compensateStation() const { return m_compensateStation; }
    void compensateStation(bool station) { m_compensateStation = station; }

    const Storage& orientationBiasParamsStorage() const { return m_storage; }

    // False for an empty name, a file that does not open or a failed write.
    bool save(const std::string& file) const;
    // The file's text onto out (in the C locale); false when out failed.
    bool save(std::ostream& out) const;
    // Replaces the entries by those of the file. Lines that are not a name and
    // three whole numbers forming a valid setting are skipped; a later line
    // of the same name wins. False, with no entry, when nothing valid was
    // read, the file does not open or has more than Max_File_Lines lines; an
    // empty name changes nothing.
    bool load(const std::string& file);

private:
    Storage m_storage;
    bool m_compensateStation;
};

}  // namespace kxCore
