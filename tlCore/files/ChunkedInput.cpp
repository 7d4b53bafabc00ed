#include "tlCore/files/ChunkedInput.h"

#include <cstring>

namespace kxCore {

const unsigned char* ChunkedInput::takeAfterFetching(std::size_t n, std::size_t& got) {
    if (!m_chunk) {
        m_chunk = std::make_unique_for_overwrite<unsigned char[]>(Chunk_Bytes);
        m_next = m_end = m_chunk.get();
    }
    // What is left of the chunk moves to its front, and the stream fills the rest.
    const auto left = static_cast<std::size_t>(m_end - m_next);
    std::memmove(m_chunk.get(), m_next, left);
    m_next = m_chunk.get();
    m_end = m_next + left;
    if (n <= Chunk_Bytes && m_in.good()) {
        m_in.read(reinterpret_cast<char*>(m_end), static_cast<std::streamsize>(Chunk_Bytes - left));
        m_end += m_in.gcount();
    }
    const auto held = static_cast<std::size_t>(m_end - m_next);
    if (held >= n) {
        const unsigned char* bytes = m_next;
        m_next += n;
        got = n;
        return bytes;
    }
    got = held;
    m_next = m_end;
    m_short = true;
    return nullptr;
}

}  // namespace kxCore
