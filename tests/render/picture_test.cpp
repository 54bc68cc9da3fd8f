// Pixel checks of the drawn picture.
#include "render_fixture.h"

#include "graph.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>

namespace {

// Collects the columns of row y that differ from the background. Comparing the whole set makes a
// stray dot fail a test just as a missing one does.
std::set<int> DotColumns(const View& view, int y)
{
    std::set<int> xs;
    for (int x = 0; x < view.Image.width(); ++x)
        if (view.At(x, y) != Background)
            xs.insert(x);
    return xs;
}

}  // namespace

TEST(Picture, DotsStandAtTheCellCornersWithRemaindersOfTheOriginsSign)
{
    ZGraph g;
    GraphPainter painter(g);
    View view(80, 40);
    // -5 % 18 is -5 in C++, so the first dot column falls left of the view and the next ones are
    // -5 + 18 = 13, 31, 49 and 67; 85 is beyond the 80 columns.
    view.Grid.OriginX = -5;
    view.Grid.OriginY = 22;  // 22 % 18: rows 4 and 22
    view.Paint(painter);
    EXPECT_EQ(DotColumns(view, 4), (std::set<int>{13, 31, 49, 67}));
    EXPECT_EQ(DotColumns(view, 22), (std::set<int>{13, 31, 49, 67}));
    EXPECT_TRUE(DotColumns(view, 0).empty());
    EXPECT_TRUE(DotColumns(view, 5).empty());
    EXPECT_EQ(view.At(13, 4), InverseBackground);
}

TEST(Picture, DotsInvertTheBackgroundOnlyWhenTheOriginPixelIsPainted)
{
    ZGraph g;
    GraphPainter painter(g);
    View view(80, 60);
    view.Colors.Background = QColor(0x20, 0x40, 0x60);
    view.Paint(painter);
    // Each colour channel is inverted and alpha kept: 20 40 60 becomes df bf 9f.
    EXPECT_EQ(view.At(18, 18), 0xffdfbf9f);

    View part(80, 60);
    // This area covers columns 10 to 49 and rows 10 to 39 and so leaves out pixel (0, 0). The dots
    // then come out black instead of inverted, and column 50 is the first one to keep the
    // fixture's magenta.
    part.Paint(painter, QRect(10, 10, 40, 30));
    EXPECT_EQ(part.At(18, 18), Black);
    EXPECT_EQ(part.At(19, 18), Background);
    EXPECT_EQ(part.At(0, 0), QColor(Qt::magenta).rgb()) << "outside the area nothing is painted";
    EXPECT_EQ(part.At(50, 18), QColor(Qt::magenta).rgb());
}

TEST(Picture, EdgesRunBetweenCentresAndTheSelectedOneIsRed)
{
    ZGraph g;
    ZNode* a = g.AddNode(1, 1);
    ZNode* b = g.AddNode(6, 1);
    ZNode* c = g.AddNode(1, 3);
    ZNode* d = g.AddNode(6, 3);
    g.SelectedConnector = g.ConnectNodes(a, b);
    g.ConnectNodes(c, d);
    GraphPainter painter(g);
    View view;
    view.Paint(painter);
    // Columns 54 to 89 lie between the discs, which occupy columns 18 to 35 and 108 to 125, so
    // only the lines themselves are sampled.
    for (int x = 3 * 18; x < 5 * 18; ++x) {
        EXPECT_EQ(view.At(x, 27), Red) << x;        // row 1's centre line
        EXPECT_EQ(view.At(x, 63), Highlight) << x;  // row 3's
        EXPECT_NE(view.At(x, 26), Red);
    }
    // The discs cover the ends.
    EXPECT_EQ(view.At(27, 27), White);
    EXPECT_EQ(view.At(6 * 18 + 9, 63), White);

    // Drawn alone, over the picture, the edge changes only its line.
    g.SelectedConnector = nullptr;
    QImage expected = view.Image;
    for (int x = 27; x <= 117; ++x)
        expected.setPixel(x, 27, Highlight);
    // Unlike in a full paint, no disc is drawn afterwards, so the line stays visible over both
    // discs from centre to centre. The returned rectangle includes both end pixels: columns 27 to
    // 117 of the single row 27.
    const QRect touched = painter.DrawConnector(view.Image, *b->Links.front(), view.Grid, view.Colors);
    EXPECT_EQ(touched, QRect(QPoint(27, 27), QPoint(117, 27)));
    EXPECT_EQ(view.Image, expected);
}

TEST(Picture, PathIsATwoPixelGreenLineOverTheDiscs)
{
    ZGraph g;
    ZNode* a = g.AddNode(1, 1);
    ZNode* b = g.AddNode(5, 1);
    ZNode* c = g.AddNode(5, 5);
    g.ConnectNodes(a, b);
    g.ConnectNodes(b, c);
    g.Path = {c, b, a};
    GraphPainter painter(g);
    View view;
    view.Paint(painter);
    const int y = 27, x = 99;  // centre row of row 1, centre column of column 5
    // The line fills the centre row and the row above it, 26 and 27. Column 90 is the first of b's
    // cell, so the pixel over the line is disc white there and background at 45 and 60.
    for (int px : {45, 60, 90 /*over b's disc*/}) {
        EXPECT_EQ(view.At(px, y - 2), px >= 90 ? White : Background) << px;
        EXPECT_EQ(view.At(px, y - 1), Green) << px;
        EXPECT_EQ(view.At(px, y), Green) << px;
        EXPECT_NE(view.At(px, y + 1), Green) << px;
    }
    // Going down, the line fills the centre column and the one to its left, 98 and 99. Row 99 is
    // c's centre, so the line runs all the way to the last vertex.
    for (int py : {40, 60, 99 /*over c's disc*/}) {
        EXPECT_NE(view.At(x - 2, py), Green) << py;
        EXPECT_EQ(view.At(x - 1, py), Green) << py;
        EXPECT_EQ(view.At(x, py), Green) << py;
        EXPECT_NE(view.At(x + 1, py), Green) << py;
    }
    EXPECT_EQ(view.At(27, 27), Green) << "over a's disc";

    // A path of one vertex draws nothing.
    g.Path = {b};
    view.Paint(painter);
    EXPECT_EQ(view.At(60, 26), Background);
    EXPECT_EQ(view.At(60, 27), Highlight);
}

TEST(Picture, VertexIsAWhiteDiscInscribedInItsCell)
{
    ZGraph g;
    g.AddNode(2, 2);
    GraphPainter painter(g);
    View view;
    view.Paint(painter);
    const int l = 36, t = 36;
    // Centre column and row reach the cell's edges; the corners stay background.
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(view.At(l + 9, t + i), White) << i;
        // The rightmost column is white only in its middle six rows, 6 to 11, which tells a disc
        // from a filled square.
        EXPECT_EQ(view.At(l + 17, t + i) == White, i >= 6 && i <= 11) << i;
    }
    EXPECT_EQ(view.At(l + 17, t + 17), Background);
    EXPECT_EQ(view.At(l + 18, t + 9), Background);
    EXPECT_EQ(view.At(l + 9, t + 18), Background);
}

TEST(Picture, LabelsLieOnWhiteBoxesAtTheCellsTopLeftCorner)
{
    ZGraph g;
    ZNode* start = g.AddNode(4, 2);
    ZNode* end = g.AddNode(4, 12);
    ZNode* plain = g.AddNode(4, 22);
    start->SetName("A");
    start->Tag = 1;
    end->Tag = 4;
    g.StartNode = start;
    g.EndNode = end;
    GraphPainter painter(g);
    View view(160, 120);
    // With 4-pixel cells the boxes start at column 16 and rows 8, 48 and 88, so each has 40 rows
    // before the next one begins.
    view.Grid.CellWidth = view.Grid.CellHeight = 4;  // tiny discs: the boxes stand out
    view.Paint(painter);

    QFont font = view.Font;
    // The widths must be measured with the same font strategy as the drawing, where text has no
    // grey edge pixels: the loop below accepts nothing but pure black and white.
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(font);
    const struct {
        const ZNode* node;
        QString label;
    } cases[] = {{start, "START A 1"}, {end, "FINISH  4"}, {plain, "  "}};
    for (const auto& c : cases) {
        const int left = c.node->X * 4, top = c.node->Y * 4;
        const int width = fm.horizontalAdvance(c.label), height = fm.height();
        int black = 0;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) {
                ASSERT_TRUE(view.At(x, y) == White || view.At(x, y) == Black) << c.label.toStdString() << x << "," << y;
                black += view.At(x, y) == Black;
            }
        // Text must leave black pixels, while the plain vertex's two blanks must give a box that
        // is entirely white.
        EXPECT_EQ(black > 0, c.label.trimmed().size() > 0) << c.label.toStdString();
        // The box ends at the label's width and the font's height.
        for (int y = top + 1; y < top + height; y += 2)
            EXPECT_NE(view.At(left + width, y), White) << c.label.toStdString() << " row " << y;
        for (int x = left + 1; x < left + width; x += 2)
            EXPECT_NE(view.At(x, top + height), White) << c.label.toStdString() << " column " << x;
        // The last pixel inside the box is white, which together with the checks just outside
        // fixes its size exactly.
        EXPECT_EQ(view.At(left + width - 1, top + height - 1), White) << c.label.toStdString();
    }
}

TEST(Picture, LaterVerticesCoverEarlierLabels)
{
    ZGraph g;
    ZNode* first = g.AddNode(1, 1);
    first->SetName("a long name that runs over the next cells");
    g.AddNode(3, 1);
    GraphPainter painter(g);
    View view;
    view.Paint(painter);
    // The second vertex's disc and blank box lie over the first's text.
    QImage alone(view.Image.size(), LintaraCanvasFormat);
    ZGraph h;
    h.AddNode(3, 1);
    GraphPainter other(h);
    other.Paint(alone, alone.rect(), view.Grid, view.Cursor, view.Colors, view.Font);
    for (int y = 18; y < 36; ++y)
        for (int x = 54; x < 72; ++x)
            if (alone.pixel(x, y) == White) {
                EXPECT_EQ(view.At(x, y), White) << x << "," << y;
            }
}

TEST(Picture, CursorCellHasAnInvertedDottedOutline)
{
    ZGraph g;
    GraphPainter painter(g);
    View view;
    view.Cursor = Cell{1, 1};
    view.Paint(painter);
    // Outline of the pixels 18..35: those with an even x + y are inverted.
    const struct {
        int x, y;
        bool inverted;
    } cases[] = {{18, 18, true}, {19, 18, false}, {20, 18, true}, {35, 19, true}, {35, 20, false},
                 {18, 35, false}, {19, 35, true}, {20, 20, false}, {17, 17, false}, {36, 36, false}};
    for (const auto& c : cases) {
        // A grid dot inside the outline is inverted twice: at (18, 18) the dot is 101010 and the
        // cursor turns it back into efefef. (36, 36) is a dot just outside the outline and stays
        // inverted once.
        const QRgb base = (c.x % 18 == 0 && c.y % 18 == 0) ? InverseBackground : Background;
        EXPECT_EQ(view.At(c.x, c.y), c.inverted ? base ^ 0x00ffffffu : base) << c.x << "," << c.y;
    }
}

TEST(Picture, InvertingDrawingsVanishWhenDrawnTwice)
{
    ZGraph g;
    ZNode* a = g.AddNode(1, 1);
    ZNode* b = g.AddNode(7, 4);
    g.ConnectNodes(a, b);
    g.AddNode(3, 5)->SetName("label");
    GraphPainter painter(g);
    View view;
    view.Paint(painter);
    const QImage picture = view.Image;
    const CellGrid& grid = view.Grid;

    // In the 200 x 150 view, column -1 and the INT32 extremes lie wholly outside, cell (10, 7)
    // fits completely, and cell (11, 8) starts at (198, 144) and is cut at the right and bottom
    // edges.
    const Cell cells[] = {{1, 1}, {0, 0}, {-1, 3}, {10, 7}, {11, 8}, {INT32_MAX, INT32_MIN}};
    for (const Cell& c : cells) {
        const QRect once = GraphPainter::DrawFocusRect(view.Image, grid, c);
        // The returned rectangle must be empty exactly when no pixel changed, so a caller can rely
        // on it to know what to refresh.
        EXPECT_EQ(once.isEmpty(), view.Image == picture) << c.Col << "," << c.Row;
        GraphPainter::DrawFocusRect(view.Image, grid, c);
        EXPECT_EQ(view.Image, picture) << c.Col << "," << c.Row;
    }

    const PixelPoint from = grid.CellCentre(1, 1);
    // The second end equals the start, and even that line must change a pixel. The other extremes
    // end outside the image, one of them at 5,000,000,000, beyond 32-bit coordinates; since the
    // start is in view, something is still drawn.
    const PixelPoint ends[] = {grid.CellCentre(7, 4), grid.CellCentre(1, 1), {-40, 300}, {5000000000, -3}};
    for (const PixelPoint& to : ends) {
        const QRect once = GraphPainter::DrawXorLine(view.Image, from, to, view.Colors.Highlight);
        EXPECT_NE(view.Image, picture);
        EXPECT_TRUE(view.Image.rect().contains(once));
        GraphPainter::DrawXorLine(view.Image, from, to, view.Colors.Highlight);
        EXPECT_EQ(view.Image, picture) << to.X << "," << to.Y;
    }
    // Exclusive-or of the highlight colour with the background.
    GraphPainter::DrawXorLine(view.Image, from, {100, 27}, view.Colors.Highlight);
    // ef ef ef xor 30 8c c6 gives df 63 29. The two opaque alphas cancel to zero, hence the or
    // that sets alpha again. The edge a-b is well below row 27 at column 60, so the pixel held
    // plain background before.
    EXPECT_EQ(view.At(60, 27), (Background ^ Highlight) | 0xff000000u);
}

TEST(Picture, SingleVertexDrawnAtOnceMatchesTheRepaint)
{
    ZGraph g;
    GraphPainter painter(g);
    View view;
    view.Paint(painter);
    ZNode* v = g.AddNode(2, 3);
    v->SetName("new");
    g.StartNode = v;
    // The vertex is drawn straight onto the picture of the empty graph. That must equal a full
    // repaint, and the returned rectangle must cover at least the vertex's cell at (36, 54).
    const QRect touched = painter.DrawNode(view.Image, *v, view.Grid, view.Font);
    const QImage drawnAtOnce = view.Image;
    painter.InvalidateLabels();
    view.Paint(painter);
    EXPECT_EQ(drawnAtOnce, view.Image);
    EXPECT_TRUE(touched.contains(QRect(36, 54, 18, 18)));
}

TEST(Picture, KnownLabelsLookLikeTheTextDrawnDirectly)
{
    ZGraph g, unlabelled;
    // The names bring in descenders, accented and Chinese characters given as UTF-8, and letter
    // pairs that fonts often kern.
    const char* const names[] = {"A", "gjpqy|", "\xc3\xa9t\xc3\xa9 \xe6\xbc\xa2", "WAVE Ty"};
    for (int i = 0; i < 4; ++i) {
        ZNode* v = g.AddNode(1, 1 + 2 * i);
        v->SetName(names[i]);
        v->Tag = 100 * i + 7;
        unlabelled.AddNode(1, 1 + 2 * i);
    }
    g.StartNode = g.Nodes.front();
    GraphPainter painter(g);
    // The expected picture starts from the same vertices without names or levels; their small
    // blank boxes vanish under the wider white boxes filled in below.
    GraphPainter discsOnly(unlabelled);
    View view(200, 160);
    for (int round = 0; round < 2; ++round) {  // the second paint uses what the first one kept
        view.Paint(painter);
        View direct(200, 160);
        direct.Paint(discsOnly);
        QPainter p(&direct.Image);
        QFont font = view.Font;
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        p.setPen(Qt::black);
        for (const ZNode* v : g.Nodes) {
            const QString text = LabelText(g, *v);
            const QFontMetrics fm(font);
            p.fillRect(QRect(18, v->Y * 18, fm.horizontalAdvance(text), fm.height()), Qt::white);
            // drawText takes the baseline, so the font's ascent is added to the top of the box.
            p.drawText(QPoint(18, v->Y * 18 + fm.ascent()), text);
        }
        // Painting has to be finished before the image is compared.
        p.end();
        EXPECT_EQ(view.Image, direct.Image) << "round " << round;
    }
}

TEST(Picture, NothingIsDrawnIntoANullImage)
{
    ZGraph g;
    ZNode* a = g.AddNode(0, 0);
    ZNode* b = g.AddNode(2, 1);
    a->SetName("a");
    g.ConnectNodes(a, b);
    g.Path = {b, a};
    GraphPainter painter(g);
    View view;
    QImage none;
    // The area is not empty, and the graph has a label, an edge and a path to draw, so it is the
    // null image alone that leaves nothing to do.
    painter.Paint(none, QRect(0, 0, 50, 50), view.Grid, Cell{0, 0}, view.Colors, view.Font);
    EXPECT_TRUE(painter.DrawNode(none, *a, view.Grid, view.Font).isEmpty());
    EXPECT_TRUE(painter.DrawConnector(none, *g.Connectors.front(), view.Grid, view.Colors).isEmpty());
    EXPECT_TRUE(GraphPainter::DrawFocusRect(none, view.Grid, Cell{0, 0}).isEmpty());
    EXPECT_TRUE(GraphPainter::DrawXorLine(none, {0, 0}, {9, 9}, Qt::blue).isEmpty());
    EXPECT_TRUE(none.isNull());
}
