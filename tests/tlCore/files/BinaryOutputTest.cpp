/*
 * Tests the binary data-file writer, BinaryOutput, through its bytes: the header with its
 * attribute, group and station sections, the fixed-size records, comment handling, writing chosen
 * items, and failure on a bad stream. Expected bytes come either from DataFileBuilder, which adds
 * the version tag and lays out annotated hex, or from reading the output back with
 * binaryFileReading::parse. Round trips load the bytes into a fresh dataset with the binary column
 * options and write that dataset again, so the reader and writer are checked against each other.
 * Each test runs in the CleanCoreTest fixture.
 */
#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tests/tlCore/files/BinaryFileReading.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/files/BinaryOutput.h"
#include "tlCore/files/ChunkedInput.h"

using binaryFileReading::parse;
using binaryFileReading::Parsed;
using kxCore::BinaryOutput;
using kxCore::Data;
using kxCore::DataStruct;
using kxCore::FileHeader;
using kxCore::GDFlags;
using kxCore::TokenStruct;
using testSupport::DataFileBuilder;
using testSupport::toHex;

namespace {

class BinaryOutputTest : public testSupport::CleanCoreTest {};

// One record with no comment: 2 bytes of flags, then 8 text tokens of 5 bytes each (40), then the
// data block of 70 bytes. The data block is 4 attributes + 4 station + 12 strike, dip and rake + 8
// trend and plunge + 2 slip + 4 magnitude + 4 type + 32 for four doubles.
constexpr std::size_t Record_Bytes_Without_Comment = 2 + 40 + 70;

// When items is given, only those records are written. The EXPECT checks record a failure without
// stopping the test, so the bytes are still returned for later comparisons.
std::string written(const Data& data, const Data::DataList* items = nullptr) {
    std::ostringstream out;
    BinaryOutput output(out, data);
    if (items) {
        EXPECT_TRUE(output.setData(*items));
    }
    EXPECT_TRUE(output.write());
    return out.str();
}

// Reads the bytes into a fresh fixture dataset using the binary column options and the default
// type order. An addData result of 1 is what a successful import gives here.
Data imported(const std::string& bytes) {
    Data data = dataFixtures::dataset(2);
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    const kxCore::kxIEDataTypeOrder order;
    std::istringstream in(bytes);
    EXPECT_EQ(data.addData(options, order, in), 1);
    return data;
}

// Gets the index that the dataset gives this station name, by reading it back from the record that
// initStationId fills.
int station(Data& data, const std::string& name) {
    DataStruct record;
    data.initStationId(name, record);
    return record.getStationIndex();
}

// A dataset with something of everything the file holds.
Data richDataset() {
    // The dataset holds a plane with a comment, a location, a station and two attributes. It also
    // holds a line with measured depth, magnitude and well azimuth, faults with unset parts and
    // three slip types, a special item with a partial location, and a plane at the 359/0 edge.
    Data data = dataFixtures::dataset(1);
    data.createAttribute("Soft");
    data.createAttribute("Wet");
    data.createAttribute("Old");
    data.createAttributeGroup("Rock", {"Soft", "Old"});
    data.createAttributeGroup("Water", {"Wet"});
    const int north = station(data, "North");
    const int south = station(data, "South");

    auto p = data.addData(dataFixtures::plane(30, 40));
    p->setComment("plane with a comment");
    p->data()->setLocation(1.5, -2.25, 300.0);
    p->data()->setStation(north);
    data.assignAttributes({"Soft", "Wet"}, *p, false);

    auto l = data.addData(dataFixtures::line(210, 15));
    l->data()->setMD(1234.5);
    l->data()->magnitude() = 3.5f;
    l->data()->setWellAz(45.0f);  // never stored

    auto f = data.addData(
        dataFixtures::fault(120, 60, 210, 10, -1, kxCore::GDSlipTypes::GDSlipType_NormalSlip));
    // 127 is the longest comment that a datum keeps, so this record uses the comment size field to
    // its full width.
    f->setComment(std::string(127, 'c'));
    f->data()->setStation(south);
    data.assignAttributes({"Old"}, *f, false);

    data.addData(
        dataFixtures::fault(90, 45, -1, -1, 30, kxCore::GDSlipTypes::GDSlipType_ReverseSlip));
    data.addData(
        dataFixtures::fault(10, 80, 100, 0, -1, kxCore::GDSlipTypes::GDSlipType_RightLatSlip));
    data.addData(dataFixtures::line(0, 90));
    auto s = data.addData(dataFixtures::special(300, 25, kxCore::GDTypes::GDType_Fish));
    // Only y is set, so each coordinate must keep its own no-value marker through the file.
    s->data()->setLocation(kxCore::No_Value, 7.0, kxCore::No_Value);
    data.addData(dataFixtures::plane(359, 0));
    return data;
}

// Compares two datasets item by item, by their records and by their text tokens. The flags are
// checked on their own line so that a mismatch in them is reported separately.
void expectSameItems(const Data& a, const Data& b) {
    ASSERT_EQ(a.size(), b.size());
    for (unsigned int i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& x = a.getDataList()[i];
        const auto& y = b.getDataList()[i];
        DataStruct dx;
        DataStruct dy;
        x->get(dx);
        y->get(dy);
        // The well values are stored in no version.
        dx.wellAz() = dy.wellAz();
        dx.wellPl() = dy.wellPl();
        EXPECT_TRUE(dx == dy);
        EXPECT_EQ(dx.getGDFlags(), dy.getGDFlags());
        TokenStruct tx;
        TokenStruct ty;
        x->get(tx);
        y->get(ty);
        EXPECT_TRUE(tx == ty);
    }
}

}  // namespace

TEST_F(BinaryOutputTest, EmptyDatasetWritesTheHeaderSectionsOnly) {
    const Data data = dataFixtures::dataset();
    DataFileBuilder expected(FileHeader::Version_Trevlin_1_3);
    expected.hex(R"(
        0b 00 00 00 54 72 65 76 6c 69 6e 5f 31 2e 33   # 11, "Trevlin_1.3"
        00 00 00 00                                    # header flags: no special data
        00 00 00 00                                    # no group: "All" is never stored
        00 00 00 00                                    # no attribute
        00 00 00 00                                    # terminator
        00 00 00 00                                    # no station
        ff ff ff ff                                    # last issued station index -1
    )");
    // Comparing hex strings makes a failure show the differing bytes in readable form.
    EXPECT_EQ(toHex(written(data)), toHex(expected.bytes()));
}

TEST_F(BinaryOutputTest, AttributesGroupsAndStationsInListOrder) {
    Data data = dataFixtures::dataset();
    data.createAttribute("Soft");  // bit 0
    data.createAttribute("Hard");  // bit 1
    data.createAttributeGroup("Rock", {"Soft", "Hard"});
    station(data, "S1");
    station(data, "S0");

    DataFileBuilder expected(FileHeader::Version_Trevlin_1_3);
    // Group Rock has mask 0x3, the bits of Soft (0) and Hard (1). The attributes appear in the
    // dataset's list order, which puts Hard before Soft. Station S1 got index 0 and S0 index 1, so
    // the last issued index is 1.
    expected.tag()
        .headerFlags(0)
        .attributes({{0x3, "Rock"}}, {{1, "Hard"}, {0, "Soft"}})
        .stations(1, {{0, "S1"}, {1, "S0"}});
    EXPECT_EQ(toHex(written(data)), toHex(expected.bytes()));
}

TEST_F(BinaryOutputTest, SpecialDataSetTheHeaderFlagsEvenWhenNotWritten) {
    Data data = dataFixtures::dataset();
    auto p = data.addData(dataFixtures::plane(10, 20));
    data.addData(dataFixtures::special(100, 20));
    const Data::DataList planes = {p};
    const std::string bytes = written(data, &planes);
    const Parsed parsed = parse(bytes);
    // 0x10000 is set because the dataset holds a special item, even though only the plane is
    // written.
    EXPECT_EQ(parsed.headerFlags, 0x10000u);
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.records[0].getGDType(), kxCore::GDTypes::GDType_Plane);

    // Importing the plane-only file, writing it and importing again gives a dataset with no
    // special data. Its file carries header flags 0.
    const Data onlyPlanes = imported(written(imported(bytes)));
    EXPECT_EQ(parse(written(onlyPlanes)).headerFlags, 0u);
}

TEST_F(BinaryOutputTest, ChosenItemsOnly) {
    Data data = dataFixtures::dataset();
    data.addData(dataFixtures::plane(1, 1));
    auto second = data.addData(dataFixtures::plane(2, 2));
    data.addData(dataFixtures::plane(3, 3));
    Data::DataList chosen = {second};
    std::ostringstream out;
    BinaryOutput output(out, data);
    ASSERT_TRUE(output.setData(chosen));
    chosen.clear();  // the writer keeps its own copy of the list
    ASSERT_TRUE(output.write());
    const Parsed parsed = parse(out.str());
    ASSERT_EQ(parsed.size(), 1u);
    // Strike 2 identifies the second plane, so only the chosen item was written.
    EXPECT_EQ(parsed.records[0].getStrike(), 2);

    const Data::DataList none;
    // An empty list is accepted and writes the header with no records.
    EXPECT_EQ(parse(written(data, &none)).size(), 0u);
}

TEST_F(BinaryOutputTest, LineAfterFaultCarriesNoPlaneValues) {
    Data data = dataFixtures::dataset();
    data.addData(
        dataFixtures::fault(120, 60, 210, 10, -1, kxCore::GDSlipTypes::GDSlipType_NormalSlip));
    data.addData(dataFixtures::line(45, 30));
    const std::string bytes = written(data);
    const std::size_t headerBytes =
        DataFileBuilder(FileHeader::Version_Trevlin_1_3).emptyHeader().size();
    // With no comments, each of the two records takes exactly 112 bytes after the header.
    ASSERT_EQ(bytes.size(), headerBytes + 2 * Record_Bytes_Without_Comment);

    // The line's record, field by field.
    const std::string line = bytes.substr(headerBytes + Record_Bytes_Without_Comment);
    DataFileBuilder expected(FileHeader::Version_Trevlin_1_3);
    // The trend of 45 is 0x2d and the plunge of 30 is 0x1e. Magnitude 1.0 is the float 0x3f800000
    // in little-endian order.
    expected.hex(R"(
        00 00                          # flags
        00 00 00 00 00                 # no measurement-type token
        00 00 00 00 00  00 00 00 00 00  00 00 00 00 00   # no strike, dip, rake
        34 35 00 00 00                 # "45"
        33 30 00 00 00                 # "30"
        00 00 00 00 00                 # no slip
        00 00 00 00 00                 # no magnitude token
        00 00 00 00                    # attributes
        ff ff ff ff                    # no station
        ff ff ff ff  ff ff ff ff  ff ff ff ff   # strike, dip, rake -1
        2d 00 00 00                    # trend 45
        1e 00 00 00                    # plunge 30
        00 00                          # slip code 0
        00 00 80 3f                    # magnitude 1.0
        01 00 00 00                    # type 1, line
        00 00 00 00 00 00 10 38        # x: FLT_MIN, no value
        00 00 00 00 00 00 10 38        # y
        00 00 00 00 00 00 10 38        # z
        00 00 00 00 00 00 10 38        # measured depth: no value
    )");
    EXPECT_EQ(toHex(line), toHex(expected.bytes()));
}

TEST_F(BinaryOutputTest, CommentsAreWrittenAsEveryReaderTakesThem) {
    Data data = dataFixtures::dataset();
    auto longest = data.addData(dataFixtures::plane(1, 1));
    longest->setComment(std::string(300, 'L'));  // cut to 127 by the datum
    auto zero = data.addData(dataFixtures::plane(2, 2));
    // The embedded NUL ends the comment as the reader takes it, so only "ab" remains and the size
    // field holds 2.
    zero->setComment(std::string("ab\0cd", 5));
    const Parsed parsed = parse(written(data));
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(binaryFileReading::comment(parsed.tokens[0]), std::string(127, 'L'));
    // The mask keeps the comment bit and the size field. 0x3F81 is 0x3F80 (127 << 7) plus the low
    // bit, so the size field holds the cut length of 127.
    EXPECT_EQ(parsed.records[0].getGDFlags() & 0xFF81, 0x3F81);
    EXPECT_EQ(binaryFileReading::comment(parsed.tokens[1]), "ab");
    EXPECT_EQ(parsed.records[1].getGDFlags() & 0xFF81,
              GDFlags::Comment | (2 << GDFlags::Comment_Size_Shift));
}

TEST_F(BinaryOutputTest, WriteReadWriteIsByteIdentical) {
    const Data original = richDataset();
    const std::string first = written(original);
    const Data reread = imported(first);
    const std::string second = written(reread);
    EXPECT_EQ(toHex(second), toHex(first));

    expectSameItems(original, reread);
    // The group count of 3 includes the group that the header test calls "All", besides Rock and
    // Water.
    EXPECT_EQ(reread.getAttributeCount(), 3u);
    EXPECT_EQ(reread.getAttributeGroupCount(), 3u);
    EXPECT_EQ(reread.getAttributeGroupIndexMask("Rock"),
              original.getAttributeGroupIndexMask("Rock"));
    EXPECT_EQ(reread.getAttributeIndexMask("Wet"), original.getAttributeIndexMask("Wet"));
    EXPECT_EQ(reread.getStationIndexFromId("South"), original.getStationIndexFromId("South"));
    EXPECT_EQ(reread.getStations().lastIndex(), original.getStations().lastIndex());
    EXPECT_EQ(reread.getNumPlanes(), 2u);
    EXPECT_EQ(reread.getNumLines(), 2u);
    EXPECT_EQ(reread.getNumFaults(), 3u);
    EXPECT_EQ(reread.getNumSpecial(), 1u);
    // The well azimuth set on the line is not stored, while its measured depth and magnitude come
    // back unchanged.
    EXPECT_FALSE(reread.getDataList()[1]->data()->hasWellAz());
    EXPECT_EQ(reread.getDataList()[1]->data()->md(), 1234.5);
    EXPECT_EQ(reread.getDataList()[1]->data()->magnitude(), 3.5f);
}

// A file many times the reader's chunk, with comments of every length so
// that records straddle each chunk boundary at another place.
TEST_F(BinaryOutputTest, LargeFileReadsBackWhole) {
    Data original = dataFixtures::dataset(1);
    for (int i = 0; i < 9000; ++i) {
        auto item =
            i % 3 == 0 ? original.addData(dataFixtures::plane(i % 360, i % 91))
            : i % 3 == 1
                ? original.addData(dataFixtures::line(i % 360, i % 91))
                : original.addData(dataFixtures::fault(i % 360, i % 91, (i + 90) % 360, i % 60, -1,
                                                       kxCore::GDSlipTypes::GDSlipType_NormalSlip));
        // Comment lengths cycle from 0 to 40 and letters cycle from a to z. Record sizes therefore
        // vary, and records cross chunk boundaries at shifting offsets.
        item->setComment(std::string(static_cast<std::size_t>(i % 41), 'a' + i % 26));
    }
    const std::string bytes = written(original);
    // The file must span more than four reader chunks to exercise reading across chunk boundaries.
    ASSERT_GT(bytes.size(), 4 * kxCore::ChunkedInput::Chunk_Bytes);
    const Data reread = imported(bytes);
    expectSameItems(original, reread);
    EXPECT_EQ(toHex(written(reread)), toHex(bytes));

    // Cut inside its last record, the file gives every record before it.
    const Parsed cut = parse(bytes.substr(0, bytes.size() - 30));
    // Every record is at least 112 bytes, so cutting 30 bytes lands inside the last record. The
    // reader returns all the earlier records and ends with Bad_Input_File.
    EXPECT_EQ(cut.size(), original.size() - 1);
    EXPECT_EQ(cut.endCode, kxCore::Error_Code::Bad_Input_File);
}

TEST_F(BinaryOutputTest, FailedStreamIsReported) {
    const Data data = richDataset();
    std::ostringstream out;
    // With badbit already set, every write fails. Both the whole-file write and the attribute-list
    // write must report false.
    out.setstate(std::ios::badbit);
    BinaryOutput output(out, data);
    EXPECT_FALSE(output.write());
    EXPECT_FALSE(output.writeAttrList(data.attributes()));
}

TEST_F(BinaryOutputTest, DataBlockOfTheNewestLayout) {
    DataStruct record;
    // The high bit, 0x80000000, must survive alongside bit 0.
    record.setAttributes(0x80000001u);
    // 70000 is 0x11170, which is written as 70 11 01 00 and goes beyond any 16-bit field.
    record.setStationIndex(70000);
    record.setStrike(1);
    record.setDip(2);
    record.setRake(3);
    record.setTrend(4);
    record.setPlunge(5);
    // Slip 255 occupies the 2-byte slip field as ff 00.
    record.setSlipType(255);
    record.magnitude() = -0.5f;
    record.setGDType(kxCore::GDTypes::GDType_UStage3);
    record.setY(-1.0);
    // A measured depth of 0.0 is a real value. It is written as eight zero bytes, unlike the
    // no-value pattern used for x and z.
    record.md() = 0.0;
    std::ostringstream out;
    const Data data = dataFixtures::dataset();
    BinaryOutput output(out, data);
    ASSERT_TRUE(output.writeData(record));
    DataFileBuilder expected(FileHeader::Version_Trevlin_1_3);
    expected.hex(R"(
        01 00 00 80                    # attributes 0x80000001
        70 11 01 00                    # station 70000
        01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00   # strike to plunge
        ff 00                          # slip 255, widened
        00 00 00 bf                    # magnitude -0.5
        12 00 00 00                    # type 18
        00 00 00 00 00 00 10 38        # x none
        00 00 00 00 00 00 f0 bf        # y -1.0
        00 00 00 00 00 00 10 38        # z none
        00 00 00 00 00 00 00 00        # measured depth 0.0
    )");
    EXPECT_EQ(toHex(out.str()), toHex(expected.bytes()));
}
