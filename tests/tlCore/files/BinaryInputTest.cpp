/*
 * Checks how binaryFileReading::parse reads binary data files of every readable version. It covers
 * tags, header sections, stations, attributes, comment flags, tokens, coordinates, and cut-short
 * or malformed files. Files are assembled with DataFileBuilder: file(v) writes the tag and an
 * empty header, and each record() call appends one record in v's layout, so tests describe records
 * by value and check what comes back. Header failures appear in Parsed::headerCode, while a
 * failure inside the records appears in endCode, with the records read before it kept. The last
 * tests drive kxFileParser and kxParser directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "tests/support/core/DataFileBuilder.h"
#include "tests/tlCore/files/BinaryFileReading.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/files/kxFileParser.h"

namespace Error_Code = kxCore::Error_Code;

using binaryFileReading::parse;
using binaryFileReading::Parsed;
using kxCore::FileHeader;
using kxCore::GDFlags;
using kxCore::No_Value;
using testSupport::DataFileBuilder;
using testSupport::DataFileRecord;

namespace {

using Version = FileHeader::Version;

// Listed from oldest to newest. The <= and >= comparisons in these tests treat the enum values as
// ordered the same way.
const Version All_Versions[] = {FileHeader::Version_Kestrix_2_0, FileHeader::Version_Kestrix_3_0,
                                FileHeader::Version_Kestrix_3_1, FileHeader::Version_Trevlin_1_0,
                                FileHeader::Version_Trevlin_1_1, FileHeader::Version_Trevlin_1_3};

// A plane at strike 30, dip 40, station 2, attribute bit 1, no comment.
DataFileRecord plane(int strike = 30) {
    // No comment bit is set, and rake, trend and plunge tokens are empty, so they read back as -1.
    // Type 0 reads back as GDType_Plane.
    DataFileRecord r;
    r.flags = GDFlags::Attributes | GDFlags::Station;
    r.dataFlags = r.flags;
    // The eighth token is the magnitude "2.5", which Kestrix 2.0 has no room for and reads back as
    // "".
    r.tokens = {"p", std::to_string(strike), "40", "", "", "", "", "2.5"};
    r.attributes = 0x2;
    r.station = 2;
    r.strike = strike;
    r.dip = 40;
    r.type = 0;
    r.x = 12;
    r.y = 34;
    r.z = 56;
    r.md = 7.5;
    r.magnitude = 2.5f;
    return r;
}

// Keeps only the low three flag bits of r and adds the comment bit and length as encoded for v.
// The data-block flags get the same value, so the repeated flags word of the oldest layouts agrees
// with the first one.
DataFileRecord withComment(DataFileRecord r, Version v, const std::string& text) {
    r.flags =
        static_cast<std::uint16_t>((r.flags & 0x7) | DataFileRecord::commentFlags(v, text.size()));
    r.dataFlags = r.flags;
    r.comment = text;
    return r;
}

// Writes only the tag and empty header sections, so the first record's bytes start right after
// them.
DataFileBuilder file(Version v) {
    DataFileBuilder builder(v);
    builder.emptyHeader();
    return builder;
}

// Reads with a stream that cannot tell its size, as a pipe would.
class OneWayBuffer : public std::streambuf {
public:
    // Only the get area is set. std::streambuf's default seekoff and seekpos report failure, so
    // the stream cannot seek to find its size. The buffer keeps its own copy of the bytes so the
    // get area stays valid for as long as it lives.
    explicit OneWayBuffer(const std::string& bytes) : m_bytes(bytes) {
        char* begin = m_bytes.data();
        setg(begin, begin, begin + m_bytes.size());
    }

private:
    std::string m_bytes;
};

// The buffer and the stream are both locals, so the buffer outlives every read parse makes.
Parsed parseOneWay(const std::string& bytes) {
    OneWayBuffer buffer(bytes);
    std::istream in(&buffer);
    return parse(in);
}

}  // namespace

// The second record carries the three-byte comment "two", so its flags gain the comment bit and
// the value 3 at Comment_Size_Shift, whatever the version stored.
TEST(BinaryInputTest, OneRecordReadsAlikeFromEveryVersion) {
    for (Version v : All_Versions) {
        SCOPED_TRACE(FileHeader::tagFromVersion(v));
        const Parsed parsed =
            parse(file(v).record(plane(30)).record(withComment(plane(31), v, "two")).bytes());
        ASSERT_EQ(parsed.headerCode, 1);
        ASSERT_EQ(parsed.size(), 2u);
        EXPECT_EQ(parsed.endCode, Error_Code::End_Of_Input);
        const kxCore::DataStruct& d = parsed.records[0];
        EXPECT_EQ(d.getGDFlags(), GDFlags::Attributes | GDFlags::Station);
        EXPECT_EQ(d.getAttributes(), 0x2u);
        EXPECT_EQ(d.getStationIndex(), 2);
        EXPECT_EQ(d.getStrike(), 30);
        EXPECT_EQ(d.getDip(), 40);
        EXPECT_EQ(d.getRake(), -1);
        EXPECT_EQ(d.getTrend(), -1);
        EXPECT_EQ(d.getPlunge(), -1);
        EXPECT_EQ(d.getGDType(), kxCore::GDTypes::GDType_Plane);
        EXPECT_EQ(d.getX(), 12.0);
        EXPECT_EQ(d.getY(), 34.0);
        EXPECT_EQ(d.getZ(), 56.0);
        EXPECT_EQ(d.md(), v >= FileHeader::Version_Trevlin_1_1 ? 7.5 : No_Value);
        EXPECT_EQ(d.magnitude(), v == FileHeader::Version_Trevlin_1_3 ? 2.5f : 1.0f);
        EXPECT_STREQ(parsed.tokens[0].measType(), "p");
        EXPECT_STREQ(parsed.tokens[0].strike(), "30");
        EXPECT_STREQ(parsed.tokens[0].magnitude(),
                     v == FileHeader::Version_Kestrix_2_0 ? "" : "2.5");
        EXPECT_FALSE(parsed.tokens[0].hasComment());

        EXPECT_EQ(binaryFileReading::comment(parsed.tokens[1]), "two");
        EXPECT_EQ(parsed.records[1].getStrike(), 31);
        EXPECT_EQ(parsed.records[1].getGDFlags(), GDFlags::Attributes | GDFlags::Station |
                                                      GDFlags::Comment |
                                                      (3 << GDFlags::Comment_Size_Shift));
    }
}

// Tag and header with no record: the header is accepted, no records come back, and reading ends
// with End_Of_Input.
TEST(BinaryInputTest, FileEndingAfterTheStationsHoldsNoData) {
    for (Version v : All_Versions) {
        SCOPED_TRACE(FileHeader::tagFromVersion(v));
        const Parsed parsed = parse(file(v).bytes());
        EXPECT_EQ(parsed.headerCode, 1);
        EXPECT_EQ(parsed.size(), 0u);
        EXPECT_EQ(parsed.endCode, Error_Code::End_Of_Input);
    }
}

// The header flags word is handed back unchanged.
TEST(BinaryInputTest, HeaderFlagsWordIsHandedOut) {
    DataFileBuilder builder(FileHeader::Version_Trevlin_1_3);
    builder.tag().headerFlags(0x10000).attributes().stations(-1, {});
    EXPECT_EQ(parse(builder.bytes()).headerFlags, 0x10000u);
}

// The deprecated tag gets its own code. A case change, an empty tag and trailing characters all
// count as unsupported.
TEST(BinaryInputTest, DeprecatedAndUnknownTagsAreRefused) {
    const struct {
        std::string tag;
        int code;
    } cases[] = {{"Talvio_1.1", Error_Code::Deprecated_Format},
                 {"Kestrix_1.0", Error_Code::Unsupported_Format},
                 {"TREVLIN_1.3", Error_Code::Unsupported_Format},
                 {"", Error_Code::Unsupported_Format},
                 {"Trevlin_1.3x", Error_Code::Unsupported_Format}};
    for (const auto& c : cases) {
        DataFileBuilder builder(FileHeader::Version_Trevlin_1_3);
        builder.tag(c.tag).headerFlags(0).attributes().stations(-1, {});
        EXPECT_EQ(parse(builder.bytes()).headerCode, c.code) << c.tag;
    }
    DataFileBuilder tooLong(FileHeader::Version_Trevlin_1_3);
    // A tag announced as 129 bytes is refused as unsupported.
    tooLong.u32(129).field("Trevlin_1.3", 129).headerFlags(0).attributes().stations(-1, {});
    EXPECT_EQ(parse(tooLong.bytes()).headerCode, Error_Code::Unsupported_Format);
}

TEST(BinaryInputTest, HeaderCutShortFailsWithFileReading) {
    const std::string whole = file(FileHeader::Version_Trevlin_1_3).bytes();
    // The tag takes 15 bytes (a 4-byte length plus 11 characters). Every cut from there up to one
    // byte short of the whole header fails with File_Reading, for the new station section and for
    // the old one. Cuts inside the tag itself are covered by the next test.
    const std::size_t tagBytes = 4 + 11;
    // Every cut after the tag and before the end of the station section.
    for (std::size_t size = tagBytes; size < whole.size(); ++size) {
        EXPECT_EQ(parse(whole.substr(0, size)).headerCode, Error_Code::File_Reading) << size;
    }
    const std::string old = file(FileHeader::Version_Kestrix_3_1).bytes();
    for (std::size_t size = tagBytes; size < old.size(); ++size) {
        EXPECT_EQ(parse(old.substr(0, size)).headerCode, Error_Code::File_Reading) << size;
    }
}

// A file without a whole tag is no data file, an empty one included; a file
// of the tag and header alone is one without data.
TEST(BinaryInputTest, AFileWithoutItsTagIsRefusedOneWithoutRecordsHasNoData) {
    const std::string header = file(FileHeader::Version_Trevlin_1_3).bytes();
    // An empty file, a cut inside the length word (2 bytes) and a cut inside the tag (6 bytes) all
    // give Unsupported_Format and no records.
    for (const std::string& bytes : {std::string(), header.substr(0, 2), header.substr(0, 6)}) {
        EXPECT_EQ(parse(bytes).headerCode, Error_Code::Unsupported_Format) << bytes.size();
        EXPECT_EQ(parse(bytes).size(), 0u);
    }
    const Parsed parsed = parse(header);
    EXPECT_EQ(parsed.headerCode, 1);
    EXPECT_EQ(parsed.size(), 0u);
    EXPECT_EQ(parsed.endCode, Error_Code::End_Of_Input);
}

TEST(BinaryInputTest, CommentFlagsOfTheNewerLayouts) {
    const Version v = FileHeader::Version_Trevlin_1_3;
    // Comment bit with length 0: no comment bytes follow, and no comment.
    DataFileRecord empty = plane();
    // The comment bit is set with a length of 0, and none of the other bits are.
    empty.flags = 0x0001;
    Parsed parsed = parse(file(v).record(empty).record(plane(99)).bytes());
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_FALSE(parsed.tokens[0].hasComment());
    EXPECT_EQ(parsed.records[1].getStrike(), 99);

    // 0x3F81: the longest comment, 127 bytes.
    const std::string longest(127, 'c');
    DataFileRecord full = plane();
    // 127 << 7 is 0x3F80, plus the comment bit 0x1.
    full.flags = 0x3F81;
    full.comment = longest;
    parsed = parse(file(v).record(full).bytes());
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(binaryFileReading::comment(parsed.tokens[0]), longest);

    // 0x4001 announces 128 bytes: the record cannot be read, nor what follows.
    DataFileRecord over = plane();
    // 128 << 7 is 0x4000, one past the largest length. The first record is kept, and the reader
    // stops with Bad_Input_File before the third.
    over.flags = 0x4001;
    over.comment = longest + "c";
    parsed = parse(file(v).record(plane(1)).record(over).record(plane(2)).bytes());
    EXPECT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.endCode, Error_Code::Bad_Input_File);
}

// The two oldest layouts accept 128 comment bytes (128 << 3 still fits the 16-bit flags). 129
// bytes lose the record with Bad_Input_File.
TEST(BinaryInputTest, CommentLimitOfTheOldLayoutsIs128) {
    for (Version v : {FileHeader::Version_Kestrix_2_0, FileHeader::Version_Kestrix_3_0}) {
        SCOPED_TRACE(FileHeader::tagFromVersion(v));
        Parsed parsed =
            parse(file(v).record(withComment(plane(), v, std::string(128, 'x'))).bytes());
        ASSERT_EQ(parsed.size(), 1u);
        EXPECT_EQ(binaryFileReading::comment(parsed.tokens[0]).size(), 128u);
        parsed = parse(file(v).record(withComment(plane(), v, std::string(129, 'x'))).bytes());
        EXPECT_EQ(parsed.size(), 0u);
        EXPECT_EQ(parsed.endCode, Error_Code::Bad_Input_File);
    }
}

TEST(BinaryInputTest, CommentEndsAtItsFirstZeroByte) {
    const Version v = FileHeader::Version_Trevlin_1_3;
    // All five announced bytes are consumed, so the next record stays aligned. The text ends at
    // the zero, giving "ab".
    DataFileRecord r = withComment(plane(), v, std::string("ab\0cd", 5));
    Parsed parsed = parse(file(v).record(r).record(plane(77)).bytes());
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(binaryFileReading::comment(parsed.tokens[0]), "ab");
    EXPECT_EQ(parsed.records[1].getStrike(), 77);  // all five bytes were taken

    // A zero in the first byte means no comment at all, not an empty one.
    r.comment = std::string("\0bcde", 5);
    parsed = parse(file(v).record(r).bytes());
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_FALSE(parsed.tokens[0].hasComment());
}

// A token field with no zero byte keeps all five characters, so TokenStruct must hold at least six
// bytes for it. Bytes after a zero are not kept; the memcmp checks that they come back as zeros.
TEST(BinaryInputTest, TokensOfFiveCharactersAndBytesAfterAZero) {
    const Version v = FileHeader::Version_Trevlin_1_3;
    DataFileRecord r = plane();
    r.tokens[1] = "N30Wx";                   // five characters, no zero byte
    r.tokens[2] = std::string("4\0ZZZ", 5);  // junk after the terminator
    const Parsed parsed = parse(file(v).record(r).bytes());
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_STREQ(parsed.tokens[0].strike(), "N30Wx");
    EXPECT_EQ(std::memcmp(parsed.tokens[0].dip(), "4\0\0\0\0\0", 6), 0);
}

// In Kestrix 2.0 and 3.0 a stored -1 means no coordinate, so x and z read as missing while 0 is
// kept.
TEST(BinaryInputTest, OldLayoutsStoreNoCoordinateAsMinusOne) {
    DataFileRecord r = plane();
    r.x = -1;
    r.y = 0;
    r.z = -1;
    Parsed parsed = parse(file(FileHeader::Version_Kestrix_2_0).record(r).bytes());
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.records[0].getX(), No_Value);
    EXPECT_EQ(parsed.records[0].getY(), 0.0);
    EXPECT_FALSE(parsed.records[0].hasZ());

    parsed = parse(file(FileHeader::Version_Kestrix_3_0).record(r).bytes());
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_FALSE(parsed.records[0].hasX());

    // From "Kestrix_3.1" on, -1.0 is a coordinate like any other.
    parsed = parse(file(FileHeader::Version_Kestrix_3_1).record(r).bytes());
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.records[0].getX(), -1.0);
    EXPECT_TRUE(parsed.records[0].hasX());
}

// Every layout before Trevlin 1.3 stores an unsigned 16-bit station index. 0xFFFF is turned into
// -1, and 0xFFFE reads as 65534 rather than -2.
TEST(BinaryInputTest, OldStationIndexes) {
    for (Version v : All_Versions) {
        if (v == FileHeader::Version_Trevlin_1_3) continue;
        SCOPED_TRACE(FileHeader::tagFromVersion(v));
        DataFileRecord none = plane();
        none.station = 0xFFFF;  // how the old writers stored "no station"
        DataFileRecord high = plane();
        high.station = 0xFFFE;  // read without sign
        const Parsed parsed = parse(file(v).record(none).record(high).bytes());
        ASSERT_EQ(parsed.size(), 2u);
        EXPECT_EQ(parsed.records[0].getStationIndex(), -1);
        EXPECT_EQ(parsed.records[1].getStationIndex(), 65534);
    }
    // Trevlin 1.3 stores a signed 32-bit index, so -1 is written and read directly.
    DataFileRecord none = plane();
    none.station = -1;
    const Parsed parsed = parse(file(FileHeader::Version_Trevlin_1_3).record(none).bytes());
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.records[0].getStationIndex(), -1);
}

// The old section holds fixed 16-byte names by position. An empty name leaves index 1 unset,
// giving 3 stations, and a name filling all 16 bytes needs no terminating zero.
TEST(BinaryInputTest, OldStationSection) {
    DataFileBuilder builder(FileHeader::Version_Kestrix_3_1);
    builder.tag().headerFlags(0).attributes().oldStations({"A", "", "C", "SIXTEEN_CHARS_16"});
    const Parsed parsed = parse(builder.bytes());
    ASSERT_EQ(parsed.headerCode, 1);
    std::string name;
    EXPECT_TRUE(parsed.stations.stationId(0, name));
    EXPECT_EQ(name, "A");
    EXPECT_FALSE(parsed.stations.stationId(1, name));
    EXPECT_TRUE(parsed.stations.stationId(2, name));
    EXPECT_EQ(name, "C");
    EXPECT_TRUE(parsed.stations.stationId(3, name));
    EXPECT_EQ(name, "SIXTEEN_CHARS_16");
    EXPECT_EQ(parsed.stations.size(), 3u);

    // A negative station count reads as no stations. The header is still accepted, and the record
    // after it is read.
    DataFileBuilder negative(FileHeader::Version_Kestrix_3_1);
    negative.tag().headerFlags(0).attributes().i32(-3).record(plane());
    const Parsed none = parse(negative.bytes());
    EXPECT_EQ(none.headerCode, 1);
    EXPECT_EQ(none.stations.size(), 0u);
    EXPECT_EQ(none.size(), 1u);
}

// The newest section gives each station its own index and stores the last issued index, 9, which
// the StationList keeps.
TEST(BinaryInputTest, NewestStationSection) {
    DataFileBuilder builder(FileHeader::Version_Trevlin_1_3);
    builder.tag().headerFlags(0).attributes().stations(9, {{4, "North"}, {9, "South"}});
    const Parsed parsed = parse(builder.bytes());
    ASSERT_EQ(parsed.headerCode, 1);
    std::string name;
    EXPECT_TRUE(parsed.stations.stationId(9, name));
    EXPECT_EQ(name, "South");
    EXPECT_EQ(parsed.stations.lastIndex(), 9);
    EXPECT_EQ(parsed.stations.size(), 2u);
}

// Attribute entries the list refuses are skipped without failing the header: bit 32, bit -1, an
// empty name, bit 0 a second time and the name "A" a second time. Only A (mask 0x1) and C (mask
// 0x4) remain.
TEST(BinaryInputTest, AttributeEntriesTheListRefusesAreDropped) {
    DataFileBuilder builder(FileHeader::Version_Trevlin_1_3);
    builder.tag()
        .headerFlags(0)
        .attributes(
            {{0x5, "G"}},
            {{0, "A"}, {32, "Wide"}, {-1, "Negative"}, {2, "C"}, {5, ""}, {0, "Taken"}, {3, "A"}})
        .stations(-1, {});
    const Parsed parsed = parse(builder.bytes());
    ASSERT_EQ(parsed.headerCode, 1);
    EXPECT_EQ(parsed.attributes.getAttrCount(), 2u);
    EXPECT_EQ(parsed.attributes.getAttrIndexMask("A"), 0x1u);
    EXPECT_EQ(parsed.attributes.getAttrIndexMask("C"), 0x4u);
    EXPECT_FALSE(parsed.attributes.hasAttr("Wide"));
    EXPECT_FALSE(parsed.attributes.hasAttr("Taken"));
    EXPECT_EQ(parsed.attributes.getAttrGroupIndexMask("G"), 0x5u);
}

// Unlike attributes, a refused group fails the whole header with the list's own code. Nine groups
// are accepted (code 1), and a tenth gives Too_Many_Groups.
TEST(BinaryInputTest, GroupsTheListRefusesFailWithItsCode) {
    const struct {
        std::vector<std::pair<std::uint32_t, std::string>> groups;
        int code;
    } cases[] = {
        {{{1, ""}}, Error_Code::Empty_Group_Name},
        {{{1, "G"}, {2, "G"}}, Error_Code::Duplicate_Group_Name},
        {{{1, "G1"},
          {1, "G2"},
          {1, "G3"},
          {1, "G4"},
          {1, "G5"},
          {1, "G6"},
          {1, "G7"},
          {1, "G8"},
          {1, "G9"}},
         1},
        {{{1, "G1"},
          {1, "G2"},
          {1, "G3"},
          {1, "G4"},
          {1, "G5"},
          {1, "G6"},
          {1, "G7"},
          {1, "G8"},
          {1, "G9"},
          {1, "G10"}},
         Error_Code::Too_Many_Groups},
    };
    // Each case writes its own groups with no attributes and no stations, so any failure comes
    // from the groups alone.
    for (const auto& c : cases) {
        DataFileBuilder builder(FileHeader::Version_Trevlin_1_3);
        builder.tag().headerFlags(0).attributes(c.groups, {}).stations(-1, {});
        EXPECT_EQ(parse(builder.bytes()).headerCode, c.code) << c.groups.size();
    }
}

// Each case writes a count or name length of 0x7FFFFFFF, or a negative length, followed by only a
// few real bytes. The header read must end with File_Reading on a seekable stream and on a one-way
// one alike.
TEST(BinaryInputTest, FalseCountsAndLengthsFailWithoutAllocating) {
    const std::int32_t huge = 0x7FFFFFFF;
    std::vector<std::pair<const char*, DataFileBuilder>> cases;
    // Writes the tag and header flags word only; each case then writes the section under test by
    // hand.
    auto start = [](Version v = FileHeader::Version_Trevlin_1_3) {
        DataFileBuilder b(v);
        b.tag().headerFlags(0);
        return b;
    };
    cases.emplace_back("group count", start().i32(huge).u32(1).i32(1).raw("G"));
    cases.emplace_back("group name length", start().i32(1).u32(1).i32(huge).raw("Group"));
    cases.emplace_back("negative group name length", start().i32(1).u32(1).i32(-5).raw("Group"));
    cases.emplace_back("attribute count", start().i32(0).i32(huge).i32(0).i32(1).raw("A"));
    cases.emplace_back("attribute name length", start().i32(0).i32(1).i32(0).i32(huge).raw("A"));
    cases.emplace_back("negative attribute name length",
                       start().i32(0).i32(1).i32(0).i32(-1).raw("A"));
    cases.emplace_back("station count",
                       start().attributes().i32(huge).i32(-1).i32(0).i32(1).raw("S"));
    cases.emplace_back("station name length",
                       start().attributes().i32(1).i32(0).i32(0).i32(huge).raw("S"));
    cases.emplace_back(
        "old station count",
        start(FileHeader::Version_Trevlin_1_1).attributes().i32(huge).field("S", 16));
    for (auto& [what, builder] : cases) {
        EXPECT_EQ(parse(builder.bytes()).headerCode, Error_Code::File_Reading) << what;
        // A stream that cannot tell its size stops at its end instead.
        EXPECT_EQ(parseOneWay(builder.bytes()).headerCode, Error_Code::File_Reading)
            << what << " (one-way stream)";
    }
}

// Without seeking, a whole well-formed file still reads completely, header and both records.
TEST(BinaryInputTest, OneWayStreamReadsWholeFiles) {
    DataFileBuilder builder(FileHeader::Version_Trevlin_1_3);
    builder.tag().headerFlags(0).attributes({{1, "G"}}, {{0, "A"}}).stations(0, {{0, "S"}});
    builder.record(plane(5)).record(plane(6));
    const Parsed parsed = parseOneWay(builder.bytes());
    ASSERT_EQ(parsed.headerCode, 1);
    EXPECT_TRUE(parsed.attributes.hasAttr("A"));
    EXPECT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed.endCode, Error_Code::End_Of_Input);
}

// Cuts the second record at chosen offsets and expects the first record to survive every cut.
TEST(BinaryInputTest, FileCutInsideARecordKeepsTheRecordsBefore) {
    for (Version v : All_Versions) {
        SCOPED_TRACE(FileHeader::tagFromVersion(v));
        DataFileBuilder builder = file(v);
        builder.record(plane(1));
        const std::size_t secondStart = builder.size();
        builder.record(withComment(plane(2), v, "cut"));
        // secondStart is the size after the first record. Two flag bytes and the three comment
        // bytes of "cut" bring it to tokensStart.
        const std::size_t tokensStart = secondStart + 2 + 3;
        // The token block is 48 bytes in Kestrix 2.0 (7 tokens × 5 plus 13 reserved) and 40 in the
        // other layouts (8 tokens × 5).
        const std::size_t dataStart =
            tokensStart + (v == FileHeader::Version_Kestrix_2_0 ? 48 : 40);
        const std::string& whole = builder.bytes();
        const struct {
            std::size_t size;
            int code;
        } cuts[] = {
            {secondStart, Error_Code::End_Of_Input},  // between the records: the end of the data
            {secondStart + 1, Error_Code::Bad_Input_File},   // inside the flags
            {secondStart + 3, Error_Code::Bad_Input_File},   // inside the comment
            {tokensStart, Error_Code::Bad_Input_File},       // the token block missing
            {tokensStart + 7, Error_Code::Bad_Input_File},   // inside the token block
            {dataStart + 3, Error_Code::Bad_Input_File},     // inside the data block
            {whole.size() - 1, Error_Code::Bad_Input_File},  // one byte short
        };
        // Only a cut exactly between two records counts as the end of the data. Any cut partway
        // into a record gives Bad_Input_File.
        for (const auto& cut : cuts) {
            const Parsed parsed = parse(whole.substr(0, cut.size));
            ASSERT_EQ(parsed.size(), 1u) << cut.size;
            EXPECT_EQ(parsed.records[0].getStrike(), 1);
            EXPECT_EQ(parsed.endCode, cut.code) << cut.size;
        }
        EXPECT_EQ(parse(whole).size(), 2u);
    }
}

// In the two oldest layouts the comment length occupies bits 3 to 6, where slip-direction bits now
// live. The reader keeps only the comment, attribute and station meanings of those old flags.
TEST(BinaryInputTest, OldFlagsKeepCommentAttributeAndStationBitsOnly) {
    for (Version v : {FileHeader::Version_Kestrix_2_0, FileHeader::Version_Kestrix_3_0}) {
        SCOPED_TRACE(FileHeader::tagFromVersion(v));
        // A 15-byte comment sets bits 3 to 6 of the old flags, where the
        // slip-direction bits are now.
        DataFileRecord r = withComment(plane(), v, "fifteen chars..");
        // 15 << 3 is 0x78, so all four of those bits are set.
        ASSERT_EQ(r.flags & 0x78, 0x78);
        Parsed parsed = parse(file(v).record(r).bytes());
        ASSERT_EQ(parsed.size(), 1u);
        EXPECT_EQ(parsed.records[0].getGDFlags(), GDFlags::Attributes | GDFlags::Station |
                                                      GDFlags::Comment |
                                                      (15 << GDFlags::Comment_Size_Shift));
        EXPECT_FALSE(parsed.records[0].hasCWSlip());
        EXPECT_FALSE(parsed.records[0].hasCCWSlip());
        EXPECT_FALSE(parsed.records[0].hasSlipFlag());

        // The header announces a 40-byte comment, the data block none: the
        // comment read stays, the other bits come from the data block.
        r = withComment(plane(), v, std::string(40, 'k'));
        // The comment bit and length still come from the first flags word, while attributes are
        // dropped because the data-block word lacks them. The next record stays aligned.
        r.dataFlags = GDFlags::Station;
        parsed = parse(file(v).record(r).record(plane(8)).bytes());
        ASSERT_EQ(parsed.size(), 2u);
        EXPECT_EQ(binaryFileReading::comment(parsed.tokens[0]), std::string(40, 'k'));
        EXPECT_EQ(parsed.records[0].getGDFlags(),
                  GDFlags::Station | GDFlags::Comment | (40 << GDFlags::Comment_Size_Shift));
        EXPECT_EQ(parsed.records[1].getStrike(), 8);
    }
}

// From Kestrix 3.1 on the flags are taken as stored: 0 stays 0, and slip bits are kept.
TEST(BinaryInputTest, NewerLayoutsKeepTheStoredFlags) {
    const Version v = FileHeader::Version_Kestrix_3_1;
    DataFileRecord zero = plane();
    zero.flags = 0;
    DataFileRecord slip = plane();
    slip.flags = GDFlags::CWSlip | GDFlags::SlipSet | GDFlags::Station;
    const Parsed parsed = parse(file(v).record(zero).record(slip).bytes());
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed.records[0].getGDFlags(), 0);
    EXPECT_FALSE(parsed.tokens[0].hasComment());
    EXPECT_EQ(parsed.records[1].getGDFlags(),
              GDFlags::CWSlip | GDFlags::SlipSet | GDFlags::Station);
}

// The slip code is stored in 16 bits, but only its low byte, 0x10, becomes the slip type.
TEST(BinaryInputTest, SlipCodeIsTheLowByte) {
    DataFileRecord r = plane();
    r.slip = 0xAB10;
    const Parsed parsed = parse(file(FileHeader::Version_Trevlin_1_3).record(r).bytes());
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.records[0].getSlipType(), 0x10);
}

// readBinary answers Bad_Input_File when no header has chosen a layout. A kxParser that was never
// initialised answers Parser_Initialization.
TEST(BinaryInputTest, ReadingBeforeAnyHeaderAnswersBadInputFile) {
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    kxCore::kxFileParser parser(options);
    std::istringstream in(file(FileHeader::Version_Trevlin_1_3).record(plane()).bytes());
    kxCore::TokenStruct tokens;
    kxCore::DataStruct record;
    EXPECT_EQ(parser.readBinary(in, tokens, record), Error_Code::Bad_Input_File);

    kxCore::kxParser uninitialised;
    std::list<std::string> labels;
    std::string station;
    unsigned int count = 0;
    char line[512] = {};
    EXPECT_EQ(uninitialised.AutoFileParse(record, tokens, in, labels, station, true, count, line),
              Error_Code::Parser_Initialization);
}

// Each parseBinaryHeader call picks the record layout for its own file's version, replacing the
// one chosen before.
TEST(BinaryInputTest, SecondHeaderReplacesTheFirstReader) {
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    kxCore::kxFileParser parser(options);
    kxCore::AttrList attributes;
    kxCore::StationList stations;
    kxCore::FileHeader header;
    unsigned int flags = 0;

    std::istringstream first(file(FileHeader::Version_Kestrix_2_0).record(plane(1)).bytes());
    parser.parseBinaryHeader(first, header, attributes, stations, flags);
    EXPECT_EQ(header.getVersion(), FileHeader::Version_Kestrix_2_0);

    kxCore::AttrList attributes2;
    kxCore::StationList stations2;
    std::istringstream second(file(FileHeader::Version_Trevlin_1_3).record(plane(2)).bytes());
    parser.parseBinaryHeader(second, header, attributes2, stations2, flags);
    EXPECT_EQ(header.getVersion(), FileHeader::Version_Trevlin_1_3);

    // The record is read with the newest layout, from the second stream.
    kxCore::TokenStruct tokens;
    kxCore::DataStruct record;
    ASSERT_EQ(parser.readBinary(second, tokens, record), 1);
    EXPECT_EQ(record.getStrike(), 2);
    EXPECT_EQ(record.magnitude(), 2.5f);  // read with the newest layout

    // A refused tag leaves no reader behind.
    DataFileBuilder deprecated(FileHeader::Version_Trevlin_1_3);
    deprecated.tag("Talvio_1.1");
    std::istringstream third(deprecated.bytes());
    // The refusal is thrown as an int code, the same way parse catches header failures. After it,
    // readBinary refuses even the stream that read fine before.
    EXPECT_THROW(parser.parseBinaryHeader(third, header, attributes2, stations2, flags), int);
    EXPECT_EQ(parser.readBinary(second, tokens, record), Error_Code::Bad_Input_File);
}
