// Big blocks of memory in huge pages. On the development machine (a virtual
// machine) every 4 KiB page a process writes first costs about 5 us however
// little of it is written: `lintara-cli search --json` on the 1000 x 1000
// maze writes 107 MB of fresh memory, 0.19 s of its 0.5 s (memory_floor_bench's
// BM_FreshMemory). With huge pages the same run takes 0.69 x the processor
// time when started right after another, and no more after five idle
// seconds.
#pragma once

#include <cstddef>
#include <vector>

// Asks the system to back the whole pages of [start, start + bytes) with
// huge pages where it can (only a hint). Blocks under 2 MiB are left alone.
void HugePagesForBigBlocks(const void* start, std::size_t bytes);

// Reserves room for count elements, in huge pages: for big buffers filled
// once, such as a search's results or an importer's tables.
template <class T>
void ReserveHuge(std::vector<T>& buffer, std::size_t count)
{
    buffer.reserve(count);
    HugePagesForBigBlocks(buffer.data(), buffer.capacity() * sizeof(T));
}
