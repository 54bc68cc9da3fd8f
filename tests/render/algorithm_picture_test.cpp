// The picture of the searches other than BFS: the frontier in orange while
// stepping, each step drawn the same however it was reached, and the
// distances of Dijkstra and A* under the labels where the cells have room.
#include "render_fixture.h"

#include "algorithms.h"
#include "graph.h"
#include "searchview.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 9 x 6 grid, every cell joined to its right and lower neighbours, with
// diagonals in the top row's cells, START at (0, 2), FINISH at (8, 2).
struct Grid {
    ZGraph G;
    Grid()
    {
        std::vector<std::vector<ZNode*>> at(9, std::vector<ZNode*>(6));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 9; ++x)
                at[x][y] = G.AddNode(x, y);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 9; ++x) {
                if (x + 1 < 9)
                    G.ConnectNodes(at[x][y], at[x + 1][y]);
                if (y + 1 < 6)
                    G.ConnectNodes(at[x][y], at[x][y + 1]);
                if (y == 0 && x + 1 < 9)
                    G.ConnectNodes(at[x][y], at[x + 1][y + 1]);
            }
        G.StartNode = at[0][2];
        G.EndNode = at[8][2];
    }
};

// A pixel of the vertex's disc that neither its label box nor a path
// through the cell's centre (across, down or diagonal) covers.
QRgb DiscPixel(const View& view, const ZNode& v)
{
    return view.At(v.X * 18 + 4, v.Y * 18 + 15);
}

// How many black pixels lie in the cell's second label line.
int TextPixelsUnderLabel(const View& view, const ZNode& v, int cell, int lineHeight)
{
    int count = 0;
    for (int y = v.Y * cell + lineHeight; y < v.Y * cell + 2 * lineHeight; ++y)
        for (int x = v.X * cell; x < v.X * cell + cell; ++x)
            count += view.At(x, y) == Black;
    return count;
}

}  // namespace

TEST(AlgorithmPicture, FrontierIsOrangeWhileStepping)
{
    for (Algorithm a : {Algorithm::Dfs, Algorithm::Dijkstra, Algorithm::AStar, Algorithm::Bidirectional}) {
        SCOPED_TRACE(AlgorithmName(a));
        Grid grid;
        AlgorithmStepper stepper(grid.G, a);
        int orange = 0;
        for (std::int32_t k : {0, 3, stepper.LastStep() / 2, stepper.LastStep()}) {
            stepper.GoTo(k);
            GraphPainter painter(grid.G);
            painter.SetSearchView(StepView(stepper, {true, false, false}));
            View view;
            view.Paint(painter);
            for (ZNode* v : grid.G.Nodes) {
                const bool waiting = stepper.InFrontier(*v);
                orange += waiting;
                ASSERT_EQ(DiscPixel(view, *v) == CanvasColor::Frontier, waiting)
                    << "step " << k << " (" << v->X << ", " << v->Y << ") " << std::hex << DiscPixel(view, *v);
            }
        }
        EXPECT_GT(orange, 3);
    }
}

// Each step after going back and forth, with the painter told only the
// vertices that changed, is what a fresh painter draws, in both looks.
TEST(AlgorithmPicture, SteppingBackAndForthGivesTheSamePicture)
{
    Grid grid;
    AlgorithmStepper stepper(grid.G, Algorithm::AStar);
    GraphPainter painter(grid.G);
    const auto draw = [&](GraphPainter& p, const SearchLook& look) {
        p.SetSearchView(StepView(stepper, look));
        View view;
        view.Paint(p);
        return view.Image;
    };
    const auto tell = [&] { painter.LevelsChanged(stepper.Changed().data(), stepper.Changed().data() + stepper.Changed().size()); };
    for (const SearchLook look : {SearchLook{true, false, false}, SearchLook{true, false, true}}) {
        for (std::int32_t k = 0; k <= stepper.LastStep(); ++k) {
            stepper.GoTo(k);
            painter.InvalidateLabels();
            GraphPainter fresh(grid.G);
            const QImage expected = draw(fresh, look);
            if (stepper.Back()) {
                tell();
                draw(painter, look);
                stepper.Forward();
                tell();
                ASSERT_EQ(draw(painter, look), expected) << "back and forward to step " << k;
            }
        }
    }
}

// Cells 40 pixels high take the distance on a second line; 18-pixel cells
// have no room; DFS knows no distances.
TEST(AlgorithmPicture, DistancesUnderTheLabelsWhereCellsHaveRoom)
{
    Grid grid;
    const SearchRun dijkstra = RunSearch(Algorithm::Dijkstra, grid.G.StartNode, grid.G.EndNode, grid.G.Nodes);
    ZNode* far = dijkstra.Settled.back();  // FINISH, 8.0 from START
    ASSERT_EQ(far, grid.G.EndNode);
    EXPECT_EQ(DistanceText(RunView(dijkstra), *far), "8.0");
    const int line = QFontMetrics(LintaraWindowFont()).height();
    const auto textUnder = [&](const SearchView& look, int cell) {
        GraphPainter painter(grid.G);
        painter.SetSearchView(look);
        View view(9 * cell, 6 * cell);
        view.Grid.CellWidth = view.Grid.CellHeight = cell;
        view.Paint(painter);
        return TextPixelsUnderLabel(view, *far, cell, line);
    };
    EXPECT_GT(textUnder(RunView(dijkstra), 40), 5);
    EXPECT_EQ(textUnder(SearchView{}, 40), 0);
    EXPECT_EQ(textUnder(RunView(dijkstra), 18), 0);
    const SearchRun dfs = RunSearch(Algorithm::Dfs, grid.G.StartNode, grid.G.EndNode, grid.G.Nodes);
    EXPECT_EQ(DistanceText(RunView(dfs), *grid.G.EndNode), "");
    EXPECT_EQ(textUnder(RunView(dfs), 40), 0);
}
