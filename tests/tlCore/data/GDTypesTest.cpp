#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/GDTypes.h"

using kxCore::GDSlipTypes;
using kxCore::GDTypes;

namespace {

// Both helpers reach the registries through ornShared::Singleton; the first test checks that these
// are the same objects the classes' own instance() returns.
GDTypes& types() {
    return ornShared::Singleton<GDTypes>::instance();
}
GDSlipTypes& slips() {
    return ornShared::Singleton<GDSlipTypes>::instance();
}

// Casts any int, so tests can pass codes that no enumerator names, such as -5 or 21.
GDTypes::GDType code(int value) {
    return static_cast<GDTypes::GDType>(value);
}

struct TypeRow {
    int code;
    const char* label;
};

// Every registered type, in code order.
const std::vector<TypeRow> typeTable = {
    {0, "Plane"},    {1, "Line"},  {2, "NoUsed"}, {3, "Fault"},   {4, "PAxis"},    {5, "TAxis"},
    {6, "Sig 1"},    {7, "Sig 2"}, {8, "Sig 3"},  {9, "Eig 1"},   {10, "Eig 2"},   {11, "Eig 3"},
    {12, "LSq"},     {13, "Fish"}, {14, "ISect"}, {15, "UStage"}, {16, "UStage1"}, {17, "UStage2"},
    {18, "UStage3"}, {19, "Spec"}, {20, "???"},   {100, "Auto"},
};

}  // namespace

TEST(GDTypes, OneRegistryForTheProcess) {
    EXPECT_EQ(&types(), &GDTypes::instance());
    EXPECT_EQ(&slips(), &GDSlipTypes::instance());
}

TEST(GDTypes, EveryCodeHasItsLabelAndBack) {
    for (const TypeRow& row : typeTable) {
        std::string label = "stale";
        EXPECT_TRUE(types().get(code(row.code), label)) << row.code;
        EXPECT_EQ(label, row.label) << row.code;
        // Seeded with -5 so that a success which wrote nothing would show.
        GDTypes::GDType found = code(-5);
        EXPECT_TRUE(types().get(std::string(row.label), found)) << row.label;
        EXPECT_EQ(found, code(row.code)) << row.label;
    }
    EXPECT_EQ(GDTypes::GDType_Fault, 3);
    EXPECT_EQ(GDTypes::GDType_Spec, 19);
    EXPECT_EQ(GDTypes::GDType_Unknown, 20);
    EXPECT_EQ(GDTypes::GDType_Auto, 100);
    EXPECT_EQ(sizeof(GDTypes::GDType), 4u);
}

TEST(GDTypes, UnknownCodesGiveTheBadLabel) {
    for (int unknown : {21, 99, 101, -1}) {
        std::string label = "stale";
        EXPECT_FALSE(types().get(code(unknown), label)) << unknown;
        EXPECT_EQ(label, "???") << unknown;
    }
    // The reset type carries the same text but is registered.
    std::string label;
    EXPECT_TRUE(types().get(GDTypes::GDType_Unknown, label));
    EXPECT_EQ(label, "???");
}

TEST(GDTypes, LabelLookupIsExactAndCaseSensitive) {
    for (const char* miss : {"plane", "PLANE", "Plane ", " Plane", "Sig2", "", "Normal"}) {
        // Seeded with Line so that a miss is seen to leave the output unchanged.
        GDTypes::GDType found = GDTypes::GDType_Line;
        EXPECT_FALSE(types().get(std::string(miss), found)) << miss;
        EXPECT_EQ(found, GDTypes::GDType_Line) << miss;
    }
    GDTypes::GDType found = GDTypes::GDType_Plane;
    EXPECT_TRUE(types().get(std::string("Sig 2"), found));
    EXPECT_EQ(found, GDTypes::GDType_Sig2);
}

TEST(GDTypes, LabelLists) {
    // The stale entry shows that get replaces the list rather than appending to it; with true,
    // only four labels come back, and not in code order.
    std::list<std::string> labels = {"left over"};
    EXPECT_TRUE(types().get(labels, true));
    EXPECT_EQ(labels, (std::list<std::string>{"Fault", "Line", "Plane", "Auto"}));

    EXPECT_TRUE(types().get(labels, false));
    std::list<std::string> expected;
    for (const TypeRow& row : typeTable) expected.push_back(row.label);
    EXPECT_EQ(labels.size(), 22u);
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(labels.back(), "Auto");
    EXPECT_EQ(*std::prev(labels.end(), 2), "???");
}

TEST(GDTypes, TypeSize) {
    EXPECT_EQ(GDTypes::typeSize(), 8u);
}

TEST(GDSlipTypes, EveryCodeHasItsLabelAndBack) {
    const std::vector<std::pair<unsigned char, const char*>> table = {
        {GDSlipTypes::GDSlipType_NoSlip, "None"},
        {GDSlipTypes::GDSlipType_AmbigSlip, "Ambig"},
        {GDSlipTypes::GDSlipType_ReverseSlip, "Rev"},
        {GDSlipTypes::GDSlipType_RightLatSlip, "RLat"},
        {GDSlipTypes::GDSlipType_NormalSlip, "Norm"},
        {GDSlipTypes::GDSlipType_LeftLatSlip, "LLat"},
        {GDSlipTypes::GDSlipType_AllSlip, "All"},
    };
    const std::vector<int> values = {0, 1, 2, 4, 16, 32, 255};
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].first, values[i]);
        std::string label = "stale";
        EXPECT_TRUE(slips().get(table[i].first, label));
        EXPECT_EQ(label, table[i].second);
        unsigned char slip = 99;
        EXPECT_TRUE(slips().get(std::string(table[i].second), slip));
        EXPECT_EQ(slip, table[i].first);
    }
}

TEST(GDSlipTypes, UnknownValuesAndLabels) {
    // Unlike GDTypes, misses here overwrite the output both ways: an unknown code gives "None" and
    // an unknown label sets the code to 0.
    for (unsigned char unknown : {3, 5, 17, 64, 128, 254}) {
        std::string label = "stale";
        EXPECT_FALSE(slips().get(unknown, label)) << int(unknown);
        EXPECT_EQ(label, "None");
    }
    for (const char* miss : {"Normal", "norm", "", "None "}) {
        unsigned char slip = 16;
        EXPECT_FALSE(slips().get(std::string(miss), slip)) << miss;
        EXPECT_EQ(slip, 0) << miss;
    }
    unsigned char slip = 0;
    EXPECT_TRUE(slips().get(std::string("Norm"), slip));
    EXPECT_EQ(slip, 16);
}

TEST(GDSlipTypes, LabelList) {
    std::list<std::string> labels = {"left over"};
    EXPECT_TRUE(slips().get(labels));
    EXPECT_EQ(labels,
              (std::list<std::string>{"None", "Ambig", "Rev", "RLat", "Norm", "LLat", "All"}));
}
