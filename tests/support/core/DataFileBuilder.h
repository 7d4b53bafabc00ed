#pragma once

#include <array>
#include <cfloat>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tlCore/files/FileHeader.h"

namespace testSupport {

// The values of one data record as a file states them. Fields a layout does
// not have are not written; a field that was not set keeps the value a
// writer stores for "nothing".
struct DataFileRecord {
    std::uint16_t flags = 0;
    // Written as given when bit 0 of the flags is set; the flags' length
    // field is not checked against it, so damaged records can be stated.
    std::string comment;
    // Measurement type, strike, dip, rake, trend, plunge, slip, magnitude;
    // the oldest layout has no magnitude token.
    std::array<std::string, 8> tokens;
    // The second flags word of the two oldest layouts.
    std::uint16_t dataFlags = 0;
    std::uint32_t attributes = 0;
    // int32 in the newest layout, the low 16 bits in the older ones.
    std::int32_t station = -1;
    std::int32_t strike = -1;
    std::int32_t dip = -1;
    std::int32_t rake = -1;
    std::int32_t trend = -1;
    std::int32_t plunge = -1;
    std::uint16_t slip = 0;
    float magnitude = 1.0f;
    std::int32_t type = 0;
    // Whole numbers (int32) in the oldest layout.
    double x = static_cast<double>(FLT_MIN);
    double y = static_cast<double>(FLT_MIN);
    double z = static_cast<double>(FLT_MIN);
    double md = static_cast<double>(FLT_MIN);

    // The flags that announce a comment of the given length in a version.
    static std::uint16_t commentFlags(kxCore::FileHeader::Version version, std::size_t length);
    // A record of the given type with whole-degree strike, dip, trend and
    // plunge, stated both as values and as tokens; a negative value is absent
    // (empty token, the writer's "nothing").
    static DataFileRecord orientation(std::int32_t type, std::int32_t strike, std::int32_t dip,
                                      std::int32_t trend, std::int32_t plunge);
};

// Builds the bytes of binary data files, field by field, little-endian, for
// every version, so that tests state their input plainly. Each call appends.
class DataFileBuilder {
public:
    using Version = kxCore::FileHeader::Version;

    explicit DataFileBuilder(Version version) : m_version(version) {}

    // Raw fields.
    DataFileBuilder& u8(std::uint8_t value);
    DataFileBuilder& u16(std::uint16_t value);
    DataFileBuilder& u32(std::uint32_t value);
    DataFileBuilder& i32(std::int32_t value);
    DataFileBuilder& f32(float value);
    DataFileBuilder& f64(double value);
    DataFileBuilder& raw(const std::string& bytes);
    // The text padded with zero bytes (or cut) to width bytes.
    DataFileBuilder& field(const std::string& text, std::size_t width);
    // Bytes written as hex pairs; blanks and anything after '#' on a line are ignored.
    DataFileBuilder& hex(const std::string& pairs);

    // Sections.
    // The tag of the builder's version.
    DataFileBuilder& tag();
    DataFileBuilder& tag(const std::string& text);
    DataFileBuilder& headerFlags(std::uint32_t flags = 0);
    // Groups as (mask, name), attributes as (bit index, name); then the terminator.
    DataFileBuilder& attributes(
        const std::vector<std::pair<std::uint32_t, std::string>>& groups = {},
        const std::vector<std::pair<std::int32_t, std::string>>& entries = {});
    // The station section of the builder's version: names at indexes 0, 1, ...
    // in the old layouts; (index, name) pairs and the last index in the newest.
    DataFileBuilder& oldStations(const std::vector<std::string>& names);
    DataFileBuilder& stations(std::int32_t lastIndex,
                              const std::vector<std::pair<std::int32_t, std::string>>& entries);
    // An empty attribute section and no stations, after the tag and a zero flags word.
    DataFileBuilder& emptyHeader();
    DataFileBuilder& record(const DataFileRecord& record);

    const std::string& bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }
    // The bytes less the last n.
    std::string cut(std::size_t n) const {
        return m_bytes.substr(0, n > m_bytes.size() ? 0 : m_bytes.size() - n);
    }

private:
    Version m_version;
    std::string m_bytes;
};

// The bytes of a data file of the current version with an empty header and
// the records.
std::string dataFileBytes(const std::vector<DataFileRecord>& records);

// A string as hex pairs separated by blanks, for failure messages.
std::string toHex(const std::string& bytes);

}  // namespace testSupport
