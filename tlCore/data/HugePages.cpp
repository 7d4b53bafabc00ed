#include "tlCore/data/HugePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace kxCore {

void adviseHugePages(const void* begin, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    const auto first = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t from = (first + Huge_Page_Bytes - 1) / Huge_Page_Bytes * Huge_Page_Bytes;
    const std::uintptr_t to = (first + bytes) / Huge_Page_Bytes * Huge_Page_Bytes;
    // Only advice: a kernel that cannot follow it leaves the pages as they are.
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace kxCore
