/*
 * Checks FileHeader, which maps tag strings to Version values and back. It writes the tag as a
 * 4-byte little-endian length and then the text with no terminator. read stops the tag at its
 * first zero byte but always consumes the announced length. It throws an int error code,
 * Unsupported_Format, for a length above 128 or for bytes cut short. DataFileBuilder assembles the
 * input bytes.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/core/DataFileBuilder.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/files/FileHeader.h"

namespace Error_Code = kxCore::Error_Code;

using kxCore::FileHeader;
using testSupport::DataFileBuilder;

namespace {

// Returns the int code that read throws, or 1 when read returns normally.
int readError(const std::string& bytes) {
    std::istringstream in(bytes);
    FileHeader header;
    try {
        header.read(in);
    } catch (int code) {
        return code;
    }
    return 1;
}

}  // namespace

TEST(FileHeaderTest, EveryTagNamesItsVersionExactly) {
    const struct {
        const char* tag;
        FileHeader::Version version;
    } cases[] = {
        {"Talvio_1.1", FileHeader::Version_Talvio_1_1},
        {"Kestrix_2.0", FileHeader::Version_Kestrix_2_0},
        {"Kestrix_3.0", FileHeader::Version_Kestrix_3_0},
        {"Kestrix_3.1", FileHeader::Version_Kestrix_3_1},
        {"Trevlin_1.0", FileHeader::Version_Trevlin_1_0},
        {"Trevlin_1.1", FileHeader::Version_Trevlin_1_1},
        {"Trevlin_1.3", FileHeader::Version_Trevlin_1_3},
        {"trevlin_1.3", FileHeader::Version_Unknown},
        {"Trevlin_1.3 ", FileHeader::Version_Unknown},
        {"Trevlin_1.2", FileHeader::Version_Unknown},
        {"", FileHeader::Version_Unknown},
    };
    // Tags must match exactly: a change of case, a trailing space or an unlisted number gives
    // Version_Unknown.
    for (const auto& c : cases) {
        EXPECT_EQ(FileHeader::versionFromTag(c.tag), c.version) << c.tag;
        if (c.version != FileHeader::Version_Unknown) {
            // Every known version maps back to the very tag text it came from.
            EXPECT_EQ(FileHeader::tagFromVersion(c.version), c.tag);
        }
    }
    // A default-constructed header starts out as Version_Unknown.
    EXPECT_EQ(FileHeader::current().getTag(), "Trevlin_1.3");
    EXPECT_EQ(FileHeader().getVersion(), FileHeader::Version_Unknown);
}

TEST(FileHeaderTest, WritesLengthThenTextWithoutTerminator) {
    std::ostringstream out;
    ASSERT_TRUE(FileHeader::current().write(out));
    DataFileBuilder expected(FileHeader::Version_Trevlin_1_3);
    expected.hex("0b 00 00 00  54 72 65 76 6c 69 6e 5f 31 2e 33");  // 11, "Trevlin_1.3"
    EXPECT_EQ(out.str(), expected.bytes());
}

TEST(FileHeaderTest, TagEndsAtItsFirstZeroByte) {
    DataFileBuilder file(FileHeader::Version_Trevlin_1_3);
    // The length announces 15 bytes, the tag plus a zero and three more bytes, and one extra byte
    // follows the field.
    file.u32(15).raw(std::string("Trevlin_1.3\0xyz", 15)).u8(0x7A);
    std::istringstream in(file.bytes());
    FileHeader header;
    header.read(in);
    EXPECT_EQ(header.getTag(), "Trevlin_1.3");
    EXPECT_EQ(header.getVersion(), FileHeader::Version_Trevlin_1_3);
    EXPECT_EQ(in.get(), 0x7A);  // exactly the announced bytes were taken
}

TEST(FileHeaderTest, LengthOf128IsReadAndLongerIsRefusedBeforeTheText) {
    DataFileBuilder longest(FileHeader::Version_Trevlin_1_3);
    // 128 is the longest length read.
    longest.u32(128).field("Trevlin_1.3", 128);
    std::istringstream in(longest.bytes());
    FileHeader header;
    header.read(in);
    EXPECT_EQ(header.getVersion(), FileHeader::Version_Trevlin_1_3);

    DataFileBuilder tooLong(FileHeader::Version_Trevlin_1_3);
    tooLong.u32(129).field("Trevlin_1.3", 129);
    std::istringstream refused(tooLong.bytes());
    FileHeader other;
    EXPECT_THROW(other.read(refused), int);
    EXPECT_EQ(refused.tellg(), 4);  // no byte of the text was read
    // The same refusal surfaces as the Unsupported_Format code.
    EXPECT_EQ(readError(tooLong.bytes()), Error_Code::Unsupported_Format);
    // The largest 32-bit length is refused the same way.
    EXPECT_EQ(readError(DataFileBuilder(FileHeader::Version_Trevlin_1_3).u32(0xFFFFFFFFu).bytes()),
              Error_Code::Unsupported_Format);
}

TEST(FileHeaderTest, TagCutShortIsRefused) {
    // The length says 11, but only seven bytes follow.
    EXPECT_EQ(
        readError(DataFileBuilder(FileHeader::Version_Trevlin_1_3).u32(11).raw("Trevlin").bytes()),
        Error_Code::Unsupported_Format);
    // Only two of the four length bytes are present, and the same code is thrown.
    EXPECT_EQ(readError(std::string("\x0b\x00", 2)), Error_Code::Unsupported_Format);
}
