// The picture zoomed out: vertices as filled squares, several cells to a
// pixel, and what stays in view at every size.
#include "render_fixture.h"

#include "graph.h"
#include "searchview.h"
#include "zoom.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels PixelsOf(const View& view, QRgb colour)
{
    Pixels found;
    for (int y = 0; y < view.Image.height(); ++y)
        for (int x = 0; x < view.Image.width(); ++x)
            if (view.At(x, y) == colour)
                found.insert({x, y});
    return found;
}

Pixels Block(int left, int top, int width, int height)
{
    Pixels block;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            block.insert({x, y});
    return block;
}

struct ZoomedView : View {
    ZoomedView(Zoom zoom, int width = 60, int height = 40) : View(width, height)
    {
        Grid = zoom.Grid(0, 0);
    }
};

}  // namespace

TEST(Overview, AVertexIsTheFilledSquareOfItsCellWithoutDotsOrLabel)
{
    ZGraph g;
    ZNode* v = g.AddNode(2, 1);
    v->SetName("Bogor");
    g.StartNode = v;
    GraphPainter painter(g);
    painter.SetZoomDetail(true);
    ZoomedView view(Zoom{4, 1});
    view.Paint(painter);
    EXPECT_EQ(PixelsOf(view, White), Block(8, 4, 4, 4));
    EXPECT_TRUE(PixelsOf(view, Black).empty()) << "no label";
    EXPECT_EQ(PixelsOf(view, Background).size(), 60u * 40u - 16u) << "no dots";
}

TEST(Overview, APixelShowsAVertexWhenAnyOfItsCellsHoldsOne)
{
    ZGraph g;
    g.AddNode(4, 4);   // pixel (1, 1)
    g.AddNode(5, 7);   // pixel (1, 2)
    g.AddNode(3, 5);   // pixel (1, 1) too
    g.AddNode(-1, 0);  // pixel (-1, 0): out of view
    g.AddNode(179, 119);
    GraphPainter painter(g);
    painter.SetZoomDetail(true);
    ZoomedView view(Zoom{1, 3});
    view.Paint(painter);
    EXPECT_EQ(PixelsOf(view, White), (Pixels{{1, 1}, {1, 2}, {59, 39}}));

    // The same with the pixel grid shifted by the origin.
    view.Grid.OriginX = 10;
    view.Paint(painter);
    EXPECT_EQ(PixelsOf(view, White), (Pixels{{9, 0}, {11, 1}, {11, 2}}));
}

TEST(Overview, EdgesShowBetweenDistantCellsAndTheSelectedOneGoesOnTop)
{
    ZGraph g;
    ZNode* a = g.AddNode(1, 1);
    ZNode* b = g.AddNode(2, 1);
    ZNode* c = g.AddNode(8, 1);
    ZNode* d = g.AddNode(1, 5);
    ZNode* e = g.AddNode(2, 5);
    g.ConnectNodes(a, b);
    g.ConnectNodes(b, c);
    g.SelectedConnector = g.ConnectNodes(d, e);
    GraphPainter painter(g);
    painter.SetZoomDetail(true);
    ZoomedView view(Zoom{4, 1});
    view.Paint(painter);
    // Row 1's centre line: squares of a and b meet, then the edge b-c, then c.
    for (int x = 4; x < 12; ++x)
        EXPECT_EQ(view.At(x, 6), White) << x;
    for (int x = 12; x < 32; ++x)
        EXPECT_EQ(view.At(x, 6), Highlight) << x;
    EXPECT_EQ(view.At(32, 6), White);
    // The selected edge between neighbours runs red over their squares.
    for (int x = 6; x <= 10; ++x)
        EXPECT_EQ(view.At(x, 22), Red) << x;
    EXPECT_EQ(view.At(5, 22), White);
    EXPECT_EQ(view.At(6, 21), White);
}

TEST(Overview, ThePathStaysATwoPixelGreenLine)
{
    ZGraph g;
    ZNode* a = g.AddNode(0, 10);
    ZNode* b = g.AddNode(40, 10);
    ZNode* c = g.AddNode(40, 40);
    g.ConnectNodes(a, b);
    g.ConnectNodes(b, c);
    g.Path = {a, b, c};
    GraphPainter painter(g);
    painter.SetZoomDetail(true);
    ZoomedView view(Zoom{1, 2});
    view.Paint(painter);
    // Cells 0..40 on row 10 are pixels 0..20 on row 5; column 40 down to
    // row 40 is pixel column 20 down to 20; each line is 2 pixels wide
    // (the 2 x 2 block with the line's pixel at its bottom-right).
    Pixels expected = Block(0, 4, 21, 2);
    for (const auto& p : Block(19, 4, 2, 17))
        expected.insert(p);
    EXPECT_EQ(PixelsOf(view, Green), expected);
}

TEST(Overview, TheCursorMarkerKeepsASizeThatShows)
{
    ZGraph g;
    GraphPainter painter(g);
    painter.SetZoomDetail(true);
    for (const Zoom zoom : {Zoom{1, 1}, Zoom{1, 4}, Zoom{3, 1}}) {
        ZoomedView view(zoom);
        view.Cursor = Cell{30 / zoom.Pixels * zoom.Cells, 20 / zoom.Pixels * zoom.Cells};
        view.Paint(painter);
        const PixelPoint centre = view.Grid.CellCentre(view.Cursor.Col, view.Cursor.Row);
        // The inverted dotted outline of the 7 x 7 box about the centre.
        Pixels expected;
        for (const auto& [x, y] : Block(static_cast<int>(centre.X) - 3, static_cast<int>(centre.Y) - 3, 7, 7))
            if ((x + y) % 2 == 0 && (std::abs(x - centre.X) == 3 || std::abs(y - centre.Y) == 3))
                expected.insert({x, y});
        EXPECT_EQ(PixelsOf(view, InverseBackground), expected) << zoom.Pixels << "/" << zoom.Cells;
    }
}

TEST(Overview, TheZoomsDetailChangesNothingWhereLabelsFit)
{
    ZGraph g;
    ZNode* a = g.AddNode(1, 1);
    ZNode* b = g.AddNode(4, 2);
    ZNode* c = g.AddNode(2, 4);
    a->SetName("Depok");
    a->Tag = 1;
    b->Tag = 2;
    g.StartNode = a;
    g.EndNode = c;
    g.SelectedConnector = g.ConnectNodes(a, b);
    g.ConnectNodes(b, c);
    g.Path = {a, b, c};
    for (const Zoom zoom : {ActualSize, Zoom{24, 1}, Zoom{72, 1}}) {
        GraphPainter plain(g);
        GraphPainter zoomed(g);
        zoomed.SetZoomDetail(true);
        ZoomedView one(zoom, 300, 300), other(zoom, 300, 300);
        one.Cursor = other.Cursor = Cell{2, 2};
        one.Paint(plain);
        other.Paint(zoomed);
        EXPECT_EQ(one.Image, other.Image) << zoom.Pixels;
        EXPECT_EQ(zoomed.DrawNode(other.Image, *a, other.Grid, other.Font), plain.DrawNode(one.Image, *a, one.Grid, one.Font));
    }
}

TEST(Overview, SquaresTakeTheirLevelsColoursAndTheLastVertexOfAPixelWins)
{
    ZGraph g;
    g.AddNode(0, 0)->Tag = 1;
    g.AddNode(1, 1)->Tag = 3;  // shares pixel (0, 0) and comes later
    g.AddNode(4, 0)->Tag = 2;  // the frontier
    g.AddNode(6, 0);           // not reached
    SearchView look;
    look.ColourScale = 3;
    look.Frontier = 2;
    for (const bool culling : {true, false}) {
        GraphPainter painter(g);
        painter.SetZoomDetail(true);
        painter.SetCulling(culling);
        painter.SetSearchView(look);
        ZoomedView view(Zoom{1, 2});
        view.Paint(painter);
        EXPECT_EQ(view.At(0, 0), LevelColour(3, 3)) << culling;
        EXPECT_EQ(view.At(2, 0), CanvasColor::Frontier) << culling;
        EXPECT_EQ(view.At(3, 0), White) << culling;
        EXPECT_EQ(view.At(1, 0), Background) << culling;
    }
}
