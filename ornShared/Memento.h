#pragma once

#include <memory>

namespace ornShared {

// Base of every snapshot that undoes a change.
class Memento {
public:
    virtual ~Memento() = default;
    virtual std::unique_ptr<Memento> clone() const = 0;
    virtual std::shared_ptr<Memento> cloneShared() const = 0;

protected:
    Memento() = default;
    Memento(const Memento&) = default;
    Memento& operator=(const Memento&) = default;
};

}  // namespace ornShared
