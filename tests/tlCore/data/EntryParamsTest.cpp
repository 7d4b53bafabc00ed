/*
 * Tests the value types behind data entry: GeoDataParams defaults, reset, copying and its
 * per-field change mask, plus InteractiveDataParams defaults, GenerateDataParams defaults with
 * their floor on count, and UStageParams construction. The changes helper compares two
 * GeoDataParams through setChanged and returns the bits left set, so a 0 result means no compared
 * field differs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tlCore/data/GenerateDataParams.h"
#include "tlCore/data/GeoDataParams.h"
#include "tlCore/data/InteractiveDataParams.h"
#include "tlCore/data/UStageParams.h"

using kxCore::GDTypes;
using kxCore::GenerateDataParams;
using kxCore::GenerateDistParams;
using kxCore::GeoDataChanged;
using kxCore::GeoDataParams;
using kxCore::InteractiveDataParams;

namespace {

// Starting from all bits set shows that setChanged overwrites the mask rather than adding to it,
// since equal parameters return 0.
unsigned int changes(const GeoDataParams& a, const GeoDataParams& b) {
    GeoDataChanged changed(0xFFFFFFFFu);
    a.setChanged(b, changed);
    return changed.get();
}

}  // namespace

TEST(GeoDataParams, ResetValues) {
    GeoDataParams p;
    EXPECT_EQ(p.type(), GDTypes::GDType_Unknown);
    EXPECT_EQ(p.slip(), 0);
    EXPECT_EQ(p.count(), 3);
    EXPECT_FALSE(p.getIsUStageEntry());
    // The bool constructor argument sets the u-stage flag.
    EXPECT_TRUE(GeoDataParams(true).getIsUStageEntry());
    p.type(GDTypes::GDType_Fault);
    p.comment() = "c";
    p.attributes().push_back("a");
    p.spare(4) = "s";
    p.overwriteAttributes(true);
    p.reset();
    EXPECT_EQ(p.type(), GDTypes::GDType_Unknown);
    EXPECT_TRUE(p.comment().empty());
    EXPECT_TRUE(p.attributes().empty());
    EXPECT_TRUE(p.spare(4).empty());
    EXPECT_FALSE(p.overwriteAttributes());
    // After reset, every compared field equals a default-constructed object.
    EXPECT_EQ(changes(p, GeoDataParams()), 0u);
}

// Each row edits one field of a default object and names the single bit that edit must set. No row
// uses 8192, and fields whose edit expects 0 are not compared at all.
TEST(GeoDataParams, EachFieldHasItsChangeBit) {
    struct Row {
        const char* name;
        void (*edit)(GeoDataParams&);
        unsigned int bit;
    };
    const std::vector<Row> rows = {
        {"strike", [](GeoDataParams& p) { p.strike() = "1"; }, 1},
        {"dip", [](GeoDataParams& p) { p.dip() = "1"; }, 2},
        {"rake", [](GeoDataParams& p) { p.rake() = "1"; }, 4},
        {"trend", [](GeoDataParams& p) { p.trend() = "1"; }, 8},
        {"plunge", [](GeoDataParams& p) { p.plunge() = "1"; }, 16},
        {"slip", [](GeoDataParams& p) { p.slip(16); }, 32},
        {"type", [](GeoDataParams& p) { p.type(GDTypes::GDType_Plane); }, 64},
        {"x", [](GeoDataParams& p) { p.x() = "1"; }, 128},
        {"y", [](GeoDataParams& p) { p.y() = "1"; }, 256},
        {"z", [](GeoDataParams& p) { p.z() = "1"; }, 512},
        {"station", [](GeoDataParams& p) { p.station() = "S"; }, 1024},
        {"comment", [](GeoDataParams& p) { p.comment() = "c"; }, 2048},
        {"attributes", [](GeoDataParams& p) { p.attributes().push_back("a"); }, 4096},
        {"md", [](GeoDataParams& p) { p.md() = "1"; }, 16384},
        {"wellAz", [](GeoDataParams& p) { p.wellAz() = "1"; }, 32768},
        {"wellPl", [](GeoDataParams& p) { p.wellPl() = "1"; }, 65536},
        {"magnitude", [](GeoDataParams& p) { p.magnitude() = "1"; }, 131072},
        {"case counts", [](GeoDataParams& p) { p.station() = "s"; }, 1024},
        {"spaces count", [](GeoDataParams& p) { p.comment() = " "; }, 2048},
        {"spare", [](GeoDataParams& p) { p.spare(0) = "x"; }, 0},
        {"last spare", [](GeoDataParams& p) { p.spare(4) = "x"; }, 0},
        {"count", [](GeoDataParams& p) { p.count(7); }, 0},
        {"u-stage", [](GeoDataParams& p) { p.setIsUStageEntry(true); }, 0},
        {"overwrite", [](GeoDataParams& p) { p.overwriteAttributes(true); }, 0},
    };
    const GeoDataParams base;
    for (const Row& r : rows) {
        GeoDataParams p;
        r.edit(p);
        // Both directions are checked, so the comparison is symmetric.
        EXPECT_EQ(changes(base, p), r.bit) << r.name;
        EXPECT_EQ(changes(p, base), r.bit) << r.name;
    }
}

TEST(GeoDataParams, AttributeNamesCompareAsSortedLists) {
    GeoDataParams ab;
    ab.attributes() = {"a", "b"};
    GeoDataParams ba;
    ba.attributes() = {"b", "a"};
    // Order is ignored: {a, b} and {b, a} are equal.
    EXPECT_EQ(changes(ab, ba), 0u);
    GeoDataParams once;
    once.attributes() = {"a"};
    GeoDataParams twice;
    twice.attributes() = {"a", "a"};
    // Duplicates still count, so {a} and {a, a} differ; the lists are compared sorted, not as
    // sets.
    EXPECT_EQ(changes(once, twice), 4096u);
    GeoDataParams other;
    other.attributes() = {"a", "c"};
    EXPECT_EQ(changes(ab, other), 4096u);
}

TEST(GeoDataParams, CopiesCarryEveryField) {
    GeoDataParams p(true);
    p.type(GDTypes::GDType_Line);
    p.trend() = "N30E";
    p.spare(2) = "kept";
    p.count(9);
    // Copies are checked for fields setChanged ignores (u-stage, spare, count) directly, since
    // changes() cannot see them.
    const GeoDataParams copy(p);
    EXPECT_EQ(changes(p, copy), 0u);
    EXPECT_TRUE(copy.getIsUStageEntry());
    EXPECT_EQ(copy.spare(2), "kept");
    EXPECT_EQ(copy.count(), 9);
}

TEST(InteractiveDataParams, Defaults) {
    InteractiveDataParams p;
    // Az and pl default to -1, and the default dataset id is bad.
    EXPECT_EQ(p.getAz(), -1);
    EXPECT_EQ(p.getPl(), -1);
    EXPECT_TRUE(p.getIsPlane());
    EXPECT_TRUE(p.datasetId().bad());
    EXPECT_TRUE(p.getComment().empty());
    p.datasetId(kxCore::DatasetId(3));
    p.setDataset("Set 3");
    const InteractiveDataParams copy(p);
    EXPECT_EQ(copy.datasetId(), kxCore::DatasetId(3));
    EXPECT_EQ(copy.getDataset(), "Set 3");
}

TEST(GenerateDataParams, DefaultsAndCountFloor) {
    const GenerateDataParams d;
    EXPECT_TRUE(d.lines());
    EXPECT_FALSE(d.planes());
    EXPECT_EQ(d.count(), 100);
    EXPECT_TRUE(d.newDataset());
    EXPECT_EQ(d.distribution(), GenerateDataParams::Random_Dist);
    // Both outputs start at -9 to show that getSeed overwrites them.
    int az = -9;
    int pl = -9;
    d.distParams().getSeed(az, pl);
    EXPECT_EQ(az, 0);
    EXPECT_EQ(pl, 45);
    EXPECT_FLOAT_EQ(d.distParams().getDistParam(), 40.0f);

    GenerateDistParams dist(10, 20, 5.5f);
    // A count of 0 is raised to 1; the same floor turns -4 into 1 while 7 is kept.
    GenerateDataParams g(dist, true, false, 0, true, GenerateDataParams::Fisher_Dist);
    EXPECT_EQ(g.count(), 1);
    // Fisher_Dist compares equal to 1.
    EXPECT_EQ(g.distribution(), 1);
    EXPECT_TRUE(g.newDataset());
    EXPECT_EQ(
        GenerateDataParams(dist, false, true, -4, false, GenerateDataParams::Random_Dist).count(),
        1);
    EXPECT_EQ(
        GenerateDataParams(dist, false, true, 7, false, GenerateDataParams::Random_Dist).count(),
        7);

    // Assignment carries the distribution parameters: seed 10, 20 and parameter 5.5.
    GenerateDataParams assigned;
    assigned = g;
    assigned.distParams().getSeed(az, pl);
    EXPECT_EQ(az, 10);
    EXPECT_EQ(pl, 20);
    EXPECT_FLOAT_EQ(assigned.distParams().getDistParam(), 5.5f);
}

TEST(UStageParams, ZeroOnConstruction) {
    const kxCore::UStageParams u;
    // Only the sum of the five values is checked.
    EXPECT_EQ(u.value1 + u.value2 + u.value3 + u.value4 + u.value5, 0);
}
