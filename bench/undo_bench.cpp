// Deleting a vertex with its edges and undoing it, through the graph document
// (one undo step each way): the cost follows the vertex's degree, not the
// size of the graph. On the 1000 x 1000 maze (a vertex of the middle with
// the most edges around it), and on a star of 100,000 leaves: its centre (100,000 edges)
// and one leaf (whose edge sits in the centre's long edge list).
#include "graphdocument.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// The vertex with the most edges among the thousand in the middle of the
// document's list.
ZNode* Middle(const GraphDocument& doc)
{
    auto it = doc.Graph().Nodes.begin();
    for (std::size_t i = 0; i < doc.Graph().Nodes.size() / 2; ++i)
        ++it;
    ZNode* best = *it;
    for (int i = 0; i < 1000; ++i, ++it)
        if ((*it)->Links.size() > best->Links.size())
            best = *it;
    return best;
}

void DeleteAndUndo(benchmark::State& state, GraphDocument& doc, const ZNode* v)
{
    const std::int32_t col = v->X;
    const std::int32_t row = v->Y;
    const std::size_t edges = v->Links.size();
    for (auto _ : state) {
        doc.DeleteNode(col, row);
        doc.Undo();
    }
    if (doc.NodeAt(col, row) != v || v->Links.size() != edges)
        state.SkipWithError("the vertex did not come back");
    state.counters["edges"] = static_cast<double>(edges);
}

void BM_DeleteAndUndoInMaze(benchmark::State& state)
{
    GraphDocument doc;
    doc.Load(QStringLiteral(LINTARA_BENCH_MAZE_FILE), {});
    ZNode* v = Middle(doc);
    DeleteAndUndo(state, doc, v);
}
BENCHMARK(BM_DeleteAndUndoInMaze)->Unit(benchmark::kMicrosecond);

// A star: the centre on cell (-1, -1), the leaves on rows of 500 cells.
void LoadStar(GraphDocument& doc, int leaves)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("star.grf");
    {
        std::ofstream out(path.toStdString());
        out << "START -1 -1 pusat\n";
        for (int i = 0; i < leaves; ++i)
            out << "NODE " << i % 500 << ' ' << i / 500 << " \n";
        for (int i = 0; i < leaves; ++i)
            out << "CONNECTOR -1 -1 " << i % 500 << ' ' << i / 500 << '\n';
    }
    doc.Load(path, {});
}

void BM_DeleteAndUndoStarCentre(benchmark::State& state)
{
    GraphDocument doc;
    LoadStar(doc, 100000);
    DeleteAndUndo(state, doc, doc.NodeAt(-1, -1));
}
BENCHMARK(BM_DeleteAndUndoStarCentre)->Unit(benchmark::kMicrosecond);

void BM_DeleteAndUndoStarLeaf(benchmark::State& state)
{
    GraphDocument doc;
    LoadStar(doc, 100000);
    DeleteAndUndo(state, doc, doc.NodeAt(250, 100));
}
BENCHMARK(BM_DeleteAndUndoStarLeaf)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
