#pragma once

#include <boost/noncopyable.hpp>

namespace ornShared {

// Base of every process-wide service: the one T is built on the first call of
// instance() and destroyed at exit. T declares Singleton<T> a friend and keeps
// its constructor private. A constructor that throws leaves the object unbuilt,
// so a later call tries again (the language's guarded local statics do this).
template <typename T>
class Singleton : private boost::noncopyable {
public:
    static T& instance() {
        static T object;
        return object;
    }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
};

}  // namespace ornShared
