/*
 * Exports datasets through the singleton DataManager in several exchange formats and reads the
 * text back, checking that each format returns exactly the items and fields it carries and drops
 * the rest without reporting errors. The ExchangeRoundTripTest fixture owns a source dataset made
 * in SetUp. Its roundTrip writes that dataset to a string, creates a new dataset and reads the
 * string into it with the same column options and type order. The tests compare the result through
 * the Seen and Labelled snapshots. BinaryImportIntoFilledDataset exports one binary file in SetUp
 * and imports it into datasets that already hold stations, attributes and groups, checking that
 * names decide where the items land.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

using namespace dataFixtures;
using kxCore::Data;
using kxCore::DataManager;
using kxCore::DatasetId;
using kxCore::GDTypes;
using kxCore::GeoData;
using kxCore::kxIEColumnOptions;
using kxCore::kxIEDataTypeOptions;
using kxCore::kxIEDataTypeOrder;

namespace {

// Short names for the two slip codes the fault fixtures take; being unsigned char, they widen to
// int where they fill a Seen's slip field.
constexpr unsigned char Reverse = kxCore::GDSlipTypes::GDSlipType_ReverseSlip;
constexpr unsigned char Normal = kxCore::GDSlipTypes::GDSlipType_NormalSlip;

// What survives a trip through a format: type, angles, slip code.
struct Seen {
    // In the expected lists a plane has -1 for trend and plunge, and a line has -1 for strike and
    // dip. Slip is 0 for every item that is not a fault. Type uses the GDTypes codes: 0 plane, 1
    // line, 3 fault.
    int type, strike, dip, trend, plunge, slip;
    // The defaulted comparison weighs all six fields, so EXPECT_EQ on vectors of Seen fails on a
    // changed value, a missing item or a different order.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this through argument-dependent lookup because it shares Seen's namespace, so
// failed comparisons print each item as type, strike/dip, trend/plunge and slip.
void PrintTo(const Seen& s, std::ostream* out) {
    *out << "{" << s.type << ", " << s.strike << "/" << s.dip << ", " << s.trend << "/" << s.plunge
         << ", slip " << s.slip << "}";
}

// Snapshots the dataset in its own iteration order, one Seen per item, read from the item's
// numeric record, so the tests also check the order in which a format brings items back.
std::vector<Seen> seen(const Data& data) {
    std::vector<Seen> out;
    for (const auto& item : data) {
        const auto* r = item->data();
        out.push_back({r->getType(), r->getStrike(), r->getDip(), r->getTrend(), r->getPlunge(),
                       r->getSlip()});
    }
    return out;
}

// Writes a dataset through the data manager, then imports the text into a
// new dataset with the same options, as the program opens an exchange file.
class ExchangeRoundTripTest : public testSupport::CleanCoreTest {
protected:
    // The process-wide manager; every dataset a test creates, the read-back ones included, is held
    // there and reached by its DatasetId.
    DataManager& manager = DataManager::instance();
    DatasetId source;

    void SetUp() override {
        CleanCoreTest::SetUp();
        // Every manager call in these tests reports success as 1; asserting here stops a test
        // before any add runs against a dataset that was never made.
        ASSERT_EQ(manager.createDataset(source, "site.kxd", false, DatasetId()), 1);
    }

    // Dereferences what getDatasetFromId returns without a check, so the id must come from a
    // createDataset that succeeded.
    Data& data(DatasetId id) { return *manager.getDatasetFromId(id); }

    // Returns what addData hands back, and the tests keep that pointer, not the one passed in, for
    // later changes such as giving the item a station. EXPECT rather than ASSERT lets the test go
    // on after a failed add.
    std::shared_ptr<GeoData> add(std::shared_ptr<GeoData> item) {
        auto added = data(source).addData(std::move(item));
        EXPECT_TRUE(added);
        return added;
    }

    // The text written, and the dataset read back from it.
    const Data& roundTrip(kxIEColumnOptions options, std::string* written = nullptr) {
        // Default type options. The order is built from them and the column options, and the same
        // options and order drive both the export and the import.
        const kxIEDataTypeOptions typeOptions;
        kxIEDataTypeOrder order(typeOptions, options);
        std::ostringstream out;
        EXPECT_EQ(manager.exportDataset(source, options, order, typeOptions, out), 1);
        // The text is copied out before the import so that a failure further on can print it.
        if (written) *written = out.str();
        DatasetId back;
        // Each call makes a fresh dataset, so a test that round-trips several times, as the
        // delimiter cases do, reads into a new one every time.
        EXPECT_EQ(manager.createDataset(back, "back.txt", false, DatasetId()), 1);
        std::istringstream in(out.str());
        // The written text is streamed into the failure message when the import does not return 1.
        EXPECT_EQ(manager.addData(back, options, order, in), 1) << out.str();
        return data(back);
    }
};

// Faults with a slip sense keep their plane, slip line and sense of dip slip;
// all else is left out of the format.
TEST_F(ExchangeRoundTripTest, FaultKinBringsBackTheFaultsWithSlip) {
    // Seven items go in: four faults with a slip code, a plane, a line and a fault with code 0.
    // Only the four coded faults are expected back, in the order they were added.
    add(fault(120, 60, 210, 60, -1, Reverse));
    add(plane(10, 20));
    add(fault(120, 60, 210, 60, -1, Normal));
    add(line(200, 10));
    add(fault(300, 40, 110, 10, -1, Normal));
    add(fault(300, 40, 110, 10, -1, Reverse));
    add(fault(40, 50, 130, 50, -1, 0));
    kxIEColumnOptions options;
    // With Report_Errors set, the errorsOccurred check at the end requires that leaving out items
    // the format cannot hold is not counted as an error.
    options.initFaultKin();
    options.setIEOption(kxIEColumnOptions::Report_Errors);
    EXPECT_EQ(seen(roundTrip(options)), (std::vector<Seen>{{3, 120, 60, 210, 60, Reverse},
                                                           {3, 120, 60, 210, 60, Normal},
                                                           {3, 300, 40, 110, 10, Normal},
                                                           {3, 300, 40, 110, 10, Reverse}}));
    EXPECT_FALSE(kxCore::ErrorManager::instance().errorsOccurred());
}

// Planes and fault planes come back as planes; lines have no place.
TEST_F(ExchangeRoundTripTest, ShaleBinBringsBackPlanarItemsAsPlanes) {
    // Angles at the range ends (dip 0 and 90, strike 0 and 269) go in beside a fault and a line.
    // The fault 300/5 is expected back as a plain plane with trend and plunge -1 and slip 0, and
    // the line is not expected back at all.
    add(plane(45, 30));
    add(line(200, 10));
    add(fault(300, 5, 30, 0, -1, Reverse));
    add(plane(0, 90));
    add(plane(269, 0));
    kxIEColumnOptions options;
    options.initShalebin();
    options.setIEOption(kxIEColumnOptions::Report_Errors);
    EXPECT_EQ(seen(roundTrip(options)), (std::vector<Seen>{{0, 45, 30, -1, -1, 0},
                                                           {0, 300, 5, -1, -1, 0},
                                                           {0, 0, 90, -1, -1, 0},
                                                           {0, 269, 0, -1, -1, 0}}));
    EXPECT_FALSE(kxCore::ErrorManager::instance().errorsOccurred());
}

// Planes first, then lines: a fault comes back as its plane and its slip
// line, a special datum as a line.
TEST_F(ExchangeRoundTripTest, StereonetBringsBackPlanesThenLines) {
    add(plane(120, 30));
    add(line(200, 10));
    add(fault(300, 60, 30, 20, -1, Reverse));
    add(special(15, 75));
    kxIEColumnOptions options;
    options.initStereonet();
    options.setIEOption(kxIEColumnOptions::Report_Errors);
    EXPECT_EQ(seen(roundTrip(options)), (std::vector<Seen>{{0, 120, 30, -1, -1, 0},
                                                           {0, 300, 60, -1, -1, 0},
                                                           {1, -1, -1, 200, 10, 0},
                                                           {1, -1, -1, 30, 20, 0},
                                                           {1, -1, -1, 15, 75, 0}}));
    EXPECT_FALSE(kxCore::ErrorManager::instance().errorsOccurred());
}

// Every chosen column comes back: the texts as entered, the slip, the
// station and comment, the location and depth; the header and the row
// numbers are not data.
TEST_F(ExchangeRoundTripTest, ColumnTextBringsBackEveryChosenColumn) {
    kxCore::TokenStruct tokens;
    // The entered texts N45E and 30SE differ from the numbers 45 and 30 in the record, so the
    // later check on the strike token proves the text column was read, not rebuilt from the angle.
    kxCore::TokenStruct::setTokenValue(tokens.strike(), "N45E");
    kxCore::TokenStruct::setTokenValue(tokens.dip(), "30SE");
    tokens.setComment("bedding");
    kxCore::DataStruct values;
    values.setStrike(45);
    values.setDip(30);
    values.setX(1.5);
    values.setY(-2.25);
    // md() gives a reference that is set in place; 12.0 is checked again at the end.
    values.md() = 12.0;
    const auto first = add(std::make_shared<kxCore::PlaneData>(tokens, values));
    kxCore::DataStruct linked;
    // The station is registered in the source dataset only after the plane was added, so its index
    // is copied onto the stored item through the pointer that add returned.
    data(source).initStationId("Ridge", linked);
    first->data()->setStation(linked.getStationIndex());
    add(line(200, 10));
    add(fault(120, 60, 210, 60, -1, Reverse));

    kxIEColumnOptions options;
    // Cleared first so that only the text-file and Export_TP_With_Rake options are on.
    options.resetIEOptions();
    options.setIEOption(kxIEColumnOptions::Text_File);
    options.setIEOption(kxIEColumnOptions::Export_TP_With_Rake);
    // Twelve column types, placed by the loop below in columns 0 to 11 in this order.
    const kxCore::IE_Data_Type columns[] = {
        kxCore::IE_Row_Number, kxCore::IE_Type,   kxCore::IE_Strike, kxCore::IE_Dip,
        kxCore::IE_Trend,      kxCore::IE_Plunge, kxCore::IE_Slip,   kxCore::IE_Station,
        kxCore::IE_Comment,    kxCore::IE_XLoc,   kxCore::IE_YLoc,   kxCore::IE_MD};
    int column = 0;
    for (kxCore::IE_Data_Type type : columns) options.setColumnChoice(column++, type);

    std::string written;
    const Data& back = roundTrip(options, &written);
    EXPECT_EQ(seen(back),
              (std::vector<Seen>{
                  {0, 45, 30, -1, -1, 0}, {1, -1, -1, 200, 10, 0}, {3, 120, 60, 210, 60, Reverse}}))
        << written;
    // Asserted before getDataList is indexed at 0 and 1.
    ASSERT_EQ(back.size(), 3u);
    const GeoData& plane = *back.getDataList()[0];
    std::string station;
    // The index the read-back item holds is turned into a name through the read-back dataset's own
    // station table.
    back.getStationIdFromIndex(plane.data()->getStation(), station);
    EXPECT_EQ(station, "Ridge");
    EXPECT_STREQ(plane.tokens()->getStrike(), "N45E");
    kxCore::TokenStruct read;
    plane.get(read);
    ASSERT_TRUE(read.hasComment());
    EXPECT_EQ(*read.getComment(), "bedding");
    EXPECT_DOUBLE_EQ(plane.data()->getLocation().x(), 1.5);
    EXPECT_DOUBLE_EQ(plane.data()->getLocation().y(), -2.25);
    // No Z column was chosen, so the item has no Z even though its MD came back.
    EXPECT_FALSE(plane.data()->hasZ());
    EXPECT_DOUBLE_EQ(plane.data()->md(), 12.0);
    // The line had no station in the source, and reading it must not give it one.
    EXPECT_FALSE(back.getDataList()[1]->data()->hasStation());
}

// Columns far apart with nothing chosen between them still come back.
TEST_F(ExchangeRoundTripTest, ColumnTextWithGapsBetweenColumns) {
    add(plane(120, 30));
    add(line(200, 10));
    kxIEColumnOptions options;
    options.resetIEOptions();
    options.setIEOption(kxIEColumnOptions::Text_File);
    // Only columns 0, 4, 9 and 12 are chosen; the empty columns between them must not shift the
    // values read.
    options.setColumnChoice(0, kxCore::IE_Strike);
    options.setColumnChoice(4, kxCore::IE_Dip);
    options.setColumnChoice(9, kxCore::IE_Trend);
    options.setColumnChoice(12, kxCore::IE_Plunge);
    EXPECT_EQ(seen(roundTrip(options)),
              (std::vector<Seen>{{0, 120, 30, -1, -1, 0}, {1, -1, -1, 200, 10, 0}}));
}

}  // namespace

namespace {

// The station name and attribute labels an item carries in its dataset.
struct Labelled {
    // Left empty when the item has no station, as labelled does.
    std::string station;
    // In the order getAttributeStrings gives them for the item.
    std::list<std::string> labels;
    bool operator==(const Labelled&) const = default;
};

void PrintTo(const Labelled& l, std::ostream* out) {
    *out << "{station \"" << l.station << "\", labels";
    for (const auto& label : l.labels) *out << " \"" << label << "\"";
    *out << "}";
}

// One Labelled per item in dataset order; the station name is looked up only when the item has a
// station.
std::vector<Labelled> labelled(const Data& data) {
    std::vector<Labelled> out;
    for (const auto& item : data) {
        Labelled l;
        if (item->data()->hasStation())
            data.getStationIdFromIndex(item->data()->getStation(), l.station);
        data.getAttributeStrings(*item, l.labels);
        out.push_back(l);
    }
    return out;
}

}  // namespace

// A dataset that already has stations, attributes and groups takes a data
// file's items by the names of their stations and labels, not by the
// indexes the file gives them.
class BinaryImportIntoFilledDataset : public ExchangeRoundTripTest {
protected:
    // target is the dataset that already holds an item; file is the binary text of source, written
    // once per test in SetUp.
    DatasetId target;
    std::string file;

    // An item of plane(strike, dip) in the dataset, at the named station and
    // carrying the label, whose group is made when it is not empty.
    static void addLabelled(Data& data, int strike, const std::string& station,
                            const std::string& label, const std::string& group) {
        // The dip is always 20. createAttribute is asserted true, so each label must be new to its
        // dataset. An assertion failing here returns only from this helper, and SetUp carries on.
        // generateTokenValues fills the empty token record from the values before the item is
        // added.
        kxCore::DataStruct values;
        values.setStrike(strike);
        values.setDip(20);
        data.initStationId(station, values);
        auto item = std::make_shared<kxCore::PlaneData>(kxCore::TokenStruct(), values);
        item->generateTokenValues();
        ASSERT_TRUE(data.createAttribute(label));
        if (!group.empty()) {
            ASSERT_TRUE(data.createAttributeGroup(group, {label}));
        }
        const auto added = data.addData(item);
        ASSERT_TRUE(added);
        ASSERT_TRUE(data.assignAttributes({label}, *added, false));
    }

    void SetUp() override {
        ExchangeRoundTripTest::SetUp();
        ASSERT_EQ(manager.createDataset(target, "a.kxd", false, DatasetId()), 1);
        // Each dataset gets its own names. Target gets an item at A-station with a-label and no
        // group, and source gets one at B-station with b-label in B-group. Importing the file must
        // therefore add B's names to target beside A's.
        addLabelled(data(target), 10, "A-station", "a-label", "");
        addLabelled(data(source), 30, "B-station", "b-label", "B-group");

        kxIEColumnOptions options;
        options.initBinary();
        const kxIEDataTypeOptions typeOptions;
        // The default type order is used here and in importInto alike, unlike roundTrip, which
        // builds the order from the options.
        kxIEDataTypeOrder order;
        std::ostringstream out;
        ASSERT_EQ(manager.exportDataset(source, options, order, typeOptions, out), 1);
        file = out.str();
    }

    // Makes fresh binary options on each call and reads the same stored file, so calling it twice
    // imports the same items twice. The manager's result is returned unchanged.
    int importInto(DatasetId id) {
        kxIEColumnOptions options;
        options.initBinary();
        std::istringstream in(file);
        return manager.addData(id, options, kxIEDataTypeOrder(), in);
    }
};

TEST_F(BinaryImportIntoFilledDataset, ItemsKeepTheirStationAndLabelNames) {
    // Strikes 10 and 30 tell the two items apart: target's own item comes first, then the imported
    // one with its B names. B-group holds only b-label.
    ASSERT_EQ(importInto(target), 1);
    EXPECT_EQ(labelled(data(target)),
              (std::vector<Labelled>{{"A-station", {"a-label"}}, {"B-station", {"b-label"}}}));
    EXPECT_EQ(seen(data(target)),
              (std::vector<Seen>{{0, 10, 20, -1, -1, 0}, {0, 30, 20, -1, -1, 0}}));
    std::list<std::string> inGroup;
    EXPECT_TRUE(data(target).getAttributesInGroup("B-group", inGroup));
    EXPECT_EQ(inGroup, (std::list<std::string>{"b-label"}));
}

TEST_F(BinaryImportIntoFilledDataset, SecondImportAddsTheItemsAgainAndKeepsOneGroup) {
    // Importing twice must add the items again but reuse the names already present. B-group
    // appears once in the strings getAttributeStrings lists, and the dataset has two stations, A
    // and B.
    ASSERT_EQ(importInto(target), 1);
    ASSERT_EQ(importInto(target), 1);
    EXPECT_EQ(labelled(data(target)), (std::vector<Labelled>{{"A-station", {"a-label"}},
                                                             {"B-station", {"b-label"}},
                                                             {"B-station", {"b-label"}}}));
    std::list<std::string> groups;
    data(target).getAttributeStrings(groups, true);
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "B-group"), 1);
    EXPECT_EQ(data(target).getNumStations(), 2u);
    EXPECT_FALSE(kxCore::ErrorManager::instance().errorsOccurred());
}

// Into a new dataset the file's own numbering is kept.
TEST_F(BinaryImportIntoFilledDataset, NewDatasetTakesTheFileAsItIs) {
    DatasetId fresh;
    // Into an empty dataset, the station index and attribute mask for B's names come out the same
    // as in source.
    ASSERT_EQ(manager.createDataset(fresh, "b.kxd", false, DatasetId()), 1);
    ASSERT_EQ(importInto(fresh), 1);
    EXPECT_EQ(labelled(data(fresh)), labelled(data(source)));
    EXPECT_EQ(data(fresh).getAttributeIndexMask("b-label"),
              data(source).getAttributeIndexMask("b-label"));
    EXPECT_EQ(data(fresh).getStationIndexFromId("B-station"),
              data(source).getStationIndexFromId("B-station"));
}

namespace {

kxIEColumnOptions columnText(std::initializer_list<kxCore::IE_Data_Type> columns,
                             ornShared::ieColumnOptions::Column_Delim delim) {
    // Starts from cleared options with Report_Errors on. Tab is unset before the chosen delimiter
    // is set, so the Tab_Delim case unsets it and sets it again. Columns are placed from 0 in the
    // given order.
    kxIEColumnOptions options;
    options.resetIEOptions();
    options.setIEOption(kxIEColumnOptions::Text_File);
    options.setIEOption(kxIEColumnOptions::Report_Errors);
    options.unsetColumnDelim(ornShared::ieColumnOptions::Tab_Delim);
    options.setColumnDelim(delim);
    int column = 0;
    for (kxCore::IE_Data_Type type : columns) options.setColumnChoice(column++, type);
    return options;
}

}  // namespace

// A comment holding the delimiter keeps every later column in its place.
TEST_F(ExchangeRoundTripTest, ColumnTextCommentHoldingTheDelimiter) {
    using Delim = ornShared::ieColumnOptions;
    // readBack is the comment as the read-back item holds it. A delimiter inside the comment comes
    // back as a space, while a tab inside a comma-delimited comment is kept, so "soft\twet,grey"
    // returns as "soft\twet grey".
    const struct {
        Delim::Column_Delim delim;
        const char* comment;
        const char* readBack;
    } cases[] = {
        {Delim::Tab_Delim, "soft\twet, grey", "soft wet, grey"},
        {Delim::Comma_Delim, "soft\twet,grey", "soft\twet grey"},
        {Delim::Semicolon_Delim, "a;b", "a b"},
    };
    for (const auto& c : cases) {
        // Each case clears source and builds one plane again. roundTrip reads into a new dataset
        // every time, and the trace names the case's comment in any failure.
        SCOPED_TRACE(c.comment);
        data(source).clear();
        kxCore::DataStruct values;
        values.setStrike(45);
        values.setDip(30);
        values.setX(1.5);
        data(source).initStationId("Ridge", values);
        kxCore::TokenStruct tokens;
        tokens.setComment(c.comment);
        const auto item = add(std::make_shared<kxCore::PlaneData>(tokens, values));
        // Rewrites the angle tokens from the record on the stored item, since the token record
        // given to the constructor held only the comment.
        item->generateTokenValues();

        std::string written;
        const Data& back =
            roundTrip(columnText({kxCore::IE_Strike, kxCore::IE_Comment, kxCore::IE_Dip,
                                  kxCore::IE_Station, kxCore::IE_XLoc},
                                 c.delim),
                      &written);
        ASSERT_EQ(back.size(), 1u) << written;
        EXPECT_EQ(seen(back), (std::vector<Seen>{{0, 45, 30, -1, -1, 0}})) << written;
        kxCore::TokenStruct read;
        back.getDataList()[0]->get(read);
        ASSERT_TRUE(read.hasComment()) << written;
        EXPECT_EQ(*read.getComment(), c.readBack);
        EXPECT_EQ(labelled(back), (std::vector<Labelled>{{"Ridge", {}}})) << written;
        EXPECT_DOUBLE_EQ(back.getDataList()[0]->data()->getLocation().x(), 1.5) << written;
        EXPECT_FALSE(kxCore::ErrorManager::instance().errorsOccurred()) << written;
    }
}

// Analysis results come back as the results they were, with their direction.
TEST_F(ExchangeRoundTripTest, ColumnTextBringsBackEveryTypeItWrites) {
    std::vector<Seen> expected;
    int trend = 0;
    // Walks every code from GDType_PAxis to GDType_Spec (4 to 19 in GDTypes), giving each a
    // distinct direction. Trend rises by 17, from 17 to 272, and plunge is the code times 4, from
    // 16 to 76.
    for (int type = GDTypes::GDType_PAxis; type <= GDTypes::GDType_Spec; ++type) {
        trend += 17;
        add(special(trend, type * 4, static_cast<GDTypes::GDType>(type)));
        expected.push_back({type, -1, -1, trend, type * 4, 0});
    }
    add(plane(120, 30));
    expected.push_back({0, 120, 30, -1, -1, 0});
    add(line(200, 10));
    expected.push_back({1, -1, -1, 200, 10, 0});
    add(fault(120, 60, 210, 60, -1, Reverse));
    expected.push_back({3, 120, 60, 210, 60, Reverse});

    std::string written;
    // Six tab-delimited columns, the type column among them, so each result is read back as its
    // own type.
    const Data& back = roundTrip(columnText({kxCore::IE_Type, kxCore::IE_Strike, kxCore::IE_Dip,
                                             kxCore::IE_Trend, kxCore::IE_Plunge, kxCore::IE_Slip},
                                            ornShared::ieColumnOptions::Tab_Delim),
                                 &written);
    EXPECT_EQ(seen(back), expected) << written;
    EXPECT_FALSE(kxCore::ErrorManager::instance().errorsOccurred()) << written;
}
