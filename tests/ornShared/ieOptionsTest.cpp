/*
 * Tests the column and data-type option classes: per-column data-type choices, delimiter and
 * option bit masks with their names, an owned attachment that is deep-copied, and ieDataTypeOrder,
 * which inverts the column choices into a lookup from data type to column. Local subclasses supply
 * what the base classes leave to derived formats. FormatOptions fixes the column count, accepts
 * one extra option bit and exposes the protected init, while Labels provides numbered data-type
 * names. withChoices builds a FormatOptions with one column per choice and assigns the choices in
 * order, and several tests take their input from it.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ornShared/ieColumnOptions.h"
#include "ornShared/ieDataTypeOptions.h"
#include "ornShared/ieDataTypeOrder.h"

using ornShared::ieColumnAttachment;
using ornShared::ieColumnOptions;
using ornShared::ieDataTypeOptions;
using ornShared::ieDataTypeOrder;

namespace {

class Note : public ieColumnAttachment {
public:
    explicit Note(int value) : value(value) {}
    // clone makes a new Note with the same value, so a copied attachment is a separate object with
    // equal contents, as CopiesAndClones checks.
    std::unique_ptr<ieColumnAttachment> clone() const override {
        return std::make_unique<Note>(value);
    }
    int value;
};

// Column options of a format with a fixed number of columns and one extra option bit.
class FormatOptions : public ieColumnOptions {
public:
    // The base class refuses this bit (see DelimitersAndOptions); isValidOption below widens the
    // accepted set by exactly this value.
    static constexpr unsigned Extra_Option = 4096;

    explicit FormatOptions(int columns) { setMaxNumColumns(columns); }
    void attach(int value) { setAttachment(std::make_unique<Note>(value)); }
    // init is protected in the base; this wrapper lets the test show that it resets the choices
    // and drops the attachment.
    bool callInit() { return init(); }

protected:
    bool isValidOption(Column_Option o) const override {
        return o == Extra_Option || ieColumnOptions::isValidOption(o);
    }
};

class Labels : public ieDataTypeOptions {
public:
    // m_labels and m_selected belong to the base, which answers all lookups from the names filled
    // in here, "Type0" to "Type<count-1>".
    explicit Labels(int count) {
        for (int i = 0; i < count; ++i) m_labels.push_back("Type" + std::to_string(i));
    }
    // The defaulted copies forward to the base ones, so they show what the base carries over: copy
    // construction keeps the selection, assignment does not.
    Labels(const Labels&) = default;
    Labels& operator=(const Labels&) = default;
    // Returning true without doing anything keeps the names set in the constructor.
    bool initDataTypeStrings() override { return true; }
    std::unique_ptr<ieDataTypeOptions> clone() const override {
        return std::make_unique<Labels>(*this);
    }
    std::shared_ptr<ieDataTypeOptions> cloneShared() const override {
        return std::make_shared<Labels>(*this);
    }
    int selected() const { return m_selected; }
    void select(int i) { m_selected = i; }
};

FormatOptions withChoices(const std::vector<int>& choices) {
    FormatOptions options(static_cast<int>(choices.size()));
    // Choice i goes to column i, so with the column count equal to the number of choices no index
    // is out of range.
    for (std::size_t i = 0; i < choices.size(); ++i)
        options.setColumnChoice(static_cast<int>(i), choices[i]);
    return options;
}

}  // namespace

TEST(ieColumnOptions, FreshOptionsHaveNoColumns) {
    ieColumnOptions options;
    // A default object has zero columns, so every column index is out of range: reads give -1 and
    // writes fail.
    EXPECT_EQ(options.getMaxNumColumns(), 0);
    EXPECT_EQ(options.getColumnChoice(0), -1);
    EXPECT_FALSE(options.setColumnChoice(0, 3));
    EXPECT_FALSE(options.setDefaultColumnChoice(0));
    EXPECT_EQ(options.getColumnDelimMask(), 0u);
    EXPECT_EQ(options.getColumnOptionMask(), 0u);
    EXPECT_EQ(options.getAttachment(), nullptr);
}

TEST(ieColumnOptions, DelimitersAndOptions) {
    ieColumnOptions options;
    EXPECT_TRUE(options.setColumnDelim(ieColumnOptions::Tab_Delim));
    EXPECT_TRUE(options.setColumnDelim(ieColumnOptions::Period_Delim));
    // Tab is 0x1 and Period is 0x100000, as DelimiterNames also shows, so the mask after both is
    // 0x100001.
    EXPECT_EQ(options.getColumnDelimMask(), 0x100001u);
    EXPECT_TRUE(options.getColumnDelim(ieColumnOptions::Tab_Delim));
    EXPECT_FALSE(options.getColumnDelim(ieColumnOptions::Comma_Delim));
    // Not a single delimiter bit: refused, although it shares bits with the mask.
    const auto both = static_cast<ieColumnOptions::Column_Delim>(0x100001);
    EXPECT_FALSE(options.getColumnDelim(both));
    // 2 is not one of the delimiter bits, so it is refused.
    EXPECT_FALSE(options.setColumnDelim(static_cast<ieColumnOptions::Column_Delim>(2)));
    EXPECT_TRUE(options.unsetColumnDelim(ieColumnOptions::Tab_Delim));
    EXPECT_EQ(options.getColumnDelimMask(), 0x100000u);

    const auto extra = static_cast<ieColumnOptions::Column_Option>(4096);
    // The base class refuses option 4096 and leaves the mask at 0; only FormatOptions, through its
    // isValidOption, accepts it.
    EXPECT_FALSE(options.setColumnOption(extra));
    EXPECT_EQ(options.getColumnOptionMask(), 0u);
    EXPECT_FALSE(options.getColumnOption(extra));
    EXPECT_TRUE(options.setColumnOption(ieColumnOptions::Merge_Delims));
    EXPECT_TRUE(options.setColumnOption(ieColumnOptions::Trim_White_Space));
    EXPECT_TRUE(options.getColumnOption(ieColumnOptions::Trim_White_Space));
    EXPECT_FALSE(options.getColumnOption(ieColumnOptions::Ignore_White_Space));
    EXPECT_TRUE(options.unsetColumnOption(ieColumnOptions::Merge_Delims));
    // After Merge_Delims is cleared only Trim_White_Space remains, which is therefore bit 256;
    // CopiesAndClones shows Merge_Delims alone as 1.
    EXPECT_EQ(options.getColumnOptionMask(), 256u);

    FormatOptions format(3);
    EXPECT_TRUE(format.setColumnOption(extra));
    EXPECT_TRUE(format.getColumnOption(extra));
}

TEST(ieColumnOptions, ColumnChoices) {
    FormatOptions options(21);
    EXPECT_EQ(options.getMaxNumColumns(), 21);
    EXPECT_EQ(options.getColumnChoice(20), -1);
    EXPECT_TRUE(options.setColumnChoice(20, 99));  // any data type is stored
    EXPECT_EQ(options.getColumnChoice(20), 99);
    EXPECT_FALSE(options.setColumnChoice(21, 1));
    EXPECT_FALSE(options.setColumnChoice(-1, 1));
    // A negative column reads as -1, like any other out-of-range column.
    EXPECT_EQ(options.getColumnChoice(-1), -1);
    EXPECT_TRUE(options.setDefaultColumnChoice(20));
    EXPECT_EQ(options.getColumnChoice(20), -1);
    options.setColumnChoice(3, 4);
    options.attach(7);
    // setDefaultColumnChoices puts the choices back to -1 but keeps the attachment, whereas init
    // below also drops it.
    EXPECT_TRUE(options.setDefaultColumnChoices());
    EXPECT_EQ(options.getColumnChoice(3), -1);
    EXPECT_NE(options.getAttachment(), nullptr);
    options.setColumnChoice(3, 4);
    EXPECT_TRUE(options.callInit());
    EXPECT_EQ(options.getColumnChoice(3), -1);
    EXPECT_EQ(options.getAttachment(), nullptr);
}

TEST(ieColumnOptions, Duplicates) {
    struct Case {
        std::vector<int> choices;
        bool duplicates;
    };
    const Case cases[] = {
        {{5, -1, 5, 0, 0, 0}, true},
        {{5, -1, 7, 0, 1, 2, 3, 4}, false},
        {{-1, -1}, false},
        {{1, 1}, true},
        {{9, 9, 0}, false},  // beyond the number of columns: not counted
        {{}, false},
    };
    for (const Case& c : cases) {
        // The column count equals the vector's length, so only choices from 0 to length - 1 are
        // compared; -1 never counts, and an empty vector has no columns and no duplicates.
        FormatOptions options = withChoices(c.choices);
        EXPECT_EQ(options.hasDuplicates(), c.duplicates) << ::testing::PrintToString(c.choices);
    }
}

TEST(ieColumnOptions, DelimiterNames) {
    struct Case {
        const char* name;
        bool ok;
        unsigned delim;
    };
    const Case cases[] = {
        {"TAB", true, 1},           {"tab", true, 1},          {"Comma", true, 16},
        {"space", true, 256},       {"SemiColon", true, 4096}, {"colon", true, 0x10000},
        {"period", true, 0x100000}, {"tabs", false, 0},        {"", false, 0},
        {" tab", false, 0}};
    for (const Case& c : cases) {
        auto d = ieColumnOptions::Tab_Delim;
        EXPECT_EQ(ieColumnOptions::getColumnDelim(c.name, d), c.ok) << c.name;
        EXPECT_EQ(static_cast<unsigned>(d), c.delim) << c.name;
    }
    std::string name = "old";
    // The name comes back in one fixed spelling, "Semicolon", whatever case was read; an unknown
    // delimiter clears the name.
    EXPECT_TRUE(ieColumnOptions::getColumnDelimString(ieColumnOptions::Semicolon_Delim, name));
    EXPECT_EQ(name, "Semicolon");
    EXPECT_FALSE(
        ieColumnOptions::getColumnDelimString(static_cast<ieColumnOptions::Column_Delim>(3), name));
    EXPECT_EQ(name, "");
    std::list<std::string> names{"stale"};
    // The list is replaced rather than appended to, and the names come in alphabetical order.
    ieColumnOptions::enumerateColumnDelim(names);
    EXPECT_EQ(names,
              (std::list<std::string>{"Colon", "Comma", "Period", "Semicolon", "Space", "Tab"}));
    // Every listed name reads back to a delimiter with that name.
    for (const std::string& listed : names) {
        auto d = ieColumnOptions::Tab_Delim;
        ASSERT_TRUE(ieColumnOptions::getColumnDelim(listed, d));
        std::string back;
        ASSERT_TRUE(ieColumnOptions::getColumnDelimString(d, back));
        EXPECT_EQ(back, listed);
    }
}

TEST(ieColumnOptions, CopiesAndClones) {
    FormatOptions options = withChoices({2, -1, 4});
    options.setColumnDelim(ieColumnOptions::Comma_Delim);
    options.setColumnOption(ieColumnOptions::Merge_Delims);
    options.attach(11);

    // clone and cloneShared return a plain ieColumnOptions, not a FormatOptions, yet carry the
    // column count, choices, both masks and a separate attachment made through Note::clone.
    const std::unique_ptr<ieColumnOptions> copy = options.clone();
    EXPECT_EQ(typeid(*copy), typeid(ieColumnOptions));
    EXPECT_EQ(copy->getMaxNumColumns(), 3);
    EXPECT_EQ(copy->getColumnChoice(2), 4);
    EXPECT_EQ(copy->getColumnDelimMask(), 16u);
    EXPECT_EQ(copy->getColumnOptionMask(), 1u);
    ASSERT_NE(copy->getAttachment(), nullptr);
    EXPECT_NE(copy->getAttachment(), options.getAttachment());
    EXPECT_EQ(dynamic_cast<const Note&>(*copy->getAttachment()).value, 11);

    const std::shared_ptr<ieColumnOptions> shared = options.cloneShared();
    EXPECT_EQ(typeid(*shared), typeid(ieColumnOptions));
    EXPECT_EQ(shared->getColumnChoice(0), 2);

    ieColumnOptions assigned;
    // Assignment carries the attachment as well, and self-assignment keeps the choices.
    assigned = options;
    EXPECT_EQ(assigned.getColumnChoice(2), 4);
    EXPECT_NE(assigned.getAttachment(), nullptr);
    ieColumnOptions& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.getColumnChoice(0), 2);
}

TEST(ieDataTypeOptions, Labels) {
    // Indexes run from 0 to 20 for 21 labels, and an out-of-range index gives an empty string;
    // name lookup is case-sensitive, gives -1 for a null pointer and fails on an empty list.
    Labels labels(21);
    EXPECT_EQ(labels.getMaxNumDataTypes(), 21);
    EXPECT_EQ(labels.getDataTypeString(3), "Type3");
    EXPECT_EQ(labels.getDataTypeString(21), "");
    EXPECT_EQ(labels.getDataTypeString(-1), "");
    EXPECT_EQ(labels.getDataTypeIndex("Type20"), 20);
    EXPECT_EQ(labels.getDataTypeIndex(std::string("type20")), -1);
    EXPECT_EQ(labels.getDataTypeIndex(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(Labels(0).getDataTypeIndex("Type0"), -1);

    labels.select(4);
    Labels copied(labels);
    EXPECT_EQ(copied.selected(), 4);
    Labels assigned(2);
    assigned = labels;
    EXPECT_EQ(assigned.selected(), -1);  // assignment copies the labels only
    EXPECT_EQ(assigned.getMaxNumDataTypes(), 21);
    EXPECT_EQ(labels.clone()->getDataTypeString(7), "Type7");
    EXPECT_EQ(labels.cloneShared()->getMaxNumDataTypes(), 21);
}

TEST(ieDataTypeOrder, InvertsTheColumnChoices) {
    struct Case {
        int dataTypes;
        std::vector<int> choices;
        std::vector<std::pair<int, int>> expected;  // data type, column
        unsigned count;
    };
    // getOrderIndex gives the column that chose a data type, or -1: {13, 7, 14} inverts to 13→0,
    // 7→1 and 14→2. When two columns pick the same type the later column wins ({4, 4} gives 4→1)
    // and the type counts once. Choices at or above the number of data types are dropped (30 with
    // 21 types), and with zero data types nothing is valid.
    const Case cases[] = {
        {21, {13, 7, 14}, {{13, 0}, {7, 1}, {14, 2}, {0, -1}, {20, -1}, {21, -1}, {-1, -1}}, 3},
        {21, {4, 4}, {{4, 1}}, 1},
        {21, {30, -1, 20}, {{20, 2}}, 1},
        {0, {1, 2}, {{1, -1}}, 0},
        {3, {}, {{0, -1}}, 0},
    };
    for (const Case& c : cases) {
        const Labels labels(c.dataTypes);
        const FormatOptions options = withChoices(c.choices);
        ieDataTypeOrder order(labels, options);
        for (const auto& [dataType, column] : c.expected) {
            EXPECT_EQ(order.getOrderIndex(dataType), column) << dataType;
            EXPECT_EQ(order.hasValidOrder(dataType), column != -1) << dataType;
        }
        EXPECT_EQ(order.getValidOrderCount(), c.count);
    }

    ieDataTypeOrder order;
    EXPECT_EQ(order.getValidOrderCount(), 0u);
    // setOrder rebuilds the lookup from scratch, so an empty choice list brings the count to 0,
    // and it fails when there are no data types; the copy taken before keeps its own table.
    EXPECT_TRUE(order.setOrder(Labels(21), withChoices({1, 2})));
    ieDataTypeOrder copy(order);
    EXPECT_TRUE(order.setOrder(Labels(21), withChoices({})));
    EXPECT_EQ(order.getValidOrderCount(), 0u);
    EXPECT_EQ(copy.getOrderIndex(2), 1);
    EXPECT_FALSE(order.setOrder(Labels(0), withChoices({1})));
}
