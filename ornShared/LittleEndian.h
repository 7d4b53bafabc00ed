#pragma once

#include <iosfwd>

namespace ornShared {

// Raw bytes of the program's data file, in the machine's (little-endian) order.

// Reads n bytes; returns how many were read, less than n on a short read.
unsigned readLittleEndian(std::istream& in, char* buffer, unsigned n);
// Writes n bytes; returns n, or 0 when the stream failed.
unsigned writeLittleEndian(std::ostream& out, const char* buffer, unsigned n);
// Skips n bytes; returns how many were skipped.
unsigned ignoreLittleEndian(std::istream& in, unsigned n);

}  // namespace ornShared
