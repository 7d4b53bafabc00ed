#include "tlCore/data/GeoDataPool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "tlCore/data/HugePages.h"

namespace kxCore {

namespace {

std::atomic<std::size_t> mappedTotal{0};

}  // namespace

// One mapping of memory holding data made one after the other. The size of
// each datum, in units, is kept to destroy them in turn.
class GeoDataPool::Block {
public:
    explicit Block(std::size_t bytes) {
        m_mapping = mapAligned(bytes, m_mappedBytes);
        mappedTotal += m_mappedBytes;
        m_capacity = bytes;
        m_units.reserve(bytes / (16 * Unit));
    }
    ~Block() {
        std::size_t offset = 0;
        for (std::uint8_t units : m_units) {
            reinterpret_cast<GeoData*>(m_mapping + offset)->~GeoData();
            offset += units * Unit;
        }
        munmap(m_mapping, m_mappedBytes);
        mappedTotal -= m_mappedBytes;
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    void* room(std::size_t size) {
        return m_used + size <= m_capacity ? m_mapping + m_used : nullptr;
    }
    void made(std::size_t size) {
        m_units.push_back(static_cast<std::uint8_t>(size / Unit));
        m_used += size;
    }
    // Unmaps the pages past the last datum; the block takes no more.
    void trim() {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t keep = (m_used + page - 1) / page * page;
        if (keep < m_mappedBytes) {
            munmap(m_mapping + keep, m_mappedBytes - keep);
            mappedTotal -= m_mappedBytes - keep;
            m_mappedBytes = keep;
        }
        m_capacity = m_used;
        m_units.shrink_to_fit();
    }

private:
    // Large blocks start on a huge-page boundary and ask for huge pages, so
    // that filling them costs a few page faults instead of one per 4 KiB.
    static unsigned char* mapAligned(std::size_t bytes, std::size_t& mapped) {
        const std::size_t align = bytes >= 2 * Huge_Page_Bytes ? Huge_Page_Bytes : 0;
        const std::size_t length = bytes + align;
        void* base =
            mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) throw std::bad_alloc();
        auto* begin = static_cast<unsigned char*>(base);
        if (align == 0) {
            mapped = length;
            return begin;
        }
        const auto address = reinterpret_cast<std::uintptr_t>(begin);
        auto* aligned = reinterpret_cast<unsigned char*>((address + align - 1) / align * align);
        if (aligned > begin) munmap(begin, static_cast<std::size_t>(aligned - begin));
        const std::size_t tail = static_cast<std::size_t>(begin + length - (aligned + bytes));
        if (tail > 0) munmap(aligned + bytes, tail);
        adviseHugePages(aligned, bytes);
        mapped = bytes;
        return aligned;
    }

    unsigned char* m_mapping = nullptr;
    std::size_t m_mappedBytes = 0;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
    std::vector<std::uint8_t> m_units;
};

void* GeoDataPool::room(std::size_t size) {
    if (m_block) {
        if (void* place = m_block->room(size)) return place;
    }
    // Blocks double up to 32 MiB, or take what an import said to expect.
    constexpr std::size_t Largest = 32u << 20;
    std::size_t bytes = std::max({m_nextBlockBytes, std::min(m_expected, Largest * 8), size});
    if (bytes >= 2 * Huge_Page_Bytes) {
        bytes = (bytes + Huge_Page_Bytes - 1) / Huge_Page_Bytes * Huge_Page_Bytes;
    }
    m_block = std::make_shared<Block>(bytes);
    m_nextBlockBytes = std::min(m_nextBlockBytes * 2, Largest);
    m_expected = 0;
    return m_block->room(size);
}

void GeoDataPool::made(GeoData& item, std::size_t size) {
    // The block destroys its data through their base, found where each begins.
    if (static_cast<void*>(&item) != m_block->room(0)) {
        item.~GeoData();
        throw std::bad_alloc();
    }
    m_block->made(size);
}

void GeoDataPool::trim() {
    if (m_block) m_block->trim();
}

std::size_t GeoDataPool::mappedBytes() {
    return mappedTotal.load();
}

}  // namespace kxCore
