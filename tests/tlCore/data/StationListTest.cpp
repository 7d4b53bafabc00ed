/*
 * Tests a station list that maps station names of 1 to 128 bytes to indexes from 0 to 24999, with
 * -1 meaning no station. It also tests the list's binary block format and the station manager's
 * defaults. The helpers build blocks by hand: appendInt32 writes 32-bit integers low byte first,
 * and appendName writes an index, a name length and the name bytes. Tests can then compare write
 * against exact bytes and feed read crafted or cut-short input. Each test builds its own list, so
 * no state is shared between tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tlCore/data/StationList.h"
#include "tlCore/data/StationManager.h"

namespace {

// A prefix followed by a number, e.g. "G3".
std::string numbered(const char* prefix, int n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

using Bytes = std::vector<unsigned char>;

// Copies raw bytes into a std::string so they can be compared with a string stream's contents or
// used to seed one.
std::string text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

void appendInt32(Bytes& bytes, std::int32_t value) {
    // Going through uint32_t keeps the shifts defined for negative values, so -1 is written as
    // four 0xFF bytes.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>((bits >> shift) & 0xFF));
}

// One entry as the block lays it out: the index, the name's byte length, then the name's bytes
// with no terminator.
void appendName(Bytes& bytes, std::int32_t index, const std::string& name) {
    appendInt32(bytes, index);
    appendInt32(bytes, static_cast<std::int32_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
}

// The block of the pairs (0, N1) and (3, S) with last index 3, byte by byte.
const Bytes exampleBlock = {0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x4E, 0x31,
                            0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x53};

// enumerateStations returns names in name order, as EnumerateInNameOrder shows, so these vectors
// compare sorted names, not indexes.
std::vector<std::string> names(const kxCore::StationList& list) {
    std::vector<std::string> out;
    list.enumerateStations(out);
    return out;
}

}  // namespace

TEST(StationList, Constants) {
    EXPECT_EQ(kxCore::StationList::badStationIndex(), -1);
    EXPECT_EQ(kxCore::StationList::maxNumStations(), 25000u);
    EXPECT_EQ(kxCore::StationList::stationIdSize(), 128u);
    kxCore::StationList list;
    // A new list has handed out no index yet, so lastIndex starts at the no-station value -1.
    EXPECT_EQ(list.lastIndex(), -1);
    EXPECT_EQ(list.size(), 0u);
}

TEST(StationList, HandsOutIndexesInOrderAndRefusesKnownNames) {
    kxCore::StationList list;
    EXPECT_EQ(list.insertStation("A"), 0);
    EXPECT_EQ(list.insertStation("B"), 1);
    // A name already present is refused with -1 and does not advance lastIndex, so C still gets 2.
    EXPECT_EQ(list.insertStation("A"), -1);
    EXPECT_EQ(list.lastIndex(), 1);
    EXPECT_EQ(list.insertStation("C"), 2);
}

TEST(StationList, NameLengthLimits) {
    kxCore::StationList list;
    // The empty-name and 129-byte cases are refused both with and without a given index, while 128
    // bytes, the stationIdSize, is accepted.
    EXPECT_EQ(list.insertStation(""), -1);
    EXPECT_EQ(list.insertStation(std::string(129, 'x')), -1);
    EXPECT_EQ(list.insertStation(std::string(128, 'x')), 0);
    EXPECT_EQ(list.insertStation("", 5), -1);
    EXPECT_EQ(list.insertStation(std::string(129, 'y'), 5), -1);
    EXPECT_EQ(list.lastIndex(), 0);
}

TEST(StationList, GivenIndexBecomesTheLastIndex) {
    kxCore::StationList list;
    EXPECT_EQ(list.insertStation("P", 20), 20);
    // A given index becomes lastIndex even when it is lower than the current one: after 20 and
    // then 10, the next automatic index is 11, not 21.
    EXPECT_EQ(list.insertStation("X", 10), 10);
    EXPECT_EQ(list.lastIndex(), 10);
    EXPECT_EQ(list.insertStation("Y"), 11);
    // A given index must lie in 0 to 24999, and a taken index is refused; none of these refusals
    // moves lastIndex from 11.
    EXPECT_EQ(list.insertStation("Z", 25000), -1);
    EXPECT_EQ(list.insertStation("Z", -1), -1);  // -1 means no station
    EXPECT_EQ(list.insertStation("Z", 11), -1);  // index taken
    EXPECT_EQ(list.lastIndex(), 11);
    EXPECT_EQ(list.insertStation("Z", 24999), 24999);
}

TEST(StationList, NextIndexSkipsIndexesAlreadyTaken) {
    kxCore::StationList list;
    for (int i = 0; i <= 20; ++i) ASSERT_EQ(list.insertStation(numbered("S", i)), i);
    // Removing S10 frees index 10 for the explicit insert, which sets lastIndex to 10. The
    // automatic search then starts at 11, steps past 11 to 20, which are still in use, and lands
    // on 21.
    list.destroyStation("S10");
    EXPECT_EQ(list.insertStation("X", 10), 10);
    EXPECT_EQ(list.insertStation("Y"), 21);  // 11 to 20 are in use
    EXPECT_EQ(list.lastIndex(), 21);
}

TEST(StationList, NoIndexAtOrAboveTheLimit) {
    kxCore::StationList list;
    EXPECT_EQ(list.insertStation("Last", 24999), 24999);
    // With lastIndex at 24999, the next automatic index would be 25000, which is out of range, so
    // the insert fails and lastIndex stays.
    EXPECT_EQ(list.insertStation("Beyond"), -1);
    EXPECT_FALSE(list.isValidIndex(25000));
    EXPECT_EQ(list.lastIndex(), 24999);
}

TEST(StationList, LookupsBothWays) {
    kxCore::StationList list;
    list.insertStation("Ridge");
    // Starting with junk values shows that both lookups overwrite their output, even when they
    // fail: the name becomes empty and the index becomes -1.
    std::string name = "junk";
    int index = 7;
    EXPECT_TRUE(list.stationId(0, name));
    EXPECT_EQ(name, "Ridge");
    EXPECT_TRUE(list.stationIndex("Ridge", index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(list.stationId(-1, name));
    EXPECT_EQ(name, "");
    EXPECT_FALSE(list.stationIndex("Valley", index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(list.isValidIndex(0));
    EXPECT_FALSE(list.isValidIndex(-1));
    EXPECT_FALSE(list.isValidIndex(1));
}

TEST(StationList, DestroyKeepsTheLastIndex) {
    kxCore::StationList list;
    list.insertStation("A");
    list.insertStation("B");
    // Destroying B removes the pair but leaves lastIndex at 1, so a reinserted B gets 2 rather
    // than its old index. Destroying an unknown name changes nothing.
    list.destroyStation("B");
    list.destroyStation("Nowhere");
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.lastIndex(), 1);
    EXPECT_EQ(list.insertStation("B"), 2);
}

TEST(StationList, MergeAddsMissingNamesInNameOrder) {
    kxCore::StationList other;
    other.insertStation("b", 5);
    other.insertStation("a", 7);
    kxCore::StationList list;
    // Merge gives each name that list lacks an automatic index and takes the names in name order,
    // so a gets 0 and b gets 1, whatever their indexes 7 and 5 in other were.
    EXPECT_TRUE(list.merge(other));
    int index = -1;
    EXPECT_TRUE(list.stationIndex("a", index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(list.stationIndex("b", index));
    EXPECT_EQ(index, 1);
    // A second merge finds both names present, adds nothing and still reports success.
    EXPECT_TRUE(list.merge(other));  // nothing new
    EXPECT_EQ(list.size(), 2u);
}

TEST(StationList, MergeReportsNamesItCouldNotAdd) {
    kxCore::StationList other;
    other.insertStation("new1");
    other.insertStation("new2");
    kxCore::StationList list;
    // lastIndex 24998 leaves only 24999 for automatic inserts. new1 takes it, new2 finds no index,
    // and merge returns false while keeping what it did add.
    list.insertStation("full", 24998);
    EXPECT_FALSE(list.merge(other));
    EXPECT_TRUE(list.has(std::string("new1")));
    EXPECT_FALSE(list.has(std::string("new2")));
}

TEST(StationList, EnumerateInNameOrder) {
    kxCore::StationList list;
    list.insertStation("Zeta");
    list.insertStation("Alpha");
    // The stale entry shows that enumerateStations replaces the vector's contents rather than
    // appending to them.
    std::vector<std::string> out = {"stale"};
    list.enumerateStations(out);
    EXPECT_EQ(out, (std::vector<std::string>{"Alpha", "Zeta"}));
}

TEST(StationList, CopyKeepsPairsAndLastIndex) {
    kxCore::StationList list;
    list.insertStation("A");
    list.insertStation("B", 9);
    // Copy construction and assignment both carry lastIndex along with the pairs. Assignment drops
    // Old, and each copy hands out 10 next while the source keeps its two entries.
    kxCore::StationList copy(list);
    kxCore::StationList assigned;
    assigned.insertStation("Old");
    assigned = list;
    for (kxCore::StationList* other : {&copy, &assigned}) {
        EXPECT_EQ(names(*other), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(other->lastIndex(), 9);
        EXPECT_EQ(other->insertStation("C"), 10);
    }
    EXPECT_EQ(list.size(), 2u);
}

TEST(StationList, WritesTheExampleBlock) {
    kxCore::StationList list;
    list.insertStation("N1", 0);
    list.insertStation("S", 3);
    std::ostringstream out(std::ios::binary);
    ASSERT_TRUE(list.write(out));
    // The expected bytes are count 2 and lastIndex 3, then index 0 with length 2 and its two name
    // bytes, then index 3 with length 1 and its one byte. Each integer takes four bytes, low byte
    // first.
    EXPECT_EQ(out.str(), text(exampleBlock));
}

TEST(StationList, ReadsTheExampleBlock) {
    std::istringstream in(text(exampleBlock), std::ios::binary);
    kxCore::StationList list;
    ASSERT_TRUE(list.read(in));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.propertyFromKey(0), "N1");
    EXPECT_EQ(list.propertyFromKey(3), "S");
    EXPECT_EQ(list.lastIndex(), 3);
    // read consumes exactly the block's 27 bytes, no more.
    EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(exampleBlock.size()));
}

TEST(StationList, RoundTrip) {
    kxCore::StationList list;
    list.insertStation("Quarry");
    list.insertStation("Creek bed");
    list.insertStation(std::string(128, 'q'));
    // Gap at 40 moves lastIndex to 40, and removing Creek bed leaves index 1 empty. The round trip
    // must keep those sparse indexes, the 128-byte name at index 2, and lastIndex.
    list.insertStation("Gap", 40);
    list.destroyStation("Creek bed");
    std::stringstream io(std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(list.write(io));
    // The tail written after the block stays in the stream for the next extraction, which shows
    // that read stops at the block's end.
    io << "tail";
    kxCore::StationList back;
    ASSERT_TRUE(back.read(io));
    EXPECT_EQ(names(back), names(list));
    EXPECT_EQ(back.lastIndex(), 40);
    EXPECT_EQ(back.propertyFromKey(2), std::string(128, 'q'));
    std::string rest;
    io >> rest;
    EXPECT_EQ(rest, "tail");
}

TEST(StationList, WriteCountsOnlyTheEntriesItWrites) {
    kxCore::StationList list;
    list.insertStation("A");
    list.set(5, "");  // a pair without a name is not written
    std::ostringstream out(std::ios::binary);
    ASSERT_TRUE(list.write(out));
    Bytes expected;
    // The expected block has count 1 and lastIndex 0. The nameless pair at index 5 is left out of
    // both the entries and the count, and set did not move lastIndex.
    appendInt32(expected, 1);
    appendInt32(expected, 0);
    appendName(expected, 0, "A");
    EXPECT_EQ(out.str(), text(expected));
}

TEST(StationList, WriteReportsTheStreamState) {
    kxCore::StationList list;
    list.insertStation("A");
    std::ostringstream bad;
    bad.setstate(std::ios::badbit);
    // A stream already in the bad state makes write return false. A good stream with badbit
    // exceptions enabled is written normally and returns true.
    EXPECT_FALSE(list.write(bad));

    std::ostringstream thrower;
    thrower.exceptions(std::ios::badbit);
    EXPECT_TRUE(list.write(thrower));
}

TEST(StationList, ReadOfABadStreamReadsNothing) {
    std::istringstream in(text(exampleBlock));
    // A stream that has already failed gives false, and the list stays empty.
    in.setstate(std::ios::failbit);
    kxCore::StationList list;
    EXPECT_FALSE(list.read(in));
    EXPECT_EQ(list.size(), 0u);
}

TEST(StationList, CorruptBlocksAreRefusedWithoutChange) {
    struct Case {
        const char* what;
        Bytes block;
    };
    // Builds a header and one entry from any values, including a length that disagrees with the
    // name, so each field can be corrupted on its own.
    auto block = [](std::int32_t count, std::int32_t last, std::int32_t index, std::int32_t length,
                    const std::string& name) {
        Bytes b;
        appendInt32(b, count);
        appendInt32(b, last);
        appendInt32(b, index);
        appendInt32(b, length);
        b.insert(b.end(), name.begin(), name.end());
        return b;
    };
    // Every case must be refused and leave the list with only Keep at index 0 and lastIndex 0, so
    // a refused block applies none of its entries or header.
    const std::vector<Case> cases = {
        {"negative count", block(-1, 0, 0, 1, "A")},
        {"count above the limit", block(25001, 0, 0, 1, "A")},
        {"huge count", block(0x7FFFFFFF, 0, 0, 1, "A")},
        {"last index below -1", block(1, -2, 0, 1, "A")},
        {"last index at the limit", block(1, 25000, 0, 1, "A")},
        {"negative index", block(1, 0, -1, 1, "A")},
        {"index at the limit", block(1, 0, 25000, 1, "A")},
        {"empty name", block(1, 0, 0, 0, "")},
        {"negative length", block(1, 0, 0, -5, "A")},
        {"name too long", block(1, 0, 0, 129, std::string(129, 'n'))},
        {"huge length", block(1, 0, 0, 0x7FFFFFFF, "A")},
        {"more entries promised than present", block(2, 0, 0, 1, "A")},
        {"name cut short", block(1, 0, 0, 4, "AB")},
    };
    for (const Case& c : cases) {
        kxCore::StationList list;
        list.insertStation("Keep");
        std::istringstream in(text(c.block), std::ios::binary);
        EXPECT_FALSE(list.read(in)) << c.what;
        EXPECT_EQ(names(list), std::vector<std::string>{"Keep"}) << c.what;
        EXPECT_EQ(list.lastIndex(), 0) << c.what;
    }
}

TEST(StationList, TruncatedExampleFailsAtEveryLength) {
    // Every proper prefix of the example, from empty to one byte short, must fail and leave a
    // fresh list empty with lastIndex -1.
    for (std::size_t length = 0; length < exampleBlock.size(); ++length) {
        kxCore::StationList list;
        std::istringstream in(text(Bytes(exampleBlock.begin(), exampleBlock.begin() + length)),
                              std::ios::binary);
        EXPECT_FALSE(list.read(in)) << length;
        EXPECT_EQ(list.size(), 0u) << length;
        EXPECT_EQ(list.lastIndex(), -1) << length;
    }
}

TEST(StationList, ReadDropsRefusedPairsAndKeepsExistingOnes) {
    Bytes b;
    // The header promises three entries and lastIndex 2. The repeated North and the Old already in
    // the list are dropped without failing read, and North keeps its written index 1. lastIndex
    // takes the header's 2, so the next automatic index is 3.
    appendInt32(b, 3);
    appendInt32(b, 2);
    appendName(b, 1, "North");
    appendName(b, 2, "North");  // name known: dropped
    appendName(b, 0, "Old");    // name known in the list: dropped
    kxCore::StationList list;
    list.insertStation("Old");
    std::istringstream in(text(b), std::ios::binary);
    ASSERT_TRUE(list.read(in));
    EXPECT_EQ(names(list), (std::vector<std::string>{"North", "Old"}));
    EXPECT_EQ(list.propertyFromKey(1), "North");
    EXPECT_EQ(list.lastIndex(), 2);
    EXPECT_EQ(list.insertStation("Next"), 3);
}

TEST(StationManager, DefaultsAndCopies) {
    kxCore::StationManager manager;
    // A new manager has no stations and uses UnknownStation as its default name, which copies and
    // assignment keep.
    EXPECT_EQ(manager.defaultStationName(), "UnknownStation");
    EXPECT_TRUE(manager.stations().empty());
    EXPECT_EQ(kxCore::StationManager::Bad_Station_Index, -1);
    kxCore::StationManager copy(manager);
    copy = manager;
    EXPECT_EQ(copy.defaultStationName(), "UnknownStation");
}
