#include "cellindex.h"

#include "hugepages.h"

#include "check.h"
#include "node.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <random>

#include <sys/mman.h>

namespace {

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
    return ::operator new(bytes, std::align_val_t{std::max(align, alignof(std::max_align_t))});
}

void FreeBlock(void* block, std::size_t, std::size_t align)
{
    ::operator delete(block, std::align_val_t{std::max(align, alignof(std::max_align_t))});
}

void* AllocateZeroed(std::size_t bytes)
{
    void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    HugePagesForBigBlocks(block, bytes);
    return block;
}

void FreeZeroed(void* block, std::size_t bytes)
{
    ::munmap(block, bytes);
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

// The vertices of a cell that several share, in vertex-list order.
struct CellIndex::Crowd {
    CellKey Cell;
    std::vector<ZNode*> Nodes;
};

CellIndex::CellIndex(const void* nodeStore) : NodeStore(static_cast<const char*>(nodeStore)) {}

CellIndex::~CellIndex() = default;

std::size_t CellIndex::HomeOf(std::uint64_t hash) const
{
    // The high bits of hash * size: any table size works. An entry gives
    // the same home as its cell's hash.
    return static_cast<std::size_t>(((hash >> HashShift) * Slots.size()) >> HashShift);
}

CellIndex::Entry CellIndex::NodeEntry(const ZNode* node, std::uint64_t hash) const
{
    const std::ptrdiff_t bytes = reinterpret_cast<const char*>(node) - NodeStore;
    LINTARA_ASSERT(bytes >= 0 && bytes % sizeof(ZNode) == 0);
    const auto place = static_cast<std::uint64_t>(bytes) / sizeof(ZNode);
    LINTARA_ASSERT(place < (std::uint64_t{1} << 31) - 1);
    return Rehashed(hash, static_cast<std::uint32_t>(place + 1), 0);
}

// An entry with the hash bits of hash (or of an entry) and another number.
CellIndex::Entry CellIndex::Rehashed(Entry hash, std::uint32_t number, Entry crowd)
{
    return (hash >> HashShift << HashShift) | Entry{number} << 1 | crowd;
}

ZNode* CellIndex::NodeOf(Entry entry) const
{
    const auto place = static_cast<std::uint32_t>(entry) >> 1;
    return reinterpret_cast<ZNode*>(const_cast<char*>(NodeStore) + (place - 1) * sizeof(ZNode));
}

CellIndex::Crowd* CellIndex::CrowdOf(Entry entry) const
{
    return Crowds[(static_cast<std::uint32_t>(entry) >> 1) - 1].get();
}

CellIndex::CellKey CellIndex::CellOf(Entry entry) const
{
    if (IsCrowd(entry))
        return CrowdOf(entry)->Cell;
    const ZNode* node = NodeOf(entry);
    return {node->X, node->Y};
}

CellIndex::Entry CellIndex::AddCrowd(std::unique_ptr<Crowd> crowd, Entry entry)
{
    std::uint32_t number;
    if (!FreeCrowds.empty()) {
        number = FreeCrowds.back();
        Crowds[number - 1] = std::move(crowd);
        FreeCrowds.pop_back();
    } else {
        LINTARA_ASSERT(Crowds.size() < (std::size_t{1} << 31) - 1);
        // Room for every crowd's number to come free, so that DropCrowd
        // cannot throw.
        FreeCrowds.reserve(Crowds.size() + 1);
        Crowds.push_back(std::move(crowd));
        number = static_cast<std::uint32_t>(Crowds.size());
    }
    return Rehashed(entry, number, CrowdBit);
}

void CellIndex::DropCrowd(Entry entry)
{
    const std::uint32_t number = static_cast<std::uint32_t>(entry) >> 1;
    Crowds[number - 1].reset();
    FreeCrowds.push_back(number);
}

std::size_t CellIndex::Probe(std::int32_t col, std::int32_t row, std::uint64_t hash) const
{
    const Entry bits = hash >> HashShift;
    for (std::size_t i = HomeOf(hash);; i = Next(i)) {
        const Entry entry = Slots[i];
        if (entry == 0)
            return i;
        if (entry >> HashShift != bits)
            continue;
        const CellKey cell = CellOf(entry);
        if (cell.X == col && cell.Y == row)
            return i;
    }
}

std::size_t CellIndex::Find(std::int32_t col, std::int32_t row) const
{
    if (Slots.empty())
        return npos;
    const std::size_t slot = Probe(col, row, HashOf(col, row));
    return Slots[slot] ? slot : npos;
}

ZNode* CellIndex::First(std::int32_t col, std::int32_t row) const
{
    const std::size_t slot = Find(col, row);
    if (slot == npos)
        return nullptr;
    const Entry entry = Slots[slot];
    return IsCrowd(entry) ? CrowdOf(entry)->Nodes.front() : NodeOf(entry);
}

void CellIndex::Insert(ZNode* node)
{
    // One probe finds the cell's slot or the free slot it gets. The table
    // may grow one vertex early when the cell is taken already.
    if ((Used + 1) * 4 > Slots.size() * 3)
        Grow();
    const std::uint64_t hash = HashOf(node->X, node->Y);
    const std::size_t slot = Probe(node->X, node->Y, hash);
    if (Slots[slot]) {
        InsertShared(slot, node);
        return;
    }
    Slots[slot] = NodeEntry(node, hash);
    ++Used;
}

void CellIndex::InsertShared(std::size_t slot, ZNode* node)
{
    const Entry entry = Slots[slot];
    const auto byOrder = [](const ZNode* a, const ZNode* b) { return a->Seq < b->Seq; };
    if (!IsCrowd(entry)) {
        ZNode* alone = NodeOf(entry);
        auto crowd = std::make_unique<Crowd>(Crowd{{node->X, node->Y}, {alone, node}});
        if (byOrder(node, alone))
            std::swap(crowd->Nodes[0], crowd->Nodes[1]);
        Slots[slot] = AddCrowd(std::move(crowd), entry);
        return;
    }
    std::vector<ZNode*>& nodes = CrowdOf(entry)->Nodes;
    if (byOrder(nodes.back(), node))
        nodes.push_back(node);
    else  // a vertex moved onto the cell goes to its place in vertex-list order
        nodes.insert(std::upper_bound(nodes.begin(), nodes.end(), node, byOrder), node);
}

void CellIndex::Place(Entry entry)
{
    std::size_t slot = HomeOf(entry);
    while (Slots[slot])
        slot = Next(slot);
    Slots[slot] = entry;
}

void CellIndex::Remove(ZNode* node)
{
    const std::size_t slot = Find(node->X, node->Y);
    if (slot == npos)
        return;
    const Entry entry = Slots[slot];
    if (!IsCrowd(entry)) {
        if (NodeOf(entry) == node)
            EraseSlot(slot);
        return;
    }
    Crowd* crowd = CrowdOf(entry);
    std::vector<ZNode*>& nodes = crowd->Nodes;
    const auto at = std::find(nodes.rbegin(), nodes.rend(), node);
    if (at == nodes.rend())
        return;  // not on this cell
    nodes.erase(std::next(at).base());
    if (nodes.size() == 1) {
        const Entry alone = NodeEntry(nodes.front(), entry);
        DropCrowd(entry);
        Slots[slot] = alone;
    }
}

void CellIndex::EraseSlot(std::size_t slot)
{
    // Backward-shift deletion keeps every probe sequence unbroken.
    const std::size_t size = Slots.size();
    const auto distance = [size](std::size_t from, std::size_t to) { return to >= from ? to - from : to + size - from; };
    std::size_t hole = slot;
    for (std::size_t i = Next(slot); Slots[i]; i = Next(i)) {
        const std::size_t home = HomeOf(Slots[i]);
        // Move the entry into the hole when its home does not lie in (hole, i].
        if (distance(home, i) >= distance(hole, i)) {
            Slots[hole] = Slots[i];
            hole = i;
        }
    }
    Slots[hole] = 0;
    --Used;
}

void CellIndex::Grow()
{
    Resize(Slots.empty() ? 16 : Slots.size() + Slots.size() / 2);
}

void CellIndex::Reserve(std::size_t cells)
{
    cells = std::min(cells, std::size_t{1} << 40);  // beyond any address space, without overflow
    if (cells * 4 <= Slots.size() * 3)
        return;
    try {
        Resize(cells / 3 * 4 + 16);
    } catch (const std::bad_alloc&) {
        // Only room asked for ahead: the table grows as cells come.
    }
}

void CellIndex::Resize(std::size_t size)
{
    ZeroedArray<Entry> old(size);  // throws before anything changes
    old.swap(Slots);
    if (old.empty())
        Seed = HashSeed();
    for (Entry entry : old)
        if (entry)
            Place(entry);
}

void CellIndex::Clear()
{
    Crowds.clear();
    Crowds.shrink_to_fit();
    FreeCrowds.clear();
    FreeCrowds.shrink_to_fit();
    ZeroedArray<Entry>().swap(Slots);
    Used = 0;
}

void CellIndex::PrefetchHome(std::uint64_t hash) const
{
    if (!Slots.empty())
        __builtin_prefetch(&Slots[HomeOf(hash)]);
}

ZNode* CellIndex::Candidate(std::uint64_t hash) const
{
    if (Slots.empty())
        return nullptr;
    for (std::size_t i = HomeOf(hash);; i = Next(i)) {
        const Entry entry = Slots[i];
        if (entry == 0)
            return nullptr;
        if (entry >> HashShift == hash >> HashShift)
            return IsCrowd(entry) ? CrowdOf(entry)->Nodes.front() : NodeOf(entry);
    }
}
