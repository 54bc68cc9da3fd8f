#include "hugepages.h"

#include <cstdint>

#include <sys/mman.h>

void HugePagesForBigBlocks(const void* start, std::size_t bytes)
{
    constexpr std::size_t HugePage = std::size_t{2} << 20;
    if (bytes < HugePage)
        return;
    // A block may start anywhere in a page (a vector's memory does): only
    // its whole pages.
    constexpr std::uintptr_t Page = 4096;
    const auto at = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t begin = (at + Page - 1) & ~(Page - 1), end = (at + bytes) & ~(Page - 1);
    if (end > begin)
        static_cast<void>(madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE));
}
