/*
 * Checks CommentStore, a process-wide store that hands out numbered slots of text through static
 * add, text and release calls, and checks the token records that keep their comments in it. Each
 * test releases the slots it takes, so later tests reuse freed slots. One test drives add and
 * release from four threads at once, checking that no thread reads back text other than its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tlCore/data/CommentStore.h"
#include "tlCore/data/CompositeTokenStruct.h"
#include "tlCore/data/PlanarTokenStruct.h"
#include "tlCore/data/TokenStruct.h"

using kxCore::CommentStore;

TEST(CommentStore, EachSlotKeepsItsOwnText) {
    const CommentStore::Slot a = CommentStore::add("first");
    const CommentStore::Slot b = CommentStore::add(std::string(100, 'x'));
    EXPECT_NE(a, CommentStore::None);
    EXPECT_NE(b, CommentStore::None);
    EXPECT_NE(a, b);
    // text returns a reference into the slot, so assigning through it changes the stored text in
    // place, and b's 100-character text must stay untouched.
    CommentStore::text(a) = "changed";
    EXPECT_EQ(CommentStore::text(a), "changed");
    EXPECT_EQ(CommentStore::text(b), std::string(100, 'x'));
    CommentStore::release(a);
    CommentStore::release(b);
}

TEST(CommentStore, SlotsGivenBackAreHandedOutAgainEmptied) {
    // A text longer than a short string's inline room makes the slot hold heap storage, so the
    // reuse check below also shows that the old contents are not carried over.
    const CommentStore::Slot a =
        CommentStore::add("long enough not to fit a short string's own room");
    CommentStore::release(a);
    const CommentStore::Slot b = CommentStore::add("b");
    // Expects the slot just released to be the very one add hands out next, holding only the new
    // text.
    EXPECT_EQ(b, a);
    EXPECT_EQ(CommentStore::text(b), "b");
    CommentStore::release(b);
}

TEST(CommentStore, ThousandsOfSlotsAcrossChunks) {
    std::vector<CommentStore::Slot> slots;
    // Every text is read back only after all 10000 are added, so growing the store must not move
    // or lose earlier texts.
    for (int i = 0; i < 10000; ++i) slots.push_back(CommentStore::add(std::to_string(i)));
    for (int i = 0; i < 10000; ++i) EXPECT_EQ(CommentStore::text(slots[i]), std::to_string(i));
    for (CommentStore::Slot slot : slots) CommentStore::release(slot);
}

TEST(CommentStore, ThreadsAddAndReleaseAtOnce) {
    const auto work = [](int thread) {
        std::vector<CommentStore::Slot> mine;
        for (int i = 0; i < 5000; ++i) {
            const std::string text = std::to_string(thread) + ":" + std::to_string(i);
            mine.push_back(CommentStore::add(text));
            if (CommentStore::text(mine.back()) != text) return false;
            // Every third slot (i = 0, 3, 6, ...) is released at once, so threads free and reuse
            // slots while others add; of 5000 adds, 1667 are released early and 3333 stay held
            // until the end.
            if (i % 3 == 0) {
                CommentStore::release(mine.back());
                mine.pop_back();
            }
        }
        for (CommentStore::Slot slot : mine) CommentStore::release(slot);
        return true;
    };
    // Each thread writes only its own element, so the results need no locking and are read only
    // after every join.
    bool ok[4] = {};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back([&ok, &work, t] { ok[t] = work(t); });
    for (std::thread& thread : threads) thread.join();
    for (bool each : ok) EXPECT_TRUE(each);
}

// The records keep their comments here: each record its own, however they
// are copied, assigned, emptied and destroyed.
TEST(CommentStore, RecordsOwnTheirComments) {
    kxCore::TokenStruct tokens;
    tokens.setComment("from the tokens");
    auto fault = std::make_unique<kxCore::CompositeTokenStruct>(tokens);
    kxCore::PlanarTokenStruct plane;
    plane.setComment("plane");
    kxCore::PlanarTokenStruct copy(plane);
    kxCore::PlanarTokenStruct assigned;
    assigned = plane;
    plane.setComment("plane changed");
    EXPECT_EQ(copy.getComment(), "plane");
    EXPECT_EQ(assigned.getComment(), "plane");
    assigned = kxCore::PlanarTokenStruct();
    EXPECT_FALSE(assigned.hasComment());
    EXPECT_EQ(assigned.commentText(), nullptr);

    // The composite is destroyed before the clone is read, so the clone must hold its own slot; 15
    // is the length of "from the tokens".
    const std::unique_ptr<kxCore::LightweightTokenStruct> clone = fault->clone();
    fault.reset();
    EXPECT_EQ(clone->getComment(), "from the tokens");
    EXPECT_EQ(clone->getCommentSize(), 15u);
    // setNull empties the record, its comment included.
    copy.setNull();
    EXPECT_FALSE(copy.hasComment());
    EXPECT_EQ(plane.getComment(), "plane changed");

    // A record given its own comment again keeps it.
    plane.setComment(*plane.commentText());
    EXPECT_EQ(plane.getComment(), "plane changed");
}
