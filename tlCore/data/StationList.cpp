/*
 * Keeps station names by index over PropertyList, hands out new indexes after m_lastIndex, and
 * stores the list as a little-endian binary block. insertStation and read move m_lastIndex, but
 * destroyStation leaves it. So the one-argument insertStation does not pick a freed index at or
 * below the last one unless m_lastIndex is first moved below it.
 */
#include "tlCore/data/StationList.h"

#include <cstdint>
#include <exception>
#include <list>
#include <utility>

namespace kxCore {

namespace {

void writeInt32(std::ostream& out, std::int32_t value) {
    // Going through uint32 keeps the shifts defined for negative values; 300 (0x12C) is written as
    // the bytes 2C 01 00 00 on any host.
    const auto bits = static_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits & 0xFFu), static_cast<char>((bits >> 8) & 0xFFu),
                           static_cast<char>((bits >> 16) & 0xFFu),
                           static_cast<char>((bits >> 24) & 0xFFu)};
    out.write(bytes, 4);
}

bool readInt32(std::istream& in, std::int32_t& value) {
    // Unsigned bytes keep values over 127 from sign-extending when widened; a short read returns
    // false and leaves value as it was.
    unsigned char bytes[4] = {0, 0, 0, 0};
    if (!in.read(reinterpret_cast<char*>(bytes), 4)) return false;
    const std::uint32_t bits =
        static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
        (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    value = static_cast<std::int32_t>(bits);
    return true;
}

}  // namespace

// stationIndex tests for -1 and isValidIndex for the empty name to tell a missing entry.
StationList::StationList() : PropertyList<int, std::string>(-1, std::string()) {}

StationList::~StationList() = default;

StationList& StationList::operator=(const StationList& other) {
    if (this != &other) {
        PropertyList<int, std::string>::operator=(other);
        // Copying m_lastIndex as well makes the copy hand out the same next index.
        m_lastIndex = other.m_lastIndex;
    }
    return *this;
}

bool StationList::goodName(const std::string& name) {
    // size counts bytes, so the limit of 128 is on bytes.
    return !name.empty() && name.size() <= stationIdSize();
}

int StationList::nextFreeIndex() const {
    const int limit = static_cast<int>(maxNumStations());
    // Skips indexes already taken, which a lowered last index or a stored
    // block can leave ahead, rather than refusing a new name.
    for (int index = m_lastIndex < -1 ? 0 : m_lastIndex + 1; index < limit; ++index) {
        // With a last index of 4 and indexes 5 and 6 taken, 7 is returned.
        if (!isValidIndex(index)) return index;
    }
    // Indexes at or below the last are not searched: with a last index of 24999, -1 comes back
    // even when lower indexes are free.
    return -1;
}

int StationList::insertStation(const std::string& name) {
    // A known name is refused before an index is sought, so a failed insert leaves m_lastIndex
    // unchanged.
    if (!goodName(name) || has(name)) return -1;
    const int index = nextFreeIndex();
    if (index < 0 || !set(index, name)) return -1;
    m_lastIndex = index;
    return index;
}

int StationList::insertStation(const std::string& name, int index) {
    if (!goodName(name)) return -1;
    if (index < 0 || index >= static_cast<int>(maxNumStations())) return -1;
    // This overload does not check the name against known names; whether a taken index or name is
    // refused rests with set. A lower index moves m_lastIndex back.
    if (!set(index, name)) return -1;
    m_lastIndex = index;
    return index;
}

void StationList::destroyStation(const std::string& name) {
    unset(name);
}

bool StationList::stationId(int index, std::string& name) const {
    name = propertyFromKey(index);
    return !name.empty();
}

bool StationList::stationIndex(const std::string& name, int& index) const {
    index = keyFromProperty(name);
    return index != badStationIndex();
}

bool StationList::isValidIndex(int index) const {
    return !propertyFromKey(index).empty();
}

bool StationList::merge(const StationList& other) {
    std::vector<std::string> names;
    other.enumerateStations(names);
    bool all = true;
    for (const std::string& name : names) {
        // Names arrive in ascending name order and get new indexes in that order. If this list
        // holds A and other holds A, B and C, then B and C take the next two free indexes and A
        // keeps its own.
        if (has(name)) continue;
        if (insertStation(name) < 0) all = false;
    }
    return all;
}

void StationList::enumerateStations(std::vector<std::string>& out) const {
    out.clear();
    std::list<std::string> names;
    enumerateProperties(names);
    out.assign(names.begin(), names.end());
}

bool StationList::write(std::ostream& out) const {
    if (!out) return false;
    try {
        std::list<int> indexes;
        enumerateKeys(indexes);
        std::vector<std::pair<int, std::string>> entries;
        for (int index : indexes) {
            std::string name = propertyFromKey(index);
            // Only named entries are written, and the count is taken after this filter, so it
            // matches the pairs that follow.
            if (!name.empty()) entries.emplace_back(index, std::move(name));
        }
        writeInt32(out, static_cast<std::int32_t>(entries.size()));
        writeInt32(out, m_lastIndex);
        for (const auto& [index, name] : entries) {
            writeInt32(out, index);
            writeInt32(out, static_cast<std::int32_t>(name.size()));
            out.write(name.data(), static_cast<std::streamsize>(name.size()));
        }
        // The stream state catches a write that failed part way.
        return static_cast<bool>(out);
    } catch (const std::exception&) {
        return false;
    }
}

bool StationList::read(std::istream& in) {
    if (!in) return false;
    try {
        const std::int32_t limit = static_cast<std::int32_t>(maxNumStations());
        std::int32_t count = 0;
        std::int32_t lastIndex = 0;
        // Every field is checked before anything is stored, so a bad count, last index, index or
        // length returns false with the list untouched.
        if (!readInt32(in, count) || count < 0 || count > limit) return false;
        if (!readInt32(in, lastIndex) || lastIndex < -1 || lastIndex >= limit) return false;
        std::vector<std::pair<int, std::string>> entries;
        for (std::int32_t i = 0; i < count; ++i) {
            std::int32_t index = 0;
            std::int32_t length = 0;
            if (!readInt32(in, index) || index < 0 || index >= limit) return false;
            if (!readInt32(in, length) || length < 1 ||
                length > static_cast<std::int32_t>(stationIdSize()))
                return false;
            // length is at most 128 here, so the check above bounds the buffer.
            std::string name(static_cast<std::size_t>(length), '\0');
            if (!in.read(name.data(), length)) return false;
            entries.emplace_back(index, std::move(name));
        }
        // Only a block read whole reaches the list; a refused pair is dropped.
        for (const auto& [index, name] : entries) set(index, name);
        // The list is not cleared first, so read adds to what it already holds; m_lastIndex is
        // taken from the block even when it is lower.
        m_lastIndex = lastIndex;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace kxCore
