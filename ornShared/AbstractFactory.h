#pragma once

#include <memory>
#include <string>

#include <boost/noncopyable.hpp>

#include "ornShared/Flyweight.h"

namespace ornShared {

// Creates products of the abstract type P by a type string. Each concrete
// factory (derived through F) has one static instance that registers itself
// under its type string while its library loads.
template <typename F, typename P>
class AbstractFactory : private boost::noncopyable {
public:
    virtual ~AbstractFactory() = default;

    static bool canCreate(const std::string& key) { return creators().has(key); }

    static std::unique_ptr<P> create(const std::string& key) {
        F* factory = nullptr;
        if (!creators().get(key, factory) || factory == nullptr) return nullptr;
        return static_cast<const AbstractFactory*>(factory)->createImpl();
    }
    static std::shared_ptr<P> createShared(const std::string& key) {
        return std::shared_ptr<P>(create(key));
    }
    // The caller owns and deletes the product.
    static P* createUnmanaged(const std::string& key) { return create(key).release(); }

protected:
    AbstractFactory() = default;

    // The first factory registered under a key stays in charge.
    void registerCreator(const std::string& key, F* factory) {
        creators().registerValue(key, factory);
    }

private:
    virtual std::unique_ptr<P> createImpl() const = 0;

    static Flyweight<std::string, F*>& creators() {
        static Flyweight<std::string, F*> registry(nullptr);
        return registry;
    }
};

}  // namespace ornShared
