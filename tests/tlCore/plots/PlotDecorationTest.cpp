/*
 * Tests kxPlotDecorationStorage, an ordered list of shared decoration pointers. add appends every
 * non-null pointer, duplicates included. destroy removes the first entry that is the very same
 * object, and does nothing for a null pointer or for an equal but different object. Copies share
 * the same decoration objects, yet each copy has its own list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/core/TestPlot.h"
#include "tlCore/plots/kxPlotDecorationStorage.h"

using kxCore::kxPlotDecoration;
using kxCore::kxPlotDecorationStorage;
using testSupport::TestDecoration;

namespace {

// Collects raw pointers in iteration order, so that the tests compare object identity and order
// rather than decoration contents.
std::vector<const kxPlotDecoration*> held(const kxPlotDecorationStorage& storage) {
    std::vector<const kxPlotDecoration*> out;
    for (const auto& decoration : storage) out.push_back(decoration.get());
    return out;
}

}  // namespace

TEST(PlotDecorations, KeptInTheOrderAddedWithoutEmptyEntries) {
    const auto a = std::make_shared<TestDecoration>("a");
    const auto b = std::make_shared<TestDecoration>("b");
    kxPlotDecorationStorage storage;
    EXPECT_TRUE(storage.empty());
    storage.add(a);
    // The null pointer is skipped: it leaves no entry between a and b.
    storage.add(nullptr);
    storage.add(b);
    storage.add(a);
    EXPECT_EQ(held(storage), (std::vector<const kxPlotDecoration*>{a.get(), b.get(), a.get()}));

    storage.destroy(a);
    // Only the first a is removed. The later duplicate stays behind b.
    EXPECT_EQ(held(storage), (std::vector<const kxPlotDecoration*>{b.get(), a.get()}));
    // A new decoration with the same name is a different object, so nothing matches it.
    storage.destroy(std::make_shared<TestDecoration>("a"));
    storage.destroy(nullptr);
    EXPECT_EQ(storage.size(), 2u) << "only the very object is removed";
}

TEST(PlotDecorations, CopiesShareTheDecorations) {
    const auto a = std::make_shared<TestDecoration>("a");
    kxPlotDecorationStorage storage;
    storage.add(a);
    kxPlotDecorationStorage copy(storage);
    kxPlotDecorationStorage assigned;
    assigned = storage;
    assigned = assigned;
    EXPECT_EQ(held(copy), held(storage));
    EXPECT_EQ(held(assigned), held(storage));
    // Four owners: the local a plus one entry each in storage, copy and assigned. The
    // self-assignment neither added a reference nor dropped one.
    EXPECT_EQ(a.use_count(), 4);

    copy.add(std::make_shared<TestDecoration>("b"));
    // Adding to the copy leaves the original list at one entry.
    EXPECT_EQ(storage.size(), 1u);
}
