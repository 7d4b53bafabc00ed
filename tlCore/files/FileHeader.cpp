/*
 * Turns version tags into codes and back by their position in one table, and moves the tag through
 * a stream as a four-byte length from BinaryFormat followed by its text.
 */
#include "tlCore/files/FileHeader.h"

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>

#include "tlCore/data/ErrorCodes.h"
#include "tlCore/files/BinaryFormat.h"

namespace kxCore {

namespace {

// A tag's index here is its Version value, so the order must follow the enum, oldest first.
constexpr std::array<const char*, 7> Tags = {"Talvio_1.1",  "Kestrix_2.0", "Kestrix_3.0",
                                             "Kestrix_3.1", "Trevlin_1.0", "Trevlin_1.1",
                                             "Trevlin_1.3"};

}  // namespace

FileHeader FileHeader::current() {
    return FileHeader(tagFromVersion(Current_Version));
}

FileHeader::Version FileHeader::versionFromTag(const std::string& tag) {
    for (std::size_t i = 0; i < Tags.size(); ++i) {
        if (tag == Tags[i]) return static_cast<Version>(i);
    }
    return Version_Unknown;
}

std::string FileHeader::tagFromVersion(Version version) {
    const auto index = static_cast<std::size_t>(version);
    // Version_Unknown is 7, one past the last tag, so it falls to the empty string.
    return index < Tags.size() ? std::string(Tags[index]) : std::string();
}

void FileHeader::read(std::istream& in) {
    m_tag.clear();
    std::uint32_t length = 0;
    // The length is checked before any text is read, so a stored length can never overrun the
    // fixed buffer below.
    if (!BinaryFormat::readU32(in, length) || length > BinaryFormat::Max_Tag_Length)
        throw Error_Code::Unsupported_Format;
    unsigned char text[BinaryFormat::Max_Tag_Length] = {};
    if (!BinaryFormat::readBytes(in, text, length)) throw Error_Code::Unsupported_Format;
    m_tag = BinaryFormat::fieldText(text, length);
}

bool FileHeader::write(std::ostream& out) const {
    unsigned char length[4];
    BinaryFormat::putU32(length, static_cast<std::uint32_t>(m_tag.size()));
    out.write(reinterpret_cast<const char*>(length), 4);
    out.write(m_tag.data(), static_cast<std::streamsize>(m_tag.size()));
    return static_cast<bool>(out);
}

}  // namespace kxCore
