#pragma once

#include <memory>

namespace ornShared {

// Supplies `clone` and `cloneShared` of a polymorphic base through the copy
// constructor of the concrete class:
//   class PlaneData : public ornShared::Cloneable<PlaneData, GeoData> { ... };
// The base declares both as pure virtual; Derived must be copy-constructible.
template <class Derived, class Base>
class Cloneable : public Base {
public:
    using Base::Base;

    std::unique_ptr<Base> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::shared_ptr<Base> cloneShared() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace ornShared
