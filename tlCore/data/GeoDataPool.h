#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "tlCore/data/GeoData.h"

namespace kxCore {

// Makes the data of one dataset side by side in large blocks of memory, so
// that a million data cost a few allocations and no per-datum bookkeeping.
// Every datum made in a block shares the block's shared-pointer count: a
// block, and each datum in it, lives until the last pointer to any of its
// data is gone. A datum dropped earlier keeps its memory until then.
//   DataPtr plane = pool.make<PlaneData>(tokens, values);
class GeoDataPool {
public:
    GeoDataPool() = default;
    GeoDataPool(const GeoDataPool&) = delete;
    GeoDataPool& operator=(const GeoDataPool&) = delete;

    template <class Kind, class... Args>
    std::shared_ptr<Kind> make(Args&&... args) {
        static_assert(sizeof(Kind) % Unit == 0 && sizeof(Kind) / Unit <= UINT8_MAX,
                      "a datum is a whole number of units, at most 255");
        static_assert(alignof(Kind) <= Unit, "a datum is aligned to a unit");
        void* place = m_left >= sizeof(Kind) ? m_next : room(sizeof(Kind));
        Kind* item = ::new (place) Kind(std::forward<Args>(args)...);
        // The block destroys its data through their base, found where each begins.
        if (static_cast<void*>(static_cast<GeoData*>(item)) != place) {
            item->~Kind();
            throw std::bad_alloc();
        }
        m_units->push_back(static_cast<std::uint8_t>(sizeof(Kind) / Unit));
        m_next += sizeof(Kind);
        m_left -= sizeof(Kind);
        return std::shared_ptr<Kind>(m_block, item);
    }

    // Expects about bytes more of data: the next block is made large enough.
    void expect(std::size_t bytes) { m_expected = bytes; }
    // Gives back the unused end of the current block; the next datum starts
    // a new one. For the end of a large import.
    void trim();

    // Bytes every pool of the process holds mapped now: memory that malloc's
    // own statistics do not see.
    static std::size_t mappedBytes();

private:
    static constexpr std::size_t Unit = 8;
    class Block;

    // Room for size bytes in a new block, which becomes the current one.
    void* room(std::size_t size);

    std::shared_ptr<Block> m_block;
    // Where the current block takes its next datum, the bytes it has left
    // and the sizes of the data it holds.
    unsigned char* m_next = nullptr;
    std::size_t m_left = 0;
    std::vector<std::uint8_t>* m_units = nullptr;
    std::size_t m_nextBlockBytes = 64 * 1024;
    std::size_t m_expected = 0;
};

}  // namespace kxCore
