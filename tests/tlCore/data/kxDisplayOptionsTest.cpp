/*
 * Checks kxDisplayOptions, which keeps a mask of display bits alongside the column choices and
 * delimiter mask it inherits from ornShared::ieColumnOptions. The helper columns reads every
 * column slot through the base interface, so a whole layout can be compared as one vector. The
 * tests first pin down the fresh state and which single bit values the set, get and unset calls
 * accept. They then show how setDefaultOptions, setDefaultColumnChoices,
 * setDefaultDisplayColumnChoices and reset each treat the bits apart from the columns. Finally
 * they check that copying, assignment and clone carry both parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tlCore/data/kxDisplayOptions.h"

namespace {

using kxCore::kxDisplayOptions;

// The 21 choices that setDefaultColumnChoices leaves behind: the first thirteen slots are filled
// and the last eight hold -1, the value an empty slot has in a fresh object.
const std::vector<int> defaultColumns = {19, 6, 13, 7,  10, 14, 9,  15, 16, 17, 18,
                                         12, 5, -1, -1, -1, -1, -1, -1, -1, -1};

// Walks the slots from 0 up to getMaxNumColumns, so the vector's length is that count (21 in every
// test here) and an unused slot shows up as -1.
std::vector<int> columns(const ornShared::ieColumnOptions& options) {
    std::vector<int> out;
    for (int column = 0; column < options.getMaxNumColumns(); ++column)
        out.push_back(options.getColumnChoice(column));
    return out;
}

// The four named display bits. By the test at 42 the valid single values are 1, 16, 256 and 4096,
// and by the copy test Display_Rake_RHR is 256.
const kxDisplayOptions::Display_Option allBits[] = {
    kxDisplayOptions::Display_RHR, kxDisplayOptions::Display_Rake_As_Entered,
    kxDisplayOptions::Display_Rake_RHR, kxDisplayOptions::Display_Trend_Plunge_Rake};

}  // namespace

// A fresh object has 21 empty slots, a delimiter mask of 1 (the tab delimiter, going by the check
// at 64), and neither column-option bits nor display bits.
TEST(kxDisplayOptions, StartsWith21EmptyColumnsTabAndNoBits) {
    const kxDisplayOptions options;
    EXPECT_EQ(columns(options), std::vector<int>(21, -1));
    EXPECT_EQ(options.getColumnDelimMask(), 1u);
    EXPECT_EQ(options.getColumnOptionMask(), 0u);
    EXPECT_EQ(options.getDisplayOptionMask(), 0u);
}

TEST(kxDisplayOptions, OnlyTheFourDisplayBitsAreValid) {
    struct Case {
        unsigned int bit;
        bool valid;
    };
    // Each valid single bit must survive a set, get and unset round trip. Zero, a neighbouring
    // value such as 2 or 512, the combination 17 (1 | 16) and a value above 4096 are refused by
    // every call and leave the mask at 0. So bits can only be set one at a time.
    const Case cases[] = {{1, true},  {16, true},  {256, true},  {4096, true},    {0, false},
                          {2, false}, {17, false}, {512, false}, {0x10000, false}};
    for (const Case& c : cases) {
        kxDisplayOptions options;
        // The cast produces enum values outside the named ones, so the validity check itself is
        // exercised rather than the type system.
        const auto bit = static_cast<kxDisplayOptions::Display_Option>(c.bit);
        EXPECT_EQ(options.isValidDisplayOption(bit), c.valid) << c.bit;
        EXPECT_EQ(options.setDisplayOption(bit), c.valid) << c.bit;
        EXPECT_EQ(options.getDisplayOption(bit), c.valid) << c.bit;
        EXPECT_EQ(options.getDisplayOptionMask(), c.valid ? c.bit : 0u) << c.bit;
        EXPECT_EQ(options.unsetDisplayOption(bit), c.valid) << c.bit;
        EXPECT_EQ(options.getDisplayOptionMask(), 0u) << c.bit;
    }
}

// setDefaultOptions empties the columns and puts the delimiter back to tab, but it ORs bits 16 and
// 4096 into the mask and keeps the bit already set: 1 | 16 | 4096 = 4113.
TEST(kxDisplayOptions, DefaultOptionsAddRakeBitsAndKeepOthers) {
    kxDisplayOptions options;
    options.setDisplayOption(kxDisplayOptions::Display_RHR);
    options.setColumnChoice(4, 8);
    options.setColumnDelim(ornShared::ieColumnOptions::Comma_Delim);
    EXPECT_TRUE(options.setDefaultOptions());
    EXPECT_EQ(options.getDisplayOptionMask(), 1u | 16u | 4096u);
    EXPECT_EQ(columns(options), std::vector<int>(21, -1));
    EXPECT_TRUE(options.getColumnDelim(ornShared::ieColumnOptions::Tab_Delim));
}

TEST(kxDisplayOptions, DefaultColumnChoicesClearTheDisplayBits) {
    kxDisplayOptions options;
    for (auto bit : allBits) options.setDisplayOption(bit);
    options.setColumnChoice(15, 20);  // a choice beyond the default columns goes too
    // The call goes through the base reference, yet the display mask is still cleared, so the
    // derived class's override is the one that runs.
    ornShared::ieColumnOptions& base = options;
    EXPECT_TRUE(base.setDefaultColumnChoices());
    EXPECT_EQ(options.getDisplayOptionMask(), 0u);
    EXPECT_EQ(columns(options), defaultColumns);
    for (auto bit : allBits) options.setDisplayOption(bit);
    // setDefaultDisplayColumnChoices clears every display bit as well.
    EXPECT_TRUE(options.setDefaultDisplayColumnChoices());
    for (auto bit : allBits) EXPECT_FALSE(options.getDisplayOption(bit));
}

// reset empties the display mask but leaves the column layout set beforehand untouched.
TEST(kxDisplayOptions, ResetClearsOnlyTheDisplayBits) {
    kxDisplayOptions options;
    options.setDefaultColumnChoices();
    options.setDisplayOption(kxDisplayOptions::Display_Rake_RHR);
    options.reset();
    EXPECT_EQ(options.getDisplayOptionMask(), 0u);
    EXPECT_EQ(columns(options), defaultColumns);
}

TEST(kxDisplayOptions, CopiesCarryBitsAndColumns) {
    kxDisplayOptions options;
    options.setDefaultColumnChoices();
    options.setDisplayOption(kxDisplayOptions::Display_Rake_RHR);
    const kxDisplayOptions copy(options);
    kxDisplayOptions assigned;
    assigned = options;
    // The cast gives both pointers the same type, so the braced list can deduce a single
    // initializer_list element type.
    for (const kxDisplayOptions* other : {&copy, static_cast<const kxDisplayOptions*>(&assigned)}) {
        EXPECT_EQ(other->getDisplayOptionMask(), 256u);
        EXPECT_EQ(columns(*other), defaultColumns);
    }
    // clone returns the base type. Its columns and its delimiter mask of 1 still match the source,
    // so the clone is made from the derived object.
    const std::unique_ptr<ornShared::ieColumnOptions> clone = options.clone();
    EXPECT_EQ(columns(*clone), defaultColumns);
    EXPECT_EQ(clone->getColumnDelimMask(), 1u);
}
