#pragma once

#include <map>
#include <string>

namespace kxCore {

// A default station name and a table of station names by index.
class StationManager {
public:
    static constexpr int Bad_Station_Index = -1;

    StationManager();
    StationManager(const StationManager&) = default;
    StationManager& operator=(const StationManager&) = default;
    ~StationManager();

    const std::string& defaultStationName() const { return m_defaultStation; }
    const std::map<int, std::string>& stations() const { return m_stations; }

private:
    std::string m_defaultStation;
    std::map<int, std::string> m_stations;
};

}  // namespace kxCore
