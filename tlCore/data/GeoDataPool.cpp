#include "tlCore/data/GeoDataPool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace kxCore {

namespace {

std::atomic<std::size_t> mappedTotal{0};

}  // namespace

// One mapping of memory holding data made one after the other, by the pool
// that owns the block while it is current. The size of each datum, in units,
// is kept to destroy them in turn.
class GeoDataPool::Block {
public:
    explicit Block(std::size_t bytes) {
        m_mapping = map(bytes);
        m_mappedBytes = bytes;
        mappedTotal += m_mappedBytes;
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

    unsigned char* begin() const { return m_mapping; }
    std::vector<std::uint8_t>& units() { return m_units; }
    // Unmaps the pages past the first used bytes.
    void trim(std::size_t used) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t keep = (used + page - 1) / page * page;
        if (keep < m_mappedBytes) {
            munmap(m_mapping + keep, m_mappedBytes - keep);
            mappedTotal -= m_mappedBytes - keep;
            m_mappedBytes = keep;
        }
        m_units.shrink_to_fit();
    }

private:
    // Plain pages, first touched as the data are made: huge pages come from
    // memory that a virtual machine's host may have taken back, and then cost
    // far more to fill than small ones.
    static unsigned char* map(std::size_t bytes) {
        void* base =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) throw std::bad_alloc();
        return static_cast<unsigned char*>(base);
    }

    unsigned char* m_mapping = nullptr;
    std::size_t m_mappedBytes = 0;
    std::vector<std::uint8_t> m_units;
};

void* GeoDataPool::room(std::size_t size) {
    // Blocks double up to 32 MiB, or take what an import said to expect.
    constexpr std::size_t Largest = 32u << 20;
    const std::size_t bytes = std::max({m_nextBlockBytes, std::min(m_expected, Largest * 8), size});
    m_block = std::make_shared<Block>(bytes);
    m_next = m_block->begin();
    m_left = bytes;
    m_units = &m_block->units();
    m_nextBlockBytes = std::min(m_nextBlockBytes * 2, Largest);
    m_expected = 0;
    return m_next;
}

void GeoDataPool::trim() {
    if (!m_block) return;
    m_block->trim(static_cast<std::size_t>(m_next - m_block->begin()));
    m_left = 0;
}

std::size_t GeoDataPool::mappedBytes() {
    return mappedTotal.load();
}

}  // namespace kxCore
