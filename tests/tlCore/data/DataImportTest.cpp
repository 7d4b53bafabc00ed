/*
 * Tests reading binary data files into a dataset through Data::addData with column options, a type
 * order and an input stream. DataFileBuilder writes a file in a chosen layout version: a tag,
 * header flags, attribute and station tables, then records built here by record. import wraps the
 * bytes in a string stream and returns addData's code, which the tests read as 1 for success or as
 * an Error_Code value. The tests cover each layout version, how old and newer layouts give fault
 * slip flags, refused tags, files cut short, records that make no item, and adding a second file
 * to the same dataset.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tests/support/core/MessageScript.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace Error_Code = kxCore::Error_Code;

using kxCore::Data;
using kxCore::DataStruct;
using kxCore::FileHeader;
using kxCore::GDFlags;
using testSupport::DataFileBuilder;
using testSupport::DataFileRecord;

namespace {

class DataImportTest : public testSupport::CleanCoreTest {};

kxCore::kxIEColumnOptions binaryOptions() {
    kxCore::kxIEColumnOptions options;
    // Binary column options are the default for every import below.
    options.initBinary();
    return options;
}

// The default options and a default type order are built afresh on each call, so no settings carry
// over between imports.
int import(Data& data, const std::string& bytes,
           const kxCore::kxIEColumnOptions& options = binaryOptions()) {
    std::istringstream in(bytes);
    return data.addData(options, kxCore::kxIEDataTypeOrder(), in);
}

// A value of -1 marks an absent field: the number is still written, but no token text is. Token
// slots 1, 2, 4 and 5 hold the strike, dip, trend and plunge text.
DataFileRecord record(std::int32_t type, std::int32_t strike, std::int32_t dip,
                      std::int32_t trend = -1, std::int32_t plunge = -1) {
    DataFileRecord r;
    r.type = type;
    r.strike = strike;
    r.dip = dip;
    r.trend = trend;
    r.plunge = plunge;
    if (strike >= 0) r.tokens[1] = std::to_string(strike);
    if (dip >= 0) r.tokens[2] = std::to_string(dip);
    if (trend >= 0) r.tokens[4] = std::to_string(trend);
    if (plunge >= 0) r.tokens[5] = std::to_string(plunge);
    return r;
}

}  // namespace

TEST_F(DataImportTest, BinaryFileBecomesItemsStationsAndAttributes) {
    DataFileBuilder file(FileHeader::Version_Trevlin_1_3);
    file.tag()
        .headerFlags(0x10000)
        .attributes({{0x2, "Group"}}, {{1, "Soft"}})
        .stations(3, {{3, "North"}});
    // A plane with attribute mask 0x2 and station 3, both marked in its flags. It is followed by a
    // line (type 1), a fault (type 3) and a type 13 record that reads back as Fish.
    DataFileRecord plane = record(0, 30, 40);
    plane.attributes = 0x2;
    plane.flags = GDFlags::Attributes | GDFlags::Station;
    plane.station = 3;
    file.record(plane);
    file.record(record(1, -1, -1, 200, 20));
    file.record(record(3, 120, 60, 210, 10));
    file.record(record(13, -1, -1, 10, 80));

    Data data = dataFixtures::dataset();
    ASSERT_EQ(import(data, file.bytes()), 1);
    ASSERT_EQ(data.size(), 4u);
    EXPECT_EQ(data.getNumPlanes(), 1u);
    EXPECT_EQ(data.getNumLines(), 1u);
    EXPECT_EQ(data.getNumFaults(), 1u);
    EXPECT_EQ(data.getNumSpecial(), 1u);
    EXPECT_EQ(data.getStationIndexFromId("North"), 3);
    // The test expects attribute "Soft", written under index 1, to read back as mask 0x2, and its
    // group as 0x2 too.
    EXPECT_EQ(data.getAttributeIndexMask("Soft"), 0x2u);
    EXPECT_EQ(data.getAttributeGroupIndexMask("Group"), 0x2u);

    const auto& first = *data.getDataList()[0];
    EXPECT_TRUE(data.hasAttribute(first, "Soft"));
    EXPECT_EQ(first.data()->getStation(), 3);
    EXPECT_EQ(first.data()->getStrike(), 30);
    // Imported items take the dataset id 1 from the fixture.
    EXPECT_EQ(first.id().dataset(), 1u);
    EXPECT_EQ(data.getDataList()[3]->data()->getType(), kxCore::GDTypes::GDType_Fish);
}

TEST_F(DataImportTest, EveryVersionLoadsThroughTheDataset) {
    for (FileHeader::Version v :
         {FileHeader::Version_Kestrix_2_0, FileHeader::Version_Kestrix_3_0,
          FileHeader::Version_Kestrix_3_1, FileHeader::Version_Trevlin_1_0,
          FileHeader::Version_Trevlin_1_1, FileHeader::Version_Trevlin_1_3}) {
        // Tags any failure with the version being read.
        SCOPED_TRACE(FileHeader::tagFromVersion(v));
        DataFileBuilder file(v);
        // The same plane-and-line file is written in each layout and must load as two items.
        file.emptyHeader().record(record(0, 10, 20)).record(record(1, -1, -1, 30, 40));
        Data data = dataFixtures::dataset();
        EXPECT_EQ(import(data, file.bytes()), 1);
        ASSERT_EQ(data.size(), 2u);
        EXPECT_EQ(data.getDataList()[1]->data()->getTrend(), 30);
    }
}

TEST_F(DataImportTest, OldFaultsWorkOutTheirSlipDirectionsFromTheirValues) {
    for (FileHeader::Version v :
         {FileHeader::Version_Kestrix_2_0, FileHeader::Version_Kestrix_3_0}) {
        SCOPED_TRACE(FileHeader::tagFromVersion(v));
        // A 15-byte comment fills bits 3 to 6 of the old flags; a plane keeps
        // none of them, a fault has exactly those its values give.
        DataFileRecord plane = record(0, 10, 20);
        // The comment length goes into the version's flag layout, which commentFlags computes for
        // v.
        plane.flags = DataFileRecord::commentFlags(v, 15);
        plane.dataFlags = plane.flags;
        plane.comment = "fifteen chars..";
        DataFileRecord fault = record(3, 120, 60, 210, 10);
        fault.slip = kxCore::GDSlipTypes::GDSlipType_NormalSlip;
        fault.tokens[6] = "Norm";
        fault.flags = plane.flags;
        fault.dataFlags = plane.flags;
        fault.comment = plane.comment;
        DataFileBuilder file(v);
        file.emptyHeader().record(plane).record(fault);

        Data data = dataFixtures::dataset();
        ASSERT_EQ(import(data, file.bytes()), 1);
        ASSERT_EQ(data.size(), 2u);
        const auto planeFlags = data.getDataList()[0]->data()->getFlags().get();
        // The plane keeps only the Comment flag with its size of 15, shifted into place.
        EXPECT_EQ(planeFlags, GDFlags::Comment | (15 << GDFlags::Comment_Size_Shift));

        // A fixture fault with the same values and comment shows the flags the geometry gives,
        // rake -1 left absent. An exact match means the slip directions were worked out again from
        // the values.
        auto expected =
            dataFixtures::fault(120, 60, 210, 10, -1, kxCore::GDSlipTypes::GDSlipType_NormalSlip);
        expected->setComment("fifteen chars..");
        EXPECT_EQ(data.getDataList()[1]->data()->getFlags().get(),
                  expected->data()->getFlags().get());
        EXPECT_TRUE(data.getDataList()[1]->data()->hasSlipInStrikeDirection() ||
                    data.getDataList()[1]->data()->hasCCWSlip() ||
                    data.getDataList()[1]->data()->hasCWSlip());
    }
}

// The layouts from "Kestrix_3.1" on keep the directions in the flag word,
// and a load takes them from there: flags the geometry would not give show
// that nothing was worked out again. The two oldest layouts work them out.
TEST_F(DataImportTest, FaultsTakeTheSlipDirectionsTheirFileKeeps) {
    // The slip-direction bits compared below. Other flag bits are ignored.
    constexpr unsigned short Directions = 8 | 16 | 32;
    for (FileHeader::Version v :
         {FileHeader::Version_Kestrix_2_0, FileHeader::Version_Kestrix_3_0,
          FileHeader::Version_Kestrix_3_1, FileHeader::Version_Trevlin_1_0,
          FileHeader::Version_Trevlin_1_1, FileHeader::Version_Trevlin_1_3}) {
        SCOPED_TRACE(FileHeader::tagFromVersion(v));
        // Normal slip down a line against the strike: clockwise (8) worked out.
        DataFileRecord fault = record(3, 0, 60, 180, 60);
        fault.slip = kxCore::GDSlipTypes::GDSlipType_NormalSlip;
        fault.tokens[6] = "Norm";
        // The file stores 16|32|64, which differs from the 8 the geometry gives. A load that keeps
        // 16|32 therefore took the stored word rather than working the directions out.
        fault.flags = 16 | 32 | 64;
        fault.dataFlags = fault.flags;
        DataFileBuilder file(v);
        file.emptyHeader().record(fault);

        Data data = dataFixtures::dataset();
        ASSERT_EQ(import(data, file.bytes()), 1);
        ASSERT_EQ(data.size(), 1u);
        // Relies on the order of the Version values, so Kestrix_3_1 and every layout after it
        // compare at or above it.
        const bool kept = v >= FileHeader::Version_Kestrix_3_1;
        EXPECT_EQ(data.getDataList()[0]->data()->getFlags().get() & Directions, kept ? 16 | 32 : 8);
    }
}

TEST_F(DataImportTest, RefusedVersionsAddNothing) {
    const struct {
        const char* tag;
        int code;
    } cases[] = {{"Talvio_1.1", Error_Code::Deprecated_Format},
                 {"Unknown_9.9", Error_Code::Unsupported_Format}};
    for (const auto& c : cases) {
        DataFileBuilder file(FileHeader::Version_Trevlin_1_3);
        // A Trevlin 1.3 file whose tag is swapped for the row's. A deprecated tag and an unknown
        // tag give different codes, and both add nothing.
        file.tag(c.tag).headerFlags(0).attributes().stations(-1, {}).record(record(0, 1, 2));
        Data data = dataFixtures::dataset();
        EXPECT_EQ(import(data, file.bytes()), c.code) << c.tag;
        EXPECT_EQ(data.size(), 0u);
    }
    DataFileBuilder damaged(FileHeader::Version_Trevlin_1_3);
    // After a valid tag and flags, hand-written fields replace well-formed tables. The read fails
    // with File_Reading and nothing is added.
    damaged.tag().headerFlags(0).i32(1).u32(1).i32(1000).raw("G");
    Data data = dataFixtures::dataset();
    EXPECT_EQ(import(data, damaged.bytes()), Error_Code::File_Reading);
    EXPECT_EQ(data.size(), 0u);
}

TEST_F(DataImportTest, CutFileKeepsTheItemsReadBeforeTheCut) {
    constexpr FileHeader::Version version = FileHeader::Version_Trevlin_1_3;
    DataFileRecord commented = record(0, 3, 3);
    commented.comment = "joint set, weathered";
    commented.flags = DataFileRecord::commentFlags(version, commented.comment.size());
    DataFileBuilder file(version);
    file.emptyHeader().record(record(0, 1, 1)).record(record(0, 2, 2)).record(commented);
    // The test's count of the fixed part of a record: 110 bytes.
    constexpr std::size_t Block_Bytes = 40 + 70;  // tokens and values
    // The byte count of the third record by the test's reckoning: 2 + 20 comment bytes + 110 =
    // 132. Cutting that many bytes leaves the file ending right after the second record.
    const std::size_t last = 2 + commented.comment.size() + Block_Bytes;

    // Bytes cut off the end of the file, leaving the last record cut where named.
    const struct {
        const char* where;
        std::size_t cut;
    } cases[] = {
        {"in the values", 10},
        {"in the comment", Block_Bytes + 5},
        {"after the first byte of the flags", last - 1},
    };
    for (const auto& c : cases) {
        Data data = dataFixtures::dataset();
        // A record cut part way gives Bad_Input_File, but the two records already read stay in the
        // dataset.
        EXPECT_EQ(import(data, file.cut(c.cut)), kxCore::Error_Code::Bad_Input_File) << c.where;
        ASSERT_EQ(data.size(), 2u) << c.where;
        EXPECT_EQ(data.getDataList()[1]->data()->getStrike(), 2) << c.where;
    }

    // A file that ends between two records ends its data there.
    Data shorter = dataFixtures::dataset();
    // A cut that lands exactly between records ends the data there, and the import succeeds with
    // two items.
    EXPECT_EQ(import(shorter, file.cut(last)), 1);
    EXPECT_EQ(shorter.size(), 2u);
    Data whole = dataFixtures::dataset();
    EXPECT_EQ(import(whole, file.bytes()), 1);
    ASSERT_EQ(whole.size(), 3u);
    kxCore::TokenStruct tokens;
    // The full file keeps the third record's comment intact, so the cuts above were what made the
    // failures.
    whole.getDataList()[2]->get(tokens);
    ASSERT_TRUE(tokens.hasComment());
    EXPECT_EQ(*tokens.getComment(), commented.comment);
}

TEST_F(DataImportTest, RecordsWithoutAnItemAreDroppedAndTheImportGoesOn) {
    DataFileBuilder file(FileHeader::Version_Trevlin_1_3);
    // Types 2 and 20 make no item. They are dropped and the third record still loads, with success
    // and no error logged.
    file.emptyHeader().record(record(2, 1, 1)).record(record(20, 2, 2)).record(record(0, 3, 3));
    Data data = dataFixtures::dataset();
    EXPECT_EQ(import(data, file.bytes()), 1);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data.getDataList()[0]->data()->getStrike(), 3);
    EXPECT_FALSE(kxCore::ErrorManager::instance().errorsOccurred());
}

TEST_F(DataImportTest, UnreadableRecordStopsTheImportWithoutAReportEntry) {
    DataFileRecord bad = record(0, 2, 2);
    bad.flags = 0x4001;  // a comment longer than any reader takes
    bad.comment = std::string(128, 'x');
    DataFileBuilder file(FileHeader::Version_Trevlin_1_3);
    file.emptyHeader().record(record(0, 1, 1)).record(bad).record(record(0, 3, 3));
    kxCore::kxIEColumnOptions options = binaryOptions();
    // Report_Errors is set, yet the error manager stays empty. The record before the bad one is
    // kept, and the one after it is never read.
    options.setIEOption(kxCore::kxIEColumnOptions::Report_Errors);
    Data data = dataFixtures::dataset();
    EXPECT_EQ(import(data, file.bytes(), options), Error_Code::Bad_Input_File);
    EXPECT_EQ(data.size(), 1u);
    EXPECT_FALSE(kxCore::ErrorManager::instance().errorsOccurred());
}

// An empty file holds no tag: it is no data file, and adds nothing.
TEST_F(DataImportTest, EmptyStreamIsNoDataFile) {
    Data data = dataFixtures::dataset();
    // With no bytes there is no tag to read, so the result is Unsupported_Format rather than a
    // read error.
    EXPECT_EQ(import(data, std::string()), Error_Code::Unsupported_Format);
    EXPECT_EQ(data.size(), 0u);
}

TEST_F(DataImportTest, OldStationIndexForNoStationLinksNone) {
    DataFileBuilder file(FileHeader::Version_Trevlin_1_1);
    // A Trevlin 1.1 file with the old station table, holding the single name "A" at index 0.
    file.tag().headerFlags(0).attributes().oldStations({"A"});
    DataFileRecord none = record(0, 1, 1);
    // This record's station field holds the value the test name calls no station, with no Station
    // flag. It must end up without a station.
    none.station = 0xFFFF;
    DataFileRecord a = record(0, 2, 2);
    a.station = 0;
    a.flags = GDFlags::Station;
    // The second record links index 0 under the Station flag and resolves to the name "A".
    file.record(none).record(a);
    Data data = dataFixtures::dataset();
    ASSERT_EQ(import(data, file.bytes()), 1);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_FALSE(data.getDataList()[0]->data()->hasStation());
    std::string name;
    data.getStationIdFromIndex(data.getDataList()[1]->data()->getStation(), name);
    EXPECT_EQ(name, "A");
}

TEST_F(DataImportTest, SecondFileAddsToTheItemsAlreadyThere) {
    DataFileBuilder first(FileHeader::Version_Trevlin_1_3);
    first.emptyHeader().record(record(0, 1, 1)).record(record(1, -1, -1, 2, 2));
    // The second file uses a different layout version and still appends after the first file's
    // items.
    DataFileBuilder second(FileHeader::Version_Kestrix_3_1);
    second.emptyHeader().record(record(0, 3, 3));
    Data data = dataFixtures::dataset();
    ASSERT_EQ(import(data, first.bytes()), 1);
    ASSERT_EQ(import(data, second.bytes()), 1);
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data.getNumPlanes(), 2u);
    EXPECT_EQ(data.getDataList()[2]->data()->getStrike(), 3);
    // The per-type plane list follows import order across both files: its second entry is list
    // item 2.
    EXPECT_EQ(data.getPlanes()[1]->id(), data.getDataList()[2]->id());
}
