/*
 * Measures what is left of a stream and reads announced texts in bounded chunks.
 */
#include "tlCore/files/BinaryFormat.h"

#include <algorithm>

namespace kxCore {

std::streamoff BinaryFormat::bytesLeft(std::istream& in) {
    if (!in) return -1;
    const std::istream::pos_type here = in.tellg();
    if (here == std::istream::pos_type(-1)) return -1;
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.fail() ? std::istream::pos_type(-1) : in.tellg();
    // Seeking to the end may fail the stream; the flags are cleared so that the seek back to the
    // saved position can take effect.
    in.clear();
    in.seekg(here);
    if (end == std::istream::pos_type(-1) || !in) {
        in.clear();
        return -1;
    }
    return end - here;
}

bool BinaryFormat::readText(std::istream& in, std::size_t length, std::string& text) {
    constexpr std::size_t Chunk = 64 * 1024;
    text.clear();
    while (text.size() < length) {
        const std::size_t start = text.size();
        const std::size_t step = std::min(Chunk, length - start);
        text.resize(start + step);
        if (!readBytes(in, reinterpret_cast<unsigned char*>(text.data() + start), step)) {
            // Keeps only the bytes that arrived: length 150000 from a file holding 70000 reads
            // 65536, then 4464 of the next 65536, leaving 70000 bytes and false.
            text.resize(start + static_cast<std::size_t>(in.gcount()));
            return false;
        }
    }
    return true;
}

}  // namespace kxCore
