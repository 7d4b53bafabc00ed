/*
 * Checks the Cloneable mixin, which supplies Shape's clone and cloneShared for a class that keeps
 * its copy constructor protected. Each class befriends its Cloneable base so the mixin can reach
 * that constructor, and the static_asserts confirm that ordinary copying stays closed.
 * LabelledSquare names Square as the class it extends and Shape as the interface. Its clones,
 * taken through a Shape reference, must come back as LabelledSquare with both fields kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "ornShared/Cloneable.h"

namespace {

class Shape {
public:
    virtual ~Shape() = default;
    virtual std::unique_ptr<Shape> clone() const = 0;
    virtual std::shared_ptr<Shape> cloneShared() const = 0;
    virtual int corners() const = 0;
};

// Copied only through clone: the copy constructor stays protected.
class Square : public ornShared::Cloneable<Square, Shape> {
public:
    explicit Square(int side) : side(side) {}
    int corners() const override { return 4; }
    int side;

protected:
    Square(const Square&) = default;

private:
    friend class ornShared::Cloneable<Square, Shape>;
};

// Extends a concrete class and is still copied as a Shape.
class LabelledSquare : public ornShared::Cloneable<LabelledSquare, Square, Shape> {
public:
    // The side reaches Square through the Cloneable base's constructor, as the clone test's side
    // of 5 shows.
    LabelledSquare(int side, char label) : Cloneable(side), label(label) {}
    char label;

protected:
    LabelledSquare(const LabelledSquare&) = default;

private:
    friend class ornShared::Cloneable<LabelledSquare, Square, Shape>;
};

static_assert(!std::is_copy_constructible_v<Square>);
static_assert(!std::is_copy_constructible_v<LabelledSquare>);

}  // namespace

TEST(Cloneable, CopiesThroughAProtectedCopyConstructor) {
    const Square square(3);
    const std::unique_ptr<Shape> copy = square.clone();
    const auto* typed = dynamic_cast<const Square*>(copy.get());
    ASSERT_TRUE(typed);
    // The clone must be a separate object, not the original.
    EXPECT_NE(typed, &square);
    EXPECT_EQ(typed->side, 3);
}

TEST(Cloneable, CopiesAClassBelowAConcreteOneAsItself) {
    const LabelledSquare square(5, 'A');
    const Shape& shape = square;
    for (const std::shared_ptr<Shape>& copy :
         {std::shared_ptr<Shape>(shape.clone()), shape.cloneShared()}) {
        const auto* typed = dynamic_cast<const LabelledSquare*>(copy.get());
        ASSERT_TRUE(typed);
        EXPECT_EQ(typed->side, 5);
        EXPECT_EQ(typed->label, 'A');
    }
}
