/*
 * Tests the four value attribute kinds: defaults, type tags, text output and parsing, values held
 * in a boost::any, comparisons and copies. Table-driven tests apply one check to every kind and
 * compare the text before and after a failing call, showing that a rejected input changes nothing.
 * Text output is checked again under a comma-decimal process locale, and thrownMessage turns an
 * exception into its message for an exact comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "tlCore/data/BooleanAttribute.h"
#include "tlCore/data/IntegerAttribute.h"
#include "tlCore/data/RealAttribute.h"
#include "tlCore/data/StringAttribute.h"

using namespace kxCore;

namespace {

// Runs fn with a process locale that writes "1.234.567" and "0,5".
class CommaLocale : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The single count 3 repeats for every group further left.
    std::string do_grouping() const override { return "\3"; }
};

template <typename F>
void withCommaLocale(F fn) {
    // std::locale::global returns the locale it replaces, which is restored after fn; the new
    // locale owns the CommaLocale facet.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaLocale));
    fn();
    std::locale::global(previous);
}

template <typename F>
std::string thrownMessage(F fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    // A sentinel, so a missing exception fails the message comparison rather than matching.
    return "nothing thrown";
}

}  // namespace

TEST(Attribute, DefaultsTypesAndNames) {
    const BooleanAttribute b(1);
    const IntegerAttribute i(2);
    const RealAttribute r(3);
    const StringAttribute s(4);
    // A default Boolean is true; the others default to 0, 0.0 and empty text.
    EXPECT_TRUE(b.value());
    EXPECT_EQ(i.value(), 0);
    EXPECT_EQ(r.value(), 0.0);
    EXPECT_EQ(s.value(), "");

    const Attribute* all[] = {&b, &i, &r, &s};
    const char* names[] = {"Boolean", "Integer", "Real", "String"};
    for (int k = 0; k < 4; ++k) {
        // Type tags run 0 to 3 as Boolean, Integer, Real, String, and each constructor's id comes
        // back unchanged.
        EXPECT_EQ(static_cast<int>(all[k]->type()), k);
        EXPECT_EQ(all[k]->typeString(), names[k]);
        EXPECT_EQ(all[k]->id(), AttributeId(static_cast<unsigned short>(k + 1)));
    }
}

TEST(Attribute, ValuesWrittenAsText) {
    struct Row {
        std::shared_ptr<Attribute> value;
        const char* text;
    };
    // Reals use 17 significant digits with trailing zeros dropped (0.1 as 0.10000000000000001, 0.5
    // as 0.5), large ones in exponent form; booleans write True and False.
    const Row rows[] = {
        {std::make_shared<BooleanAttribute>(1, true), "True"},
        {std::make_shared<BooleanAttribute>(1, false), "False"},
        {std::make_shared<IntegerAttribute>(1, -42), "-42"},
        {std::make_shared<IntegerAttribute>(1, 1234567), "1234567"},
        {std::make_shared<IntegerAttribute>(1, std::numeric_limits<int>::min()), "-2147483648"},
        {std::make_shared<RealAttribute>(1, 0.1), "0.10000000000000001"},
        {std::make_shared<RealAttribute>(1, 0.5), "0.5"},
        {std::make_shared<RealAttribute>(1, -2.25), "-2.25"},
        {std::make_shared<RealAttribute>(1, 1e20), "1e+20"},
        {std::make_shared<RealAttribute>(1, 1.0 / 3.0), "0.33333333333333331"},
        {std::make_shared<StringAttribute>(1, "Sandstone 3"), "Sandstone 3"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.value->stringValue(), row.text);
        std::string out = "stale";
        // std::as_const picks the const overload that writes into out; on a non-const object
        // stringValue(string) is the parsing setter.
        std::as_const(*row.value).stringValue(out);
        EXPECT_EQ(out, row.text);
    }
    // A user's locale must not change the text: no grouping, a decimal point.
    withCommaLocale([&rows] {
        for (const Row& row : rows) EXPECT_EQ(row.value->stringValue(), row.text);
    });
}

TEST(Attribute, RealTextReadsBackToTheSameValue) {
    // Each value, down to 5e-324, must parse back exactly from its own text.
    for (double value : {0.1, 1.0 / 3.0, -6.02214076e23, 5e-324, 123456.789}) {
        RealAttribute written(1, value);
        RealAttribute read(2);
        ASSERT_TRUE(read.stringValue(written.stringValue()));
        EXPECT_EQ(read.value(), value);
    }
}

TEST(Attribute, TextThatParses) {
    BooleanAttribute b(1, false);
    // "t" and "FALSE" both parse, so input is not limited to the written True and False.
    EXPECT_TRUE(b.stringValue("t"));
    EXPECT_TRUE(b.value());
    EXPECT_TRUE(b.stringValue("FALSE"));
    EXPECT_FALSE(b.value());

    IntegerAttribute i(1);
    EXPECT_TRUE(i.stringValue("-17"));
    EXPECT_EQ(i.value(), -17);

    RealAttribute r(1);
    EXPECT_TRUE(r.stringValue("2.5e3"));
    EXPECT_EQ(r.value(), 2500.0);

    StringAttribute s(1, "old");
    // Any text suits a string, including empty, padded and numeric text, and is stored as given.
    for (const char* text : {"", "  spaced  ", "12"}) {
        EXPECT_TRUE(s.valid(std::string(text)));
        EXPECT_TRUE(s.stringValue(text));
        EXPECT_EQ(s.value(), text);
    }
}

TEST(Attribute, TextThatDoesNotParseKeepsTheValue) {
    BooleanAttribute b(1, false);
    IntegerAttribute i(1, 7);
    RealAttribute r(1, 1.5);
    // Refused: "yes", empty and "truest" as booleans; trailing letters, 2147483648 (one past the
    // int maximum), empty and a decimal as integers; letters, empty and a trailing space as reals.
    const struct {
        Attribute* value;
        const char* text;
    } rows[] = {
        {&b, "yes"}, {&b, ""},    {&b, "truest"}, {&i, "12x"}, {&i, "2147483648"},
        {&i, ""},    {&i, "1.5"}, {&r, "abc"},    {&r, ""},    {&r, "1.5 "},
    };
    for (const auto& row : rows) {
        const std::string before = row.value->stringValue();
        // valid and the setter must agree, and the unchanged text shows nothing was half-written.
        EXPECT_FALSE(row.value->valid(std::string(row.text))) << row.text;
        EXPECT_FALSE(row.value->stringValue(std::string(row.text))) << row.text;
        EXPECT_EQ(row.value->stringValue(), before) << row.text;
    }
}

TEST(Attribute, AnyHoldsExactlyTheValueType) {
    // The any holds exactly bool, int, double or std::string, so any_cast with those types
    // succeeds.
    EXPECT_EQ(BooleanAttribute(1, false).anyValue().type(), typeid(bool));
    EXPECT_EQ(IntegerAttribute(1, 3).anyValue().type(), typeid(int));
    EXPECT_EQ(RealAttribute(1, 3).anyValue().type(), typeid(double));
    EXPECT_EQ(StringAttribute(1, "x").anyValue().type(), typeid(std::string));
    EXPECT_EQ(boost::any_cast<int>(IntegerAttribute(1, -3).anyValue()), -3);
    EXPECT_EQ(boost::any_cast<std::string>(StringAttribute(1, "x").anyValue()), "x");

    IntegerAttribute i(1);
    EXPECT_TRUE(i.anyValue(boost::any(99)));
    EXPECT_EQ(i.value(), 99);
    StringAttribute s(1);
    EXPECT_TRUE(s.anyValue(boost::any(std::string("granite"))));
    EXPECT_EQ(s.value(), "granite");
}

TEST(Attribute, AnyOfAnotherTypeThrowsAndChangesNothing) {
    BooleanAttribute b(1, false);
    IntegerAttribute i(1, 5);
    RealAttribute r(1, 2.5);
    StringAttribute s(1, "kept");
    // Near types fail too: unsigned, short, float, and the const char* a bare literal becomes, as
    // does an empty any.
    const struct {
        Attribute* value;
        boost::any wrong;
    } rows[] = {
        {&i, boost::any(5.0)},    {&i, boost::any()},
        {&i, boost::any(5u)},     {&i, boost::any(short(5))},
        {&r, boost::any(2)},      {&r, boost::any(2.5f)},
        {&s, boost::any("kept")}, {&s, boost::any()},
        {&b, boost::any(1)},      {&b, boost::any(std::string("True"))},
    };
    for (const auto& row : rows) {
        const std::string before = row.value->stringValue();
        EXPECT_FALSE(row.value->valid(row.wrong));
        EXPECT_THROW(row.value->anyValue(row.wrong), InvalidAttributeConversion);
        EXPECT_EQ(thrownMessage([&row] { row.value->anyValue(row.wrong); }),
                  "Invalid type conversion requested.");
        EXPECT_EQ(row.value->stringValue(), before);
        // Comparisons with a wrong-type any report false rather than throwing.
        EXPECT_FALSE(row.value->equals(row.wrong));
        EXPECT_FALSE(row.value->lessThan(row.wrong));
    }
    EXPECT_TRUE(i.valid(boost::any(1)));
    EXPECT_TRUE(s.valid(boost::any(std::string())));
}

TEST(Attribute, ComparesWithAnAny) {
    const IntegerAttribute i(1, 4);
    EXPECT_TRUE(i.equals(boost::any(4)));
    EXPECT_TRUE(i == boost::any(4));
    EXPECT_FALSE(i.equals(boost::any(5)));
    EXPECT_TRUE(i.lessThan(boost::any(5)));
    EXPECT_TRUE(i < boost::any(5));
    EXPECT_FALSE(i.lessThan(boost::any(4)));
    // A double 4.0 neither equals nor exceeds an integer 4, matching the exact-type rule.
    EXPECT_FALSE(i.equals(boost::any(4.0)));
    EXPECT_FALSE(i.lessThan(boost::any(5.0)));
}

TEST(Attribute, ValuesOfDifferentClassesNeverCompare) {
    const IntegerAttribute one(1, 1);
    const RealAttribute realOne(1, 1.0);
    // Integer 1 and real 1.0 are never equal, and neither is less, even against 2.0, so mixed
    // kinds have no order.
    EXPECT_FALSE(one.equals(realOne));
    EXPECT_FALSE(realOne.equals(one));
    EXPECT_FALSE(one.lessThan(realOne));
    EXPECT_FALSE(realOne.lessThan(one));
    EXPECT_FALSE(static_cast<const Attribute&>(one) == realOne);
    const RealAttribute two(1, 2.0);
    EXPECT_FALSE(one < two);
    EXPECT_FALSE(two < one);
}

TEST(Attribute, OrderOfValues) {
    EXPECT_TRUE(BooleanAttribute(1, false) < BooleanAttribute(2, true));
    EXPECT_FALSE(BooleanAttribute(1, true) < BooleanAttribute(2, false));
    EXPECT_TRUE(IntegerAttribute(1, -3) < IntegerAttribute(2, 2));
    EXPECT_TRUE(RealAttribute(1, 0.25) < RealAttribute(2, 0.5));
    // Byte-wise: upper case before lower case, a prefix first, high bytes last.
    EXPECT_TRUE(StringAttribute(1, "Zeta") < StringAttribute(2, "alpha"));
    EXPECT_TRUE(StringAttribute(1, "ab") < StringAttribute(2, "abc"));
    EXPECT_TRUE(StringAttribute(1, "z") < StringAttribute(2, "\xE9t\xE9"));
    EXPECT_FALSE(StringAttribute(1, "b") < StringAttribute(2, "b"));

    // NaN equals nothing, itself included, and sorts neither before nor after 1.0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RealAttribute notANumber(1, nan);
    EXPECT_FALSE(notANumber.equals(RealAttribute(1, nan)));
    EXPECT_FALSE(notANumber.lessThan(RealAttribute(1, 1.0)));
    EXPECT_FALSE(RealAttribute(1, 1.0).lessThan(notANumber));
    EXPECT_FALSE(notANumber.equals(boost::any(nan)));
}

TEST(Attribute, EqualityIgnoresTheIds) {
    const StringAttribute a(1, "fault zone");
    const StringAttribute b(2, "fault zone");
    // Ids 1 and 2 with the same text are equal in all three forms, while a case difference makes
    // texts unequal.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.equals(b));
    EXPECT_TRUE(static_cast<const Attribute&>(a) == static_cast<const Attribute&>(b));
    EXPECT_FALSE(a == StringAttribute(1, "Fault zone"));
}

TEST(Attribute, CopiesCarryIdAndValue) {
    IntegerAttribute source(7, 11);
    // Both copies keep the dynamic type, id 7 and value 11, not following the source's later 12.
    const std::unique_ptr<Attribute> clone = source.clone();
    const std::shared_ptr<Attribute> shared = source.cloneShared();
    source.value(12);
    for (const Attribute* copy : {clone.get(), shared.get()}) {
        ASSERT_EQ(typeid(*copy), typeid(IntegerAttribute));
        EXPECT_EQ(copy->id(), AttributeId(7));
        EXPECT_EQ(copy->stringValue(), "11");
    }

    StringAttribute text(3, "a");
    StringAttribute other(4, "b");
    // Assignment copies the id along with the value, so text takes id 4; self-assignment keeps
    // "b".
    text = other;
    EXPECT_EQ(text.id(), AttributeId(4));
    EXPECT_EQ(text.value(), "b");
    StringAttribute& self = text;
    text = self;
    EXPECT_EQ(text.value(), "b");
    const StringAttribute copied(text);
    EXPECT_EQ(copied.id(), AttributeId(4));
    EXPECT_EQ(copied.value(), "b");
}
