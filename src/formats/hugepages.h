// Large buffers of the importers in huge pages: filling a buffer of many
// megabytes then takes a page fault per 2 MiB instead of per 4 KiB, which
// on a virtual machine is much of an import's time.
#pragma once

#include <cstddef>
#include <vector>

// Asks for huge pages under the whole pages of a buffer, as the graph's
// store does for its blocks (HugePagesForBigBlocks: 2 MiB or more).
void AdviseHugePages(const void* data, std::size_t bytes);

// Reserves room for count elements, in huge pages.
template <class T>
void ReserveHuge(std::vector<T>& buffer, std::size_t count)
{
    buffer.reserve(count);
    AdviseHugePages(buffer.data(), buffer.capacity() * sizeof(T));
}
