/*
 * Wrappers over unformatted stream reads, writes and skips that move bytes unchanged, with no byte
 * swapping. A null buffer or zero count does nothing and gives 0.
 */
#include "ornShared/LittleEndian.h"

#include <istream>
#include <ostream>

namespace ornShared {

unsigned readLittleEndian(std::istream& in, char* buffer, unsigned n) {
    if (buffer == nullptr || n == 0) return 0;
    in.read(buffer, static_cast<std::streamsize>(n));
    return static_cast<unsigned>(in.gcount());
}

unsigned writeLittleEndian(std::ostream& out, const char* buffer, unsigned n) {
    if (buffer == nullptr || n == 0) return 0;
    out.write(buffer, static_cast<std::streamsize>(n));
    // All or nothing: any stream failure, even after a partial write, gives 0.
    return out.good() ? n : 0;
}

unsigned ignoreLittleEndian(std::istream& in, unsigned n) {
    if (n == 0) return 0;
    in.ignore(static_cast<std::streamsize>(n));
    return static_cast<unsigned>(in.gcount());
}

}  // namespace ornShared
