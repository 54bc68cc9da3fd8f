#include "hugepages.h"

#include <cstdint>

#include <sys/mman.h>

void AdviseHugePages(const void* data, std::size_t bytes)
{
    constexpr std::uintptr_t page = 4096;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (start + page - 1) & ~(page - 1), end = (start + bytes) & ~(page - 1);
    if (bytes >= (std::size_t{2} << 20) && end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}
