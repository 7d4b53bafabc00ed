/*
 * Holds the out-of-line half of ChunkedInput: take serves held bytes itself and calls
 * takeAfterFetching only when too few are held, which has hold slide the unread bytes to the
 * chunk's front and top the chunk up from the stream.
 */
#include "tlCore/files/ChunkedInput.h"

#include <cstring>

namespace kxCore {

bool ChunkedInput::hold(std::size_t n) {
    if (m_end - m_next >= static_cast<std::ptrdiff_t>(n)) return true;
    if (!m_chunk) {
        // The chunk is made on the first fetch, so an input that is never read holds no buffer.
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
    return m_end - m_next >= static_cast<std::ptrdiff_t>(n);
}

const unsigned char* ChunkedInput::takeAfterFetching(std::size_t n, std::size_t& got) {
    if (hold(n)) {
        const unsigned char* bytes = m_next;
        m_next += n;
        got = n;
        return bytes;
    }
    got = static_cast<std::size_t>(m_end - m_next);
    m_next = m_end;
    m_short = true;
    return nullptr;
}

}  // namespace kxCore
