/*
 * Drives Emitter, which writes a Data set's chosen items to an ostream in the format picked by the
 * kxIEColumnOptions bits, and checks the exact text of each writer: the initBrute3, initFaultKin,
 * initShalebin and initStereonet presets and column text. Each test adds items through the
 * dataFixtures helpers, sets a preset or column choices, then builds a kxIEDataTypeOrder from the
 * options and passes both to Emitter. emit returns 1 on success and Error_Code::File_Writing when
 * no format bit is set or the stream has failed. Items that lack an angle a format needs are left
 * out rather than written as -1.
 */
#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/Emitter.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace Error_Code = kxCore::Error_Code;

using namespace dataFixtures;
using kxCore::Data;
using kxCore::Emitter;
using kxCore::GDSlipTypes;
using kxCore::kxIEColumnOptions;
using kxCore::kxIEDataTypeOptions;
using kxCore::kxIEDataTypeOrder;

namespace {

// Short names for the slip senses that fault() takes as its last argument; 0 means no sense.
constexpr unsigned char Reverse = GDSlipTypes::GDSlipType_ReverseSlip;
constexpr unsigned char Normal = GDSlipTypes::GDSlipType_NormalSlip;

// Fixed text the initFaultKin writer puts between its first line and a fault's sense code in the
// one-fault outputs below.
const std::string FaultKin_Block = "\n 0  0    0\n\n\n0 0 0 0 0 0\n\n\n\n";
// Header row of the initShalebin writer; every field, the last included, ends with a comma.
const std::string ShaleBin_Header =
    "Data Set,Discontinuity #,Traverse Trend,Distance,Structure,Dip Direction,Dip,Rock Type,"
    "Hardness,Water,Length,Continuity,Roughness,Spacing,Filling Type,Filling Hardness,"
    "Zone Width,Zone Spacing,\n";

class EmitterTest : public testSupport::CleanCoreTest {
protected:
    Data data = dataset();
    kxIEColumnOptions options;
    kxIEDataTypeOptions typeOptions;

    // addData's result is asserted, so a rejected item stops the test instead of silently
    // shrinking the expected output.
    template <typename Item>
    void add(std::shared_ptr<Item> item) {
        ASSERT_TRUE(data.addData(std::shared_ptr<kxCore::GeoData>(item)));
    }

    // Writes every item with the options as they stand; result in code.
    std::string write(int& code) {
        // Built anew on each call from the options as they stand, so it follows any preset set
        // since the last write.
        kxIEDataTypeOrder order(typeOptions, options);
        std::ostringstream out;
        // The item list is the whole data list here; ChosenItemsAreWrittenInTheirOwnOrder passes a
        // subset instead.
        Emitter emitter(data, data.getDataList(), order, options, typeOptions, true);
        code = emitter.emit(out);
        return out.str();
    }
    std::string write() {
        int code = 0;
        std::string text = write(code);
        // The one-argument form expects success, which emit reports as 1.
        EXPECT_EQ(code, 1);
        return text;
    }

    // Column text with the data types at the given columns and no other option.
    void columns(const std::vector<std::pair<int, kxCore::IE_Data_Type>>& choices) {
        // Clearing first drops any preset left by an earlier call, so only Text_File and the
        // listed columns remain set.
        options.resetIEOptions();
        options.setIEOption(kxIEColumnOptions::Text_File);
        for (const auto& choice : choices) options.setColumnChoice(choice.first, choice.second);
    }
};

TEST_F(EmitterTest, Brute3WritesFaultsWithSlipOnly) {
    add(plane(120, 30));
    add(fault(120, 60, 210, 10, -1,
              Reverse));  // slip line a quarter turn from the strike: clockwise
    add(line(200, 10));
    add(fault(40, 50, 130, 50, -1, 0));  // no slip sense
    add(fault(120, 60, 210, 60, -1, Normal));
    // Only faults with both a slip sense and a slip line give rows: the plane, the line and the
    // sense-less fault are skipped.
    options.initBrute3();
    // Each row holds the fault's four angles and then two codes; the fifth field is 1 for the
    // reverse fault and 2 for the normal one.
    EXPECT_EQ(write(), "120  60  210  10  1  1\n120  60  210  60  2  1\n");
}

TEST_F(EmitterTest, FaultKinSenseLinesFollowTheSlipDirections) {
    struct Case {
        int trend, plunge;
        unsigned char slip;
        const char* sense;
    } cases[] = {
        {210, 60, Reverse, "TR"},  // toward the strike side, clockwise
        {210, 60, Normal, "NL"},   // toward the strike side only
        {300, 10, Normal, "NR"},   // clockwise only
        {300, 10, Reverse, "TL"},  // neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sense);
        // Cleared on every pass, fixture items included, so the output holds only this case's
        // fault.
        data.clear();
        add(fault(120, 60, c.trend, c.plunge, -1, c.slip));
        options.initFaultKin();
        // The output is the first line, then the fixed block, the sense code, and the fault's four
        // angles followed by four zeros.
        EXPECT_EQ(write(), "MomentFormat\n" + FaultKin_Block + c.sense + "\n 120 60 " +
                               std::to_string(c.trend) + " " + std::to_string(c.plunge) +
                               " 0 0 0 0\n");
    }
}

TEST_F(EmitterTest, FaultKinOfDataWithoutSlipHoldsOnlyItsFirstLine) {
    add(plane(10, 20));
    add(fault(40, 50, 130, 50, -1, 0));
    options.initFaultKin();
    // Neither the plane nor the sense-less fault yields a record, which leaves just the first
    // line.
    EXPECT_EQ(write(), "MomentFormat\n");
}

TEST_F(EmitterTest, ShaleBinWritesPlanarItemsAsDipDirectionAndDip) {
    add(plane(45, 30));
    add(line(200, 10));
    add(fault(300, 5, 30, 0, -1, Reverse));
    add(plane(280, 90));
    options.initShalebin();
    // Dip direction is strike plus 90, wrapped: 45 gives 135, 300 gives 030 and 280 gives 010. The
    // line is skipped and the records are numbered 001 to 003 over the written items only.
    EXPECT_EQ(write(), ShaleBin_Header +
                           "1,001,000,000,01,135,30,0,00,0,0000,0,0,00,000,00,00,00,\n" +
                           "1,002,000,000,01,030,05,0,00,0,0000,0,0,00,000,00,00,00,\n" +
                           "1,003,000,000,01,010,90,0,00,0,0000,0,0,00,000,00,00,00,\n");
}

// The stream's own locale groups thousands; the files never do.
struct Grouping : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so a stream that used this facet for the record number would print
    // 1000 as 1.000.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(EmitterTest, ShaleBinNumbersPastThreeDigitsInFullWhateverTheStreamLocale) {
    // A thousand planes push the record number past the three digits the format pads to.
    for (int i = 0; i < 1000; ++i) add(plane(10, 20));
    options.initShalebin();
    kxIEDataTypeOrder order(typeOptions, options);
    std::ostringstream out;
    // The new locale owns the facet and deletes it, so the raw new leaks nothing.
    out.imbue(std::locale(out.getloc(), new Grouping));
    Emitter emitter(data, data.getDataList(), order, options, typeOptions, true);
    ASSERT_EQ(emitter.emit(out), 1);
    const std::string text = out.str();
    // Record 999 still has three digits; record 1000 comes out in full with no separator, and
    // strike 10 becomes dip direction 100.
    EXPECT_NE(text.find("1,999,000,"), std::string::npos);
    const std::string last = "1,1000,000,000,01,100,20,0,00,0,0000,0,0,00,000,00,00,00,\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST_F(EmitterTest, StereonetWritesPlanesThenLinesAndFaultsInBothSections) {
    add(plane(120, 30));
    add(line(200, 10));
    add(fault(300, 60, 30, 20, -1, Reverse));
    add(special(15, 75));
    options.initStereonet();
    // Planes go in the AD section and lines in the TP section. A fault gives its plane to the
    // first and its slip line to the second, and the special item lands in TP; each section keeps
    // insertion order.
    EXPECT_EQ(write(), "AD\n 120 30\n 300 60\nTP\n 200 10\n 30 20\n 15 75\n");
}

// An absent angle has no spelling in these formats; -1 would read back as an angle.
TEST_F(EmitterTest, ExchangeFormatsLeaveOutItemsWithoutTheAnglesTheyNeed) {
    add(fault(120, 60, -1, -1, -1, Reverse));  // a slip sense but no slip line
    add(plane(10, 20));
    options.initBrute3();
    // The fault without a slip line is dropped whole by the initBrute3 and initFaultKin writers.
    // The initStereonet writer keeps its plane and only leaves out the missing line.
    EXPECT_EQ(write(), "");
    options.initFaultKin();
    EXPECT_EQ(write(), "MomentFormat\n");
    options.initStereonet();
    EXPECT_EQ(write(), "AD\n 120 60\n 10 20\nTP\n");
}

TEST_F(EmitterTest, TheFirstFormatBitSetChoosesTheWriter) {
    add(fault(120, 60, 210, 60, -1, Reverse));
    options.initStereonet();
    // setIEOption adds the FaultKin bit without clearing the Stereonet one, yet the FaultKin
    // writer is used.
    options.setIEOption(kxIEColumnOptions::FaultKin_File);
    EXPECT_EQ(write().substr(0, 13), "MomentFormat\n");
    // With three format bits set, the Brute3 writer is used ahead of both others.
    options.setIEOption(kxIEColumnOptions::Brute3_File);
    EXPECT_EQ(write(), "120  60  210  60  1  1\n");
}

TEST_F(EmitterTest, NoFormatBitOrAFailedStreamIsAWritingError) {
    add(plane(10, 20));
    // No format bit at all: nothing is written and the code is File_Writing.
    options.resetIEOptions();
    int code = 0;
    EXPECT_EQ(write(code), "");
    EXPECT_EQ(code, Error_Code::File_Writing);

    // One order serves every preset. Each stream has badbit set before emit, so each writer has to
    // notice the failed stream itself.
    kxIEDataTypeOrder order(typeOptions, options);
    const struct {
        void (kxIEColumnOptions::*preset)();
    } presets[] = {{&kxIEColumnOptions::initBrute3},
                   {&kxIEColumnOptions::initFaultKin},
                   {&kxIEColumnOptions::initShalebin},
                   {&kxIEColumnOptions::initStereonet},
                   {&kxIEColumnOptions::initBinary}};
    for (const auto& p : presets) {
        (options.*p.preset)();
        std::ostringstream out;
        out.setstate(std::ios::badbit);
        Emitter emitter(data, data.getDataList(), order, options, typeOptions, true);
        EXPECT_EQ(emitter.emit(out), Error_Code::File_Writing);
    }
    // The column-text writer gets the same check, with its own order built after columns() changed
    // the options.
    columns({{0, kxCore::IE_Strike}});
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    kxIEDataTypeOrder textOrder(typeOptions, options);
    Emitter emitter(data, data.getDataList(), textOrder, options, typeOptions, true);
    EXPECT_EQ(emitter.emit(out), Error_Code::File_Writing);
}

TEST_F(EmitterTest, ColumnTextLeavesFieldsAnItemDoesNotHaveEmpty) {
    add(line(200, 10));
    add(plane(120, 30));
    columns({{0, kxCore::IE_Strike},
             {1, kxCore::IE_Dip},
             {2, kxCore::IE_Trend},
             {3, kxCore::IE_Plunge}});
    options.setIEOption(kxIEColumnOptions::Export_RHR);
    // The header is tab-joined and rows end in CR LF. The line has no strike or dip, so its row
    // opens with two empty fields. The plane's row stops after its dip instead of trailing empty
    // fields.
    EXPECT_EQ(write(), "Strike\tDip\tTrend\tPlunge\r\n\t\t200\t10\r\n120\t30\r\n");
}

TEST_F(EmitterTest, ColumnTextWritesEveryChosenColumnWhereverItLies) {
    add(plane(120, 30));
    add(line(200, 10));
    columns({{0, kxCore::IE_Strike}, {5, kxCore::IE_Dip}, {10, kxCore::IE_Trend}});
    options.setIEOption(kxIEColumnOptions::Export_RHR);
    // Columns 1 to 4 and 6 to 9 are unchosen but still hold empty fields, so each chosen value
    // sits at its own column index.
    EXPECT_EQ(write(),
              "Strike\t\t\t\t\tDip\t\t\t\t\tTrend\r\n"
              "120\t\t\t\t\t30\r\n"
              "\t\t\t\t\t\t\t\t\t\t200\r\n");
}

TEST_F(EmitterTest, ColumnTextRowsCarryNumberTypeStationCommentLocationAndTexts) {
    kxCore::TokenStruct tokens;
    kxCore::TokenStruct::setTokenValue(tokens.strike(), "N45E");
    kxCore::TokenStruct::setTokenValue(tokens.dip(), "30SE");
    tokens.setComment("bedding");
    kxCore::DataStruct values;
    values.setStrike(45);
    values.setDip(30);
    values.setX(1.5);
    values.setGDType(kxCore::GDTypes::GDType_Plane);
    const auto added = data.addData(
        std::shared_ptr<kxCore::GeoData>(std::make_shared<kxCore::PlaneData>(tokens, values)));
    ASSERT_TRUE(added);
    kxCore::DataStruct linked;
    data.initStationId("Ridge", linked);
    // The station is linked after the item is added, through the pointer that addData returned.
    added->data()->setStation(linked.getStationIndex());
    add(line(200, 10));

    columns({{0, kxCore::IE_Row_Number},
             {1, kxCore::IE_Type},
             {2, kxCore::IE_Station},
             {3, kxCore::IE_Strike},
             {4, kxCore::IE_Dip},
             {5, kxCore::IE_Comment},
             {6, kxCore::IE_XLoc},
             {7, kxCore::IE_Trend}});
    // Tab is unset as well as comma set, so only the comma separates fields.
    options.setColumnDelim(kxIEColumnOptions::Comma_Delim);
    options.unsetColumnDelim(kxIEColumnOptions::Tab_Delim);
    // Strike and dip come from the item's token text, not its numbers. XLoc prints with six
    // decimals. Rows are numbered from 1, and the plane's row ends at XLoc because a plane has no
    // trend.
    EXPECT_EQ(write(),
              "#,Type,Station,Strike,Dip,Comment,XLoc,Trend\r\n"
              "1,Plane,Ridge,N45E,30SE,bedding,1.500000\r\n"
              "2,Line,,,,,,200\r\n");
}

TEST_F(EmitterTest, ColumnTextOfNoItemsIsItsHeader) {
    columns({{0, kxCore::IE_Strike}, {1, kxCore::IE_Dip}});
    // With no items the output is the header line alone.
    EXPECT_EQ(write(), "Strike\tDip\r\n");
}

TEST_F(EmitterTest, ChosenItemsAreWrittenInTheirOwnOrder) {
    add(plane(10, 20));
    add(plane(30, 40));
    add(plane(50, 60));
    // Third item, then the first; the second is left out.
    const Data::DataList chosen{data.getDataList()[2], data.getDataList()[0]};
    options.initStereonet();
    kxIEDataTypeOrder order(typeOptions, options);
    std::ostringstream out;
    Emitter emitter(data, chosen, order, options, typeOptions, true);
    EXPECT_EQ(emitter.emit(out), 1);
    // Output follows the given list, not the data's own order.
    EXPECT_EQ(out.str(), "AD\n 50 60\n 10 20\nTP\n");
}

}  // namespace
