// One whole file of every readable version, byte by byte as its layout lays
// it out. Each example holds the same fault: strike 120, dip 60, slip line
// 210/10, slip "Norm" (16), attribute bit 0 ("Soft", in group "Group"),
// station 0 ("ST1"), comment "Hi", x 100, y none, z 5; the newer layouts add
// a magnitude token "2.5", a measured depth 1234.5 and a magnitude 2.5.
// The builder must produce the same bytes, and the reader must find the
// values in them.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/core/DataFileBuilder.h"
#include "tests/tlCore/files/BinaryFileReading.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/NoValue.h"

namespace Error_Code = kxCore::Error_Code;

using binaryFileReading::parse;
using binaryFileReading::Parsed;
using kxCore::FileHeader;
using kxCore::No_Value;
using testSupport::DataFileBuilder;
using testSupport::DataFileRecord;
using testSupport::toHex;

namespace {

// Header sections shared by versions 1 to 5.
const char* const Old_Header_Sections = R"(
    00 00 00 00                    # header flags word
    01 00 00 00                    # 1 group
    01 00 00 00                    #   mask 0x1
    05 00 00 00 47 72 6f 75 70     #   5, "Group"
    01 00 00 00                    # 1 attribute
    00 00 00 00                    #   bit index 0
    04 00 00 00 53 6f 66 74        #   4, "Soft"
    00 00 00 00                    # terminator
    01 00 00 00                    # 1 station
    53 54 31 00 00 00 00 00 00 00 00 00 00 00 00 00   # "ST1" in 16 bytes
)";

const char* const Tokens_Without_Magnitude = R"(
    66 00 00 00 00                 # "f"
    31 32 30 00 00                 # "120"
    36 30 00 00 00                 # "60"
    00 00 00 00 00                 # no rake
    32 31 30 00 00                 # "210"
    31 30 00 00 00                 # "10"
    4e 6f 72 6d 00                 # "Norm"
)";

// Five little-endian 32-bit angles followed by a 16-bit slip code. Rake is stored as -1 because
// the record has none.
const char* const Angles = R"(
    78 00 00 00                    # strike 120
    3c 00 00 00                    # dip 60
    ff ff ff ff                    # rake -1 (none)
    d2 00 00 00                    # trend 210
    0a 00 00 00                    # plunge 10
    10 00                          # slip code 16, high byte 0
)";

DataFileBuilder buildExample(FileHeader::Version version) {
    DataFileBuilder file(version);
    file.tag().headerFlags(0).attributes({{0x1, "Group"}}, {{0, "Soft"}});
    if (version == FileHeader::Version_Trevlin_1_3) {
        file.stations(0, {{0, "ST1"}});
    } else {
        file.oldStations({"ST1"});
    }
    DataFileRecord r;
    // commentFlags places the comment length 2 wherever the version keeps it, and 0x6 adds the two
    // bits the hex labels as attributes and station. That gives 0x6 | 0x1 | 2 << 3 = 0x17 for the
    // oldest layouts and 0x6 | 0x1 | 2 << 7 = 0x107 for the later ones, as the hex shows.
    r.flags = static_cast<std::uint16_t>(DataFileRecord::commentFlags(version, 2) | 0x6);
    r.dataFlags = r.flags;
    r.comment = "Hi";
    // Eight tokens, the last being the magnitude "2.5". Kestrix 2.0 has no magnitude token, so
    // reading it back gives "".
    r.tokens = {"f", "120", "60", "", "210", "10", "Norm", "2.5"};
    r.attributes = 0x1;
    r.station = 0;
    r.strike = 120;
    r.dip = 60;
    r.trend = 210;
    r.plunge = 10;
    r.slip = 16;
    r.magnitude = 2.5f;
    // Type 3 comes back as GDType_Fault.
    r.type = 3;
    r.x = 100;
    // In Kestrix 2.0 and 3.0 a y of -1 reads back as No_Value; from Kestrix 3.1 on it stays -1.0.
    r.y = -1;
    r.z = 5;
    // Measured depth is read back only from Trevlin 1.1 on. The magnitude number is stored only by
    // Trevlin 1.3; the other layouts carry a reserved word there and read back 1.0.
    r.md = 1234.5;
    file.record(r);
    return file;
}

// Checks the header and the single record against the example. The fields that depend on the
// version are the magnitude token, y, measured depth and the magnitude number.
void expectExampleValues(const Parsed& parsed, FileHeader::Version version) {
    ASSERT_EQ(parsed.headerCode, 1);
    EXPECT_EQ(parsed.tag, FileHeader::tagFromVersion(version));
    EXPECT_EQ(parsed.attributes.getAttrIndexMask("Soft"), 0x1u);
    EXPECT_EQ(parsed.attributes.getAttrGroupIndexMask("Group"), 0x1u);
    std::string station;
    EXPECT_TRUE(parsed.stations.stationId(0, station));
    EXPECT_EQ(station, "ST1");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.endCode, Error_Code::End_Of_Input);

    const kxCore::DataStruct& d = parsed.records[0];
    const kxCore::TokenStruct& t = parsed.tokens[0];
    EXPECT_EQ(binaryFileReading::comment(t), "Hi");
    // The expected flags are the same for every version, even though the old layouts store the
    // length from bit 3 and the later ones from bit 7. So the reader moves the length to
    // Comment_Size_Shift in both cases.
    EXPECT_EQ(d.getGDFlags(), 0x6 | 0x1 | (2 << kxCore::GDFlags::Comment_Size_Shift));
    EXPECT_STREQ(t.measType(), "f");
    EXPECT_STREQ(t.strike(), "120");
    EXPECT_STREQ(t.dip(), "60");
    EXPECT_STREQ(t.rake(), "");
    EXPECT_STREQ(t.trend(), "210");
    EXPECT_STREQ(t.plunge(), "10");
    EXPECT_STREQ(t.slip(), "Norm");
    EXPECT_STREQ(t.magnitude(), version == FileHeader::Version_Kestrix_2_0 ? "" : "2.5");
    EXPECT_EQ(d.getAttributes(), 0x1u);
    EXPECT_EQ(d.getStationIndex(), 0);
    EXPECT_EQ(d.getStrike(), 120);
    EXPECT_EQ(d.getDip(), 60);
    EXPECT_EQ(d.getRake(), -1);
    EXPECT_EQ(d.getTrend(), 210);
    EXPECT_EQ(d.getPlunge(), 10);
    EXPECT_EQ(d.getSlipType(), 16);
    EXPECT_EQ(d.getGDType(), kxCore::GDTypes::GDType_Fault);
    EXPECT_EQ(d.getX(), 100.0);
    // The two oldest layouts store "no coordinate" as -1; later ones take -1.0 as it stands.
    EXPECT_EQ(d.getY(), version <= FileHeader::Version_Kestrix_3_0 ? No_Value : -1.0);
    EXPECT_EQ(d.getZ(), 5.0);
    // 1234.5 and No_Value are both exactly representable or a fixed sentinel, so exact equality is
    // used.
    EXPECT_EQ(d.md(), version >= FileHeader::Version_Trevlin_1_1 ? 1234.5 : No_Value);
    EXPECT_EQ(d.magnitude(), version == FileHeader::Version_Trevlin_1_3 ? 2.5f : 1.0f);
    EXPECT_FALSE(d.hasWellAz());
    EXPECT_FALSE(d.hasWellPl());
}

// Compares the builder's output with the annotated bytes as hex text, so a failure prints where
// the two differ. It then parses the annotated bytes rather than the built ones, so the reader is
// checked against the written-out layout itself.
void checkExample(FileHeader::Version version, const std::string& annotatedHex) {
    DataFileBuilder expected(version);
    expected.hex(annotatedHex);
    const DataFileBuilder built = buildExample(version);
    EXPECT_EQ(toHex(built.bytes()), toHex(expected.bytes()));
    expectExampleValues(parse(expected.bytes()), version);
}

}  // namespace

// Kestrix 2.0 stores the comment length from bit 3, repeats the flags before the data block, and
// uses a 16-bit station index, 32-bit integer coordinates and an 8-byte trailer.
TEST(BinaryFileExamplesTest, Kestrix_2_0) {
    checkExample(FileHeader::Version_Kestrix_2_0, std::string(R"(
    0b 00 00 00 4b 65 73 74 72 69 78 5f 32 2e 30   # 11, "Kestrix_2.0"
)") + Old_Header_Sections + R"(
    17 00                          # flags: comment, attributes, station; length 2 from bit 3
    48 69                          # "Hi"
)" + Tokens_Without_Magnitude + R"(
    00 00 00 00 00 00 00 00 00 00 00 00 00   # 13 reserved bytes
    17 00                          # the flags again, opening the data block
    01 00 00 00                    # attribute mask
    00 00                          # station index 0 (uint16)
)" + Angles + R"(
    00 00 00 00                    # reserved, magnitude 1.0
    03 00 00 00                    # type 3, fault
    64 00 00 00                    # x 100 (int32)
    ff ff ff ff                    # y -1: none
    05 00 00 00                    # z 5
    00 00 00 00 00 00 00 00        # 8-byte trailer
)");
}

// Compared with Kestrix 2.0, the 13 reserved bytes give way to the magnitude token, coordinates
// become doubles and the trailer is gone. The flags word is still repeated, and a y of -1.0 still
// reads as none.
TEST(BinaryFileExamplesTest, Kestrix_3_0) {
    checkExample(FileHeader::Version_Kestrix_3_0, std::string(R"(
    0b 00 00 00 4b 65 73 74 72 69 78 5f 33 2e 30   # 11, "Kestrix_3.0"
)") + Old_Header_Sections + R"(
    17 00                          # flags: comment, attributes, station; length 2 from bit 3
    48 69                          # "Hi"
)" + Tokens_Without_Magnitude + R"(
    32 2e 35 00 00                 # magnitude token "2.5"
    17 00                          # the flags again, opening the data block
    01 00 00 00                    # attribute mask
    00 00                          # station index 0 (uint16)
)" + Angles + R"(
    00 00 00 00                    # reserved, magnitude 1.0
    03 00 00 00                    # type 3, fault
    00 00 00 00 00 00 59 40        # x 100.0
    00 00 00 00 00 00 f0 bf        # y -1.0: none
    00 00 00 00 00 00 14 40        # z 5.0
)");
}

namespace {

// "Kestrix_3.1" and "Trevlin_1.0" share one layout.
void checkKestrix31Layout(FileHeader::Version version, const char* tagHex) {
    // Compared with Kestrix 3.0, the comment length moves to bit 7, the second flags word is gone,
    // and -1.0 counts as a real coordinate.
    checkExample(version, std::string(tagHex) + Old_Header_Sections + R"(
    07 01                          # flags 0x107: comment, attributes, station; length 2 from bit 7
    48 69                          # "Hi"
)" + Tokens_Without_Magnitude +
                              R"(
    32 2e 35 00 00                 # magnitude token "2.5"
    01 00 00 00                    # attribute mask (no second flags word)
    00 00                          # station index 0 (uint16)
)" + Angles + R"(
    00 00 00 00                    # reserved, magnitude 1.0
    03 00 00 00                    # type 3, fault
    00 00 00 00 00 00 59 40        # x 100.0
    00 00 00 00 00 00 f0 bf        # y -1.0, kept as -1.0
    00 00 00 00 00 00 14 40        # z 5.0
)");
}

}  // namespace

// Differs from Trevlin 1.0 only in its tag.
TEST(BinaryFileExamplesTest, Kestrix_3_1) {
    checkKestrix31Layout(FileHeader::Version_Kestrix_3_1, R"(
    0b 00 00 00 4b 65 73 74 72 69 78 5f 33 2e 31   # 11, "Kestrix_3.1"
)");
}

// Same bytes as Kestrix 3.1 apart from the tag.
TEST(BinaryFileExamplesTest, Trevlin_1_0) {
    checkKestrix31Layout(FileHeader::Version_Trevlin_1_0, R"(
    0b 00 00 00 54 72 65 76 6c 69 6e 5f 31 2e 30   # 11, "Trevlin_1.0"
)");
}

// Same as the Kestrix 3.1 layout plus an 8-byte measured depth after z.
TEST(BinaryFileExamplesTest, Trevlin_1_1) {
    checkExample(FileHeader::Version_Trevlin_1_1, std::string(R"(
    0b 00 00 00 54 72 65 76 6c 69 6e 5f 31 2e 31   # 11, "Trevlin_1.1"
)") + Old_Header_Sections + R"(
    07 01                          # flags 0x107: comment, attributes, station; length 2 from bit 7
    48 69                          # "Hi"
)" + Tokens_Without_Magnitude + R"(
    32 2e 35 00 00                 # magnitude token "2.5"
    01 00 00 00                    # attribute mask
    00 00                          # station index 0 (uint16)
)" + Angles + R"(
    00 00 00 00                    # reserved, magnitude 1.0
    03 00 00 00                    # type 3, fault
    00 00 00 00 00 00 59 40        # x 100.0
    00 00 00 00 00 00 f0 bf        # y -1.0
    00 00 00 00 00 00 14 40        # z 5.0
    00 00 00 00 00 4a 93 40        # measured depth 1234.5
)");
}

// Written out in full because both the station section and the data block differ from the older
// layouts. Stations carry a last issued index and length-prefixed names, the station index is 32
// bits, and a float magnitude takes the place of the reserved word.
TEST(BinaryFileExamplesTest, Trevlin_1_3) {
    checkExample(FileHeader::Version_Trevlin_1_3, R"(
    0b 00 00 00 54 72 65 76 6c 69 6e 5f 31 2e 33   # 11, "Trevlin_1.3"
    00 00 00 00                    # header flags word
    01 00 00 00                    # 1 group
    01 00 00 00                    #   mask 0x1
    05 00 00 00 47 72 6f 75 70     #   5, "Group"
    01 00 00 00                    # 1 attribute
    00 00 00 00                    #   bit index 0
    04 00 00 00 53 6f 66 74        #   4, "Soft"
    00 00 00 00                    # terminator
    01 00 00 00                    # 1 station
    00 00 00 00                    # last issued index 0
    00 00 00 00                    #   index 0
    03 00 00 00 53 54 31           #   3, "ST1"
    07 01                          # flags 0x107: comment, attributes, station; length 2 from bit 7
    48 69                          # "Hi"
    66 00 00 00 00                 # "f"
    31 32 30 00 00                 # "120"
    36 30 00 00 00                 # "60"
    00 00 00 00 00                 # no rake
    32 31 30 00 00                 # "210"
    31 30 00 00 00                 # "10"
    4e 6f 72 6d 00                 # "Norm"
    32 2e 35 00 00                 # "2.5"
    01 00 00 00                    # attribute mask
    00 00 00 00                    # station index 0 (int32)
    78 00 00 00                    # strike 120
    3c 00 00 00                    # dip 60
    ff ff ff ff                    # rake -1 (none)
    d2 00 00 00                    # trend 210
    0a 00 00 00                    # plunge 10
    10 00                          # slip code 16
    00 00 20 40                    # magnitude 2.5 (float32)
    03 00 00 00                    # type 3, fault
    00 00 00 00 00 00 59 40        # x 100.0
    00 00 00 00 00 00 f0 bf        # y -1.0
    00 00 00 00 00 00 14 40        # z 5.0
    00 00 00 00 00 4a 93 40        # measured depth 1234.5
)");
}
