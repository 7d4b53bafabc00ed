/*
 * Tests text import into a Data through addData(options, order, stream): plain column text and the
 * FaultKin, Stereonet and ShaleBin layouts, directly and through DataManager. The fixture builds
 * column options, runs an import and reads back each item's orientation. It also formats the entry
 * ErrorManager writes for a rejected line. MessageScript records every dialog shown and supplies
 * queued answers to them. A bad line is reported and skipped while the import still returns 1; a
 * first line that does not fit the format returns that format's error code and adds nothing.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "ornShared/Singleton.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/core/MessageScript.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace Error_Code = kxCore::Error_Code;

using kxCore::Data;
using kxCore::ErrorManager;
using kxCore::GDTypes;
using kxCore::kxIEColumnOptions;
using testSupport::MessageScript;

namespace {

// Holds the message-script singleton and a fresh default dataset for each test.
class DataTextImportTest : public testSupport::CleanCoreTest {
protected:
    MessageScript& script = MessageScript::instance();
    Data data = dataFixtures::dataset();

    // Resets all options, marks the input as text, sets each raw option number, then gives column
    // 0 the first type, column 1 the second, and so on. The default option list is what makes the
    // first test report errors; an empty list imports silently.
    static kxIEColumnOptions columns(std::initializer_list<kxCore::IE_Data_Type> types,
                                     std::initializer_list<unsigned int> options = {512}) {
        kxIEColumnOptions o;
        o.resetIEOptions();
        o.setIEOption(kxIEColumnOptions::Text_File);
        for (unsigned int option : options)
            o.setIEOption(static_cast<kxIEColumnOptions::IE_Option>(option));
        int column = 0;
        for (kxCore::IE_Data_Type type : types) o.setColumnChoice(column++, type);
        return o;
    }

    // Starts from one of the format presets and turns on error reporting.
    static kxIEColumnOptions preset(void (kxIEColumnOptions::*init)()) {
        kxIEColumnOptions o;
        (o.*init)();
        o.setIEOption(kxIEColumnOptions::Report_Errors);
        return o;
    }

    // Builds the type order from default type options plus the given column options, and returns
    // addData's result code.
    static int import(Data& target, const kxIEColumnOptions& options, const std::string& text) {
        std::istringstream in(text);
        const kxCore::kxIEDataTypeOrder order(kxCore::kxIEDataTypeOptions(), options);
        return target.addData(options, order, in);
    }
    int import(const kxIEColumnOptions& options, const std::string& text) {
        return import(data, options, text);
    }

    // Planar records give (strike, dip), all others (trend, plunge), in list order.
    static std::vector<std::pair<int, int>> orientations(const Data& source) {
        std::vector<std::pair<int, int>> out;
        for (const auto& item : source) {
            const auto* record = item->data();
            if (record->isPlanar())
                out.emplace_back(record->getStrike(), record->getDip());
            else
                out.emplace_back(record->getTrend(), record->getPlunge());
        }
        return out;
    }
    std::vector<std::pair<int, int>> orientations() const { return orientations(data); }

    // Reproduces a report entry: the rejected line's text, then "<Line n> :" and the message after
    // a tab.
    static std::string entry(const std::string& line, int number, const std::string& message) {
        return line + "\n<Line " + std::to_string(number) + "> :\n\t" + message + "\n";
    }

    const std::string& report() const { return ErrorManager::instance().errorReportBuffer(); }
};

using Pairs = std::vector<std::pair<int, int>>;

}  // namespace

TEST_F(DataTextImportTest, BadLineIsReportedAndTheImportGoesOn) {
    using namespace kxCore;
    const std::string text = "P\t10\t20\r\nP\t11\t21\r\nP\tN95E\t22\r\nL\t\t\t200\t30\r\n";
    ASSERT_EQ(import(columns({IE_Type, IE_Strike, IE_Dip, IE_Trend, IE_Plunge}), text), 1);
    EXPECT_EQ(orientations(), (Pairs{{10, 20}, {11, 21}, {200, 30}}));
    EXPECT_EQ(ErrorManager::instance().errorCount(), 1u);
    EXPECT_EQ(report(), entry("P\tN95E\t22", 3, "Error on input value\nInvalid strike value"));
    // Reporting writes to the buffer only, with no dialog.
    EXPECT_TRUE(script.shown().empty());

    // Without reporting: the same items, no entry.
    testSupport::resetCoreState();
    Data quiet = dataFixtures::dataset();
    ASSERT_EQ(import(quiet, columns({IE_Type, IE_Strike, IE_Dip, IE_Trend, IE_Plunge}, {}), text),
              1);
    EXPECT_EQ(quiet.size(), 3u);
    EXPECT_FALSE(ErrorManager::instance().errorsOccurred());
}

TEST_F(DataTextImportTest, BlankAndOverLongLines) {
    using namespace kxCore;
    // Only non-blank lines are numbered: "10\t20" is 1 and the 700-digit line is 2, reported with
    // empty text.
    const std::string text = "\n10\t20\n\n   \n" + std::string(700, '7') + "\n30\t40\n\n";
    ASSERT_EQ(import(columns({IE_Strike, IE_Dip}), text), 1);
    EXPECT_EQ(orientations(), (Pairs{{10, 20}, {30, 40}}));
    // Empty lines and lines of blanks are neither counted nor reported; the
    // long line is reported by its number and code.
    EXPECT_EQ(ErrorManager::instance().errorCount(), 1u);
    EXPECT_EQ(report(), entry("", 2, "Error on input value\nToo many input parameters"));
}

TEST_F(DataTextImportTest, EmptyStreamAddsNothing) {
    // For column text an empty stream is a success, unlike FaultKin below.
    EXPECT_EQ(import(columns({kxCore::IE_Strike, kxCore::IE_Dip}), ""), 1);
    EXPECT_EQ(data.size(), 0u);
}

TEST_F(DataTextImportTest, FaultKinWithABadRecord) {
    // Filler block of zero lines placed between the slip-code sections.
    const std::string block = "\n 0  0    0\n\n\n0 0 0 0 0 0\n\n\n\n";
    const std::string text = "MomentFormat\n" + block + "TR\n 120 60 210 10 0 0 0 0\n" + block +
                             "NL\n 130 95 220 10 0 0 0 0\n" + block +
                             "TL\n 140 50 230 20 0 0 0 0\n";
    // The fault with dip 95 is rejected and numbered 2, the second data line, though many text
    // lines precede it; the TR code gives the first fault reverse slip.
    ASSERT_EQ(import(preset(&kxIEColumnOptions::initFaultKin), text), 1);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data.getNumFaults(), 2u);
    const auto& first = *data.getDataList()[0]->data();
    EXPECT_EQ(first.getStrike(), 120);
    EXPECT_EQ(first.getTrend(), 210);
    EXPECT_EQ(first.getSlip(), kxCore::GDSlipTypes::GDSlipType_ReverseSlip);
    EXPECT_EQ(data.getDataList()[1]->data()->getStrike(), 140);
    EXPECT_EQ(report(),
              entry(" 130 95 220 10 0 0 0 0", 2, "Error on input value\nInvalid dip value"));
}

TEST_F(DataTextImportTest, StereonetSectionsAsTheWriterMakesThem) {
    const std::string text = "AD\n 120 30\n 400 30\n 130 40\nTP\n 200 10\n 210 15\n";
    ASSERT_EQ(import(preset(&kxIEColumnOptions::initStereonet), text), 1);
    EXPECT_EQ(orientations(), (Pairs{{120, 30}, {130, 40}, {200, 10}, {210, 15}}));
    EXPECT_EQ(data.getNumPlanes(), 2u);
    EXPECT_EQ(data.getNumLines(), 2u);
    EXPECT_EQ(report(), entry(" 400 30", 2, "Error on input value\nInvalid strike value"));

    // Quadrant layouts, and a joined bearing too long for its token.
    testSupport::resetCoreState();
    Data quadrants = dataFixtures::dataset();
    ASSERT_EQ(import(quadrants, preset(&kxIEColumnOptions::initStereonet),
                     "QD\nN 30 W 40 NE\nN 45.5 E 30 SE\nPQ\n35 S 45 W\n"),
              1);
    // N 30 W gives strike 360-30 = 330 with dip 40, and 35 S 45 W under PQ gives trend 180+45 =
    // 225 with plunge 35.
    EXPECT_EQ(orientations(quadrants), (Pairs{{330, 40}, {225, 35}}));
    EXPECT_EQ(report(), entry("N 45.5 E 30 SE", 2, "Error on input value\nInvalid strike value"));
}

TEST_F(DataTextImportTest, ShaleBinDipDirections) {
    const std::string text =
        "Data Set,Discontinuity #,Traverse Trend,Distance,Structure,Dip Direction,Dip,\n"
        "1,001,000,000,01,135,30,0,00,0,0000,0,0,00,000,00,00,00,\n"
        "1,002,000,000,01,400,30,0,00,0,0000,0,0,00,000,00,00,00,\n"
        "1,003,000,000,01,000,45,0,00,0,0000,0,0,00,000,00,00,00,\n";
    ASSERT_EQ(import(preset(&kxIEColumnOptions::initShalebin), text), 1);
    EXPECT_EQ(orientations(), (Pairs{{45, 30}, {270, 45}}));
    EXPECT_EQ(ErrorManager::instance().errorCount(), 1u);
    EXPECT_NE(report().find("<Line 2> :\n\tError on input value\nInvalid strike value"),
              std::string::npos);
}

// Each preset checks its opening line first: a missing section code, a wrong header or an empty
// stream stops the import with that format's code. A DXF option returns Unsupported_Format, and
// nothing is added in any case.
TEST_F(DataTextImportTest, WrongFirstLinesStopBeforeAnything) {
    EXPECT_EQ(import(preset(&kxIEColumnOptions::initStereonet), "planes\n120 30\n"),
              Error_Code::Bad_Stereonet_Format);
    EXPECT_EQ(import(preset(&kxIEColumnOptions::initShalebin), "DataSet,\n1,1\n"),
              Error_Code::Bad_ShaleBin_Format);
    EXPECT_EQ(import(preset(&kxIEColumnOptions::initFaultKin), ""),
              Error_Code::Bad_FaultKin_Format);
    kxIEColumnOptions dxf;
    dxf.setIEOption(kxIEColumnOptions::DXF_File);
    EXPECT_EQ(import(dxf, "0\nSECTION\n"), Error_Code::Unsupported_Format);
    EXPECT_EQ(data.size(), 0u);
}

TEST_F(DataTextImportTest, StationsAreMadeOnceAndShared) {
    using namespace kxCore;
    // Both rows naming S share one station; the third row has no station value, so its record has
    // none.
    ASSERT_EQ(import(columns({IE_Strike, IE_Dip, IE_Station}), "10\t20\tS\n30\t40\tS\n50\t60\n"),
              1);
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data.getNumStations(), 1u);
    const int index = data.getStationIndexFromId("S");
    EXPECT_EQ(data.getDataList()[0]->data()->getStation(), index);
    EXPECT_EQ(data.getDataList()[1]->data()->getStation(), index);
    EXPECT_FALSE(data.getDataList()[2]->data()->hasStation());
}

// Three rows carry the new label L, yet only one dialog appears per import. Answer 6 creates L and
// links all three items; answer 7 creates nothing. State is reset before each pass.
TEST_F(DataTextImportTest, NewAttributeIsAskedAboutOncePerImport) {
    using namespace kxCore;
    const std::string text = "10\t20\tL\n30\t40\tL\n50\t60\tL\n";
    for (unsigned int answer : {7u, 6u}) {
        testSupport::resetCoreState();
        Data target = dataFixtures::dataset();
        script.queueAnswer(answer);
        ASSERT_EQ(
            import(target, columns({IE_Strike, IE_Dip, IE_Attr1}, {512, 0x20000, 0x200000}), text),
            1);
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].message,
                  "New attribute found: <L>\n\nDo you want to import this attribute?");
        ASSERT_EQ(target.size(), 3u);
        for (const auto& item : target) EXPECT_EQ(target.hasAttribute(*item, "L"), answer == 6u);
        EXPECT_EQ(target.getAttributeIndexMask("L") != kxCore::Bad_Attr_Mask, answer == 6u);
    }
}

TEST_F(DataTextImportTest, AttributesCreatedButNotLinked) {
    using namespace kxCore;
    // These options create A and B without asking but leave the item's attribute bits at 0.
    ASSERT_EQ(import(columns({IE_Strike, IE_Dip, IE_Attr1, IE_Attr2}, {0x20000, 0x2000000}),
                     "10\t20\tA\tB\n"),
              1);
    EXPECT_NE(data.getAttributeIndexMask("A"), kxCore::Bad_Attr_Mask);
    EXPECT_NE(data.getAttributeIndexMask("B"), kxCore::Bad_Attr_Mask);
    EXPECT_EQ(data.getDataList()[0]->data()->getAttributes().get(), 0u);
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(DataTextImportTest, FullAttributeListStopsNewLabelsButNotKnownOnes) {
    using namespace kxCore;
    // Thirty-two attributes fill the list, so no new one can be made.
    for (int i = 0; i < 32; ++i) ASSERT_TRUE(data.createAttribute("t" + std::to_string(i)));
    script.queueAnswer(6);  // yes to the first new label; it cannot be made
    script.queueAnswer(1);  // the message saying so
    const std::string text = "10\t20\tnew1\tt0\n30\t40\tnew2\tt1\n50\t60\tnew1\tt2\n";
    // After the failed creation, no further dialog appears for new2 or the repeated new1, while
    // the known labels t0 to t2 are still linked row by row.
    ASSERT_EQ(import(columns({IE_Strike, IE_Dip, IE_Attr1, IE_Attr2}, {0x20000, 0x200000}), text),
              1);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].title, "Attribute import");
    EXPECT_EQ(script.shown()[1].title, "Attribute error");
    EXPECT_EQ(script.shown()[1].message,
              "Error creating new data attribute\nToo many existing attributes\n"
              "Cannot auto import any more attributes");
    ASSERT_EQ(data.size(), 3u);
    EXPECT_TRUE(data.hasAttribute(*data.getDataList()[0], "t0"));
    EXPECT_TRUE(data.hasAttribute(*data.getDataList()[1], "t1"));
    EXPECT_TRUE(data.hasAttribute(*data.getDataList()[2], "t2"));
    EXPECT_FALSE(data.hasAttribute(*data.getDataList()[2], "t0"));
}

TEST_F(DataTextImportTest, EveryFormatLoadsThroughTheDataManager) {
    using namespace kxCore;
    auto& manager = ornShared::Singleton<DataManager>::instance();
    const struct {
        kxIEColumnOptions options;
        std::string text;
        unsigned int items;
    } cases[] = {
        {columns({IE_Type, IE_Strike, IE_Dip, IE_Rake}), "F\t120\t60\t30\nP\t10\t20\n", 2},
        {preset(&kxIEColumnOptions::initFaultKin), "MomentFormat\nTR\n 120 60 210 10\n", 1},
        {preset(&kxIEColumnOptions::initStereonet), "AD\n 120 30\nTP\n 200 10\n", 2},
        {preset(&kxIEColumnOptions::initShalebin),
         "Data Set,Discontinuity #,\n1,001,000,000,01,135,30,\n", 1},
    };
    // Each case makes a new dataset through the manager, imports into it and checks the item
    // count.
    for (const auto& c : cases) {
        DatasetId id;
        ASSERT_EQ(manager.createDataset(id, "file.txt", false, DatasetId()), 1);
        std::istringstream in(c.text);
        const kxIEDataTypeOrder order(kxIEDataTypeOptions(), c.options);
        EXPECT_EQ(manager.addData(id, c.options, order, in), 1) << c.text;
        EXPECT_EQ(manager.getNumData(id), c.items) << c.text;
    }
    // An exchange format needs no order: its layout is the preset's.
    DatasetId id;
    ASSERT_EQ(manager.createDataset(id, "file.txt", false, DatasetId()), 1);
    std::istringstream in("AD\n 120 30\n");
    EXPECT_EQ(
        manager.addData(id, preset(&kxIEColumnOptions::initStereonet), kxIEDataTypeOrder(), in), 1);
    EXPECT_EQ(manager.getNumPlanes(id), 1u);
    EXPECT_FALSE(ErrorManager::instance().errorsOccurred());
}

TEST_F(DataTextImportTest, ColumnTextWithItsHeadingRow) {
    using namespace kxCore;
    // The heading row and lowercase type letters give no error; the trailing \r is ignored.
    const std::string text = "Type\tStrike\tDip\tTrend\tPlunge\r\np\t120\t30\r\nl\t\t\t200\t10\r\n";
    ASSERT_EQ(import(columns({IE_Type, IE_Strike, IE_Dip, IE_Trend, IE_Plunge}), text), 1);
    EXPECT_EQ(orientations(), (Pairs{{120, 30}, {200, 10}}));
    EXPECT_FALSE(ErrorManager::instance().errorsOccurred());
}
