/*
 * Tests Data::addData(const Data&), which merges one dataset into another, and shows that an item
 * inserted from a data file ends up as it does when the file is opened alone. Merged items are
 * cloned under new ids in the target and sorted into its kind lists. Attributes, attribute groups
 * and stations are matched by name, added when missing, and renumbered to the target's own bits
 * and indexes. When the target has no room for new attributes, groups or stations, the merge shows
 * a single warning through MessageScript and still copies every item. MessageScript records each
 * dialog and supplies queued answers. describe() renders an item with its station and labels by
 * name, so items from differently numbered datasets can be compared as text.
 */
#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tests/support/core/DatasetItems.h"
#include "tests/support/core/MessageScript.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace Error_Code = kxCore::Error_Code;

using namespace dataFixtures;
using kxCore::Data;
using kxCore::DataStruct;
using kxCore::GeoData;
using kxCore::GeoDataId;
using kxCore::StationList;
using testSupport::MessageScript;
using Labels = std::list<std::string>;
using testSupport::addAt;
using testSupport::labelsOf;
using testSupport::stationOf;

namespace {

// Fixture giving access to the scripted message box, whose shown() list stays empty when a merge
// raises no dialog.
class DataMergeTest : public testSupport::CleanCoreTest {
protected:
    MessageScript& script = MessageScript::instance();
};

}  // namespace

TEST_F(DataMergeTest, MergingADatasetIntoItselfChangesNothing) {
    Data data = dataset();
    data.addData(plane(1, 1));
    // Merging a dataset into itself is refused with Unknown_Internal; nothing is copied and no
    // dialog is shown.
    EXPECT_EQ(data.addData(data), Error_Code::Unknown_Internal);
    EXPECT_EQ(data.size(), 1u);
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(DataMergeTest, ItemsAreCopiedUnderNewIdsIntoTheirKindLists) {
    Data target = dataset(2);
    target.addData(line(5, 5));
    Data source = dataset(3);
    const auto p = source.addData(plane(10, 20));
    source.addData(fault(10, 20, 100, 19, 90, 4));
    source.addData(special(1, 2));

    // The source's three items join the target's line, and all four ids are the target's, running
    // from id(2, 2) to id(2, 5).
    EXPECT_EQ(target.addData(source), 1);
    EXPECT_EQ(ids(target), (std::vector<GeoDataId>{id(2, 2), id(2, 3), id(2, 4), id(2, 5)}));
    EXPECT_EQ(target.getNumPlanes(), 1u);
    EXPECT_EQ(target.getNumFaults(), 1u);
    EXPECT_EQ(target.getNumSpecial(), 1u);
    EXPECT_EQ(target.getNumLines(), 1u);
    // The copy is a new object holding the same values, and the source keeps its own three items.
    EXPECT_NE(target.getPlanes().front(), p);
    EXPECT_EQ(target.getPlanes().front()->data()->getStrike(), 10);
    EXPECT_EQ(source.size(), 3u);
    EXPECT_TRUE(script.shown().empty());
}

// A fault opened from a data file keeps the slip-direction flags the file
// stored (here flags the geometry would not give: clockwise, not along the
// strike); every copy a merge, a paste or an insert makes equals it.
TEST_F(DataMergeTest, MergedFaultsEqualTheFaultsTheyWereCopiedFrom) {
    // Stored is compared bit for bit after the read and again after each copy.
    constexpr unsigned short Stored = kxCore::GDFlags::SlipSet | kxCore::GDFlags::CWSlip;
    testSupport::DataFileRecord normal =
        testSupport::DataFileRecord::orientation(3, 120, 60, 210, 60);
    normal.slip = kxCore::GDSlipTypes::GDSlipType_NormalSlip;
    normal.tokens[6] = "Norm";
    normal.flags = Stored;
    testSupport::DataFileBuilder file(kxCore::FileHeader::Version_Trevlin_1_3);
    file.emptyHeader().record(normal);
    kxCore::kxIEColumnOptions options;
    // Binary column options, used for every read of a built file in this file.
    options.initBinary();
    Data opened = dataset(3);
    std::istringstream in(file.bytes());
    ASSERT_EQ(opened.addData(options, kxCore::kxIEDataTypeOrder(), in), 1);
    ASSERT_EQ(opened.getNumFaults(), 1u);
    const GeoData& read = *opened.getFaults().front();
    // The read must keep the stored flags before the copies are compared with it.
    ASSERT_EQ(read.data()->getFlags().get(), Stored);

    Data target = dataset(2);
    // The target already holds a plane and a fault, so the merged fault is not alone and ends up
    // at the back of the fault list.
    target.addData(plane(1, 1));
    target.addData(fault(10, 20, 100, 19, 90, 4));
    ASSERT_EQ(target.addData(opened), 1);
    ASSERT_EQ(target.getNumFaults(), 2u);
    // Three ways of copying: the merged item, cloneShared and clone; each must match the read item
    // in flags, numeric values and text tokens.
    const std::shared_ptr<GeoData> copies[] = {target.getFaults().back(), read.cloneShared(),
                                               std::shared_ptr<GeoData>(read.clone())};
    DataStruct readValues;
    read.get(readValues);
    kxCore::TokenStruct readTexts;
    read.get(readTexts);
    for (const auto& copy : copies) {
        EXPECT_EQ(copy->data()->getFlags().get(), Stored);
        DataStruct values;
        copy->get(values);
        EXPECT_TRUE(values == readValues);
        kxCore::TokenStruct texts;
        copy->get(texts);
        EXPECT_TRUE(texts == readTexts);
    }
}

TEST_F(DataMergeTest, AttributesAreMatchedByLabel) {
    Data target = dataset(1);
    ASSERT_TRUE(target.createAttribute("b"));
    ASSERT_TRUE(target.createAttribute("z"));
    Data source = dataset(2);
    ASSERT_TRUE(source.createAttribute("a"));
    ASSERT_TRUE(source.createAttribute("b"));
    addAt(source, plane(1, 1), "", {"a"});
    addAt(source, plane(2, 2), "", {"a", "b"});
    addAt(source, plane(3, 3), "");
    // The two lists give the same label different bits.
    ASSERT_NE(source.getAttributeIndexMask("b"), target.getAttributeIndexMask("b"));

    // Labels are matched by name: b reuses the target's bit, a is added and z stays, making 3
    // attributes in all.
    ASSERT_EQ(target.addData(source), 1);
    EXPECT_EQ(target.getAttributeCount(), 3u);
    EXPECT_EQ(labelsOf(target, *target.getSpecificData(0u)), (Labels{"a"}));
    EXPECT_EQ(labelsOf(target, *target.getSpecificData(1u)), (Labels{"a", "b"}));
    EXPECT_EQ(labelsOf(target, *target.getSpecificData(2u)), Labels{});
    // Item 1's mask is rebuilt from the target's own bits for a and b, not copied from the
    // source's.
    EXPECT_EQ(target.getSpecificData(1u)->data()->getAttributes().get(),
              target.getAttributeIndexMask("a") | target.getAttributeIndexMask("b"));
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(DataMergeTest, AFullAttributeListWarnsOnceAndStillCopiesEveryItem) {
    Data target = dataset(1);
    // Thirty-two attributes in the target leave no room for the source's new labels.
    for (int i = 0; i < 32; ++i) {
        ASSERT_TRUE(target.createAttribute("t" + std::to_string(i)));
    }
    Data source = dataset(2);
    // Items carrying labels the target lacks, plus t3, which it already has.
    addAt(source, plane(1, 1), "", {"new1", "t3"});
    addAt(source, plane(2, 2), "", {"new2"});

    // The answer is queued before the merge because the warning is shown during addData.
    script.queueAnswer(1);  // Ok to the warning
    ASSERT_EQ(target.addData(source), 1);
    // One warning for the whole merge, although two labels failed to fit.
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Attribute merging warning");
    EXPECT_EQ(script.shown()[0].message,
              "Check to see if there are too many attributes.\nNote: You may also see this message "
              "if there are "
              "duplicates.");
    EXPECT_EQ(script.shown()[0].buttons, "Ok");
    ASSERT_EQ(target.size(), 2u);
    // The label that already exists still maps; labels that did not fit are dropped, which leaves
    // item 1 with no attributes at all.
    EXPECT_EQ(labelsOf(target, *target.getSpecificData(0u)), (Labels{"t3"}));
    EXPECT_EQ(target.getSpecificData(1u)->data()->getAttributes().get(), 0u);
    EXPECT_FALSE(target.getSpecificData(1u)->data()->hasAttributes());
}

TEST_F(DataMergeTest, GroupsAreRebuiltFromTheirLabels) {
    Data target = dataset(1);
    ASSERT_TRUE(target.createAttribute("x"));
    ASSERT_TRUE(target.createAttributeGroup("Shared", {}));
    Data source = dataset(2);
    ASSERT_TRUE(source.createAttribute("a"));
    ASSERT_TRUE(source.createAttribute("b"));
    // Groups refer to attributes by label, so G must come out pointing at the target's bit for b.
    ASSERT_TRUE(source.createAttributeGroup("G", {"b"}));
    ASSERT_TRUE(source.createAttributeGroup("Shared", {"a"}));

    ASSERT_EQ(target.addData(source), 1);
    EXPECT_EQ(target.getAttributeGroupIndexMask("G"), target.getAttributeIndexMask("b"));
    Labels inGroup;
    ASSERT_TRUE(target.getAttributesInGroup("G", inGroup));
    EXPECT_EQ(inGroup, (Labels{"b"}));
    // An existing group is left as it was, without a warning.
    EXPECT_EQ(target.getAttributeGroupCount(), 3u);
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(DataMergeTest, TooManyGroupsWarnsAfterTheLoop) {
    Data target = dataset(1);
    // Nine groups in the target leave too little room for G1 and G2.
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(target.createAttributeGroup("T" + std::to_string(i), {}));
    }
    Data source = dataset(2);
    ASSERT_TRUE(source.createAttributeGroup("G1", {}));
    ASSERT_TRUE(source.createAttributeGroup("G2", {}));
    source.addData(plane(1, 1));

    script.queueAnswer(1);  // Ok to the warning
    // One warning after every group has been tried, and the item is still copied.
    ASSERT_EQ(target.addData(source), 1);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Attribute merging warning");
    EXPECT_EQ(script.shown()[0].message,
              "Too many attribute groups.\nSome group information may have been lost.");
    EXPECT_EQ(target.size(), 1u);
}

TEST_F(DataMergeTest, StationsAreMatchedByName) {
    Data target = dataset(1);
    DataStruct record;
    target.initStationId("X", record);
    target.initStationId("A", record);
    Data source = dataset(2);
    addAt(source, plane(1, 1), "A");
    addAt(source, plane(2, 2), "B");
    addAt(source, plane(3, 3), "");
    // The source numbers A differently from the target, so copying the index unchanged would name
    // the wrong station.
    ASSERT_NE(source.getStationIndexFromId("A"), target.getStationIndexFromId("A"));

    // A maps to the target's A, B is added as a third station, and the item with no station stays
    // without one.
    ASSERT_EQ(target.addData(source), 1);
    EXPECT_EQ(target.getNumStations(), 3u);
    EXPECT_EQ(stationOf(target, *target.getSpecificData(0u)), "A");
    EXPECT_EQ(target.getSpecificData(0u)->data()->getStation(), target.getStationIndexFromId("A"));
    EXPECT_EQ(stationOf(target, *target.getSpecificData(1u)), "B");
    EXPECT_FALSE(target.getSpecificData(2u)->data()->hasStation());
    EXPECT_TRUE(script.shown().empty());
}

// A station the target cannot name must not leave the copy pointing at
// whatever station the source's index happens to name here.
TEST_F(DataMergeTest, ACopyNeverKeepsAForeignStationIndex) {
    Data target = dataset(1);
    DataStruct record;
    // Fills the target up to maxNumStations, so no source station can be added.
    for (unsigned int i = 0; i < StationList::maxNumStations(); ++i) {
        target.initStationId("T" + std::to_string(i), record);
    }
    ASSERT_EQ(target.getNumStations(), StationList::maxNumStations());
    Data source = dataset(2);
    const auto atNew = addAt(source, plane(1, 1), "New");
    addAt(source, plane(2, 2), "T7");
    // An index that names no station of the source dataset.
    const auto dangling = addAt(source, plane(3, 3), "");
    // Index 12 names no station in the source, which has only New and T7.
    dangling->data()->setStation(12);
    // New is the source's station 0, which in the target names T0.
    ASSERT_EQ(atNew->data()->getStation(), 0);

    script.queueAnswer(1);  // Ok to the warning
    // One station warning; the New item and the dangling one lose both the station index and the
    // Station flag, while the T7 item maps to the existing T7.
    ASSERT_EQ(target.addData(source), 1);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].title, "Station merging warning");
    EXPECT_EQ(script.shown()[0].message,
              "An error occurred merging stations.\n  Not all stations may be available.");
    ASSERT_EQ(target.size(), 3u);
    for (unsigned int i : {0u, 2u}) {
        const auto copy = target.getSpecificData(i);
        EXPECT_FALSE(copy->data()->hasStation());
        EXPECT_FALSE(copy->data()->getFlags().has(kxCore::GDFlags::Station));
    }
    EXPECT_EQ(stationOf(target, *target.getSpecificData(1u)), "T7");
}

TEST_F(DataMergeTest, AStationMissingFromTheTargetIsAddedForTheCopy) {
    Data target = dataset(1);
    DataStruct record;
    target.initStationId("Other", record);
    Data source = dataset(2);
    addAt(source, plane(1, 1), "Only");
    // The source numbers its station 0, which names another station here.
    ASSERT_EQ(source.getStationIndexFromId("Only"), target.getStationIndexFromId("Other"));
    // Only is added to the target, and the copy points at that new index, not at Other.
    ASSERT_EQ(target.addData(source), 1);
    EXPECT_EQ(stationOf(target, *target.getSpecificData(0u)), "Only");
    EXPECT_NE(target.getSpecificData(0u)->data()->getStation(),
              target.getStationIndexFromId("Other"));
}

namespace {

// Everything a data window or a save shows of an item, station and labels by
// name, so that two datasets' numbering does not count.
std::string describe(const Data& data, const GeoData& item) {
    // Numbers come from the DataStruct and strings from the TokenStruct, both read from the same
    // item.
    DataStruct v;
    item.get(v);
    kxCore::TokenStruct t;
    item.get(t);
    std::ostringstream out;
    // Flags are printed in hex, and the stream is switched back to decimal for the rest.
    out << "type " << v.getGDType() << " flags 0x" << std::hex << v.getGDFlags() << std::dec
        << " angles " << v.getStrike() << ' ' << v.getDip() << ' ' << v.getRake() << ' '
        << v.getTrend() << ' ' << v.getPlunge() << " slip " << int(v.getSlipType()) << " at "
        << v.getX() << ' ' << v.getY() << ' ' << v.getZ() << " md " << v.md() << " magnitude "
        << v.magnitude() << " texts '" << t.measType() << "' '" << t.strike() << "' '" << t.dip()
        << "' '" << t.rake() << "' '" << t.trend() << "' '" << t.plunge() << "' '" << t.slip()
        << "' comment '" << (t.hasComment() ? *t.getComment() : "") << "' station '"
        << stationOf(data, item) << "' labels";
    // Labels are resolved by name through the dataset, so two datasets that number attributes
    // differently print alike.
    for (const std::string& label : labelsOf(data, item)) out << " '" << label << "'";
    return out.str();
}

// One file record, the layout version it is written in, and a name for SCOPED_TRACE.
struct SettleCase {
    const char* what;
    kxCore::FileHeader::Version version;
    testSupport::DataFileRecord record;
};

// Sets the slip code, the slip text token and the same value in both flag fields, so each case
// states its slip only once.
testSupport::DataFileRecord withSlip(testSupport::DataFileRecord record, unsigned char slip,
                                     unsigned short flags) {
    record.slip = slip;
    record.tokens[6] = "Norm";
    record.flags = flags;
    record.dataFlags = flags;
    return record;
}

// One record for each step in which reading a data file settles what an item
// holds, beyond the values the file states.
std::vector<SettleCase> settleCases() {
    using testSupport::DataFileRecord;
    using V = kxCore::FileHeader::Version;
    using F = kxCore::GDFlags;
    constexpr unsigned char Norm = kxCore::GDSlipTypes::GDSlipType_NormalSlip;
    const DataFileRecord fault = DataFileRecord::orientation(3, 0, 60, 180, 60);
    // The fault cases share one geometry and differ in slip code, slip line and stored flags; each
    // is named after the reading step it covers.
    std::vector<SettleCase> cases = {
        {"slip code without a label", V::Version_Trevlin_1_3,
         withSlip(fault, 10, F::SlipSet | F::CWSlip)},
        // Slip plunge 4096 and a code without a label: the record of the fuzzed files.
        {"slip line and code that cannot be used", V::Version_Trevlin_1_3,
         withSlip(DataFileRecord::orientation(3, 0, 60, 180, 4096), 10, F::SlipSet)},
        {"slip line that cannot be used", V::Version_Trevlin_1_3,
         withSlip(DataFileRecord::orientation(3, 0, 60, 180, 4096), Norm, F::SlipSet)},
        {"stored directions without a slip line", V::Version_Trevlin_1_3,
         withSlip(DataFileRecord::orientation(3, 0, 60, -1, -1), Norm, F::SlipSet | F::CWSlip)},
        {"stored directions the angles would not give", V::Version_Trevlin_1_3,
         withSlip(fault, Norm, F::SlipSet | F::CCWSlip | F::SlipInStrikeDirection)},
        {"directions worked out when none are stored", V::Version_Trevlin_1_3,
         withSlip(fault, Norm, F::SlipSet)},
        {"old layout works the directions out", V::Version_Kestrix_3_0,
         withSlip(fault, Norm, F::CCWSlip)},
        {"special datum keeps its type", V::Version_Trevlin_1_3,
         DataFileRecord::orientation(13, -1, -1, 40, 50)},
    };
    // The old layouts keep the comment length where the directions are now.
    DataFileRecord commented = DataFileRecord::orientation(0, 10, 20, -1, -1);
    // Comment flags for the old layout with a length of 15, matching the fifteen-character comment
    // text.
    commented.flags = DataFileRecord::commentFlags(V::Version_Kestrix_2_0, 15);
    commented.dataFlags = commented.flags;
    commented.comment = "fifteen chars..";
    cases.push_back({"old layout's comment bits", V::Version_Kestrix_2_0, commented});
    // A comment field whose text ends early: the size follows the text.
    DataFileRecord shortComment = DataFileRecord::orientation(1, -1, -1, 30, 40);
    shortComment.flags = DataFileRecord::commentFlags(V::Version_Trevlin_1_3, 10);
    // Three characters followed by seven NULs filling a ten-character field.
    shortComment.comment = std::string("abc") + std::string(7, '\0');
    cases.push_back({"comment shorter than its field", V::Version_Trevlin_1_3, shortComment});
    // Old files store "no station" and "no coordinate" as -1.
    DataFileRecord old = DataFileRecord::orientation(1, -1, -1, 30, 40);
    // Both the station and x take the old layout's stored value for none, with the Station flag
    // set in both flag fields.
    old.station = 0xFFFF;
    old.flags = F::Station;
    old.dataFlags = F::Station;
    old.x = -1.0;
    cases.push_back({"old layout's -1 for none", V::Version_Kestrix_3_0, old});
    return cases;
}

}  // namespace

// Insert reads a data file into a dataset of its own and merges that into
// the target; an item inserted into a dataset that already has attributes
// and stations holds what the same file shows when opened alone.
TEST_F(DataMergeTest, AnInsertedFileHoldsWhatItHoldsOpenedAlone) {
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    // Each case is read three ways, and all must describe the item alike: opened alone, merged
    // from that opened dataset, and read straight into a dataset that already has a station and an
    // attribute.
    for (const SettleCase& c : settleCases()) {
        SCOPED_TRACE(c.what);
        testSupport::DataFileBuilder file(c.version);
        file.emptyHeader().record(c.record);

        // Opened alone, which gives the reference description.
        Data opened = dataset(3);
        std::istringstream alone(file.bytes());
        ASSERT_EQ(opened.addData(options, kxCore::kxIEDataTypeOrder(), alone), 1);
        ASSERT_EQ(opened.size(), 1u);
        const std::string expected = describe(opened, *opened.getDataList().front());

        // Through the program's Insert: the opened dataset merged.
        Data merged = dataset(2);
        // The target already holds a North station and a Soft label, so the inserted item's
        // station and labels must be remapped to keep their names.
        addAt(merged, plane(1, 1), "North", {"Soft"});
        ASSERT_EQ(merged.addData(opened), 1);
        ASSERT_EQ(merged.size(), 2u);
        EXPECT_EQ(describe(merged, *merged.getDataList().back()), expected);

        // Through a read into a dataset that has names already.
        Data read = dataset(4);
        addAt(read, plane(1, 1), "North", {"Soft"});
        // A second stream, since the first was consumed by the read above.
        std::istringstream in(file.bytes());
        ASSERT_EQ(read.addData(options, kxCore::kxIEDataTypeOrder(), in), 1);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(describe(read, *read.getDataList().back()), expected);
    }
}
