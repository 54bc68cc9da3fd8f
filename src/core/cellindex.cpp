#include "cellindex.h"

#include "node.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

}  // namespace

void* AllocateBlock(std::size_t bytes, std::size_t align)
{
    if (bytes < HugePage)
        return ::operator new(bytes, std::align_val_t{std::max(align, alignof(std::max_align_t))});
    void* block = ::operator new(bytes, std::align_val_t{HugePage});
    madvise(block, bytes, MADV_HUGEPAGE);  // a hint: without it the block works all the same
    return block;
}

void FreeBlock(void* block, std::size_t bytes, std::size_t align)
{
    if (bytes < HugePage)
        ::operator delete(block, std::align_val_t{std::max(align, alignof(std::max_align_t))});
    else
        ::operator delete(block, std::align_val_t{HugePage});
}

std::size_t CellIndex::SlotOf(std::int32_t col, std::int32_t row) const
{
    const std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(col)) << 32) | static_cast<std::uint32_t>(row);
    // Fibonacci hashing: the high bits of the product spread neighbouring cells.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> Shift);
}

std::size_t CellIndex::Find(std::int32_t col, std::int32_t row) const
{
    if (Slots.empty())
        return npos;
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t i = SlotOf(col, row);; i = (i + 1) & mask) {
        const ZNode* head = Slots[i];
        if (!head)
            return npos;
        if (head->X == col && head->Y == row)
            return i;
    }
}

ZNode* CellIndex::First(std::int32_t col, std::int32_t row) const
{
    const std::size_t slot = Find(col, row);
    return slot == npos ? nullptr : Slots[slot];
}

void CellIndex::Insert(ZNode* node)
{
    node->NextInCell = nullptr;
    std::size_t slot = Find(node->X, node->Y);
    if (slot != npos) {
        // Keep the cell's vertices in vertex-list order.
        ZNode** link = &Slots[slot];
        while (*link && (*link)->Seq < node->Seq)
            link = &(*link)->NextInCell;
        node->NextInCell = *link;
        *link = node;
        return;
    }
    if ((Used + 1) * 2 > Slots.size())
        Grow();
    const std::size_t mask = Slots.size() - 1;
    slot = SlotOf(node->X, node->Y);
    while (Slots[slot])
        slot = (slot + 1) & mask;
    Slots[slot] = node;
    ++Used;
}

void CellIndex::Remove(ZNode* node)
{
    const std::size_t slot = Find(node->X, node->Y);
    if (slot == npos)
        return;
    ZNode** link = &Slots[slot];
    while (*link && *link != node)
        link = &(*link)->NextInCell;
    if (!*link)
        return;
    *link = node->NextInCell;
    node->NextInCell = nullptr;
    if (!Slots[slot])
        EraseSlot(slot);
}

void CellIndex::EraseSlot(std::size_t slot)
{
    // Backward-shift deletion keeps every probe sequence unbroken.
    const std::size_t mask = Slots.size() - 1;
    std::size_t hole = slot;
    for (std::size_t i = (slot + 1) & mask; Slots[i]; i = (i + 1) & mask) {
        const std::size_t home = SlotOf(Slots[i]->X, Slots[i]->Y);
        // Move the entry into the hole when its home does not lie in (hole, i].
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            Slots[hole] = Slots[i];
            hole = i;
        }
    }
    Slots[hole] = nullptr;
    --Used;
}

void CellIndex::Grow()
{
    decltype(Slots) old;
    old.swap(Slots);
    const std::size_t size = old.empty() ? 16 : old.size() * 2;
    Slots.assign(size, nullptr);
    Shift = 64;
    for (std::size_t s = size; s > 1; s >>= 1)
        --Shift;
    const std::size_t mask = size - 1;
    for (ZNode* head : old) {
        if (!head)
            continue;
        std::size_t slot = SlotOf(head->X, head->Y);
        while (Slots[slot])
            slot = (slot + 1) & mask;
        Slots[slot] = head;
    }
}

void CellIndex::Clear()
{
    Slots.clear();
    Slots.shrink_to_fit();
    Used = 0;
    Shift = 64;
}

void CellIndex::PrefetchSlot(std::int32_t col, std::int32_t row) const
{
    if (!Slots.empty())
        __builtin_prefetch(&Slots[SlotOf(col, row)]);
}

void CellIndex::PrefetchFirst(std::int32_t col, std::int32_t row) const
{
    if (!Slots.empty())
        if (const ZNode* head = Slots[SlotOf(col, row)])
            __builtin_prefetch(head);
}
