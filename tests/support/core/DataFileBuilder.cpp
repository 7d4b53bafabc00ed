/*
 * Appends the fields, sections and records of binary data files to one byte string, little-endian,
 * with every wider writer built on u8 so the byte order is set in one place. Each call returns the
 * builder, so a test chains tag, headerFlags, attributes, a station section and records in file
 * order, and record and emptyHeader pick their layout from the version given at construction. The
 * free helpers build a whole current-version file and print bytes as hex for failure messages.
 */
#include "tests/support/core/DataFileBuilder.h"

#include <bit>
#include <cctype>
#include <stdexcept>

namespace testSupport {

using kxCore::FileHeader;

namespace {

// The two Kestrix versions share the old layout: a 3-bit shift in comment flags, a second flags
// word and a 16-bit station.
bool isOld(FileHeader::Version version) {
    return version == FileHeader::Version_Kestrix_2_0 || version == FileHeader::Version_Kestrix_3_0;
}

}  // namespace

DataFileRecord DataFileRecord::orientation(std::int32_t type, std::int32_t strike, std::int32_t dip,
                                           std::int32_t trend, std::int32_t plunge) {
    DataFileRecord r;
    r.type = type;
    r.strike = strike;
    r.dip = dip;
    r.trend = trend;
    r.plunge = plunge;
    // A negative value gives an empty token while the int field keeps it, so a strike of -1 leaves
    // token 1 blank and strike at -1.
    const auto text = [](std::int32_t value) {
        return value < 0 ? std::string() : std::to_string(value);
    };
    r.tokens[1] = text(strike);
    r.tokens[2] = text(dip);
    r.tokens[4] = text(trend);
    r.tokens[5] = text(plunge);
    return r;
}

std::uint16_t DataFileRecord::commentFlags(FileHeader::Version version, std::size_t length) {
    // The length sits above bit 0, which marks a comment; a length of 5 gives (5 << 3) | 1 = 41 in
    // an old version and (5 << 7) | 1 = 641 in a newer one.
    const unsigned int shift = isOld(version) ? 3 : 7;
    return static_cast<std::uint16_t>((length << shift) | 1u);
}

DataFileBuilder& DataFileBuilder::u8(std::uint8_t value) {
    m_bytes.push_back(static_cast<char>(value));
    return *this;
}

DataFileBuilder& DataFileBuilder::u16(std::uint16_t value) {
    // Low byte first: 0x1234 is written as 34 12.
    u8(static_cast<std::uint8_t>(value & 0xFF));
    return u8(static_cast<std::uint8_t>(value >> 8));
}

DataFileBuilder& DataFileBuilder::u32(std::uint32_t value) {
    // Shifts 0, 8, 16 and 24 write the lowest byte first.
    for (int shift = 0; shift < 32; shift += 8)
        u8(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    return *this;
}

DataFileBuilder& DataFileBuilder::i32(std::int32_t value) {
    // The two's-complement bits are written, so -1 becomes ff ff ff ff.
    return u32(static_cast<std::uint32_t>(value));
}

DataFileBuilder& DataFileBuilder::f32(float value) {
    // The IEEE bits are kept unchanged; 1.0f is written as 00 00 80 3f.
    return u32(std::bit_cast<std::uint32_t>(value));
}

DataFileBuilder& DataFileBuilder::f64(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Low word then high word keeps the eight bytes little-endian as a whole.
    u32(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
    return u32(static_cast<std::uint32_t>(bits >> 32));
}

DataFileBuilder& DataFileBuilder::raw(const std::string& bytes) {
    m_bytes += bytes;
    return *this;
}

DataFileBuilder& DataFileBuilder::field(const std::string& text, std::size_t width) {
    // Cut first, then padded: "abc" at width 5 gives 61 62 63 00 00, and "abcdef" at width 3 gives
    // "abc".
    std::string padded = text.substr(0, width);
    padded.resize(width, '\0');
    return raw(padded);
}

DataFileBuilder& DataFileBuilder::hex(const std::string& pairs) {
    std::string digits;
    bool comment = false;
    for (char c : pairs) {
        // A newline ends a comment before the checks below, so the digits of the next line count
        // again.
        if (c == '\n') comment = false;
        if (comment) continue;
        if (c == '#') {
            comment = true;
        } else if (std::isxdigit(static_cast<unsigned char>(c))) {
            digits.push_back(c);
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            throw std::invalid_argument("not a hex digit");
        }
    }
    // Digits are paired only after all are gathered, so blanks may split a pair: "1 2" gives the
    // one byte 0x12.
    if (digits.size() % 2 != 0) throw std::invalid_argument("odd number of hex digits");
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        u8(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
    return *this;
}

DataFileBuilder& DataFileBuilder::tag() {
    return tag(FileHeader::tagFromVersion(m_version));
}

DataFileBuilder& DataFileBuilder::tag(const std::string& text) {
    // An int32 length, then the text bytes with no terminator.
    u32(static_cast<std::uint32_t>(text.size()));
    return raw(text);
}

DataFileBuilder& DataFileBuilder::headerFlags(std::uint32_t flags) {
    return u32(flags);
}

DataFileBuilder& DataFileBuilder::attributes(
    const std::vector<std::pair<std::uint32_t, std::string>>& groups,
    const std::vector<std::pair<std::int32_t, std::string>>& entries) {
    // Each list is preceded by its count as int32, and each name by its length.
    i32(static_cast<std::int32_t>(groups.size()));
    for (const auto& [mask, name] : groups) {
        u32(mask);
        i32(static_cast<std::int32_t>(name.size()));
        raw(name);
    }
    i32(static_cast<std::int32_t>(entries.size()));
    for (const auto& [index, name] : entries) {
        i32(index);
        i32(static_cast<std::int32_t>(name.size()));
        raw(name);
    }
    // A zero word closes the section after the entries.
    return i32(0);
}

DataFileBuilder& DataFileBuilder::oldStations(const std::vector<std::string>& names) {
    i32(static_cast<std::int32_t>(names.size()));
    // Each name takes a fixed 16-byte zero-padded field; its index is its position.
    for (const std::string& name : names) field(name, 16);
    return *this;
}

DataFileBuilder& DataFileBuilder::stations(
    std::int32_t lastIndex, const std::vector<std::pair<std::int32_t, std::string>>& entries) {
    i32(static_cast<std::int32_t>(entries.size()));
    i32(lastIndex);
    for (const auto& [index, name] : entries) {
        i32(index);
        i32(static_cast<std::int32_t>(name.size()));
        raw(name);
    }
    return *this;
}

DataFileBuilder& DataFileBuilder::emptyHeader() {
    tag().headerFlags(0).attributes();
    // Only Trevlin 1.3 gets the indexed section, here with last index -1; every other version gets
    // the count-only form with a zero count.
    if (m_version == FileHeader::Version_Trevlin_1_3) return stations(-1, {});
    return oldStations({});
}

DataFileBuilder& DataFileBuilder::record(const DataFileRecord& r) {
    const bool oldest = m_version == FileHeader::Version_Kestrix_2_0;
    const bool newest = m_version == FileHeader::Version_Trevlin_1_3;
    u16(r.flags);
    if ((r.flags & 1u) != 0) raw(r.comment);
    // Seven tokens of 5 bytes each; the oldest layout puts 13 zero bytes where the eighth token
    // would go.
    for (std::size_t i = 0; i < 7; ++i) field(r.tokens[i], 5);
    if (oldest) {
        field("", 13);
    } else {
        field(r.tokens[7], 5);
    }
    if (isOld(m_version)) u16(r.dataFlags);
    u32(r.attributes);
    if (newest) {
        i32(r.station);
    } else {
        // Only the low 16 bits are kept, so the default station -1 is written as ff ff.
        u16(static_cast<std::uint16_t>(r.station));
    }
    i32(r.strike).i32(r.dip).i32(r.rake).i32(r.trend).i32(r.plunge);
    u16(r.slip);
    if (newest) {
        // Layouts before the newest fill the magnitude slot with four zero bytes.
        f32(r.magnitude);
    } else {
        field("", 4);
    }
    i32(r.type);
    if (oldest) {
        // The cast drops the fraction, so the default FLT_MIN coordinates are written as 0.
        i32(static_cast<std::int32_t>(r.x))
            .i32(static_cast<std::int32_t>(r.y))
            .i32(static_cast<std::int32_t>(r.z));
    } else {
        f64(r.x).f64(r.y).f64(r.z);
    }
    // The md value exists only in Trevlin 1.1 and 1.3.
    if (m_version == FileHeader::Version_Trevlin_1_1 || newest) f64(r.md);
    // The oldest record ends with 8 zero bytes.
    if (oldest) field("", 8);
    return *this;
}

std::string toHex(const std::string& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // A blank goes before every byte but the first: the bytes 01 and ab print as "01 ab".
        if (i != 0) out += ' ';
        out += Digits[byte >> 4];
        out += Digits[byte & 0x0F];
    }
    return out;
}

std::string dataFileBytes(const std::vector<DataFileRecord>& records) {
    DataFileBuilder file(kxCore::FileHeader::Current_Version);
    file.emptyHeader();
    for (const DataFileRecord& record : records) file.record(record);
    return file.bytes();
}

}  // namespace testSupport
