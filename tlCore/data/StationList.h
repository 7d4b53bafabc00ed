#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "ornShared/PropertyList.h"

namespace kxCore {

// The station names of one dataset by index (the index is what a datum
// stores). Indexes run from 0 to 24999, names have 1 to 128 characters.
class StationList : public ornShared::PropertyList<int, std::string> {
public:
    static int badStationIndex() { return -1; }
    static unsigned int maxNumStations() { return 25000; }
    static unsigned int stationIdSize() { return 128; }

    StationList();
    StationList(const StationList& other) = default;
    StationList& operator=(const StationList& other);
    ~StationList() override;

    // Adds the name under the next free index after the last one handed out;
    // the index, or -1 for a bad or known name or when no index is left.
    int insertStation(const std::string& name);
    // Adds the name under the given index, which becomes the last index; the
    // index, or -1 when the name or the index is bad or taken.
    int insertStation(const std::string& name, int index);
    // The last index stays as it is.
    void destroyStation(const std::string& name);

    bool stationId(int index, std::string& name) const;
    bool stationIndex(const std::string& name, int& index) const;
    bool isValidIndex(int index) const;

    // Adds, under new indexes, the names of the other list that this one
    // lacks; false when some could not be added for lack of indexes.
    bool merge(const StationList& other);

    // Every name in ascending name order.
    void enumerateStations(std::vector<std::string>& out) const;

    int lastIndex() const { return m_lastIndex; }

    // The station block of the binary data file: int32 count, int32 last
    // index, then per station int32 index, int32 length and the name's bytes,
    // all little-endian. read() checks every field and takes nothing from a
    // bad block; both report failure as false.
    bool write(std::ostream& out) const;
    bool read(std::istream& in);

private:
    static bool goodName(const std::string& name);
    // The first index after the last one that names no station; -1 when none is left.
    int nextFreeIndex() const;

    int m_lastIndex = -1;
};

}  // namespace kxCore
