/*
 * Tests three identifier types. CompositeId packs a dataset number into the top byte and an index
 * into the low 24 bits of one unsigned value, and orders ids by that packed value. MaskedBase is a
 * bit mask whose has query matches on any shared bit. SimpleId is an unsigned id whose zero is bad
 * and whose wraparound arithmetic is modulo the type's width.
 */
#include <gtest/gtest.h>

#include "ornShared/CompositeId.h"
#include "ornShared/MaskedBase.h"
#include "ornShared/SimpleId.h"

using ornShared::CompositeId;
using ornShared::MaskedBase;
using ornShared::SimpleId;

TEST(CompositeId, PacksDatasetAndIndex) {
    const CompositeId id(3, 5);
    // 3 * 2^24 + 5 = 50331653: the dataset sits from bit 24 upward and the index below it.
    EXPECT_EQ(id.composite(), 3u * (1u << 24) + 5u);
    EXPECT_EQ(id.dataset(), 3);
    EXPECT_EQ(id.data(), 5u);
    EXPECT_TRUE(id.hasData(5));
    EXPECT_TRUE(id.hasDataset(3));
    EXPECT_FALSE(id.hasDataset(4));
}

// Even dataset bytes, whose lowest bit is clear: an index bit that leaked
// into the dataset byte would change it.
TEST(CompositeId, ConstructorKeepsOnlyTheLow24BitsOfTheIndex) {
    const CompositeId id(2, (1u << 24) + 5);
    EXPECT_EQ(id.dataset(), 2);
    EXPECT_EQ(id.data(), 5u);
    // 0xFF000007 fills the whole top byte of the index argument, yet only 7 survives as the index
    // and the dataset stays 0xFE.
    const CompositeId high(0xFE, 0xFF000007u);
    EXPECT_EQ(high.dataset(), 0xFE);
    EXPECT_EQ(high.data(), 7u);
}

TEST(CompositeId, SettersReplaceOneFieldAndKeepTheOther) {
    CompositeId id(3, 5);
    id.dataset(7);
    EXPECT_EQ(id, CompositeId(7, 5));
    id.data(9);
    EXPECT_EQ(id, CompositeId(7, 9));

    // A default id is bad (see BadIdAndValidity). Setting both fields afterwards, in either order,
    // must still give the same id as the two-argument constructor.
    CompositeId fresh;
    fresh.data(1);
    fresh.dataset(4);
    EXPECT_EQ(fresh, CompositeId(4, 1));
}

TEST(CompositeId, DataSetterMasksItsArgumentToTheIndexField) {
    CompositeId id(6, 1);
    id.data(0x01000009u);  // bit 24 set: must not leak into the dataset byte
    EXPECT_EQ(id.dataset(), 6);
    EXPECT_EQ(id.data(), 9u);
    // 0xFF000003 sets every bit of the top byte; masking keeps dataset 6 and index 3.
    id.data(0xFF000003u);
    EXPECT_EQ(id.dataset(), 6);
    EXPECT_EQ(id.data(), 3u);
}

TEST(CompositeId, BadIdAndValidity) {
    EXPECT_TRUE(CompositeId::badId().isBad());
    // Both badId and a default id are bad, yet dataset 0 with index 1 is not, so a zero dataset
    // alone does not make an id bad.
    EXPECT_TRUE(CompositeId().isBad());
    EXPECT_FALSE(CompositeId(1, 1).isBad());
    EXPECT_FALSE(CompositeId(0, 1).isBad());
}

TEST(CompositeId, OrdersByDatasetThenIndexAndCarriesAcrossTheByteBoundary) {
    const CompositeId last(1, 16777215);
    EXPECT_LT(last, CompositeId(2, 0));
    EXPECT_GT(CompositeId(2, 0), last);
    CompositeId next = last;
    // 16777215 is the largest 24-bit index, so incrementing it carries into the dataset byte and
    // gives dataset 2, index 0. This matches the ordering by packed value checked just above.
    ++next;
    EXPECT_EQ(next, CompositeId(2, 0));
    EXPECT_NE(next, last);
}

TEST(MaskedBase, HasMeansAnyOfTheBits) {
    MaskedBase<unsigned> mask(17);
    // 17 is 16 | 1. has is true when any queried bit is set, so 16 | 32 passes on bit 16 alone. 34
    // (32 | 2) shares no bit, and 0 can never match.
    EXPECT_TRUE(mask.has(16));
    EXPECT_TRUE(mask.has(16 | 32));
    EXPECT_FALSE(mask.has(34));
    EXPECT_FALSE(mask.has(0));
    EXPECT_FALSE(MaskedBase<unsigned>().good());
    EXPECT_TRUE(mask.good());
}

TEST(MaskedBase, SetUnsetAndReset) {
    MaskedBase<unsigned short> mask;
    mask.set(0x8001);
    EXPECT_EQ(mask.get(), 0x8001);
    mask.unset(0x0001);
    EXPECT_EQ(mask.get(), 0x8000);
    // reset with an argument replaces the whole mask rather than adding bits; reset without one
    // clears it, after which good is false.
    mask.reset(0x00F0);
    EXPECT_EQ(mask.get(), 0x00F0);
    mask.reset();
    EXPECT_FALSE(mask.good());
    EXPECT_EQ(MaskedBase<unsigned char>(3), MaskedBase<unsigned char>(3));
}

TEST(SimpleId, GoodLiesStrictlyBetweenBadAndMaximum) {
    struct Case {
        unsigned value;
        bool good;
        bool bad;
    };
    const Case cases[] = {{0, false, true},
                          {1, true, false},
                          {253, true, false},
                          {254, false, false},
                          {255, false, false}};
    for (const Case& c : cases) {
        // maxValue is one below the type's maximum (65534 and 4294967294 below). good holds only
        // strictly between 0 and maxValue, so 254 and 255 are neither good nor bad.
        const SimpleId<unsigned char> id(static_cast<unsigned char>(c.value));
        EXPECT_EQ(id.isGood(), c.good) << c.value;
        EXPECT_EQ(id.isBad(), c.bad) << c.value;
    }
    EXPECT_EQ(SimpleId<unsigned short>::maxValue(), 65534);
    EXPECT_EQ(SimpleId<unsigned int>::maxValue(), 4294967294u);
    EXPECT_EQ(SimpleId<unsigned int>::badValue(), 0u);
}

TEST(SimpleId, ArithmeticWrapsModuloTheWidth) {
    SimpleId<unsigned char> id(255);
    // 255 + 1 wraps to 0, which is the bad value; decrementing wraps back to 255.
    ++id;
    EXPECT_EQ(id.value(), 0);
    EXPECT_TRUE(id.isBad());
    --id;
    EXPECT_EQ(id.value(), 255);
    // The + operator changes id itself even though its result is discarded here: 255 + 3 wraps
    // modulo 256 to 2.
    id + static_cast<unsigned char>(3);
    EXPECT_EQ(id.value(), 2);
    EXPECT_LT(SimpleId<unsigned char>(1), SimpleId<unsigned char>(2));
    id = 9;
    EXPECT_EQ(static_cast<unsigned char>(id), 9);
}
