#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string_view>

namespace kxCore {

// Hands out the bytes of a stream in the small pieces a record reader asks
// for, fetched from the stream in large chunks: a data file's records take a
// hundred bytes each, and asking the stream for each piece costs more than
// decoding it. The bytes taken are the bytes the same reads of the stream
// would give, and ended() and good() answer as the stream would after them.
// Once it has started, the stream itself is read ahead of the bytes taken.
class ChunkedInput {
public:
    // The most one take can ask for.
    static constexpr std::size_t Chunk_Bytes = 256 * 1024;

    explicit ChunkedInput(std::istream& in) : m_in(in) {}
    ChunkedInput(const ChunkedInput&) = delete;
    ChunkedInput& operator=(const ChunkedInput&) = delete;

    // The next n bytes, or null when the stream ends (or fails) before them:
    // then the bytes that were left are taken all the same, as a short read
    // takes them, and got says how many there were.
    const unsigned char* take(std::size_t n, std::size_t& got) {
        if (m_end - m_next >= static_cast<std::ptrdiff_t>(n)) {
            const unsigned char* bytes = m_next;
            m_next += n;
            got = n;
            return bytes;
        }
        return takeAfterFetching(n, got);
    }

    // A take came up short at the end of the stream: as the stream's eof()
    // after the same reads.
    bool ended() const { return m_short && m_in.eof(); }
    // No take came up short: as the stream's good() after the same reads.
    bool good() const { return !m_short; }

    // For a reader that looks before it takes: at least n bytes held
    // (n at most Chunk_Bytes), fetched from the stream as needed; false when
    // the stream ended or failed first, with all it gave held.
    bool hold(std::size_t n);
    // The bytes held and not taken.
    std::string_view held() const {
        return {reinterpret_cast<const char*>(m_next), static_cast<std::size_t>(m_end - m_next)};
    }
    // Takes n of the bytes held.
    void skip(std::size_t n) { m_next += n; }

private:
    const unsigned char* takeAfterFetching(std::size_t n, std::size_t& got);

    std::istream& m_in;
    std::unique_ptr<unsigned char[]> m_chunk;
    unsigned char* m_next = nullptr;
    unsigned char* m_end = nullptr;
    bool m_short = false;
};

}  // namespace kxCore
