/*
 * Checks ChunkedInput, which hands out pieces of a std::istream through take(size, got). take
 * returns a pointer to size contiguous bytes, or nullptr with got set to the bytes that were left.
 * ended() reports a clean end of stream. When a device fails, good() and ended() are both false,
 * so a caller can tell the two apart.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>

#include "tlCore/files/ChunkedInput.h"

using kxCore::ChunkedInput;

namespace {

// Bytes 0, 1, 2, ... 250, 0, 1, ...: every position tells where it is.
std::string counting(std::size_t n) {
    std::string bytes(n, '\0');
    // Values repeat every 251 bytes, so a piece read from a wrong offset differs unless the error
    // is a multiple of 251.
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

// Hands out its bytes, then fails as a broken device does.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string bytes) : m_bytes(std::move(bytes)) {
        // The whole string is the get area, so every byte is handed out before underflow is ever
        // called and throws.
        setg(m_bytes.data(), m_bytes.data(), m_bytes.data() + m_bytes.size());
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("device failed"); }

private:
    std::string m_bytes;
};

}  // namespace

TEST(ChunkedInput, PiecesAcrossChunkBoundariesAreTheStreamsBytes) {
    // Three whole chunks plus a partial fourth, so the last pieces come from a chunk the stream
    // cannot fill.
    const std::string bytes = counting(3 * ChunkedInput::Chunk_Bytes + 12345);
    std::istringstream in(bytes);
    ChunkedInput input(in);
    std::size_t at = 0;
    // Pieces of 1 to 301 bytes, so that they straddle every chunk boundary.
    for (std::size_t size = 1; at + size <= bytes.size(); size = size % 301 + 1) {
        std::size_t got = 0;
        const unsigned char* piece = input.take(size, got);
        ASSERT_NE(piece, nullptr) << at;
        ASSERT_EQ(got, size);
        ASSERT_EQ(std::memcmp(piece, bytes.data() + at, size), 0) << at;
        at += size;
    }
    // The loop stops before a piece would pass the last byte, so no take reached the end.
    EXPECT_TRUE(input.good());
    EXPECT_FALSE(input.ended());
}

TEST(ChunkedInput, TakingExactlyToTheEndIsNoEnd) {
    const std::string bytes = counting(1000);
    std::istringstream in(bytes);
    ChunkedInput input(in);
    std::size_t got = 0;
    ASSERT_NE(input.take(1000, got), nullptr);
    EXPECT_TRUE(input.good());
    EXPECT_FALSE(input.ended());
    // The next take finds nothing: the end, as a stream read there would.
    EXPECT_EQ(input.take(2, got), nullptr);
    EXPECT_EQ(got, 0u);
    EXPECT_FALSE(input.good());
    EXPECT_TRUE(input.ended());
}

TEST(ChunkedInput, AShortTakeTakesWhatIsLeft) {
    const std::string bytes = counting(10);
    std::istringstream in(bytes);
    ChunkedInput input(in);
    std::size_t got = 0;
    ASSERT_NE(input.take(7, got), nullptr);
    // Only 3 of the 5 bytes remain: take returns nullptr, still reports the 3 in got, and marks
    // the end.
    EXPECT_EQ(input.take(5, got), nullptr);
    EXPECT_EQ(got, 3u);
    EXPECT_TRUE(input.ended());
    EXPECT_EQ(input.take(1, got), nullptr);
    EXPECT_EQ(got, 0u);
}

TEST(ChunkedInput, AFailingStreamIsNoEnd) {
    FailingBuffer buffer(counting(100));
    std::istream in(&buffer);
    ChunkedInput input(in);
    std::size_t got = 0;
    // 100 bytes arrive and then the buffer throws, so the failure is reported as not good but not
    // as an end.
    EXPECT_EQ(input.take(200, got), nullptr);
    EXPECT_FALSE(input.good());
    EXPECT_FALSE(input.ended());
}
