#pragma once

#include <cstddef>

namespace kxCore {

// The size of a transparent huge page on the machines the program runs on.
constexpr std::size_t Huge_Page_Bytes = 2u << 20;

// Asks the kernel to back the whole huge pages inside the range with huge
// pages, before the range is first written: filling a large block then costs
// a page fault per 2 MiB instead of one per 4 KiB. Smaller ranges, and
// systems without transparent huge pages, are left as they are.
void adviseHugePages(const void* begin, std::size_t bytes);

}  // namespace kxCore
