/*
 * Tests the Singleton base: instance always returns one shared object, which cannot be copied or
 * assigned. A constructor that throws leaves no object, so the next call tries again. Each derived
 * class befriends the base so it can reach the private constructor and destructor.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "ornShared/Singleton.h"

namespace {

class Counter : public ornShared::Singleton<Counter> {
public:
    int value = 0;

private:
    friend class ornShared::Singleton<Counter>;
    Counter() = default;
    ~Counter() override = default;
};

// Counts attempts to build Flaky, so the test can tell a retry from a reused object.
int flakyAttempts = 0;

// Throws the first time it is built.
class Flaky : public ornShared::Singleton<Flaky> {
private:
    friend class ornShared::Singleton<Flaky>;
    Flaky() {
        if (++flakyAttempts == 1) throw std::runtime_error("first construction fails");
    }
    ~Flaky() override = default;
};

}  // namespace

TEST(Singleton, EveryCallReturnsTheSameObject) {
    Counter& first = Counter::instance();
    first.value = 42;
    EXPECT_EQ(&first, &Counter::instance());
    EXPECT_EQ(Counter::instance().value, 42);
}

TEST(Singleton, CannotBeCopiedOrAssigned) {
    static_assert(!std::is_copy_constructible_v<Counter>);
    static_assert(!std::is_copy_assignable_v<Counter>);
}

TEST(Singleton, ThrowingConstructorIsRetriedOnTheNextCall) {
    EXPECT_THROW(Flaky::instance(), std::runtime_error);
    EXPECT_NO_THROW(Flaky::instance());
    // Two attempts: the one that threw, then the retry that succeeded.
    EXPECT_EQ(flakyAttempts, 2);
    Flaky::instance();
    // Still two: once built, the object is reused and not constructed again.
    EXPECT_EQ(flakyAttempts, 2);
}
