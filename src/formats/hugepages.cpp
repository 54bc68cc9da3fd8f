#include "hugepages.h"

#include "objectpool.h"

#include <cstdint>

void AdviseHugePages(const void* data, std::size_t bytes)
{
    // A vector's memory starts anywhere in a page: only its whole pages.
    constexpr std::uintptr_t page = 4096;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (start + page - 1) & ~(page - 1), end = (start + bytes) & ~(page - 1);
    if (end > begin)
        HugePagesForBigBlocks(reinterpret_cast<void*>(begin), end - begin);
}
