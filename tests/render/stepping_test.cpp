// The picture of a search shown step by step.
#include "render_fixture.h"

#include "graph.h"
#include "searchview.h"
#include "stepper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr QRgb Orange = CanvasColor::Frontier;
constexpr QRgb LightGreen = CanvasColor::AllPathEdge;

// A pixel of the vertex's disc that its label box does not cover.
QRgb DiscPixel(const View& view, const ZNode& v)
{
    return view.At(v.X * 18 + 9, v.Y * 18 + 16);
}

// A 10 x 7 grid with a wall down column 4 open at rows 0 and 6, some
// vertices named: ties, long labels and a path that turns.
struct WalledGrid {
    ZGraph G;
    WalledGrid()
    {
        std::vector<std::vector<ZNode*>> at(10, std::vector<ZNode*>(7));
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 10; ++x)
                at[x][y] = G.AddNode(x, y);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 10; ++x) {
                if (x + 1 < 10 && (x != 3 || y == 0 || y == 6) && (x != 4 || y == 0 || y == 6))
                    G.ConnectNodes(at[x][y], at[x + 1][y]);
                if (y + 1 < 7 && x != 4)
                    G.ConnectNodes(at[x][y], at[x][y + 1]);
            }
        at[2][3]->SetName("Pasar Baru");
        at[7][1]->SetName("x");
        at[6][5]->SetName(std::string(120, 'W').c_str());  // a wide label
        G.StartNode = at[0][3];
        G.EndNode = at[9][3];
    }
};

}  // namespace

TEST(SteppedPicture, LevelColoursRunAlongViridis)
{
    EXPECT_EQ(LevelColour(1, 5), 0xff440154u);
    EXPECT_EQ(LevelColour(5, 5), 0xfffde725u);
    EXPECT_EQ(LevelColour(3, 5), 0xff21918cu);
    EXPECT_EQ(LevelColour(1, 1), 0xff440154u);
    EXPECT_EQ(LevelColour(6, 11), 0xff21918cu);
}

// Each step drawn after stepping forward and back again, or back and
// forward, with the same painter told only which levels changed, is the
// picture that a fresh painter draws of that step, pixel for pixel, in every
// look.
TEST(SteppedPicture, SteppingBackAndForthGivesTheSamePicture)
{
    WalledGrid grid;
    SearchStepper stepper(grid.G);
    ASSERT_GT(stepper.LastStep(), 10);
    GraphPainter painter(grid.G);
    auto draw = [&](GraphPainter& p, const SearchLook& look) {
        p.SetSearchView(StepView(stepper, look));
        View view;
        view.Paint(p);
        return view.Image;
    };
    auto go = [&](bool forward, const SearchLook& look) {
        const std::int32_t from = stepper.Step();
        if (!(forward ? stepper.Forward() : stepper.Back()))
            return false;
        const LevelSpan changed = stepper.Levels().ChangedBetween(from, stepper.Step());
        painter.LevelsChanged(changed.begin(), changed.end());
        draw(painter, look);
        return true;
    };
    for (const SearchLook look : {SearchLook{true, false, false}, SearchLook{true, true, true}}) {
        for (std::int32_t k = 0; k <= stepper.LastStep(); ++k) {
            stepper.GoTo(k);
            painter.InvalidateLabels();
            GraphPainter fresh(grid.G);
            const QImage expected = draw(fresh, look);
            if (go(false, look)) {
                go(true, look);
                ASSERT_EQ(draw(painter, look), expected) << "back and forward to step " << k;
            }
            if (go(true, look)) {
                go(false, look);
                ASSERT_EQ(draw(painter, look), expected) << "forward and back to step " << k;
            }
        }
    }
}

TEST(SteppedPicture, FrontierAndLevelColours)
{
    ZGraph g;
    ZNode* s = g.AddNode(1, 1);
    ZNode* a = g.AddNode(3, 1);
    ZNode* b = g.AddNode(5, 1);
    ZNode* f = g.AddNode(7, 1);
    g.ConnectNodes(s, a);
    g.ConnectNodes(a, b);
    g.ConnectNodes(b, f);
    g.StartNode = s;
    g.EndNode = f;
    SearchStepper stepper(g);
    stepper.GoTo(1);
    GraphPainter painter(g);
    View view;

    painter.SetSearchView(StepView(stepper, {true, false, false}));
    view.Paint(painter);
    EXPECT_EQ(DiscPixel(view, *s), White);
    EXPECT_EQ(DiscPixel(view, *a), Orange);
    EXPECT_EQ(DiscPixel(view, *b), White);
    EXPECT_EQ(DiscPixel(view, *f), White);

    painter.SetSearchView(StepView(stepper, {true, false, true}));
    view.Paint(painter);
    EXPECT_EQ(DiscPixel(view, *s), LevelColour(1, 4));
    EXPECT_EQ(DiscPixel(view, *a), Orange);
    EXPECT_EQ(DiscPixel(view, *b), White) << "not reached yet";

    // After the search (no frontier), every reached disc takes its colour.
    stepper.GoTo(stepper.LastStep());
    painter.InvalidateLabels();
    painter.SetSearchView(StepView(stepper, {false, false, true}));
    view.Paint(painter);
    EXPECT_EQ(DiscPixel(view, *a), LevelColour(2, 4));
    EXPECT_EQ(DiscPixel(view, *f), 0xfffde725u);
}

// START-a-FINISH and START-b-FINISH: the path takes a (made first); with
// all shortest paths, b's two edges are light green and the path stays green.
TEST(SteppedPicture, AllPathEdgesLieLightGreenUnderThePath)
{
    ZGraph g;
    ZNode* s = g.AddNode(1, 1);
    ZNode* a = g.AddNode(5, 1);
    ZNode* b = g.AddNode(1, 5);
    ZNode* f = g.AddNode(5, 5);
    g.ConnectNodes(s, b);
    g.ConnectNodes(b, f);
    g.ConnectNodes(s, a);
    g.ConnectNodes(a, f);
    g.StartNode = s;
    g.EndNode = f;
    SearchStepper stepper(g);
    GraphPainter painter(g);
    View view;

    painter.SetSearchView(StepView(stepper, {true, true, false}));
    view.Paint(painter);
    EXPECT_EQ(view.At(27, 63), Highlight) << "no path yet, so no light green";

    stepper.GoTo(stepper.LastStep());
    ASSERT_EQ(g.Path, (std::vector<ZNode*>{f, a, s}));
    painter.InvalidateLabels();
    painter.SetSearchView(StepView(stepper, {false, true, false}));
    view.Paint(painter);
    EXPECT_EQ(view.At(27, 63), LightGreen);  // START-b
    EXPECT_EQ(view.At(26, 62), LightGreen);
    EXPECT_EQ(view.At(63, 99), LightGreen);  // b-FINISH
    EXPECT_EQ(view.At(63, 27), Green);       // START-a
    EXPECT_EQ(view.At(99, 63), Green);       // a-FINISH

    painter.SetSearchView(SearchView{});
    view.Paint(painter);
    EXPECT_EQ(view.At(27, 63), Highlight);
    EXPECT_EQ(view.At(63, 27), Green);
}
