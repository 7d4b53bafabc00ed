#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace kxCore {

// The token texts of the records: at most five characters, up to the first
// zero byte, in a 6-byte buffer whose bytes after the text are all zero.

// The text of a word holding five bytes of token (the lowest address lowest)
// and three zero bytes above them: every byte from the first zero on cleared.
inline std::uint64_t tokenTextOfWord(std::uint64_t word) {
    constexpr std::uint64_t Ones = 0x0101010101010101ull;
    constexpr std::uint64_t Highs = 0x8080808080808080ull;
    // The high bit of each zero byte, exact up to the first one; the word
    // always has one.
    const std::uint64_t zeros = (word - Ones) & ~word & Highs;
    const std::uint64_t first = zeros & (0 - zeros);
    return word & ((first >> 7) - 1);
}

// The six low bytes of a text's word into a buffer, lowest first.
inline void putTokenText(char* to, std::uint64_t word) {
    const auto low = static_cast<std::uint32_t>(word);
    const auto high = static_cast<std::uint16_t>(word >> 32);
    std::memcpy(to, &low, sizeof low);
    std::memcpy(to + 4, &high, sizeof high);
}

// The text of the first five bytes of from into to: as strnlen(from, 5)
// bytes copied and the rest of to zeroed. Reads five bytes of from and
// writes six of to, which must not overlap.
inline void copyTokenText(char* to, const void* from) {
    const auto* bytes = static_cast<const unsigned char*>(from);
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t low = 0;
        std::memcpy(&low, bytes, sizeof low);
        putTokenText(to, tokenTextOfWord(low | std::uint64_t{bytes[4]} << 32));
    } else {
        std::size_t length = 0;
        while (length < 5 && bytes[length] != 0) ++length;
        std::memcpy(to, bytes, length);
        std::memset(to + length, 0, 6 - length);
    }
}

// The text of the five bytes at from into to, given where from's zero bytes
// are (bit i set for a zero byte at from[i]; bits above the fifth do not
// count). Reads eight bytes of from.
inline void putTokenTextOfZeros(char* to, const void* from, unsigned int zeros) {
    // The bytes before the first zero byte, by the zero bytes among five.
    static constexpr auto Kept = [] {
        std::array<std::uint64_t, 32> kept{};
        for (unsigned int z = 0; z < 32; ++z)
            kept[z] = (std::uint64_t{1} << (8 * std::countr_zero(z | 32u))) - 1;
        return kept;
    }();
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t word = 0;
        std::memcpy(&word, from, sizeof word);
        putTokenText(to, word & Kept[zeros & 31]);
    } else {
        copyTokenText(to, from);
    }
}

// copyTokenText for a source whose three bytes after the five may be read as
// well: one load instead of two.
inline void copyTokenTextOfWord(char* to, const void* from) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t word = 0;
        std::memcpy(&word, from, sizeof word);
        putTokenText(to, tokenTextOfWord(word & 0xFFFFFFFFFFull));
    } else {
        copyTokenText(to, from);
    }
}

}  // namespace kxCore
