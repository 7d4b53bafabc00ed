#pragma once

#include "ornShared/Memento.h"

namespace kxCore {

// The core's own memento base. The plot mementos derive from
// ornShared::Memento directly; this class is kept for callers outside the core.
class Memento : public ornShared::Memento {
public:
    ~Memento() override = default;

protected:
    Memento() = default;
    Memento(const Memento&) = default;
    Memento& operator=(const Memento&) = default;
};

}  // namespace kxCore
