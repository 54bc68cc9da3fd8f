// A repaint that draws only what can touch the painted area shows exactly
// what a repaint of every item shows.
#include "render_fixture.h"

#include "graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

// Every choice is drawn from the one generator, Rng, so the scene depends on the seed and on the
// sequence of calls. Adding, dropping or moving a draw changes everything drawn after it, and a
// seed from an earlier failure then no longer gives the same scene.
class RandomScene {
public:
    explicit RandomScene(std::uint64_t seed) : Rng(seed) {}

    // Both ends are included and lo must not exceed hi, so an index into n items is drawn with
    // Uniform(0, n - 1) and n must be at least 1.
    std::int64_t Uniform(std::int64_t lo, std::int64_t hi) { return std::uniform_int_distribution<std::int64_t>(lo, hi)(Rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(Rng); }
    // Takes 64 bits so that callers can add first and clamp afterwards: INT32_MIN + 30 moved by
    // -150 becomes INT32_MIN instead of wrapping round.
    static std::int32_t Saturate(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

    std::string Name()
    {
        // The upper bound of the index drawn below has to follow the number of strings here, five
        // for 0 to 4. They cover multi-byte UTF-8, bytes that are not valid UTF-8, and a control
        // character.
        static const char* const unusual[] = {"\xc3\xa9t\xc3\xa9", "\xe6\xbc\xa2\xe5\xad\x97", "bad\xff\xfe", "tab\there",
                                              "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a"};
        if (Chance(0.05))
            return unusual[Uniform(0, 4)];
        // One name in ten has 60 to 300 characters, the others 1 to 8. The characters are
        // printable ASCII without the blank, so no zero byte cuts the name short when it is passed
        // on through c_str().
        std::string name(static_cast<std::size_t>(Chance(0.1) ? Uniform(60, 300) : Uniform(1, 8)), ' ');
        for (char& c : name)
            c = static_cast<char>(Uniform(0x21, 0x7e));
        return name;
    }

    Cell Near(Cell centre, std::int64_t spread)
    {
        // Half of these cells are drawn from the whole range, the other half are exactly one of
        // its four corners, which a uniform draw would practically never hit.
        if (Chance(0.1))  // anywhere, the ends of the range included
            return Chance(0.5) ? Cell{Saturate(Uniform(INT32_MIN, INT32_MAX)), Saturate(Uniform(INT32_MIN, INT32_MAX))}
                               : Cell{Chance(0.5) ? INT32_MIN : INT32_MAX, Chance(0.5) ? INT32_MIN : INT32_MAX};
        return Cell{Saturate(centre.Col + Uniform(-spread, spread)), Saturate(centre.Row + Uniform(-spread, spread))};
    }

    void Populate(ZGraph& g, Cell centre, std::int64_t spread)
    {
        // At least one vertex, because the draws below use vertices - 1 as their upper bound.
        const int vertices = static_cast<int>(Uniform(1, 160));
        std::vector<ZNode*> nodes;
        for (int i = 0; i < vertices; ++i) {
            const Cell c = Near(centre, spread);
            ZNode* v = g.AddNode(c.Col, c.Row);
            if (Chance(0.3))
                v->SetName(Name().c_str());
            if (Chance(0.4))
                v->Tag = static_cast<std::int32_t>(Chance(0.9) ? Uniform(1, 500) : Uniform(INT32_MIN, INT32_MAX));
            nodes.push_back(v);
        }
        // Both ends are drawn independently, so a vertex can be paired with itself and a pair can
        // come up more than once.
        for (int i = 0, edges = static_cast<int>(Uniform(0, 2 * vertices)); i < edges; ++i) {
            ZNode* a = nodes[static_cast<std::size_t>(Uniform(0, vertices - 1))];
            ZNode* b = nodes[static_cast<std::size_t>(Uniform(0, vertices - 1))];
            g.ConnectNodes(a, b);
        }
        if (Chance(0.7))
            g.StartNode = nodes[static_cast<std::size_t>(Uniform(0, vertices - 1))];
        // Drawn before the test, so that FINISH is left unset when it would fall on START.
        ZNode* end = nodes[static_cast<std::size_t>(Uniform(0, vertices - 1))];
        if (Chance(0.7) && end != g.StartNode)
            g.EndNode = end;
        // The path is any run of up to 12 vertices: neighbours in it need not be joined and a
        // vertex may recur.
        for (int i = 0, length = static_cast<int>(Uniform(0, 12)); i < length; ++i)
            g.Path.push_back(nodes[static_cast<std::size_t>(Uniform(0, vertices - 1))]);
        if (!g.Connectors.empty() && Chance(0.5))
            g.SelectedConnector = g.Connectors.front();
    }

    // A quarter of the areas are the whole image, a quarter start at its top left corner, and half
    // are rectangles of up to 80 pixels a side that may stick out of the image or miss it: x = -20
    // with width 10 touches no pixel.
    QRect Area(const QRect& image)
    {
        switch (Uniform(0, 3)) {
        case 0:
            return image;
        case 1:
            return QRect(0, 0, static_cast<int>(Uniform(1, image.width())), static_cast<int>(Uniform(1, image.height())));
        default: {
            const int x = static_cast<int>(Uniform(-20, image.width())), y = static_cast<int>(Uniform(-20, image.height()));
            return QRect(x, y, static_cast<int>(Uniform(1, 80)), static_cast<int>(Uniform(1, 80)));
        }
        }
    }

    std::mt19937_64 Rng;
};

struct PaintPair {
    QImage Culled, Walked;
};

// Both painters start from copies of the same image and the whole images are compared later, so a
// pixel that only one of them changes outside the area counts as a difference too.
PaintPair PaintBoth(GraphPainter& culled, GraphPainter& walked, const View& view, const QRect& area)
{
    PaintPair p{view.Image.copy(), view.Image.copy()};
    culled.Paint(p.Culled, area, view.Grid, view.Cursor, view.Colors, view.Font);
    walked.Paint(p.Walked, area, view.Grid, view.Cursor, view.Colors, view.Font);
    return p;
}

}  // namespace

TEST(Culling, CulledRepaintEqualsARepaintOfEveryItem)
{
    const std::pair<int, int> cellSizes[] = {{18, 18}, {5, 7}, {1, 1}, {30, 11}, {2, 3}};
    for (std::uint64_t seed = 1; seed <= 250; ++seed) {
        RandomScene scene(seed);
        View view(120, 90);
        // 250 seeds over five sizes give each size 50 scenes.
        const auto [cw, ch] = cellSizes[seed % 5];
        view.Grid.CellWidth = cw;
        view.Grid.CellHeight = ch;
        const Cell centres[] = {{0, 0},
                                {RandomScene::Saturate(scene.Uniform(-5000, 5000)), RandomScene::Saturate(scene.Uniform(-5000, 5000))},
                                {INT32_MIN + 30, INT32_MAX - 30},
                                {INT32_MAX - 10, INT32_MIN + 10}};
        const Cell centre = centres[scene.Uniform(0, 3)];
        // Puts the centre's cell 0 to 120 pixels from the left edge, as long as the origin fits 32
        // bits. For column INT32_MIN + 30 it does not with cells 18 wide: the product is about
        // 38.7 billion, and the origin stays at INT32_MAX. The cast keeps that product from
        // overflowing.
        view.Grid.OriginX = RandomScene::Saturate(-static_cast<std::int64_t>(centre.Col) * cw + scene.Uniform(0, 120));
        view.Grid.OriginY = RandomScene::Saturate(-static_cast<std::int64_t>(centre.Row) * ch + scene.Uniform(0, 90));
        view.Cursor = scene.Near(centre, 120 / cw);

        ZGraph g;
        // The spread reaches somewhat past the 120-pixel picture, 8 cells of 18 pixels or 150 of
        // one pixel to each side, so that there are items outside for culling to leave out.
        scene.Populate(g, centre, std::max(4, 150 / cw));
        // Both painters look at the same graph and live through the edits below, so the second
        // comparison also tests what the culled one kept from its first repaint.
        GraphPainter culled(g);
        GraphPainter walked(g);
        walked.SetCulling(false);

        PaintPair first = PaintBoth(culled, walked, view, scene.Area(view.Image.rect()));
        ASSERT_EQ(first.Culled, first.Walked) << "seed " << seed;

        // Edits after the first repaint: the index follows the graph and the labels.
        ZNode* v = g.Nodes.front();
        g.MoveNode(v, centre.Col, centre.Row);
        ZNode* w = g.AddNode(RandomScene::Saturate(centre.Col - scene.Uniform(1, 60)), centre.Row);
        g.ConnectNodes(v, w);
        g.Nodes.back()->SetName(scene.Name().c_str());
        // Keeps START and FINISH apart when the last vertex is already FINISH.
        g.StartNode = g.Nodes.back() == g.EndNode ? g.StartNode : g.Nodes.back();
        // With three or more vertices the last but one is neither the first nor the last. It may
        // be FINISH, lie on the path or end the selected edge, so the repaint also covers what the
        // deletion leaves of those.
        if (g.Nodes.size() > 2)
            g.DeleteNode(g.Nodes.back()->NodesHook.Prev->X, g.Nodes.back()->NodesHook.Prev->Y);
        culled.InvalidateLabels();
        PaintPair second = PaintBoth(culled, walked, view, scene.Area(view.Image.rect()));
        ASSERT_EQ(second.Culled, second.Walked) << "seed " << seed << " after edits";
    }
}

TEST(Culling, CellsAtTheEndsOfTheRangeDrawWhereTheyAre)
{
    ZGraph g;
    ZNode* low = g.AddNode(INT32_MIN, INT32_MIN);
    ZNode* high = g.AddNode(INT32_MAX, INT32_MAX);
    ZNode* origin = g.AddNode(0, 0);
    low->SetName("low");
    high->Tag = INT32_MIN;
    g.ConnectNodes(low, high);
    g.ConnectNodes(origin, high);
    g.Path = {high, origin, low};
    g.StartNode = low;
    GraphPainter painter(g);

    // One-pixel cells and an origin near the top of the range put the lowest
    // cell at pixel (5, 5).
    View view(40, 40);
    view.Grid = CellGrid{INT32_MAX - 4, INT32_MAX - 4, 1, 1};
    view.Cursor = Cell{INT32_MIN, INT32_MAX};
    view.Paint(painter);
    EXPECT_EQ(view.At(5, 5), Green) << "the path's end over the low vertex";
    EXPECT_EQ(view.At(20, 5), White) << "its label box";
    EXPECT_EQ(view.At(6, 6), Green) << "the path on to the origin's vertex";

    // Every drawing entry with cells and origins at the ends of the range.
    for (const CellGrid& grid : {CellGrid{INT32_MIN, INT32_MAX, 18, 18}, CellGrid{INT32_MAX, INT32_MIN, 65536, 65536},
                                 CellGrid{0, 0, 18, 18}}) {
        // With cells of 65536 pixels, column INT32_MIN lies 2^47 pixels from column 0, so pixel
        // positions here need 64 bits. The cursor set above stays at a corner of the range for
        // these repaints.
        view.Grid = grid;
        view.Paint(painter);
        for (const Cell c : {Cell{INT32_MIN, INT32_MIN}, Cell{INT32_MAX, INT32_MAX}}) {
            EXPECT_TRUE(GraphPainter::DrawFocusRect(view.Image, grid, c).isValid() ||
                        GraphPainter::DrawFocusRect(view.Image, grid, c).isEmpty());
            GraphPainter::DrawXorLine(view.Image, grid.CellCentre(c.Col, c.Row), grid.CellCentre(0, 0), Qt::blue);
        }
        painter.DrawConnector(view.Image, *g.Connectors.front(), grid, view.Colors);
        painter.DrawNode(view.Image, *high, grid, view.Font);
        painter.DrawNode(view.Image, *low, grid, view.Font);
    }
}

// The seed picks the grid modulo 7 and the kind of centre modulo 3; as these share no factor,
// every grid meets both the centres near the ends of the range and the ordinary ones.
TEST(Culling, ZoomedOutCulledRepaintEqualsARepaintOfEveryItem)
{
    // Cells of a few pixels and cells sharing pixels, with the zoom's detail;
    // at 18 pixels the zoom's detail changes nothing.
    const struct {
        std::int32_t pixels, cells;
        bool detailWalked;
    } grids[] = {{1, 1, true}, {1, 2, true}, {1, 3, true}, {4, 1, true}, {12, 1, true}, {1, 64, true}, {18, 1, false}};
    for (std::uint64_t seed = 1; seed <= 140; ++seed) {
        RandomScene scene(seed);
        View view(120, 90);
        const auto& g0 = grids[seed % 7];
        view.Grid.CellWidth = view.Grid.CellHeight = g0.pixels;
        view.Grid.CellsPerPixel = g0.cells;
        const Cell centre = seed % 3 == 0 ? Cell{INT32_MIN + 30, INT32_MAX - 30}
                                          : Cell{RandomScene::Saturate(scene.Uniform(-5000, 5000)),
                                                 RandomScene::Saturate(scene.Uniform(-5000, 5000))};
        // The centre is first turned into its step of the zoomed grid: column 640 at 64 cells to
        // the pixel is step 10, so the origin is -10 plus 0 to 120.
        view.Grid.OriginX = -FloorDiv(centre.Col, g0.cells) * g0.pixels + scene.Uniform(0, 120);
        view.Grid.OriginY = -FloorDiv(centre.Row, g0.cells) * g0.pixels + scene.Uniform(0, 90);
        // As many cells as 120 pixels hold, 7680 at 64 cells to the pixel and 6 at 18 pixels a
        // cell. Multiplying before dividing keeps the whole-number division from losing more than
        // a fraction of a cell.
        const std::int64_t spread = 120 * g0.cells / g0.pixels;
        view.Cursor = scene.Near(centre, spread);

        ZGraph g;
        scene.Populate(g, centre, spread);
        GraphPainter culled(g);
        culled.SetZoomDetail(true);
        GraphPainter walked(g);
        walked.SetCulling(false);
        // The culled painter has the detail on for every grid. Leaving it off here for 18-pixel
        // cells makes the comparison check that it has no effect at that size.
        walked.SetZoomDetail(g0.detailWalked);
        const PaintPair p = PaintBoth(culled, walked, view, scene.Area(view.Image.rect()));
        ASSERT_EQ(p.Culled, p.Walked) << "seed " << seed;
    }
}
