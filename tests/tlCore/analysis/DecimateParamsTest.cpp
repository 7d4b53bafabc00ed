#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "tlCore/analysis/DecimateParams.h"

using kxCore::DecimateParams;
using kxCore::GDTypes;

namespace {

// Returns the dump text for comparison with a whole expected block.
std::string dumped(const DecimateParams& params) {
    std::ostringstream out;
    params.dump(out);
    return out.str();
}

// A locale that writes 2.5 as "2,5", as many user locales do.
struct CommaDecimal : std::numpunct<char> {
    // Only the decimal point changes; grouping stays at the default of none.
    char do_decimal_point() const override { return ','; }
};

}  // namespace

TEST(DecimateParams, DefaultsDumpAsDocumented) {
    const DecimateParams params;
    EXPECT_EQ(params.type(), DecimateParams::Decimate_Kth_Data);
    EXPECT_EQ(params.interval(), 1.0);
    EXPECT_EQ(params.order(), DecimateParams::Data_Order_Current);
    EXPECT_EQ(params.loc(), DecimateParams::Data_Loc_Midpoint);
    EXPECT_EQ(params.distanceType(), DecimateParams::Distance_MD);
    EXPECT_FALSE(params.createIndividualDatasets());
    EXPECT_EQ(params.dataType(), GDTypes::GDType_Unknown);
    EXPECT_EQ(dumped(params),
              "DecimateParams dumping ...\n"
              "Type : < Kth Data >\n"
              "Interval <1>\n"
              "Data order < Current >\n"
              "Data loc < Midpoint >\n"
              "Distance type < MD >\n"
              "Data type <??? >\n"
              "Dump done.\n");
}

TEST(DecimateParams, DumpNamesEveryChoiceAndFlagsStrangeValues) {
    DecimateParams params;
    params.type() = DecimateParams::Decimate_Distance;
    params.interval() = 2.5;
    params.order() = DecimateParams::Data_Order_Original;
    params.loc() = DecimateParams::Data_Loc_Start;
    params.distanceType() = DecimateParams::Distance_Y;
    params.dataType(GDTypes::GDType_Fault);
    EXPECT_EQ(dumped(params),
              "DecimateParams dumping ...\n"
              "Type : < Distance >\n"
              "Interval <2.5>\n"
              "Data order < Original >\n"
              "Data loc < Begin >\n"
              "Distance type < Y >\n"
              "Data type <Fault >\n"
              "Dump done.\n");

    // Out-of-range values are stored as given, as the getter returning 7 shows. Each one dumps as
    // "Bad", and the cast 0 for data order is not a valid order either.
    params.type() = static_cast<DecimateParams::Decimate_Type>(7);
    params.order() = static_cast<DecimateParams::Decimate_Data_Order>(0);
    params.loc() = static_cast<DecimateParams::Decimate_Data_Loc>(-2);
    params.distanceType() = static_cast<DecimateParams::Decimate_Distance_Type>(5);
    params.dataType(static_cast<GDTypes::GDType>(55));
    EXPECT_EQ(params.type(), 7);
    EXPECT_EQ(dumped(params),
              "DecimateParams dumping ...\n"
              "Type : < Bad >\n"
              "Interval <2.5>\n"
              "Data order < Bad >\n"
              "Data loc < Bad >\n"
              "Distance type < Bad >\n"
              "Data type <??? >\n"
              "Dump done.\n");
}

TEST(DecimateParams, DumpWritesTheIntervalWithAPointWhateverTheStreamLocale) {
    DecimateParams params;
    params.interval() = 2.5;
    std::ostringstream out;
    // The locale is built on the classic locale and takes ownership of the new facet.
    out.imbue(std::locale(std::locale::classic(), new CommaDecimal));
    params.dump(out);
    // Only the interval line is searched for, so the rest of the dump text does not matter here.
    EXPECT_NE(out.str().find("Interval <2.5>\n"), std::string::npos) << out.str();
}

TEST(DecimateParams, SettersTakeExactTableNamesOnly) {
    DecimateParams params;
    struct Row {
        std::string name;
        bool accepted;
        DecimateParams::Decimate_Data_Order after;
    };
    // Starting at Current makes the first accepted name visibly change the value.
    params.order() = DecimateParams::Data_Order_Current;
    // Each row gives the value expected after the call. A case change, the table's own "Error"
    // name, an empty string or a trailing space is refused and keeps the previous value.
    for (const Row& r : std::vector<Row>{
             {"Original Order", true, DecimateParams::Data_Order_Original},
             {"original order", false, DecimateParams::Data_Order_Original},
             {"Error", false, DecimateParams::Data_Order_Original},
             {"", false, DecimateParams::Data_Order_Original},
             {"Current Order ", false, DecimateParams::Data_Order_Original},
             {"Current Order", true, DecimateParams::Data_Order_Current},
         }) {
        EXPECT_EQ(params.setOrder(r.name), r.accepted) << '"' << r.name << '"';
        EXPECT_EQ(params.order(), r.after) << '"' << r.name << '"';
    }

    params.distanceType() = DecimateParams::Distance_X;
    EXPECT_TRUE(params.setDistance("MD"));
    EXPECT_EQ(params.distanceType(), DecimateParams::Distance_MD);
    EXPECT_FALSE(params.setDistance("md"));
    EXPECT_FALSE(params.setDistance("Error"));
    EXPECT_EQ(params.distanceType(), DecimateParams::Distance_MD);
    // X, Y and Z are each accepted, so the last call leaves Z.
    for (const char* name : {"X", "Y", "Z"}) EXPECT_TRUE(params.setDistance(name)) << name;
    EXPECT_EQ(params.distanceType(), DecimateParams::Distance_Z);

    // The method names are the dump's.
    EXPECT_TRUE(params.setType("Count"));
    EXPECT_EQ(params.type(), DecimateParams::Decimate_Count);
    EXPECT_TRUE(params.setType("Distance"));
    EXPECT_EQ(params.type(), DecimateParams::Decimate_Distance);
    EXPECT_TRUE(params.setType("Kth Data"));
    EXPECT_EQ(params.type(), DecimateParams::Decimate_Kth_Data);
    EXPECT_FALSE(params.setType("Error"));
    // Names are matched case-sensitively, so "count" is refused.
    EXPECT_FALSE(params.setType("count"));
    EXPECT_EQ(params.type(), DecimateParams::Decimate_Kth_Data);
}

TEST(DecimateParams, TablesHoldTheirNamesAndBadEntries) {
    const DecimateParams params;
    std::string name;
    // For a known key, get returns true and writes the table's name.
    EXPECT_TRUE(params.dataOrderStorage().get(DecimateParams::Data_Order_Current, name));
    EXPECT_EQ(name, "Current Order");
    // For an unknown key, get returns false but still writes "Error" into name.
    EXPECT_FALSE(
        params.dataOrderStorage().get(static_cast<DecimateParams::Decimate_Data_Order>(9), name));
    EXPECT_EQ(name, "Error");
    // There are 4 distance types and 3 methods. Key 0 is the bad key, and "Error" is not a
    // registered name.
    EXPECT_EQ(params.distanceTypeStorage().size(), 4u);
    EXPECT_EQ(params.typeStorage().size(), 3u);
    EXPECT_EQ(params.typeStorage().badKey(), 0);
    EXPECT_FALSE(params.typeStorage().has("Error"));
}

TEST(DecimateParams, CopyKeepsEveryValue) {
    DecimateParams params;
    params.createIndividualDatasets(true);
    params.interval() = 7.25;
    params.type() = DecimateParams::Decimate_Count;
    params.loc() = DecimateParams::Data_Loc_End;
    params.dataType(GDTypes::GDType_Spec);
    // A copy must keep every field, including the flag and data type that dump does not print.
    const DecimateParams copy(params);
    EXPECT_TRUE(copy.createIndividualDatasets());
    EXPECT_EQ(copy.interval(), 7.25);
    EXPECT_EQ(copy.type(), DecimateParams::Decimate_Count);
    EXPECT_EQ(copy.loc(), DecimateParams::Data_Loc_End);
    EXPECT_EQ(copy.dataType(), GDTypes::GDType_Spec);
    EXPECT_EQ(dumped(copy), dumped(params));
}

TEST(DecimateParams, LocationTableIsHandedOutAsIndependentCopies) {
    DecimateParams params;
    // Both are copies. Clearing and refilling first must leave second and the params' own table
    // untouched.
    DecimateParams::LocTable first = params.dataLocStorage();
    const DecimateParams::LocTable second = params.dataLocStorage();
    for (const auto& [value, name] :
         std::vector<std::pair<DecimateParams::Decimate_Data_Loc, std::string>>{
             {DecimateParams::Data_Loc_Midpoint, "Midpoint"},
             {DecimateParams::Data_Loc_Start, "Start"},
             {DecimateParams::Data_Loc_End, "End"}}) {
        // Starting from 0, a key outside the table, means a match must be written by get.
        DecimateParams::Decimate_Data_Loc found = static_cast<DecimateParams::Decimate_Data_Loc>(0);
        EXPECT_TRUE(second.get(name, found));
        EXPECT_EQ(found, value);
    }
    first.clear();
    first.registerValue(DecimateParams::Data_Loc_End, "Finish");
    EXPECT_EQ(second.size(), 3u);
    EXPECT_TRUE(params.dataLocStorage().has("End"));
    EXPECT_FALSE(params.dataLocStorage().has("Finish"));

    // How the dialog stores a chosen location.
    DecimateParams::Decimate_Data_Loc chosen = static_cast<DecimateParams::Decimate_Data_Loc>(0);
    // The table names this location "Start", although dump writes "Begin" for the same value.
    ASSERT_TRUE(params.dataLocStorage().get(std::string("Start"), chosen));
    params.loc() = chosen;
    EXPECT_EQ(params.loc(), DecimateParams::Data_Loc_Start);
}
