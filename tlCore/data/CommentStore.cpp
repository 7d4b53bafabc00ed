#include "tlCore/data/CommentStore.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace kxCore {

namespace {

constexpr unsigned int Chunk_Bits = 12;
constexpr CommentStore::Slot Chunk_Mask = (1u << Chunk_Bits) - 1;
constexpr std::size_t Chunk_Count = std::size_t{1} << (32 - Chunk_Bits);

// The texts in chunks of 4096, each made when the first of its slots is
// handed out and never moved or freed, so that a text is found without a
// lock. Zero-initialised: no memory is used before the first comment.
std::atomic<std::string*> chunks[Chunk_Count];

// The slots handed back, and the next slot never handed out. Never
// destroyed, so that data which outlive the end of main can still give
// their slots back.
struct Slots {
    std::mutex mutex;
    std::vector<CommentStore::Slot> released;
    CommentStore::Slot next = 1;
};

Slots& slots() {
    static Slots* const all = new Slots;
    return *all;
}

}  // namespace

CommentStore::Slot CommentStore::add(const std::string& text) {
    Slots& all = slots();
    Slot slot = None;
    {
        const std::lock_guard<std::mutex> lock(all.mutex);
        if (!all.released.empty()) {
            slot = all.released.back();
            all.released.pop_back();
        } else {
            if (all.next == None) throw std::bad_alloc();
            std::atomic<std::string*>& chunk = chunks[all.next >> Chunk_Bits];
            if (chunk.load(std::memory_order_relaxed) == nullptr)
                chunk.store(new std::string[Chunk_Mask + 1], std::memory_order_release);
            slot = all.next++;
        }
    }
    try {
        CommentStore::text(slot) = text;
    } catch (...) {
        release(slot);
        throw;
    }
    return slot;
}

std::string& CommentStore::text(Slot slot) {
    return chunks[slot >> Chunk_Bits].load(std::memory_order_acquire)[slot & Chunk_Mask];
}

void CommentStore::release(Slot slot) noexcept {
    std::string().swap(text(slot));
    Slots& all = slots();
    const std::lock_guard<std::mutex> lock(all.mutex);
    try {
        all.released.push_back(slot);
    } catch (...) {
        // Without room to note it, the slot is not used again.
    }
}

}  // namespace kxCore
