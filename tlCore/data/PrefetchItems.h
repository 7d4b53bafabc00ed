#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kxCore {

// A walk over a list of items that reads each item waits on memory at every
// one: the items lie far apart, beyond what the processor guesses ahead.
// Asking for the item a few places further on hides most of that wait.
// Nothing is read; an empty pointer or a short list asks for nothing.
template <typename Pointer>
inline void prefetchItemAhead(const std::vector<Pointer>& list, std::size_t index) {
    constexpr std::size_t Distance = 12;
    if (index + Distance >= list.size()) return;
    const auto address = reinterpret_cast<std::uintptr_t>(list[index + Distance].get());
    if (address == 0) return;
    // An item spans two cache lines at most (its record follows its header).
    __builtin_prefetch(reinterpret_cast<const void*>(address));
    __builtin_prefetch(reinterpret_cast<const void*>(address + 64));
}

}  // namespace kxCore
