/*
 * Tests the import and export option classes. These are kxIEColumnOptions with its format-option,
 * delimiter and parsing bit masks, format presets, column choices and copies; kxIEDataTypeOptions
 * with its labels; kxIEDataTypeOrder, which maps each data type to its column; and kxIEHandler,
 * which takes its delimiters from options. The choices helper reads all 21 column choices into a
 * vector, and the columns helper builds the expected vector, padding with -1 for columns with no
 * choice. validOptions lists zero and each single-bit value the option table accepts, and several
 * tests step through it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/files/kxIEHandler.h"

namespace {

using kxCore::kxIEColumnOptions;
using Opt = kxCore::kxIEColumnOptions::IE_Option;
using Delim = ornShared::ieColumnOptions::Column_Delim;
using ColOpt = ornShared::ieColumnOptions::Column_Option;

// Reads every column up to getMaxNumColumns, so the vector's length follows that count.
std::vector<int> choices(const kxIEColumnOptions& options) {
    std::vector<int> result;
    for (int column = 0; column < options.getMaxNumColumns(); ++column)
        result.push_back(options.getColumnChoice(column));
    return result;
}

// 21 columns: the given choices first, none after them.
std::vector<int> columns(std::vector<int> leading) {
    // -1 is the choice held by an unused column, as fresh options show.
    leading.resize(21, -1);
    return leading;
}

// Every value the option table accepts.
const std::set<unsigned int> validOptions = {
    0,        1,        2,        4,         16,        32,        64,         256,
    512,      1024,     4096,     8192,      0x4000,    0x10000,   0x20000,    0x40000,
    0x100000, 0x200000, 0x400000, 0x1000000, 0x2000000, 0x4000000, 0x10000000, 0x20000000};

TEST(kxIEColumnOptions, FreshOptionsHoldTabTheThreeDefaultOptionsAndNoChoices) {
    const kxIEColumnOptions options;
    for (unsigned int value : validOptions) {
        // Only 4, 1024 and 0x200000 are on, which per the named table are Export_Rake_As_Entered,
        // Export_TP_With_Rake and Query_New_Attribute. Their sum is the mask 0x200404 checked
        // below, and the delimiter mask 1 is the tab alone.
        const bool expected = value == 4 || value == 1024 || value == 0x200000;
        EXPECT_EQ(options.getIEOption(static_cast<Opt>(value)), expected) << std::hex << value;
    }
    EXPECT_EQ(options.getIEOptionMask(), 0x200404u);
    EXPECT_EQ(options.getColumnDelimMask(), 1u);
    EXPECT_TRUE(options.getColumnDelim(ornShared::ieColumnOptions::Tab_Delim));
    EXPECT_EQ(options.getColumnOptionMask(), 0u);
    EXPECT_EQ(options.getMaxNumColumns(), 21);
    EXPECT_EQ(choices(options), columns({}));
    EXPECT_TRUE(options.validateColumnChoices());
}

TEST(kxIEColumnOptions, OnlyTheTabledOptionValuesAreValid) {
    for (int bit = 0; bit < 32; ++bit) {
        const unsigned int value = 1u << bit;
        EXPECT_EQ(kxIEColumnOptions::isValidIEOption(static_cast<Opt>(value)),
                  validOptions.count(value) == 1)
            << std::hex << value;
    }
    EXPECT_TRUE(kxIEColumnOptions::isValidIEOption(static_cast<Opt>(0)));
    // Combinations of valid bits such as 0x200404 are refused, so isValidIEOption accepts one
    // option, not a mask.
    for (unsigned int mixed : {3u, 5u, 0x30u, 0x200404u, 0xffffffffu})
        EXPECT_FALSE(kxIEColumnOptions::isValidIEOption(static_cast<Opt>(mixed)))
            << std::hex << mixed;
}

TEST(kxIEColumnOptions, NamedOptionsCarryTheirBits) {
    const std::vector<std::pair<Opt, unsigned int>> named = {
        {kxIEColumnOptions::Export_Rake_As_Entered, 4},
        {kxIEColumnOptions::Text_File, 16},
        {kxIEColumnOptions::DipDir_Column, 32},
        {kxIEColumnOptions::Export_Rake_RHR, 64},
        {kxIEColumnOptions::Binary_File, 256},
        {kxIEColumnOptions::Report_Errors, 512},
        {kxIEColumnOptions::Export_TP_With_Rake, 1024},
        {kxIEColumnOptions::FaultKin_File, 4096},
        {kxIEColumnOptions::Export_Attributes, 0x4000},
        {kxIEColumnOptions::ShaleBin_File, 0x10000},
        {kxIEColumnOptions::Import_Attributes, 0x20000},
        {kxIEColumnOptions::Export_Attributes_As_List, 0x40000},
        {kxIEColumnOptions::Stereonet_File, 0x100000},
        {kxIEColumnOptions::Query_New_Attribute, 0x200000},
        {kxIEColumnOptions::Export_Attributes_Under_Headings, 0x400000},
        {kxIEColumnOptions::Brute3_File, 0x1000000},
        {kxIEColumnOptions::Attributes_Not_Linked, 0x2000000},
        {kxIEColumnOptions::DXF_File, 0x10000000},
        {kxIEColumnOptions::Export_RHR, 0x20000000}};
    for (const auto& [option, bit] : named) {
        kxIEColumnOptions options;
        // resetIEOptions clears the three defaults, so the mask shows only the bit just set.
        options.resetIEOptions();
        EXPECT_TRUE(options.setIEOption(option));
        EXPECT_EQ(options.getIEOptionMask(), bit);
    }
}

TEST(kxIEColumnOptions, SetAndUnsetChangeOneValidBit) {
    for (unsigned int value : validOptions) {
        kxIEColumnOptions options;
        options.resetIEOptions();
        EXPECT_TRUE(options.setIEOption(static_cast<Opt>(value))) << std::hex << value;
        EXPECT_EQ(options.getIEOptionMask(), value);
        // Zero is accepted by setIEOption, yet it sets no bit and getIEOption reports it off.
        EXPECT_EQ(options.getIEOption(static_cast<Opt>(value)), value != 0);
        options.setIEOption(kxIEColumnOptions::Binary_File);
        EXPECT_TRUE(options.unsetIEOption(static_cast<Opt>(value)));
        EXPECT_FALSE(options.getIEOption(static_cast<Opt>(value)));
        // Binary_File stays on after the unset unless the value was 256 itself. In that case the
        // unset clears the same bit, leaving 0.
        EXPECT_EQ(options.getIEOptionMask(), value == 256 ? 0u : 256u);
    }
}

TEST(kxIEColumnOptions, InvalidOptionsChangeNothing) {
    kxIEColumnOptions options;
    const unsigned int before = options.getIEOptionMask();
    // The gaps between valid bits, the two bits above them, and 0x404, which combines two valid
    // bits, are all refused by set, unset and get, and none of them touches the mask.
    for (unsigned int value : {8u, 128u, 2048u, 0x8000u, 0x80000u, 0x800000u, 0x8000000u,
                               0x40000000u, 0x80000000u, 0x404u}) {
        EXPECT_FALSE(options.setIEOption(static_cast<Opt>(value))) << std::hex << value;
        EXPECT_FALSE(options.unsetIEOption(static_cast<Opt>(value))) << std::hex << value;
        EXPECT_FALSE(options.getIEOption(static_cast<Opt>(value))) << std::hex << value;
        EXPECT_EQ(options.getIEOptionMask(), before);
    }
    // Zero is valid and sets nothing.
    EXPECT_TRUE(options.setIEOption(static_cast<Opt>(0)));
    EXPECT_EQ(options.getIEOptionMask(), before);
    options.resetIEOptions();
    EXPECT_EQ(options.getIEOptionMask(), 0u);
}

struct PresetCase {
    const char* name;
    std::function<void(kxIEColumnOptions&)> apply;
    unsigned int options;
    unsigned int delims;  // on top of the default Tab
    unsigned int parsing;
    std::vector<int> choices;
};

const std::vector<PresetCase>& presets() {
    using K = kxIEColumnOptions;
    // Per the label test, 13 is Strike, 7 Dip, 14 Trend, 9 Plunge, 11 Slip, 8 DipDir and 10 Rake.
    // Delimiter bit 256 is the space and 16 the comma, as the handler and carry-over tests
    // confirm. Brute3 holds Text_File together with its own format bit.
    static const std::vector<PresetCase> cases = {
        {"binary", [](K& o) { o.initBinary(); }, 256, 1, 0, columns({})},
        {"Brute3", [](K& o) { o.initBrute3(); }, 16 | 0x1000000, 1, 0, columns({})},
        // Strike, Dip, Trend, Plunge, Slip
        {"FaultKin", [](K& o) { o.initFaultKin(); }, 4096, 1 | 256, 1 | 256,
         columns({13, 7, 14, 9, 11})},
        // five columns unused, then DipDir and Dip
        {"ShaleBin", [](K& o) { o.initShalebin(); }, 0x10000, 1 | 16, 256,
         columns({-1, -1, -1, -1, -1, 8, 7})},
        // Strike, Dip, Rake, Trend, Plunge
        {"Stereonet", [](K& o) { o.initStereonet(); }, 0x100000, 1 | 256, 1 | 256,
         columns({13, 7, 10, 14, 9})}};
    return cases;
}

TEST(kxIEColumnOptions, EveryPresetSetsItsFormatColumnsAndDelimiters) {
    for (const PresetCase& preset : presets()) {
        kxIEColumnOptions options;
        preset.apply(options);
        EXPECT_EQ(options.getIEOptionMask(), preset.options) << preset.name;
        EXPECT_EQ(options.getColumnDelimMask(), preset.delims) << preset.name;
        EXPECT_EQ(options.getColumnOptionMask(), preset.parsing) << preset.name;
        EXPECT_EQ(choices(options), preset.choices) << preset.name;
    }
}

TEST(kxIEColumnOptions, PresetsReplaceChoicesAndOptionsButKeepEarlierDelimiters) {
    // Presets replace the whole option mask and all column choices, so Report_Errors,
    // Import_Attributes and the reversed choices are gone. Delimiters and parsing options are ORed
    // in, so the comma (16) and Ignore_White_Space (16 in the parsing mask) survive.
    for (const PresetCase& preset : presets()) {
        // A custom format chosen before: comma, skip white space, own columns and options.
        kxIEColumnOptions options;
        options.setColumnDelim(ornShared::ieColumnOptions::Comma_Delim);
        options.setColumnOption(ornShared::ieColumnOptions::Ignore_White_Space);
        for (int column = 0; column < 21; ++column) options.setColumnChoice(column, 20 - column);
        options.setIEOption(kxIEColumnOptions::Report_Errors);
        options.setIEOption(kxIEColumnOptions::Import_Attributes);
        preset.apply(options);
        EXPECT_EQ(options.getIEOptionMask(), preset.options) << preset.name;
        EXPECT_EQ(options.getColumnDelimMask(), preset.delims | 16u) << preset.name;
        EXPECT_EQ(options.getColumnOptionMask(), preset.parsing | 16u) << preset.name;
        EXPECT_EQ(choices(options), preset.choices) << preset.name;
    }
    kxIEColumnOptions faultKin;
    faultKin.setColumnDelim(ornShared::ieColumnOptions::Comma_Delim);
    faultKin.initFaultKin();
    EXPECT_TRUE(faultKin.getColumnDelim(ornShared::ieColumnOptions::Comma_Delim));
    EXPECT_TRUE(faultKin.getColumnDelim(ornShared::ieColumnOptions::Space_Delim));
    EXPECT_TRUE(faultKin.getColumnDelim(ornShared::ieColumnOptions::Tab_Delim));
}

TEST(kxIEColumnOptions, ColumnTextDefaults) {
    kxIEColumnOptions options;
    options.initShalebin();
    // Choice 0 is the Null type, which differs from -1 for an unused column.
    EXPECT_TRUE(options.setDefaultColumnChoices());
    // Strike, Dip, Rake, Trend, Plunge, Station, Attr1, then five ignored columns.
    EXPECT_EQ(choices(options), columns({13, 7, 10, 14, 9, 12, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(options.getIEOptionMask(), 0x10000u);  // the choices alone change

    kxIEColumnOptions fresh;
    fresh.setColumnDelim(ornShared::ieColumnOptions::Colon_Delim);
    // Default column options keep the colon (0x10000) alongside the tab and set Ignore_White_Space
    // (16) as the only parsing option. They leave every column unchosen.
    fresh.setDefaultColumnOptions();
    EXPECT_EQ(fresh.getColumnDelimMask(), 1u | 0x10000u);
    EXPECT_EQ(fresh.getColumnOptionMask(), 16u);
    EXPECT_EQ(choices(fresh), columns({}));
}

TEST(kxIEColumnOptions, CopiesCarryEverything) {
    kxIEColumnOptions original;
    original.initStereonet();
    original.setColumnDelim(ornShared::ieColumnOptions::Period_Delim);
    original.setIEOption(kxIEColumnOptions::Report_Errors);

    const kxIEColumnOptions copy(original);
    kxIEColumnOptions assigned;
    assigned = original;
    const std::unique_ptr<ornShared::ieColumnOptions> cloned = original.clone();
    const std::shared_ptr<ornShared::ieColumnOptions> shared = original.cloneShared();
    // clone and cloneShared return base-class pointers, and the casts confirm that both hold a
    // kxIEColumnOptions.
    const auto* clonedCore = dynamic_cast<const kxIEColumnOptions*>(cloned.get());
    const auto* sharedCore = dynamic_cast<const kxIEColumnOptions*>(shared.get());
    ASSERT_NE(clonedCore, nullptr);
    ASSERT_NE(sharedCore, nullptr);
    const std::vector<const kxIEColumnOptions*> others = {&copy, &assigned, clonedCore, sharedCore};
    for (const kxIEColumnOptions* other : others) {
        EXPECT_EQ(other->getIEOptionMask(), original.getIEOptionMask());
        EXPECT_EQ(other->getColumnDelimMask(), original.getColumnDelimMask());
        EXPECT_EQ(other->getColumnOptionMask(), original.getColumnOptionMask());
        EXPECT_EQ(choices(*other), choices(original));
    }
    // Independent afterwards.
    assigned.initBinary();
    // Stereonet_File plus Report_Errors: initBinary on the assigned copy does not reach the
    // original.
    EXPECT_EQ(original.getIEOptionMask(), 0x100000u | 512u);
    EXPECT_EQ(choices(original), columns({13, 7, 10, 14, 9}));
}

TEST(kxIEDataTypeOptions, LabelsInTheirIndexOrder) {
    const kxCore::kxIEDataTypeOptions types;
    const std::vector<std::string> expected = {
        "Null",  "Attr1",  "Attr2",  "Attr3", "Attr4", "Comment", "Type",
        "Dip",   "DipDir", "Plunge", "Rake",  "Slip",  "Station", "Strike",
        "Trend", "XLoc",   "YLoc",   "ZLoc",  "MD",    "#",       "Magnitude"};
    ASSERT_EQ(types.getMaxNumDataTypes(), 21);
    // getDataTypeIndex inverts getDataTypeString for each of the 21 labels.
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(types.getDataTypeString(i), expected[static_cast<std::size_t>(i)]);
        EXPECT_EQ(types.getDataTypeIndex(expected[static_cast<std::size_t>(i)]), i);
    }
    EXPECT_EQ(types.getDataTypeString(kxCore::IE_Row_Number), "#");
    EXPECT_EQ(types.getDataTypeString(kxCore::IE_Magnitude), "Magnitude");
    EXPECT_EQ(types.getDataTypeString(kxCore::IE_DipDir), "DipDir");
}

TEST(kxIEDataTypeOptions, CopiesAndRefillsKeepTheLabels) {
    kxCore::kxIEDataTypeOptions types;
    EXPECT_TRUE(types.initDataTypeStrings());
    EXPECT_EQ(types.getMaxNumDataTypes(), 21);
    const kxCore::kxIEDataTypeOptions copy(types);
    kxCore::kxIEDataTypeOptions assigned;
    assigned = copy;
    const auto cloned = types.clone();
    const auto shared = types.cloneShared();
    ASSERT_NE(dynamic_cast<kxCore::kxIEDataTypeOptions*>(cloned.get()), nullptr);
    ASSERT_NE(dynamic_cast<kxCore::kxIEDataTypeOptions*>(shared.get()), nullptr);
    // The copies are read through the base ieDataTypeOptions interface.
    const std::vector<const ornShared::ieDataTypeOptions*> others = {&copy, &assigned, cloned.get(),
                                                                     shared.get()};
    for (const ornShared::ieDataTypeOptions* other : others) {
        ASSERT_EQ(other->getMaxNumDataTypes(), 21);
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(other->getDataTypeString(i), types.getDataTypeString(i));
    }
}

TEST(kxIEDataTypeOrder, EachPresetOrdersItsDataTypes) {
    const kxCore::kxIEDataTypeOptions types;
    kxIEColumnOptions options;
    options.initFaultKin();
    // Each order index is the column that chose the type, and getValidOrderCount counts the types
    // that have a column. Rake is chosen by no FaultKin column.
    const kxCore::kxIEDataTypeOrder faultKin(types, options);
    EXPECT_EQ(faultKin.getValidOrderCount(), 5u);
    EXPECT_EQ(faultKin.getOrderIndex(kxCore::IE_Strike), 0);
    EXPECT_EQ(faultKin.getOrderIndex(kxCore::IE_Dip), 1);
    EXPECT_EQ(faultKin.getOrderIndex(kxCore::IE_Trend), 2);
    EXPECT_EQ(faultKin.getOrderIndex(kxCore::IE_Plunge), 3);
    EXPECT_EQ(faultKin.getOrderIndex(kxCore::IE_Slip), 4);
    EXPECT_FALSE(faultKin.hasValidOrder(kxCore::IE_Rake));

    options.initShalebin();
    const kxCore::kxIEDataTypeOrder shaleBin(types, options);
    // ShaleBin's five unused leading columns put DipDir at 5 and Dip at 6.
    EXPECT_EQ(shaleBin.getValidOrderCount(), 2u);
    EXPECT_TRUE(shaleBin.hasValidOrder(kxCore::IE_DipDir));
    EXPECT_EQ(shaleBin.getOrderIndex(kxCore::IE_DipDir), 5);
    EXPECT_EQ(shaleBin.getOrderIndex(kxCore::IE_Dip), 6);

    options.initBinary();
    const kxCore::kxIEDataTypeOrder binary(types, options);
    // Binary options and a default-built order hold no choices, so the count is zero.
    EXPECT_EQ(binary.getValidOrderCount(), 0u);
    const kxCore::kxIEDataTypeOrder empty;
    EXPECT_EQ(empty.getValidOrderCount(), 0u);
    EXPECT_FALSE(empty.hasValidOrder(kxCore::IE_Strike));
}

TEST(kxIEDataTypeOrder, TheLaterOfTwoColumnsWins) {
    const kxCore::kxIEDataTypeOptions types;
    kxIEColumnOptions options;
    options.setColumnChoice(1, kxCore::IE_Dip);
    options.setColumnChoice(4, kxCore::IE_Dip);
    options.setColumnChoice(2, 99);  // no such data type: ignored
    const kxCore::kxIEDataTypeOrder order(types, options);
    // Dip is chosen at columns 1 and 4, and the later one wins while being counted once. Type 99
    // lies outside the 21 types, so it gets no column and looks up as -1.
    EXPECT_EQ(order.getOrderIndex(kxCore::IE_Dip), 4);
    EXPECT_EQ(order.getValidOrderCount(), 1u);
    EXPECT_EQ(order.getOrderIndex(99), -1);
    kxCore::kxIEDataTypeOrder copy(order);
    kxCore::kxIEDataTypeOrder assigned;
    assigned = order;
    EXPECT_EQ(copy.getOrderIndex(kxCore::IE_Dip), 4);
    EXPECT_EQ(assigned.getOrderIndex(kxCore::IE_Dip), 4);
}

// Inherits the handler's constructors and exposes m_state, which a test can overwrite to see
// whether init restores it.
class HandlerProbe : public kxCore::kxIEHandler {
public:
    using kxCore::kxIEHandler::kxIEHandler;
    int state() const { return m_state; }
    void spoil() { m_state = 7; }
};

TEST(kxIEHandler, TakesTheDelimitersOfItsOptions) {
    kxIEColumnOptions options;
    options.initFaultKin();
    HandlerProbe handler(options);
    EXPECT_TRUE(handler.isDelim('\t'));
    EXPECT_TRUE(handler.isDelim(' '));
    EXPECT_FALSE(handler.isDelim(','));
    // The state starts at -1, and init returns true and puts it back to -1 after spoil.
    EXPECT_EQ(handler.state(), -1);
    handler.spoil();
    EXPECT_TRUE(handler.init());
    EXPECT_EQ(handler.state(), -1);

    kxIEColumnOptions shaleBin;
    shaleBin.unsetColumnDelim(ornShared::ieColumnOptions::Tab_Delim);
    shaleBin.initShalebin();
    // The tab was unset before the ShaleBin preset and the preset only adds the comma, so this
    // handler splits on commas but not tabs.
    const HandlerProbe commas(shaleBin);
    EXPECT_TRUE(commas.isDelim(','));
    EXPECT_FALSE(commas.isDelim('\t'));
}

}  // namespace
