// Benchmarks of the graph core on a 1000 x 1000 maze (a million vertices):
// reading its file, FindPath, NodeAt, DeleteNode and ConnectNodes; and the
// box of vertices on 9 million.
//
// The maze file is made by the build (make_maze 1000 1000 ... 1) next to this
// program; LINTARA_BENCH_MAZE in the environment names another file.
#include "cellgrid.h"
#include "graph.h"
#include "graphfile.h"
#include "maze.h"
#include "maze_graph.h"
#include "search.h"
#include "stream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#ifndef LINTARA_BENCH_MAZE_FILE
#define LINTARA_BENCH_MAZE_FILE "maze1000.grf"
#endif

namespace {

constexpr std::int32_t MazeSide = 1000;
constexpr std::uint64_t MazeSeed = 1;

std::string MazeFile()
{
    const char* path = std::getenv("LINTARA_BENCH_MAZE");
    return path && *path ? path : LINTARA_BENCH_MAZE_FILE;
}

// The maze as the file reader builds it, read once and shared by the
// benchmarks that leave the graph unchanged.
ZGraph* SharedMaze()
{
    static std::unique_ptr<ZGraph> graph = [] {
        auto g = std::make_unique<ZGraph>();
        FileStream file(MazeFile(), FileStream::Mode::Read);
        ReadGraph(*g, file, {});
        return g;
    }();
    return graph.get();
}

// A maze of its own for the benchmarks that edit the graph.
std::unique_ptr<ZGraph> FreshMaze()
{
    auto graph = std::make_unique<ZGraph>();
    BuildMazeGraph(MakeMaze(MazeSide, MazeSide, MazeSeed), *graph);
    return graph;
}

// Cheap reproducible random numbers for picking cells.
std::uint64_t NextRandom(std::uint64_t& state)
{
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
}

struct Cell {
    std::int32_t X, Y;
};

// count random cells of the maze, or of the empty area beside it.
std::vector<Cell> RandomCells(std::size_t count, bool inside)
{
    std::vector<Cell> cells(count);
    std::uint64_t state = 12345;
    for (Cell& c : cells) {
        c.X = static_cast<std::int32_t>(NextRandom(state) % MazeSide);
        c.Y = static_cast<std::int32_t>(NextRandom(state) % MazeSide);
        if (!inside)
            c.X += MazeSide + 1;
    }
    return cells;
}

double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

void AddGraphCounters(benchmark::State& state, const ZGraph& graph)
{
    state.counters["vertices"] = static_cast<double>(graph.Nodes.size());
    state.counters["edges"] = static_cast<double>(graph.Connectors.size());
}

// Reading the maze file into an empty graph, as opening a file does. The
// graph is deleted outside the timing.
void BM_ReadMaze(benchmark::State& state)
{
    std::size_t messages = 0;
    const MessageHandler onMessage = [&messages](const std::string&) { ++messages; };
    std::size_t bytes = 0;
    std::unique_ptr<ZGraph> graph;
    for (auto _ : state) {
        state.PauseTiming();
        graph.reset();
        graph = std::make_unique<ZGraph>();
        state.ResumeTiming();
        FileStream file(MazeFile(), FileStream::Mode::Read);
        ReadGraph(*graph, file, onMessage);
    }
    {
        std::ifstream in(MazeFile(), std::ios::binary | std::ios::ate);
        bytes = static_cast<std::size_t>(in.tellg());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
    state.counters["messages"] = static_cast<double>(messages);
    AddGraphCounters(state, *graph);
}
BENCHMARK(BM_ReadMaze)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Reads data into a new graph in every iteration; the graph of the last one
// is kept for the counters, the others are deleted outside the timing.
std::unique_ptr<ZGraph> ReadEveryIteration(benchmark::State& state, const std::string& data)
{
    std::unique_ptr<ZGraph> graph;
    for (auto _ : state) {
        state.PauseTiming();
        graph.reset();
        graph = std::make_unique<ZGraph>();
        MemoryStream stream(data);
        state.ResumeTiming();
        ReadGraph(*graph, stream, {});
    }
    return graph;
}

// Reading the maze from a file already in memory: the parsing and graph building
// without the system calls.
void BM_ReadMazeFromMemory(benchmark::State& state)
{
    std::string data;
    {
        std::ifstream in(MazeFile(), std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::unique_ptr<ZGraph> graph = ReadEveryIteration(state, data);
    state.SetBytesProcessed(static_cast<std::int64_t>(data.size() * state.iterations()));
    AddGraphCounters(state, *graph);
}
BENCHMARK(BM_ReadMazeFromMemory)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A file of a million vertex lines on cells a file may choose: random cells
// (arg 0), all on one cell (arg 1), or cells whose keys times the Fibonacci
// constant 0x9E3779B97F4A7C15 are 1, 2, 3..., which all fell on one run of
// slots of the fixed hash the cell index once had (arg 2). Reading the last
// two must take about as long as the first.
std::string VertexLines(int kind)
{
    std::uint64_t inverse = 0x9E3779B97F4A7C15ull;  // Newton's iteration for the inverse mod 2^64
    for (int k = 0; k < 5; ++k)
        inverse *= 2 - 0x9E3779B97F4A7C15ull * inverse;
    std::uint64_t random = 99;
    std::string file;
    for (std::uint64_t i = 1; i <= 1000000; ++i) {
        std::int64_t x = 7, y = -7;
        if (kind == 0) {
            x = static_cast<std::int32_t>(NextRandom(random));
            y = static_cast<std::int32_t>(NextRandom(random));
        } else if (kind == 2) {
            const std::uint64_t key = i * inverse;
            x = static_cast<std::int32_t>(key >> 32);
            y = static_cast<std::int32_t>(key & 0xFFFFFFFFu);
        }
        file += "NODE " + std::to_string(x) + " " + std::to_string(y) + " \n";
    }
    return file;
}

void BM_ReadChosenCells(benchmark::State& state)
{
    const std::string data = VertexLines(static_cast<int>(state.range(0)));
    const std::unique_ptr<ZGraph> graph = ReadEveryIteration(state, data);
    AddGraphCounters(state, *graph);
}
BENCHMARK(BM_ReadChosenCells)->ArgName("cells")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Emptying a graph of the maze's size (ClearGraph, also the first step of
// every read).
void BM_ClearGraph(benchmark::State& state)
{
    const Maze maze = MakeMaze(MazeSide, MazeSide, MazeSeed);
    ZGraph graph;
    for (auto _ : state) {
        state.PauseTiming();
        BuildMazeGraph(maze, graph);  // starts with a ClearGraph of an empty graph
        state.ResumeTiming();
        graph.ClearGraph();
    }
}
BENCHMARK(BM_ClearGraph)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The graph's box of vertices, which the scroll bars ask for on every scroll
// away from the actual size, on a 3000 x 3000 block of vertices (9 million)
// with one more vertex alone beyond its corner. Arg 0: nothing changed since
// the last ask (O(1)); arg 1: the lone vertex went, so the box is measured
// again over all vertices (once, the next time it is asked for).
void BM_VertexBox(benchmark::State& state)
{
    constexpr std::int32_t side = 3000;
    static ZGraph* graph = [] {
        auto* g = new ZGraph;
        for (std::int32_t row = 0; row < side; ++row)
            for (std::int32_t col = 0; col < side; ++col)
                g->AddNode(col, row);
        return g;
    }();
    ZNode* lone = graph->AddNode(side, side);
    const bool stale = state.range(0) != 0;
    for (auto _ : state) {
        DetachedNode out;
        if (stale) {
            state.PauseTiming();
            out = graph->DetachNode(lone);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(graph->VertexBox());
        if (stale) {
            state.PauseTiming();
            graph->RestoreNode(out);
            benchmark::DoNotOptimize(graph->VertexBox());
            state.ResumeTiming();
        }
    }
    graph->DeleteNode(side, side);
    state.counters["vertices"] = static_cast<double>(graph->Nodes.size());
}
BENCHMARK(BM_VertexBox)->ArgName("stale")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// FindPath from START to FINISH of the maze as read from its file.
void BM_FindPath(benchmark::State& state)
{
    ZGraph* graph = SharedMaze();
    std::size_t length = 0;
    for (auto _ : state) {
        std::vector<ZNode*> path = FindPath(graph->StartNode, graph->EndNode, graph->Nodes);
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["path_vertices"] = static_cast<double>(length);
    state.counters["finish_level"] = graph->EndNode->Tag;
    AddGraphCounters(state, *graph);
}
BENCHMARK(BM_FindPath)->Unit(benchmark::kMillisecond);

// NodeAt on random cells of the maze (arg 1) or on empty cells beside it (arg 0).
void BM_NodeAt(benchmark::State& state)
{
    const ZGraph* graph = SharedMaze();
    const std::vector<Cell> cells = RandomCells(1 << 16, state.range(0) != 0);
    std::size_t i = 0;
    for (auto _ : state) {
        const Cell& c = cells[i++ & (cells.size() - 1)];
        benchmark::DoNotOptimize(graph->NodeAt(c.X, c.Y));
    }
}
BENCHMARK(BM_NodeAt)->ArgName("occupied")->Arg(1)->Arg(0);

// What a left press on a random cell of the maze asks at "Ukuran asli":
// the edge drawn within 3 pixels of the pointer (ConnectorNear), and the
// edge through the cell (ConnectorAt).
void BM_EdgeUnderPointer(benchmark::State& state)
{
    const ZGraph* graph = SharedMaze();
    const std::vector<Cell> cells = RandomCells(64, true);
    const CellGrid grid;
    std::size_t i = 0;
    for (auto _ : state) {
        const Cell& c = cells[i++ & (cells.size() - 1)];
        const PixelPoint centre = grid.CellCentre(c.X, c.Y);
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(ConnectorNear(*graph, grid, centre.X + 2, centre.Y + 1, 3));
        else
            benchmark::DoNotOptimize(ConnectorAt(*graph, c.X, c.Y));
    }
}
BENCHMARK(BM_EdgeUnderPointer)->ArgName("at_cell")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// DeleteNode of the vertex on a random cell; the vertex is put back with its
// edges outside the timing, so the graph keeps its size. With arg 1 the graph
// holds a found Path (which the deleted vertices are not on), as after a
// search in the editor.
void BM_DeleteNode(benchmark::State& state)
{
    std::unique_ptr<ZGraph> graph = FreshMaze();
    std::vector<Cell> cells = RandomCells(1 << 16, true);
    if (state.range(0) != 0) {
        graph->Path = FindPath(graph->StartNode, graph->EndNode, graph->Nodes);
        std::vector<Cell> offPath;
        for (const Cell& c : cells) {
            const ZNode* v = graph->NodeAt(c.X, c.Y);
            if (v->Tag == 0 || v->Tag > graph->EndNode->Tag ||
                std::find(graph->Path.begin(), graph->Path.end(), v) == graph->Path.end())
                offPath.push_back(c);
        }
        cells.swap(offPath);
    }
    // Keep START and FINISH in place.
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                               [&](const Cell& c) {
                                   const ZNode* v = graph->NodeAt(c.X, c.Y);
                                   return v == graph->StartNode || v == graph->EndNode;
                               }),
                cells.end());
    const std::size_t pathSize = graph->Path.size();

    std::vector<ZNode*> neighbours;
    std::size_t i = 0;
    for (auto _ : state) {
        const Cell& c = cells[i++ % cells.size()];
        neighbours.clear();
        ZNode* v = graph->NodeAt(c.X, c.Y);
        for (ZNodeConnector* e : v->Links)
            neighbours.push_back(e->OtherEnd(v));

        const auto from = std::chrono::steady_clock::now();
        graph->DeleteNode(c.X, c.Y);
        const auto to = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(from, to));

        ZNode* back = graph->AddNode(c.X, c.Y);
        for (ZNode* n : neighbours)
            graph->ConnectNodes(back, n);
    }
    if (graph->Path.size() != pathSize)
        state.SkipWithError("the path was emptied");
    AddGraphCounters(state, *graph);
    state.counters["path_vertices"] = static_cast<double>(graph->Path.size());
}
BENCHMARK(BM_DeleteNode)->ArgName("with_path")->Arg(0)->Arg(1)->UseManualTime();

// ConnectNodes of two neighbouring vertices of the maze that are not joined
// (arg 0: a new edge, taken away again outside the timing) or that are
// joined already (arg 1: the duplicate check of the file reader).
void BM_ConnectNodes(benchmark::State& state)
{
    std::unique_ptr<ZGraph> graph = FreshMaze();
    const bool joined = state.range(0) != 0;
    std::vector<std::pair<ZNode*, ZNode*>> pairs;
    for (const Cell& c : RandomCells(1 << 16, true)) {
        ZNode* a = graph->NodeAt(c.X, c.Y);
        for (const Cell& d : {Cell{c.X + 1, c.Y}, Cell{c.X, c.Y + 1}}) {
            ZNode* b = graph->NodeAt(d.X, d.Y);
            if (b && (a->ConnectorTo(b) != nullptr) == joined)
                pairs.emplace_back(a, b);
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[i++ % pairs.size()];
        const auto from = std::chrono::steady_clock::now();
        ZNodeConnector* e = graph->ConnectNodes(a, b);
        const auto to = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(from, to));
        if (!joined)
            graph->DeleteConnector(e);
    }
    AddGraphCounters(state, *graph);
}
BENCHMARK(BM_ConnectNodes)->ArgName("joined")->Arg(0)->Arg(1)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
