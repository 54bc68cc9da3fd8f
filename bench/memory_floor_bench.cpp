// What this machine's memory charges for the random reads that reading a big
// graph cannot avoid, with no graph code around them, at the sizes of the
// 1000 x 1000 and the 3000 x 3000 maze (a million and nine million vertices).
//
// Each connector line of a graph file changes the two vertices it joins,
// which lie anywhere in the vertex store, and looks up both of their cells in
// the cell index; each vertex line puts its cell into the index. So per
// vertex of the maze (about one edge each):
//  - BM_RecordTouches changes two random 64-byte records (a vertex is one
//    cache line), each fetched 16 touches ahead as the reader fetches
//    vertices ahead. With /ordered:1 the touches are taken in batches (of a
//    quarter of the records, at least 32,768) in the order of their
//    addresses, as a reader joining edges out of file order could take them.
//  - BM_SlotReads reads three random 8-byte slots of a table of 1.5 slots a
//    record, fetched ahead too, as the cell index is read.
//  - BM_FreshMemory asks the system for MiB of new memory, its pages put in
//    place 128 KiB at a time as the graph's store does, writes every 64-byte
//    line of it once (/page:1: one byte of every 4 KiB page) and gives it
//    back: what filling a graph's store costs before any graph code runs,
//    for lintara-cli's 107 MB of vertices, edges and cell index on the
//    1000 x 1000 maze and floor_search's 36 MB.
// The counter "records" is the records done a second. How much lower it is
// at nine million than at a million is what the memory alone adds to the
// time per vertex of any reader that keeps such records and such an index.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include <sys/mman.h>

namespace {

constexpr std::size_t Ahead = 16;

struct alignas(64) Record {
    std::uint32_t Words[16];
};

std::vector<std::uint32_t> RandomPlaces(std::size_t count, std::size_t below)
{
    std::mt19937_64 random(1);
    std::vector<std::uint32_t> places(count);
    for (std::uint32_t& place : places)
        place = static_cast<std::uint32_t>(random() % below);
    return places;
}

// The records done a second.
void SetRecordCounter(benchmark::State& state, std::size_t records)
{
    state.counters["records"] =
        benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate);
}

// The touches of each batch in the order of the records' 4 KiB pages.
std::vector<std::uint32_t> InPageOrder(const std::vector<std::uint32_t>& places, std::size_t records,
                                       std::size_t batch)
{
    std::vector<std::uint32_t> ordered(places.size());
    std::vector<std::size_t> starts;
    const std::size_t pages = records / 64 + 1;
    for (std::size_t from = 0; from < places.size(); from += batch) {
        const std::size_t to = std::min(from + batch, places.size());
        starts.assign(pages + 1, 0);
        for (std::size_t i = from; i < to; ++i)
            ++starts[places[i] / 64 + 1];
        for (std::size_t p = 1; p <= pages; ++p)
            starts[p] += starts[p - 1];
        for (std::size_t i = from; i < to; ++i)
            ordered[from + starts[places[i] / 64]++] = places[i];
    }
    return ordered;
}

void BM_RecordTouches(benchmark::State& state)
{
    const auto records = static_cast<std::size_t>(state.range(0));
    const bool ordered = state.range(1) != 0;
    std::vector<Record> store(records);
    for (Record& r : store)
        r.Words[0] = 1;
    const std::vector<std::uint32_t> places = RandomPlaces(2 * records, records);
    std::uint64_t sum = 0;
    std::vector<std::uint32_t> inOrder;
    for (auto _ : state) {
        // Ordering is part of the cost of taking the touches in order.
        if (ordered)
            inOrder = InPageOrder(places, records, std::max<std::size_t>(32768, records / 4));
        const std::vector<std::uint32_t>& touches = ordered ? inOrder : places;
        for (std::size_t i = 0; i < touches.size(); ++i) {
            if (i + Ahead < touches.size())
                __builtin_prefetch(&store[touches[i + Ahead]]);
            Record& r = store[touches[i]];
            sum += r.Words[0];
            ++r.Words[1 + i % 15];
        }
    }
    benchmark::DoNotOptimize(sum);
    SetRecordCounter(state, records);
}
BENCHMARK(BM_RecordTouches)
    ->ArgNames({"records", "ordered"})
    ->ArgsProduct({{1000000, 9000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_SlotReads(benchmark::State& state)
{
    const auto records = static_cast<std::size_t>(state.range(0));
    std::vector<std::uint64_t> slots(records + records / 2, 1);
    const std::vector<std::uint32_t> places = RandomPlaces(3 * records, slots.size());
    std::uint64_t sum = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (i + Ahead < places.size())
                __builtin_prefetch(&slots[places[i + Ahead]]);
            sum += slots[places[i]];
        }
    }
    benchmark::DoNotOptimize(sum);
    SetRecordCounter(state, records);
}
BENCHMARK(BM_SlotReads)->ArgName("records")->Arg(1000000)->Arg(9000000)->Unit(benchmark::kMillisecond);

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

void BM_FreshMemory(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
    const std::size_t stride = state.range(1) ? 4096 / sizeof(Record) : 1;
    constexpr std::size_t Step = std::size_t{128} << 10;
    for (auto _ : state) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            state.SkipWithError("mmap failed");
            return;
        }
        auto* line = static_cast<Record*>(p);
        for (std::size_t at = 0; at < bytes; at += Step) {
            madvise(static_cast<char*>(p) + at, std::min(Step, bytes - at), MADV_POPULATE_WRITE);
            for (std::size_t i = at / sizeof(Record); i < std::min(at + Step, bytes) / sizeof(Record); i += stride)
                line[i].Words[0] = static_cast<std::uint32_t>(i);
        }
        benchmark::ClobberMemory();
        munmap(p, bytes);
    }
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FreshMemory)
    ->ArgNames({"MiB", "page"})
    ->ArgsProduct({{36, 107}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
