// Cell -> vertices index of a graph: an open-addressing hash table (linear
// probing, at most three quarters full, growing by half) with a slot for each
// occupied cell. A slot holds the cell's vertex or, for a cell that several
// vertices share, a crowd: the cell and its vertices in vertex-list order, so
// that a vertex made later (as reading a file makes every vertex) is appended
// in O(1) however many share its cell. Vertices alone on their cell, nearly
// all of them in any real graph, cost the index one 8-byte slot and nothing in
// the vertex.
//
// A slot holds 32 bits of the cell's hash and the vertex's place in the
// graph's vertex store (or the crowd's number). A probe reads a vertex only
// when the hash bits match, so a look-up of an empty cell seldom reads any;
// and growing or deleting moves entries by their hash bits alone, without
// reading a vertex: at 9 million vertices, where each such read goes far
// into memory, growing took 0.5 s of reading the 3000 x 3000 maze, and now
// takes about 0.2 s.
//
// The hash mixes the cell with a seed drawn once per process, so a file
// cannot choose cells that all fall on one run of slots.
//
// Hand-written for its memory: at 8 bytes a slot, up to three quarters full
// and growing by half, the million cells of the 1000 x 1000 maze take 10.8 MB,
// against 18.9 MB for Abseil's flat_hash_set of the vertices with a seeded
// hash of their cells (9 bytes a slot, power-of-two sizes), measured by
// bench/cellindex_bench.cpp; that difference is what keeps reading a big
// graph within 130 bytes a vertex (bench/compare.sh).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class ZNode;

// Memory for the big tables of a graph; FreeBlock takes the same
// size and alignment. The system is not asked for huge pages: they made
// reading the 1000 x 1000 maze about a tenth faster in processor time, but on
// a virtual machine whose host takes back free memory, a process started
// after a few idle seconds waited 1 to 1.3 s for the host to supply them
// again (bench/README.md), four times what they saved.
void* AllocateBlock(std::size_t bytes, std::size_t align);
void FreeBlock(void* block, std::size_t bytes, std::size_t align);

template <class T>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateBlock(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) { FreeBlock(p, n * sizeof(T), alignof(T)); }
    template <class U>
    bool operator==(const BlockAllocator<U>&) const { return true; }
    template <class U>
    bool operator!=(const BlockAllocator<U>&) const { return false; }
};

// Memory that the system hands out zeroed, for tables of slots where 0 is
// empty: a page none of whose slots is written is never touched, so a table
// sized generously up front costs only the pages its entries reach.
void* AllocateZeroed(std::size_t bytes);  // throws std::bad_alloc
void FreeZeroed(void* block, std::size_t bytes);

template <class T>
class ZeroedArray {
public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t size)
        : Data(size ? static_cast<T*>(AllocateZeroed(size * sizeof(T))) : nullptr), Size(size)
    {
    }
    ~ZeroedArray()
    {
        if (Data)
            FreeZeroed(Data, Size * sizeof(T));
    }
    ZeroedArray(const ZeroedArray&) = delete;
    ZeroedArray& operator=(const ZeroedArray&) = delete;
    void swap(ZeroedArray& other) noexcept
    {
        std::swap(Data, other.Data);
        std::swap(Size, other.Size);
    }
    std::size_t size() const { return Size; }
    bool empty() const { return Size == 0; }
    T& operator[](std::size_t i) { return Data[i]; }
    const T& operator[](std::size_t i) const { return Data[i]; }
    const T* begin() const { return Data; }
    const T* end() const { return Data + Size; }

private:
    T* Data = nullptr;
    std::size_t Size = 0;
};

class CellIndex {
public:
    // For vertices in a store that starts at nodeStore (see objectpool.h).
    explicit CellIndex(const void* nodeStore);
    ~CellIndex();
    CellIndex(const CellIndex&) = delete;
    CellIndex& operator=(const CellIndex&) = delete;

    // The first vertex (in vertex-list order) on the cell, or none.
    ZNode* First(std::int32_t col, std::int32_t row) const;
    // Adds a vertex under its current X and Y. O(1) (amortized) when it comes
    // after every vertex of its cell in the vertex list; else it moves the
    // later ones of its cell. Changes nothing when it throws.
    void Insert(ZNode* node);
    // Removes a vertex that was inserted under its current X and Y. O(1) for
    // a vertex alone on its cell; else it looks through the cell's vertices.
    void Remove(ZNode* node);
    void Clear();
    // Makes room for this many cells, so that adding them does not grow the
    // table (a reader that can tell how many vertices are coming asks once,
    // before the first: growing reads every slot again and touches fresh
    // memory each time). Changes nothing when the table has that room, or
    // when the system has no address space for it. Pages no cell reaches
    // are never touched, so room asked for and not used costs little.
    void Reserve(std::size_t cells);
    std::size_t CellCount() const { return Used; }
    std::size_t TableBytes() const { return Slots.size() * sizeof(Entry); }

    // Look-ups in bulk. The slot where a cell's probe starts grows with the
    // top bits of its hash, so look-ups taken in the order of their hashes
    // walk the table from front to back. PrefetchHome asks the processor for
    // that slot, so that the memory reads of many look-ups overlap; it
    // changes nothing. Candidate gives the first vertex (in vertex-list
    // order) of the first slot on the cell's probe that carries the hash's
    // bits, found without reading any vertex: none means the cell is empty,
    // but a vertex may (rarely) lie on another cell, and the caller checks
    // its cell.
    std::uint64_t HashOf(std::int32_t col, std::int32_t row) const;
    void PrefetchHome(std::uint64_t hash) const;
    ZNode* Candidate(std::uint64_t hash) const;

private:
    struct Crowd;
    struct CellKey {
        std::int32_t X;
        std::int32_t Y;
    };

    // The top 32 bits of the cell's hash, above the vertex's place in the
    // store plus one, or the crowd's index in Crowds plus one, shifted left
    // by one with the lowest bit 1 for a crowd; 0 is an empty slot.
    using Entry = std::uint64_t;
    static constexpr unsigned HashShift = 32;
    static constexpr Entry CrowdBit = 1;

    std::size_t HomeOf(std::uint64_t hashOrEntry) const;
    std::size_t Next(std::size_t slot) const { return slot + 1 == Slots.size() ? 0 : slot + 1; }
    Entry NodeEntry(const ZNode* node, std::uint64_t hash) const;
    static Entry Rehashed(Entry entry, std::uint32_t number, Entry crowd);
    static bool IsCrowd(Entry entry) { return entry & CrowdBit; }
    ZNode* NodeOf(Entry entry) const;
    Crowd* CrowdOf(Entry entry) const;
    CellKey CellOf(Entry entry) const;
    void InsertShared(std::size_t slot, ZNode* node);
    Entry AddCrowd(std::unique_ptr<Crowd> crowd, Entry entry);
    void DropCrowd(Entry entry);
    // The slot of the cell, or else the empty slot where its probe ends;
    // the table must not be empty.
    std::size_t Probe(std::int32_t col, std::int32_t row, std::uint64_t hash) const;
    std::size_t Find(std::int32_t col, std::int32_t row) const;  // slot index, or npos
    void Place(Entry entry);  // into the first free slot from its home
    void Grow();
    void Resize(std::size_t size);  // to a table of size slots, the entries kept
    void EraseSlot(std::size_t slot);

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    const char* const NodeStore;
    ZeroedArray<Entry> Slots;
    std::vector<std::unique_ptr<Crowd>> Crowds;  // by number; none where one was dropped
    std::vector<std::uint32_t> FreeCrowds;       // the numbers of those
    std::size_t Used = 0;
    std::uint64_t Seed = 0;  // the process's, set when the table is made
};
