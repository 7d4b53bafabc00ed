#pragma once

#include <memory>

namespace ornShared {

// Supplies `clone` and `cloneShared` of a polymorphic base through the copy
// constructor of the concrete class:
//   class PlaneData : public ornShared::Cloneable<PlaneData, GeoData> { ... };
// Root is the class that declares both as pure virtual: Base itself, or a class
// above Base when Derived extends a concrete class (both are then copied as a
// Root). Derived may keep its copy constructor protected by naming this class a
// friend, which is why the copies are made with new.
template <class Derived, class Base, class Root = Base>
class Cloneable : public Base {
public:
    using Base::Base;

    std::unique_ptr<Root> clone() const override {
        return std::unique_ptr<Root>(new Derived(static_cast<const Derived&>(*this)));
    }
    std::shared_ptr<Root> cloneShared() const override {
        return std::shared_ptr<Root>(new Derived(static_cast<const Derived&>(*this)));
    }
};

}  // namespace ornShared
