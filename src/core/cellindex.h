// Cell -> vertices index of a graph: an open-addressing hash table whose
// slots hold the first vertex of each occupied cell; further vertices of the
// same cell hang behind it through ZNode::NextInCell, in vertex-list order.
// The key of a slot is read from its vertex, so a slot costs one pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ZNode;

// Memory for the big tables and blocks of a graph. Blocks of 2 MiB and more
// are aligned to 2 MiB and the system is asked to back them with huge pages:
// filling a graph of a million vertices then takes a few hundred page faults
// instead of some fifty thousand, which on a virtual machine are a good part
// of the time it takes to read it. FreeBlock takes the same size and alignment.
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

class CellIndex {
public:
    // The first vertex (in vertex-list order) on the cell, or none.
    ZNode* First(std::int32_t col, std::int32_t row) const;
    // Adds a vertex under its current X and Y.
    void Insert(ZNode* node);
    // Removes a vertex that was inserted under its current X and Y.
    void Remove(ZNode* node);
    void Clear();
    std::size_t CellCount() const { return Used; }

    // Hints for a batch of look-ups: ask the processor to fetch the cell's
    // home slot, or (once that has arrived) the vertex it holds, so that the
    // memory reads of many look-ups overlap. They change nothing.
    void PrefetchSlot(std::int32_t col, std::int32_t row) const;
    void PrefetchFirst(std::int32_t col, std::int32_t row) const;

private:
    std::size_t SlotOf(std::int32_t col, std::int32_t row) const;
    std::size_t Find(std::int32_t col, std::int32_t row) const;  // slot index, or npos
    void Grow();
    void EraseSlot(std::size_t slot);

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::vector<ZNode*, BlockAllocator<ZNode*>> Slots;
    std::size_t Used = 0;
    unsigned Shift = 64;
};
