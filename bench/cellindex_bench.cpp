// The graph's cell index (CellIndex, hand-written open addressing) against
// Abseil's flat_hash_set holding the same vertices with a seeded hash of
// their cells: filling an index with the million vertices of a 1000 x 1000
// grid in vertex-list order (with the bytes of the filled table), and looking
// up random cells, occupied or not. See cellindex.h for why the graph uses
// its own.
#include "cellindex.h"
#include "node.h"
#include "objectpool.h"

#include <absl/container/flat_hash_set.h>
#include <absl/hash/hash.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <new>
#include <vector>

namespace {

constexpr std::int32_t Side = 1000;

std::uint64_t KeyOf(std::int32_t col, std::int32_t row)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(col)) << 32) | static_cast<std::uint32_t>(row);
}

// Abseil's set of vertices, keyed by their cells without storing them.
class AbseilIndex {
public:
    explicit AbseilIndex(const void*) {}
    void Insert(ZNode* node) { Set.insert(node); }
    // A slot and its control byte each.
    std::size_t TableBytes() const { return Set.capacity() * (sizeof(ZNode*) + 1); }
    ZNode* First(std::int32_t col, std::int32_t row) const
    {
        const auto it = Set.find(Key{KeyOf(col, row)});
        return it == Set.end() ? nullptr : *it;
    }

private:
    struct Key {
        std::uint64_t Packed;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(Key k) const { return absl::Hash<std::uint64_t>{}(k.Packed); }
        std::size_t operator()(const ZNode* v) const { return (*this)(Key{KeyOf(v->X, v->Y)}); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const ZNode* a, const ZNode* b) const { return a->X == b->X && a->Y == b->Y; }
        bool operator()(const ZNode* a, Key b) const { return KeyOf(a->X, a->Y) == b.Packed; }
        bool operator()(Key a, const ZNode* b) const { return (*this)(b, a); }
    };
    absl::flat_hash_set<ZNode*, Hash, Equal> Set;
};

// The vertex store, as a graph has one (objectpool.h).
struct VertexStore {
    AddressRange Space{std::size_t{1} << 30, std::size_t{1} << 30};
    ObjectPool Pool{Space.Start(), Space.Bytes(), sizeof(ZNode), alignof(ZNode)};
};

VertexStore& Store()
{
    static VertexStore* const store = new VertexStore;
    return *store;
}

// One vertex on every cell of the grid, row by row, made one after another
// in the store as a graph makes them.
const std::vector<ZNode*>& GridVertices()
{
    static const std::vector<ZNode*> vertices = [] {
        std::vector<ZNode*> made;
        for (std::int32_t y = 0; y < Side; ++y)
            for (std::int32_t x = 0; x < Side; ++x)
                made.push_back(new (Store().Pool.Allocate()) ZNode(x, y));
        return made;
    }();
    return vertices;
}

template <class Index>
std::unique_ptr<Index> FilledIndex()
{
    auto index = std::make_unique<Index>(Store().Space.Start());
    for (ZNode* v : GridVertices())
        index->Insert(v);
    return index;
}

template <class Index>
void BM_IndexFill(benchmark::State& state)
{
    GridVertices();
    for (auto _ : state) {
        std::unique_ptr<Index> index = FilledIndex<Index>();
        benchmark::DoNotOptimize(index.get());
        state.counters["table_bytes"] = static_cast<double>(index->TableBytes());
        state.PauseTiming();
        index.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Side * Side);
}

// arg 1: cells of the grid; arg 0: cells beside it.
template <class Index>
void BM_IndexLookUp(benchmark::State& state)
{
    static const std::unique_ptr<Index> index = FilledIndex<Index>();
    std::vector<std::uint64_t> cells(1 << 16);
    std::uint64_t random = 12345;
    for (std::uint64_t& c : cells) {
        random = random * 6364136223846793005ull + 1442695040888963407ull;
        const auto x = static_cast<std::int32_t>((random >> 33) % Side) + (state.range(0) ? 0 : Side + 1);
        const auto y = static_cast<std::int32_t>((random >> 13) % Side);
        c = KeyOf(x, y);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const std::uint64_t c = cells[i++ & (cells.size() - 1)];
        benchmark::DoNotOptimize(index->First(static_cast<std::int32_t>(c >> 32), static_cast<std::int32_t>(c)));
    }
}

BENCHMARK_TEMPLATE(BM_IndexFill, CellIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_IndexFill, AbseilIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_IndexLookUp, CellIndex)->ArgName("occupied")->Arg(1)->Arg(0);
BENCHMARK_TEMPLATE(BM_IndexLookUp, AbseilIndex)->ArgName("occupied")->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
