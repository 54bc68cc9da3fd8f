// The five searches on the 1000 x 1000 maze as read from its file: each run
// whole beside BFS's FindPath (goal: Dijkstra and A* at most 2 x FindPath),
// all five one after another as "Bandingkan" runs them (at most 1.5 s), and
// step by step: making the stepper (the search and its trace), one step
// forward and back, and the slowest single step of a walk through every step
// forward and back again (goal: at most 16 ms each). See README.md.
#include "algorithms.h"
#include "graph.h"
#include "graphfile.h"
#include "search.h"
#include "stream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>

#ifndef LINTARA_BENCH_MAZE_FILE
#define LINTARA_BENCH_MAZE_FILE "maze1000.grf"
#endif

namespace {

ZGraph* SharedMaze()
{
    static std::unique_ptr<ZGraph> graph = [] {
        const char* path = std::getenv("LINTARA_BENCH_MAZE");
        auto g = std::make_unique<ZGraph>();
        FileStream file(path && *path ? path : LINTARA_BENCH_MAZE_FILE, FileStream::Mode::Read);
        ReadGraph(*g, file, {});
        return g;
    }();
    return graph.get();
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Algorithm Chosen(const benchmark::State& state) { return AllAlgorithms[state.range(0)]; }

void AlgorithmArgs(benchmark::internal::Benchmark* b)
{
    b->ArgName("algorithm");
    for (int i = 0; i < AlgorithmCount; ++i)
        b->Arg(i);
}

void BM_FindPathBaseline(benchmark::State& state)
{
    ZGraph* graph = SharedMaze();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPath(graph->StartNode, graph->EndNode, graph->Nodes).data());
}
BENCHMARK(BM_FindPathBaseline)->Unit(benchmark::kMillisecond);

// algorithm: 0 bfs, 1 dfs, 2 dijkstra, 3 astar, 4 bidirectional.
void BM_RunSearch(benchmark::State& state)
{
    ZGraph* graph = SharedMaze();
    SearchRun run;
    for (auto _ : state) {
        run = RunSearch(Chosen(state), graph->StartNode, graph->EndNode, graph->Nodes);
        benchmark::DoNotOptimize(run.Path.data());
    }
    state.SetLabel(AlgorithmName(Chosen(state)));
    state.counters["settled"] = static_cast<double>(run.Settled.size());
    state.counters["path_edges"] = static_cast<double>(run.PathEdges());
    state.counters["path_length"] = run.Length;
}
BENCHMARK(BM_RunSearch)->Apply(AlgorithmArgs)->Unit(benchmark::kMillisecond);

void BM_CompareAllFive(benchmark::State& state)
{
    ZGraph* graph = SharedMaze();
    for (auto _ : state)
        for (Algorithm a : AllAlgorithms)
            benchmark::DoNotOptimize(RunSearch(a, graph->StartNode, graph->EndNode, graph->Nodes).Path.data());
}
BENCHMARK(BM_CompareAllFive)->Unit(benchmark::kMillisecond);

void BM_StartStepper(benchmark::State& state)
{
    ZGraph* graph = SharedMaze();
    std::int32_t steps = 0;
    for (auto _ : state) {
        AlgorithmStepper stepper(*graph, Chosen(state));
        steps = stepper.LastStep() + 1;
    }
    state.SetLabel(AlgorithmName(Chosen(state)));
    state.counters["steps"] = steps;
}
BENCHMARK(BM_StartStepper)->Apply(AlgorithmArgs)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every step forward to the end, then every step back, each timed alone in
// the processor time of this thread (on a shared machine the wall clock
// also counts the time others ran): the time per step on average and the
// slowest one, with the frontier's first 20 items read after each step as
// the step panel does.
void BM_EveryStep(benchmark::State& state)
{
    ZGraph* graph = SharedMaze();
    AlgorithmStepper stepper(*graph, Chosen(state));
    double slowest = 0;
    double total = 0;
    std::int64_t steps = 0;
    const auto timed = [&](auto&& move) {
        const double start = ThreadSeconds();
        const bool moved = move();
        benchmark::DoNotOptimize(stepper.Frontier(20));
        const double took = ThreadSeconds() - start;
        slowest = std::max(slowest, took);
        total += took;
        ++steps;
        return moved;
    };
    for (auto _ : state) {
        while (timed([&] { return stepper.Forward(); }))
            ;
        while (timed([&] { return stepper.Back(); }))
            ;
    }
    state.SetLabel(AlgorithmName(Chosen(state)));
    state.counters["steps"] = static_cast<double>(stepper.LastStep() + 1);
    state.counters["slowest_step_ms"] = slowest * 1e3;
    state.counters["mean_step_us"] = total / static_cast<double>(steps) * 1e6;
}
BENCHMARK(BM_EveryStep)->Apply(AlgorithmArgs)->Unit(benchmark::kMillisecond)->Iterations(1);

// From step 0 straight to the last step and back, as "Selesai" and a new
// start do.
void BM_JumpToTheEnd(benchmark::State& state)
{
    ZGraph* graph = SharedMaze();
    AlgorithmStepper stepper(*graph, Chosen(state));
    for (auto _ : state) {
        stepper.GoTo(stepper.LastStep());
        stepper.GoTo(0);
    }
    state.SetLabel(AlgorithmName(Chosen(state)));
}
BENCHMARK(BM_JumpToTheEnd)->Apply(AlgorithmArgs)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
