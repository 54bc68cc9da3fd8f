// Benchmarks of the picture files of the 1000 x 1000 maze (a million
// vertices, about 1.02 million edges): the 640 x 480 view that `lintara-cli
// render` draws by default, as PNG, SVG and PDF, each written whole as the
// command writes it (the scene index built, the picture drawn, encoded and
// written to a file), at the maze's top-left corner and in its middle, as
// read and after a search. And the PDF of the whole maze, scaled onto one
// page of 14,400 points.
#include "graph.h"
#include "lookandfeel.h"
#include "maze.h"
#include "maze_graph.h"
#include "picturefile.h"
#include "search.h"


#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

ZGraph& SharedMaze()
{
    static std::unique_ptr<ZGraph> graph = [] {
        auto g = std::make_unique<ZGraph>();
        BuildMazeGraph(MakeMaze(1000, 1000, 1), *g);
        return g;
    }();
    return *graph;
}

std::string OutputName(const char* extension)
{
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/lintara_picture_bench." + extension;
}

double FileBytes(const std::string& name)
{
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 ? static_cast<double>(st.st_size) : 0;
}

PictureScene MazeScene()
{
    return PictureScene{SharedMaze(), CellGrid{}, LintaraPaintColors(QGuiApplication::palette()), LintaraWindowFont(),
                        {}};
}

// format 0 PNG, 1 SVG, 2 PDF; middle 0: the corner with START, 1: the
// middle of the maze; searched 1: after "Cari!", levels in every label.
void BM_ViewPicture(benchmark::State& state)
{
    static const PictureFormat formats[] = {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf};
    static const char* const extensions[] = {"png", "svg", "pdf"};
    const auto format = static_cast<std::size_t>(state.range(0));
    ZGraph& graph = SharedMaze();
    if (state.range(2) != 0)
        graph.Path = FindPath(graph.StartNode, graph.EndNode, graph.Nodes);
    const QRect view = state.range(1) == 0 ? QRect(0, 0, 640, 480) : QRect(9000, 9000, 640, 480);
    const std::string name = OutputName(extensions[format]);
    for (auto _ : state)
        WritePicture(MazeScene(), view, name, formats[format]);
    state.counters["bytes"] = FileBytes(name);
    std::remove(name.c_str());
    ResetTags(graph.Nodes);
    graph.Path.clear();
}
BENCHMARK(BM_ViewPicture)
    ->ArgNames({"format", "middle", "searched"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0}})
    ->ArgsProduct({{0, 1, 2}, {1}, {1}})
    ->Unit(benchmark::kMillisecond);

// The whole maze as one PDF page: every vertex and edge is drawn.
void BM_WholeMazePdf(benchmark::State& state)
{
    const PictureScene scene = MazeScene();
    const QRect area = *WholeGraphArea(scene);
    const std::string name = OutputName("pdf");
    for (auto _ : state)
        WritePicture(scene, area, name, PictureFormat::Pdf);
    state.counters["bytes"] = FileBytes(name);
    state.counters["page_width"] = PdfPageFor(area.size()).Size.width();
    state.counters["page_height"] = PdfPageFor(area.size()).Size.height();
    std::remove(name.c_str());
}
BENCHMARK(BM_WholeMazePdf)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
