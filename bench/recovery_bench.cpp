// What crash recovery costs on the 1000 x 1000 maze (goal: no edit waits
// more than 16 ms for it).
//
//   BM_Edit/copy:0, copy:1  an edit and its undo through the graph document,
//                           without and with a recovery copy following it:
//                           the difference is what an edit pays (a line of
//                           the step journal)
//   BM_Snapshot             the flat copy of the graph taken on the window's
//                           thread when the document is replaced (New, Load,
//                           Import): paid with the load, never by an edit
//   BM_WriteCopy/steps:N    the whole copy written (Flush) after N steps:
//                           real time is the writer thread's; CPU time is the
//                           window thread's share (the journal handed over)
#include "graphdocument.h"
#include "graphsnapshot.h"
#include "recoverycopy.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Maze {
    QTemporaryDir Dir;
    GraphDocument Doc;
    std::unique_ptr<RecoveryCopy> Copy;

    explicit Maze(bool withCopy)
    {
        Doc.Load(QStringLiteral(LINTARA_BENCH_MAZE_FILE), {});
        if (withCopy)
            Copy = std::make_unique<RecoveryCopy>(Doc, Dir.filePath(QStringLiteral("lintara")));
    }
};

// A vertex of the middle of the maze moved to a free cell beside it, and back.
void BM_Edit(benchmark::State& state)
{
    Maze maze(state.range(0) != 0);
    ZNode* v = maze.Doc.NodeAt(500, 500);
    for (auto _ : state) {
        maze.Doc.MoveNode(v, 2000, 2000);
        maze.Doc.Undo();
    }
    state.counters["vertices"] = static_cast<double>(maze.Doc.Graph().Nodes.size());
}
BENCHMARK(BM_Edit)->ArgName("copy")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Snapshot(benchmark::State& state)
{
    Maze maze(false);
    for (auto _ : state) {
        GraphSnapshot copy = GraphSnapshot::Of(maze.Doc.Graph());
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

void BM_WriteCopy(benchmark::State& state)
{
    Maze maze(true);
    ZNode* v = maze.Doc.NodeAt(500, 500);
    for (std::int64_t i = 0; i < state.range(0); ++i)
        maze.Doc.SetName(v, "langkah " + std::to_string(i));
    maze.Copy->Flush();  // the start graph once
    for (auto _ : state) {
        maze.Doc.SetName(v, "lagi");
        maze.Doc.Undo();
        maze.Copy->Flush();
    }
}
BENCHMARK(BM_WriteCopy)->ArgName("steps")->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
