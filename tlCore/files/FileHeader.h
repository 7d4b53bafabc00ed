#pragma once

#include <iosfwd>
#include <string>

namespace kxCore {

// The version tag at the start of a binary data file: an int32 length, then
// that many bytes of text. Each layout the program ever wrote has its own tag;
// only the newest is written.
class FileHeader {
public:
    // The version codes, oldest first; the numbers are fixed.
    enum Version : int {
        Version_Talvio_1_1 = 0,  // deprecated: no reader
        Version_Kestrix_2_0 = 1,
        Version_Kestrix_3_0 = 2,
        Version_Kestrix_3_1 = 3,
        Version_Trevlin_1_0 = 4,
        Version_Trevlin_1_1 = 5,
        Version_Trevlin_1_3 = 6,
        Version_Unknown = 7
    };
    static constexpr Version Current_Version = Version_Trevlin_1_3;

    // An empty tag, which names no version.
    FileHeader() = default;
    explicit FileHeader(const std::string& tag) : m_tag(tag) {}
    // Holds the tag of the version that is written.
    static FileHeader current();

    const std::string& getTag() const { return m_tag; }
    void setTag(const std::string& tag) { m_tag = tag; }
    // The version the tag names exactly (whole text, case-sensitive).
    Version getVersion() const { return versionFromTag(m_tag); }

    static Version versionFromTag(const std::string& tag);
    // Empty for Version_Unknown.
    static std::string tagFromVersion(Version version);

    // Reads the tag; the text ends at its first zero byte. Throws
    // Unsupported_Format for a length above 128 (before reading any text) or
    // a tag cut short.
    void read(std::istream& in);
    // The length as int32, then the text without a terminator. False when the
    // stream failed.
    bool write(std::ostream& out) const;

private:
    std::string m_tag;
};

}  // namespace kxCore
