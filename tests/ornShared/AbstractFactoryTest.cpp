/*
 * Checks a factory that creates objects from a type string. Each ConcreteShapeFactory registers
 * itself under a key in its constructor, and the namespace-scope instances do this while the
 * program loads, before any test runs. The static create functions then look up the key and use
 * that instance's createImpl. The tests cover owned, shared and raw results, case-sensitive keys,
 * null for unknown keys, and a later registration under a taken key leaving the first factory in
 * place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ornShared/AbstractFactory.h"

namespace {

struct Shape {
    virtual ~Shape() = default;
    virtual std::string name() const = 0;
};
struct Circle : Shape {
    std::string name() const override { return "circle"; }
};
struct Square : Shape {
    std::string name() const override { return "square"; }
};

class ShapeFactory : public ornShared::AbstractFactory<ShapeFactory, Shape> {};

template <typename Product>
class ConcreteShapeFactory : public ShapeFactory {
public:
    // Registers this, so the factory must outlive every lookup; the namespace-scope instances last
    // for the whole program.
    explicit ConcreteShapeFactory(const std::string& key) { registerCreator(key, this); }

private:
    std::unique_ptr<Shape> createImpl() const override { return std::make_unique<Product>(); }
};

// Registered while the test program loads, as the libraries' factories are.
ConcreteShapeFactory<Circle> circleFactory("Circle");
ConcreteShapeFactory<Square> squareFactory("Square");
// A second factory under a taken key leaves the first in charge.
ConcreteShapeFactory<Square> duplicateFactory("Circle");

}  // namespace

TEST(AbstractFactory, CreatesByTypeString) {
    EXPECT_TRUE(ShapeFactory::canCreate("Circle"));
    EXPECT_EQ(ShapeFactory::create("Square")->name(), "square");
    EXPECT_EQ(ShapeFactory::createShared("Circle")->name(), "circle");
    // createUnmanaged hands back a raw pointer that the caller owns, and the unique_ptr frees it.
    std::unique_ptr<Shape> owned(ShapeFactory::createUnmanaged("Square"));
    EXPECT_EQ(owned->name(), "square");
}

TEST(AbstractFactory, KeysAreCaseSensitive) {
    EXPECT_FALSE(ShapeFactory::canCreate("circle"));
}

TEST(AbstractFactory, UnknownKeyGivesEmptyResults) {
    EXPECT_EQ(ShapeFactory::create("Hexagon"), nullptr);
    EXPECT_EQ(ShapeFactory::createShared("Hexagon"), nullptr);
    EXPECT_EQ(ShapeFactory::createUnmanaged("Hexagon"), nullptr);
}

TEST(AbstractFactory, DuplicateRegistrationKeepsTheFirstFactory) {
    EXPECT_EQ(ShapeFactory::create("Circle")->name(), "circle");
}
