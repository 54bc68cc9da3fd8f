#include "objectpool.h"

#include "hugepages.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define LINTARA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LINTARA_ASAN 1
#endif
#endif
#ifdef LINTARA_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Memory is put behind a pool in steps that double from the first up to the
// largest, so that a small graph takes little and a big one few calls.
constexpr std::size_t FirstStep = std::size_t{64} << 10;
constexpr std::size_t LargestStep = std::size_t{8} << 20;

// Pages are put in place ahead of the carving, this many bytes at a time:
// few enough that what is in place and not yet used stays small (128 KB a
// pool) and still in the cache when it is written. On the development
// machine (a virtual machine) one system call that fills a range of pages
// costs far less than a fault on each of them: `lintara-cli search --json`
// on the 1000 x 1000 maze spent 0.32 s in the kernel, most of it on the
// faults of its 100 MB of vertices and edges, and now 0.15 s.
constexpr std::size_t PopulateStep = std::size_t{128} << 10;
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels refuse it and fault page by page
#endif

// Under AddressSanitizer every place that holds no object is poisoned, and a
// freed place is never handed out again, so that a pointer kept to a deleted
// vertex or edge is caught when it is used.
#ifdef LINTARA_ASAN
constexpr bool ReusePlaces = false;
void Poison(void* place, std::size_t bytes)
{
    ASAN_POISON_MEMORY_REGION(place, bytes);
}
void Unpoison(void* place, std::size_t bytes)
{
    ASAN_UNPOISON_MEMORY_REGION(place, bytes);
}
#else
constexpr bool ReusePlaces = true;
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif

// Address space without memory behind it, at start when start is given.
// Reserved this way it counts against no limit of committed memory.
void* Reserve(void* start, std::size_t bytes)
{
    const int fixed = start ? MAP_FIXED : 0;
    return mmap(start, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | fixed, -1, 0);
}

// A place: at least a pointer, since a free place holds the next one, and a
// whole number of alignments.
std::size_t PlaceSize(std::size_t objectSize, std::size_t objectAlign)
{
    const std::size_t align = std::max(objectAlign, alignof(void*));
    return (std::max(objectSize, sizeof(void*)) + align - 1) / align * align;
}

}  // namespace

AddressRange::AddressRange(std::size_t bytes, std::size_t least) : Length(bytes)
{
    void* start = Reserve(nullptr, Length);
    while (start == MAP_FAILED && Length / 2 >= least) {
        Length /= 2;
        start = Reserve(nullptr, Length);
    }
    if (start == MAP_FAILED)
        throw std::bad_alloc();
    Begin = static_cast<char*>(start);
    // Huge pages where the system grants them (see HugePagesForBigBlocks).
    HugePagesForBigBlocks(Begin, Length);
}

AddressRange::~AddressRange()
{
    munmap(Begin, Length);
}

ObjectPool::ObjectPool(char* start, std::size_t bytes, std::size_t objectSize, std::size_t objectAlign)
    : Start(start),
      Limit(start + bytes),
      Size(PlaceSize(objectSize, objectAlign)),
      Carve(start),
      Backed(start),
      Populated(start)
{
}

ObjectPool::~ObjectPool()
{
    Release();
}

void ObjectPool::Back()
{
    const std::size_t backed = static_cast<std::size_t>(Backed - Start);
    const std::size_t step = std::min(std::max(backed, FirstStep), LargestStep);
    const std::size_t room = static_cast<std::size_t>(Limit - Backed);
    if (room < Size)
        throw std::bad_alloc();
    const std::size_t bytes = std::min(step, room);
    if (mprotect(Backed, bytes, PROT_READ | PROT_WRITE) != 0)
        throw std::bad_alloc();
    Poison(Backed, bytes);
    Backed += bytes;
}

void ObjectPool::Populate()
{
    // From a page boundary (Start, or an earlier step's end) within Backed.
    const std::size_t bytes = std::min(PopulateStep, static_cast<std::size_t>(Backed - Populated));
    // Only a hint: where it fails, each page comes with its first write.
    static_cast<void>(madvise(Populated, bytes, MADV_POPULATE_WRITE));
    Populated += bytes;
}

void* ObjectPool::Allocate()
{
    void* place = FreeList;
    if (place) {
        Unpoison(place, Size);
        FreeList = *static_cast<void**>(place);
        return place;
    }
    while (static_cast<std::size_t>(Backed - Carve) < Size)
        Back();
    if (static_cast<std::size_t>(Populated - Carve) < Size)
        Populate();
    place = Carve;
    Carve += Size;
    Unpoison(place, Size);
    return place;
}

void ObjectPool::Free(void* place)
{
    if (ReusePlaces) {
        *static_cast<void**>(place) = FreeList;
        FreeList = place;
    }
    Poison(place, Size);
}

void ObjectPool::Release()
{
    if (Backed != Start) {
        const auto used = static_cast<std::size_t>(Backed - Start);
        Unpoison(Start, used);
        // A fresh reservation over the used part drops its memory; should
        // the system refuse that, the memory is dropped and stays usable.
        if (Reserve(Start, used) == Start)
            Backed = Start;
        else {
            madvise(Start, used, MADV_DONTNEED);
            Poison(Start, used);
        }
    }
    Carve = Start;
    Populated = Start;
    FreeList = nullptr;
}
