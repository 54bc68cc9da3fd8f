// The graph of floor_search: a vertex is an index, its cell one 64-bit word;
// the cell -> vertex table is open addressing of 4-byte slots. See
// floor_search.cpp.
#pragma once

#include "floor_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/mman.h>

namespace floor_search {

using floor_text::None;

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

// An array in address space reserved up front; pages are used as they fill.
// Filled from the front, it has its pages put in place a megabyte ahead
// (Fill): one system call for 256 pages costs far less than 256 faults.
// Filled all at once, it is made whole (filled = true).
template <class T>
class Reserved {
public:
    explicit Reserved(std::size_t capacity, bool filled = false) : Capacity(std::max<std::size_t>(capacity, 1))
    {
        void* p = ::mmap(nullptr, Capacity * sizeof(T), PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p == MAP_FAILED)
            std::exit(1);
        ::madvise(p, Capacity * sizeof(T), MADV_HUGEPAGE);
        if (filled)
            ::madvise(p, Capacity * sizeof(T), MADV_POPULATE_WRITE);
        Data = static_cast<T*>(p);
    }
    // Before writing item i, of items written in order.
    void Fill(std::size_t i)
    {
        if ((i + 1) * sizeof(T) > Ready) {
            const std::size_t bytes = std::min<std::size_t>(std::size_t{1} << 20, Capacity * sizeof(T) - Ready);
            ::madvise(reinterpret_cast<char*>(Data) + Ready, bytes, MADV_POPULATE_WRITE);
            Ready += bytes;
        }
    }
    ~Reserved() { ::munmap(Data, Capacity * sizeof(T)); }
    Reserved(const Reserved&) = delete;
    Reserved& operator=(const Reserved&) = delete;
    T& operator[](std::size_t i) { return Data[i]; }
    const T& operator[](std::size_t i) const { return Data[i]; }
    T* Get() const { return Data; }
    std::size_t Bytes() const { return Capacity * sizeof(T); }

private:
    std::size_t Capacity;
    T* Data;
    std::size_t Ready = 0;  // bytes with their pages in place
};

inline std::uint64_t CellKey(std::int32_t x, std::int32_t y)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
}

struct Named {
    std::uint32_t Vertex;
    std::uint64_t Offset;
    std::uint32_t Length;
};

struct Graph {
    explicit Graph(std::size_t size)
        // A vertex line takes at least 9 bytes with its line end, an edge
        // line 18.
        : Cells(size / 9 + 2), Edges(2 * (size / 18 + 2))
    {
    }
    Reserved<std::uint64_t> Cells;  // per vertex
    Reserved<std::uint32_t> Edges;  // two ends per edge line kept; the top bit of the first marks a twin
    std::size_t VertexCount = 0, EdgeCount = 0;
    std::vector<Named> Names;
    std::uint32_t Start = None, End = None;
    std::string Messages;  // JSON strings, comma-separated

    // Cell -> first vertex + 1 (0: empty).
    std::uint32_t* Slots = nullptr;
    std::size_t SlotBytes = 0;
    unsigned Bits = 0;
    std::size_t Used = 0;

    std::size_t Home(std::uint64_t key) const
    {
        std::uint64_t h = key * 0x9E3779B97F4A7C15ull;
        h ^= h >> 32;
        return static_cast<std::size_t>((h * 0xD6E8FEB86659FD93ull) >> (64 - Bits));
    }
    void MakeTable(unsigned bits)
    {
        if (Slots)
            ::munmap(Slots, SlotBytes);
        Bits = bits;
        SlotBytes = (std::size_t{1} << bits) * sizeof(std::uint32_t);
        void* p = ::mmap(nullptr, SlotBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            std::exit(1);
        ::madvise(p, SlotBytes, MADV_HUGEPAGE);
        ::madvise(p, SlotBytes, MADV_POPULATE_WRITE);
        Slots = static_cast<std::uint32_t*>(p);
        const std::size_t mask = (std::size_t{1} << bits) - 1;
        Used = 0;
        for (std::size_t v = 0; v < VertexCount; ++v) {
            std::size_t i = Home(Cells[v]);
            for (; Slots[i]; i = (i + 1) & mask)
                if (Cells[Slots[i] - 1] == Cells[v])
                    break;
            if (!Slots[i]) {
                Slots[i] = static_cast<std::uint32_t>(v + 1);
                ++Used;
            }
        }
    }
    std::uint32_t At(std::uint64_t key) const
    {
        const std::size_t mask = (std::size_t{1} << Bits) - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            const std::uint32_t s = Slots[i];
            if (s == 0)
                return None;
            if (Cells[s - 1] == key)
                return s - 1;
        }
    }
    std::uint32_t AddVertex(std::uint64_t key)
    {
        const auto v = static_cast<std::uint32_t>(VertexCount++);
        Cells.Fill(v);
        Cells[v] = key;
        if (2 * (Used + 1) > (std::size_t{1} << Bits)) {
            MakeTable(Bits + 1);
            return v;
        }
        const std::size_t mask = (std::size_t{1} << Bits) - 1;
        std::size_t i = Home(key);
        for (; Slots[i]; i = (i + 1) & mask)
            if (Cells[Slots[i] - 1] == key)
                return v;
        Slots[i] = v + 1;
        ++Used;
        return v;
    }
};

// The top bit of an edge's first end marks a twin: a pair met before.
constexpr std::uint32_t Twin = 0x80000000u;

inline std::int32_t X(std::uint64_t cell)
{
    return static_cast<std::int32_t>(cell >> 32);
}

inline std::int32_t Y(std::uint64_t cell)
{
    return static_cast<std::int32_t>(cell & 0xFFFFFFFFu);
}

}  // namespace floor_search
