#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <string>

namespace kxCore {

// The byte level of the program's data file: every number little-endian in
// its own width, no padding. Values are packed into and taken out of byte
// buffers here, so the readers and the writer never depend on the layout or
// byte order of a struct in memory.
struct BinaryFormat {
    // Every text token of a record takes 5 bytes, padded with zero bytes.
    static constexpr std::size_t Token_Bytes = 5;
    static constexpr unsigned int Max_Tag_Length = 128;
    // The old station entries are fixed 16-byte names.
    static constexpr std::size_t Old_Station_Name_Bytes = 16;
    // The header flags word of a file whose dataset holds special data.
    static constexpr std::uint32_t Special_Data_Header_Flag = 0x10000;
    // The fewest bytes a record takes in any layout: flags, no comment, the
    // 40-byte token block and the 60-byte data block of "Kestrix_3.1".
    static constexpr std::size_t Smallest_Record_Bytes = 102;
    // The 16-bit station index of the old layouts that stands for no station.
    static constexpr std::uint16_t Old_No_Station = 0xFFFF;

    static std::uint16_t getU16(const unsigned char* p) {
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    static std::uint32_t getU32(const unsigned char* p) {
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    static std::int32_t getI32(const unsigned char* p) {
        return static_cast<std::int32_t>(getU32(p));
    }
    static std::uint64_t getU64(const unsigned char* p) {
        return static_cast<std::uint64_t>(getU32(p)) |
               (static_cast<std::uint64_t>(getU32(p + 4)) << 32);
    }
    static float getF32(const unsigned char* p) { return std::bit_cast<float>(getU32(p)); }
    static double getF64(const unsigned char* p) { return std::bit_cast<double>(getU64(p)); }

    static unsigned char* putU16(unsigned char* p, std::uint16_t v) {
        p[0] = static_cast<unsigned char>(v & 0xFFu);
        p[1] = static_cast<unsigned char>(v >> 8);
        return p + 2;
    }
    static unsigned char* putU32(unsigned char* p, std::uint32_t v) {
        p[0] = static_cast<unsigned char>(v & 0xFFu);
        p[1] = static_cast<unsigned char>((v >> 8) & 0xFFu);
        p[2] = static_cast<unsigned char>((v >> 16) & 0xFFu);
        p[3] = static_cast<unsigned char>(v >> 24);
        return p + 4;
    }
    static unsigned char* putI32(unsigned char* p, std::int32_t v) {
        return putU32(p, static_cast<std::uint32_t>(v));
    }
    static unsigned char* putU64(unsigned char* p, std::uint64_t v) {
        putU32(p, static_cast<std::uint32_t>(v & 0xFFFFFFFFu));
        return putU32(p + 4, static_cast<std::uint32_t>(v >> 32));
    }
    static unsigned char* putF32(unsigned char* p, float v) {
        return putU32(p, std::bit_cast<std::uint32_t>(v));
    }
    static unsigned char* putF64(unsigned char* p, double v) {
        return putU64(p, std::bit_cast<std::uint64_t>(v));
    }

    // Reads exactly n bytes; false on a short read.
    static bool readBytes(std::istream& in, unsigned char* buffer, std::size_t n) {
        in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(n));
        return static_cast<std::size_t>(in.gcount()) == n;
    }
    static bool readU32(std::istream& in, std::uint32_t& value) {
        unsigned char bytes[4];
        if (!readBytes(in, bytes, 4)) return false;
        value = getU32(bytes);
        return true;
    }
    static bool readI32(std::istream& in, std::int32_t& value) {
        unsigned char bytes[4];
        if (!readBytes(in, bytes, 4)) return false;
        value = getI32(bytes);
        return true;
    }

    // The bytes between the read position and the end, when the stream can
    // tell (a file or a string stream); -1 when it cannot.
    static std::streamoff bytesLeft(std::istream& in);
    // Reads a text of length bytes that the file announced. The text grows
    // with the bytes that really arrive, so a false length in a damaged file
    // never makes it allocate more than the file holds. False on a short read.
    static bool readText(std::istream& in, std::size_t length, std::string& text);
    // The text up to the first zero byte of a fixed field of n bytes.
    static std::string fieldText(const unsigned char* field, std::size_t n) {
        const void* zero = std::memchr(field, 0, n);
        const std::size_t length =
            zero ? static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - field) : n;
        return std::string(reinterpret_cast<const char*>(field), length);
    }
};

}  // namespace kxCore
