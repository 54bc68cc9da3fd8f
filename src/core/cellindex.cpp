#include "cellindex.h"

#include "check.h"
#include "node.h"

#include <algorithm>
#include <new>
#include <random>

#include <sys/mman.h>

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

// Drawn once per process.
std::uint64_t HashSeed()
{
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (std::uint64_t{device()} << 32) ^ device();
    }();
    return seed;
}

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

std::uint64_t CellIndex::HashOf(std::int32_t col, std::int32_t row) const
{
    const std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(col)) << 32) | static_cast<std::uint32_t>(row);
    // Two rounds of multiply and fold over the seeded key: the high bits,
    // which choose the slot, and the low bits, which tag the entry, depend on
    // every bit of the key and of the seed.
    std::uint64_t h = (key ^ Seed) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    return h ^ (h >> 40);
}

CellIndex::Entry CellIndex::MakeEntry(ZNode* node, std::uint64_t hash)
{
    const auto address = reinterpret_cast<std::uintptr_t>(node);
    LINTARA_ASSERT(address != 0 && (address >> TagShift) == 0);
    return address | (hash & TagMask) << TagShift;
}

ZNode* CellIndex::NodeOf(Entry entry)
{
    return reinterpret_cast<ZNode*>(entry & ((Entry{1} << TagShift) - 1));
}

std::size_t CellIndex::Find(std::int32_t col, std::int32_t row) const
{
    if (Slots.empty())
        return npos;
    const std::uint64_t hash = HashOf(col, row);
    const Entry tag = (hash & TagMask) << TagShift;
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t i = HomeOf(hash);; i = (i + 1) & mask) {
        const Entry entry = Slots[i];
        if (entry == 0)
            return npos;
        if ((entry & ~((Entry{1} << TagShift) - 1)) != tag)
            continue;
        const ZNode* newest = NodeOf(entry);
        if (newest->X == col && newest->Y == row)
            return i;
    }
}

ZNode* CellIndex::First(std::int32_t col, std::int32_t row) const
{
    const std::size_t slot = Find(col, row);
    return slot == npos ? nullptr : NodeOf(Slots[slot])->NextInCell;
}

void CellIndex::Insert(ZNode* node)
{
    std::size_t slot = Find(node->X, node->Y);
    if (slot != npos) {
        ZNode* newest = NodeOf(Slots[slot]);
        if (newest->Seq < node->Seq) {
            node->NextInCell = newest->NextInCell;
            newest->NextInCell = node;
            Slots[slot] = MakeEntry(node, Slots[slot] >> TagShift);
            return;
        }
        // A vertex moved onto the cell goes to its place in vertex-list order.
        ZNode* before = newest;
        while (before->NextInCell->Seq < node->Seq)
            before = before->NextInCell;
        node->NextInCell = before->NextInCell;
        before->NextInCell = node;
        return;
    }
    if ((Used + 1) * 4 > Slots.size() * 3)
        Grow();
    node->NextInCell = node;
    Place(MakeEntry(node, HashOf(node->X, node->Y)));
    ++Used;
}

void CellIndex::Place(Entry entry)
{
    const std::size_t mask = Slots.size() - 1;
    const ZNode* node = NodeOf(entry);
    std::size_t slot = HomeOf(HashOf(node->X, node->Y));
    while (Slots[slot])
        slot = (slot + 1) & mask;
    Slots[slot] = entry;
}

void CellIndex::Remove(ZNode* node)
{
    const std::size_t slot = Find(node->X, node->Y);
    if (slot == npos)
        return;
    ZNode* const newest = NodeOf(Slots[slot]);
    ZNode* before = newest;
    while (before->NextInCell != node) {
        before = before->NextInCell;
        if (before == newest)
            return;  // not on this cell
    }
    if (before == node) {
        EraseSlot(slot);  // the cell's only vertex
    } else {
        before->NextInCell = node->NextInCell;
        if (newest == node)
            Slots[slot] = MakeEntry(before, Slots[slot] >> TagShift);
    }
    node->NextInCell = nullptr;
}

void CellIndex::EraseSlot(std::size_t slot)
{
    // Backward-shift deletion keeps every probe sequence unbroken.
    const std::size_t mask = Slots.size() - 1;
    std::size_t hole = slot;
    for (std::size_t i = (slot + 1) & mask; Slots[i]; i = (i + 1) & mask) {
        const ZNode* v = NodeOf(Slots[i]);
        const std::size_t home = HomeOf(HashOf(v->X, v->Y));
        // Move the entry into the hole when its home does not lie in (hole, i].
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            Slots[hole] = Slots[i];
            hole = i;
        }
    }
    Slots[hole] = 0;
    --Used;
}

void CellIndex::Grow()
{
    decltype(Slots) old;
    old.swap(Slots);
    const std::size_t size = old.empty() ? 16 : old.size() * 2;
    Slots.assign(size, 0);
    if (old.empty())
        Seed = HashSeed();
    Shift = 64;
    for (std::size_t s = size; s > 1; s >>= 1)
        --Shift;
    for (Entry entry : old)
        if (entry)
            Place(entry);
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
        __builtin_prefetch(&Slots[HomeOf(HashOf(col, row))]);
}

void CellIndex::PrefetchFirst(std::int32_t col, std::int32_t row) const
{
    if (!Slots.empty())
        if (const Entry entry = Slots[HomeOf(HashOf(col, row))])
            __builtin_prefetch(NodeOf(entry));
}
