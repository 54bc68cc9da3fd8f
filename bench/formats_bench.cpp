// Benchmarks of the graph formats and of the layout of graphs without cells:
//   - a CSV edge list of 10,000 vertices read and laid out (goal: 5 s);
//   - one of 1,000,000 vertices, laid out by levels (goal: 10 s);
//   - Graphviz's sfdp by size, which sets LayeredThreshold (gridlayout.h);
//   - the 1000 x 1000 maze .grf converted to GraphML and back;
//   - a DOT file with a million edges read;
//   - the layout of 5,000 vertices without edges and the snapping of 20,000
//     points on one spot, against the layout of a 5,000-vertex path (goal:
//     each within a few times the path);
//   - a GML file of 100,000 vertices and 150,000 edges read (gml.h);
//   - the maze written as .grf, GraphML, CSV, JSON and DOT, and each of
//     those files read (goals against the .grf: README.md).
// Input files are made once in a scratch folder.
#include "graphformat.h"
#include "gridlayout.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#ifndef LINTARA_BENCH_MAZE_FILE
#define LINTARA_BENCH_MAZE_FILE "maze1000.grf"
#endif

namespace {

std::string Scratch()
{
    static const std::string dir = [] {
        const std::string path = std::filesystem::temp_directory_path().string() + "/lintara_formats_bench";
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

// A connected sparse graph: a random tree and half as many edges again.
std::vector<LayoutEdge> RandomEdges(std::uint32_t n, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<LayoutEdge> edges;
    for (std::uint32_t v = 1; v < n; ++v)
        edges.emplace_back(static_cast<std::uint32_t>(random() % v), v);
    for (std::uint32_t k = 0; k < n / 2; ++k)
        edges.emplace_back(static_cast<std::uint32_t>(random() % n), static_cast<std::uint32_t>(random() % n));
    return edges;
}

std::string EdgeListFile(std::uint32_t n)
{
    const std::string path = Scratch() + "/edges" + std::to_string(n) + ".csv";
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path);
        out << "source,target\n";
        for (const LayoutEdge& e : RandomEdges(n, n))
            out << "v" << e.first << ",v" << e.second << "\n";
    }
    return path;
}

void ReadEdgeList(benchmark::State& state)
{
    const std::string path = EdgeListFile(static_cast<std::uint32_t>(state.range(0)));
    for (auto _ : state) {
        const auto graph = ReadGraphFile(path, GraphFormat::Csv, {});
        benchmark::DoNotOptimize(graph->Nodes.size());
    }
}
BENCHMARK(ReadEdgeList)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void Sfdp(benchmark::State& state)
{
    const auto n = static_cast<std::uint32_t>(state.range(0));
    const std::vector<LayoutEdge> edges = RandomEdges(n, n);
    for (auto _ : state)
        benchmark::DoNotOptimize(GraphvizLayout(n, edges, "sfdp").size());
}
BENCHMARK(Sfdp)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void Layered(benchmark::State& state)
{
    const auto n = static_cast<std::uint32_t>(state.range(0));
    const std::vector<LayoutEdge> edges = RandomEdges(n, n);
    for (auto _ : state)
        benchmark::DoNotOptimize(LayeredLayout(n, edges).size());
}
BENCHMARK(Layered)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void MazeToGraphmlAndBack(benchmark::State& state)
{
    const char* given = std::getenv("LINTARA_BENCH_MAZE");
    const std::string maze = given && *given ? given : LINTARA_BENCH_MAZE_FILE;
    const std::string graphml = Scratch() + "/maze.graphml", back = Scratch() + "/maze_back.grf";
    for (auto _ : state) {
        const auto graph = ReadGraphFile(maze, GraphFormat::Grf, {});
        WriteGraphFile(*graph, graphml, GraphFormat::GraphML);
        const auto again = ReadGraphFile(graphml, GraphFormat::GraphML, {});
        WriteGraphFile(*again, back, GraphFormat::Grf);
    }
}
BENCHMARK(MazeToGraphmlAndBack)->Unit(benchmark::kMillisecond)->Iterations(1);

void ReadMillionEdgeDot(benchmark::State& state)
{
    const std::string path = Scratch() + "/million.dot";
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path);
        out << "graph {\n";
        for (const LayoutEdge& e : RandomEdges(700000, 7))
            out << "v" << e.first << " -- v" << e.second << ";\n";
        out << "}\n";
    }
    for (auto _ : state) {
        const auto graph = ReadGraphFile(path, GraphFormat::Dot, {});
        benchmark::DoNotOptimize(graph->Connectors.size());
    }
}
BENCHMARK(ReadMillionEdgeDot)->Unit(benchmark::kMillisecond)->Iterations(1);

std::vector<LayoutEdge> PathEdges(std::uint32_t n)
{
    std::vector<LayoutEdge> edges;
    for (std::uint32_t v = 0; v + 1 < n; ++v)
        edges.emplace_back(v, v + 1);
    return edges;
}

void LayOutPath(benchmark::State& state)
{
    const auto n = static_cast<std::uint32_t>(state.range(0));
    const std::vector<LayoutEdge> edges = PathEdges(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(LayOutOnGrid(n, edges).size());
}
BENCHMARK(LayOutPath)->Arg(5000)->Unit(benchmark::kMillisecond);

void LayOutWithoutEdges(benchmark::State& state)
{
    const auto n = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(LayOutOnGrid(n, {}).size());
}
BENCHMARK(LayOutWithoutEdges)->Arg(5000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void SnapCoincidentPoints(benchmark::State& state)
{
    const std::vector<LayoutPoint> points(static_cast<std::size_t>(state.range(0)), LayoutPoint{0.5, -7.25});
    for (auto _ : state)
        benchmark::DoNotOptimize(SnapToCells(points, {}).size());
}
BENCHMARK(SnapCoincidentPoints)->Arg(20000)->Arg(64000)->Unit(benchmark::kMillisecond);

void ReadGml(benchmark::State& state)
{
    const std::string path = Scratch() + "/big.gml";
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path);
        out << "graph [\n  directed 0\n";
        for (std::uint32_t v = 0; v < 100000; ++v)
            out << "  node [\n    id " << v << "\n    label \"v" << v << "\"\n    graphics [\n      x " << v % 400
                << ".5\n      y " << v / 400 << ".25\n    ]\n  ]\n";
        for (const LayoutEdge& e : RandomEdges(100000, 3))
            out << "  edge [\n    source " << e.first << "\n    target " << e.second << "\n  ]\n";
        out << "]\n";
    }
    for (auto _ : state) {
        const auto graph = ReadGraphFile(path, GraphFormat::Gml, {});
        benchmark::DoNotOptimize(graph->Connectors.size());
    }
}
BENCHMARK(ReadGml)->Unit(benchmark::kMillisecond)->Iterations(1);

std::string MazeFile()
{
    const char* given = std::getenv("LINTARA_BENCH_MAZE");
    return given && *given ? given : LINTARA_BENCH_MAZE_FILE;
}

const GraphFormat MazeFormats[] = {GraphFormat::Grf, GraphFormat::GraphML, GraphFormat::Csv, GraphFormat::Json,
                                   GraphFormat::Dot};

std::string MazeAs(GraphFormat format)
{
    return Scratch() + "/maze_as." + InfoOf(format).Extensions[0];
}

void WriteMaze(benchmark::State& state)
{
    const GraphFormat format = MazeFormats[state.range(0)];
    state.SetLabel(InfoOf(format).Name);
    const auto graph = ReadGraphFile(MazeFile(), GraphFormat::Grf, {});
    for (auto _ : state)
        WriteGraphFile(*graph, MazeAs(format), format);
}
BENCHMARK(WriteMaze)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

// Reads the files WriteMaze wrote (it makes the missing ones first).
void ReadMaze(benchmark::State& state)
{
    const GraphFormat format = MazeFormats[state.range(0)];
    state.SetLabel(InfoOf(format).Name);
    if (!std::filesystem::exists(MazeAs(format)))
        WriteGraphFile(*ReadGraphFile(MazeFile(), GraphFormat::Grf, {}), MazeAs(format), format);
    for (auto _ : state) {
        const auto graph = ReadGraphFile(MazeAs(format), format, {});
        benchmark::DoNotOptimize(graph->Connectors.size());
    }
}
BENCHMARK(ReadMaze)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
