// Benchmarks of the drawing on the 1000 x 1000 maze (a million vertices,
// about 1.02 million edges): a full repaint of a 1000 x 600 view, with and
// without a search's levels and path, the first repaint after a search and
// after an edit (the spatial index is rebuilt), and, for comparison, a
// repaint that walks every item. Zoomed: the whole maze fitted into a
// 1000 x 700 view (two cells a pixel), before and after a search (with
// the discs in their levels' colours or white), and one
// zoom step about the pointer from there. And a repaint of one label of
// 4,194,304 characters.
#include "graph.h"
#include "graphpainter.h"
#include "lookandfeel.h"
#include "maze.h"
#include "maze_graph.h"
#include "search.h"
#include "zoom.h"

#include <QImage>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr std::int32_t MazeSide = 1000;
constexpr std::uint64_t MazeSeed = 1;

ZGraph& SharedMaze()
{
    static std::unique_ptr<ZGraph> graph = [] {
        auto g = std::make_unique<ZGraph>();
        BuildMazeGraph(MakeMaze(MazeSide, MazeSide, MazeSeed), *g);
        return g;
    }();
    return *graph;
}

struct Viewer {
    explicit Viewer(ZGraph& graph, int width = 1000, int height = 600)
        : Graph(graph), Painter(graph), Image(width, height, LintaraCanvasFormat)
    {
    }
    void Paint() { Painter.Paint(Image, Image.rect(), Grid, Cell{3, 3}, Colors, Font); }

    ZGraph& Graph;
    GraphPainter Painter;
    QImage Image;
    CellGrid Grid;
    PaintColors Colors = LintaraPaintColors(QGuiApplication::palette());
    QFont Font = LintaraWindowFont();
};

// Where the view looks: the maze's top-left corner (START in view) or its middle.
void Place(Viewer& v, std::int64_t where)
{
    v.Grid.OriginX = where == 0 ? 0 : -9000;
    v.Grid.OriginY = where == 0 ? 0 : -9000;
}

void BM_Repaint(benchmark::State& state)
{
    ZGraph& graph = SharedMaze();
    ResetTags(graph.Nodes);
    graph.Path.clear();
    Viewer v(graph);
    Place(v, state.range(0));
    v.Paint();  // builds the index
    for (auto _ : state) {
        v.Paint();
        benchmark::DoNotOptimize(v.Image.constBits());
    }
}
BENCHMARK(BM_Repaint)->ArgName("middle")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RepaintAfterSearch(benchmark::State& state)
{
    ZGraph& graph = SharedMaze();
    graph.Path = FindPath(graph.StartNode, graph.EndNode, graph.Nodes);
    Viewer v(graph);
    Place(v, state.range(0));
    v.Paint();
    for (auto _ : state) {
        v.Paint();
        benchmark::DoNotOptimize(v.Image.constBits());
    }
    state.counters["path"] = static_cast<double>(graph.Path.size());
    ResetTags(graph.Nodes);
    graph.Path.clear();
}
BENCHMARK(BM_RepaintAfterSearch)->ArgName("middle")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first repaint after a search: every label is measured again, and the
// labels in view are drawn for the first time.
void BM_FirstRepaintAfterSearch(benchmark::State& state)
{
    ZGraph& graph = SharedMaze();
    for (auto _ : state) {
        state.PauseTiming();
        ResetTags(graph.Nodes);
        graph.Path.clear();
        auto v = std::make_unique<Viewer>(graph);
        Place(*v, 1);
        v->Paint();
        graph.Path = FindPath(graph.StartNode, graph.EndNode, graph.Nodes);
        v->Painter.InvalidateLabels();
        state.ResumeTiming();
        v->Paint();
        benchmark::DoNotOptimize(v->Image.constBits());
    }
    ResetTags(graph.Nodes);
    graph.Path.clear();
}
BENCHMARK(BM_FirstRepaintAfterSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first repaint after an edit: the whole index is built again.
void BM_RepaintAfterEdit(benchmark::State& state)
{
    ZGraph& graph = SharedMaze();
    Viewer v(graph);
    v.Paint();
    ZNode* moved = graph.Nodes.back();
    const std::int32_t x = moved->X, y = moved->Y;
    bool away = false;
    for (auto _ : state) {
        away = !away;
        graph.MoveNode(moved, away ? -5 : x, away ? -5 : y);
        v.Paint();
        benchmark::DoNotOptimize(v.Image.constBits());
    }
    graph.MoveNode(moved, x, y);
}
BENCHMARK(BM_RepaintAfterEdit)->Unit(benchmark::kMillisecond);

void BM_RepaintWalkingEveryItem(benchmark::State& state)
{
    Viewer v(SharedMaze());
    v.Painter.SetCulling(false);
    for (auto _ : state) {
        v.Paint();
        benchmark::DoNotOptimize(v.Image.constBits());
    }
}
BENCHMARK(BM_RepaintWalkingEveryItem)->Unit(benchmark::kMillisecond);

CellBox MazeBox()
{
    return CellBox{0, MazeSide - 1, 0, MazeSide - 1};
}

// A 1000 x 700 view of the whole maze, drawn as the window draws it zoomed.
struct FittedViewer : Viewer {
    explicit FittedViewer(ZGraph& graph) : Viewer(graph, 1000, 700)
    {
        Painter.SetZoomDetail(true);
        Grid = FitGrid(MazeBox(), Image.width(), Image.height());
    }
};

void BM_FittedRepaint(benchmark::State& state)
{
    ZGraph& graph = SharedMaze();
    const std::int64_t look = state.range(0);  // 0 as read, 1 searched, 2 searched with level colours
    if (look > 0)
        graph.Path = FindPath(graph.StartNode, graph.EndNode, graph.Nodes);
    FittedViewer v(graph);
    if (look == 2) {
        SearchView view;
        for (const ZNode* n : graph.Nodes)
            view.ColourScale = std::max(view.ColourScale, n->Tag);
        v.Painter.SetSearchView(view);
    }
    v.Paint();
    for (auto _ : state) {
        v.Paint();
        benchmark::DoNotOptimize(v.Image.constBits());
    }
    state.counters["cells_per_pixel"] = v.Grid.CellsPerPixel;
    ResetTags(graph.Nodes);
    graph.Path.clear();
}
BENCHMARK(BM_FittedRepaint)->ArgName("look")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One zoom step about the view's centre from the fitted view and back: the
// repaint at the new zoom.
void BM_ZoomStep(benchmark::State& state)
{
    ZGraph& graph = SharedMaze();
    graph.Path = FindPath(graph.StartNode, graph.EndNode, graph.Nodes);
    FittedViewer v(graph);
    v.Paint();
    const CellGrid fitted = v.Grid;
    const PixelPoint centre{500, 350};
    bool in = false;
    for (auto _ : state) {
        in = !in;
        v.Grid = in ? ZoomAbout(fitted, ZoomedIn(Zoom::Of(fitted)), centre) : fitted;
        v.Paint();
        benchmark::DoNotOptimize(v.Image.constBits());
    }
    ResetTags(graph.Nodes);
    graph.Path.clear();
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);

// A repaint of a vertex whose label has 4,194,304 characters (wider than
// Qt lays out at once), at the label's start or a million pixels into it:
// only the pieces in view are laid out.
void BM_RepaintHugeLabel(benchmark::State& state)
{
    ZGraph graph;
    std::string name;
    for (int i = 0; i < (1 << 22); ++i)
        name += i % 2 ? 'W' : static_cast<char>('0' + i / 2 % 10);
    graph.AddNode(1, 1)->SetName(name.c_str());
    Viewer v(graph);
    v.Grid.OriginX = state.range(0) == 0 ? 0 : -1000000;
    v.Paint();  // measures the label once
    for (auto _ : state) {
        v.Paint();
        benchmark::DoNotOptimize(v.Image.constBits());
    }
}
BENCHMARK(BM_RepaintHugeLabel)->ArgName("inside")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
