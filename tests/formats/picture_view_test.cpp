// SVG and PDF pictures of a view hold only what can show in it, and PDF
// pages stay within the sizes that common viewers open.
#include "formats_fixture.h"

#include "picture_compare.h"
#include "picturefile.h"
#include "search.h"

#include <QGuiApplication>

#include <algorithm>
#include <regex>
#include <set>
#include <tuple>

namespace {

PictureScene SceneOf(const ZGraph& graph)
{
    return PictureScene{graph, CellGrid{}, LintaraPaintColors(QGuiApplication::palette()), LintaraWindowFont(), {}};
}

// The texts of the labels in an SVG picture, without blanks at their ends.
std::vector<std::string> SvgTexts(const std::string& svg)
{
    std::vector<std::string> texts;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const std::size_t begin = svg.find('>', at) + 1, end = svg.find("</text>", begin);
        // "role name level" with blanks where a part is empty.
        std::string label = svg.substr(begin, end - begin);
        label.erase(0, label.find_first_not_of(' '));
        label.erase(label.find_last_not_of(' ') + 1);
        texts.push_back(label);
    }
    return texts;
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Text is black; edges, the path and the background are not that dark.
bool Black(QRgb pixel)
{
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 100;
}

std::string CellName(int col, int row)
{
    return "n" + std::to_string(col) + "x" + std::to_string(row);
}

}  // namespace

// An 80 x 80 block of named vertices joined in rows: every view holds the
// disc of each vertex whose cell it touches and no other, and the labels of
// the vertices near it only.
TEST_F(FormatsTest, SvgOfAViewHoldsOnlyTheVerticesThatTouchIt)
{
    constexpr int side = 80, cell = 18;
    ZGraph graph;
    for (int row = 0; row < side; ++row) {
        ZNode* left = nullptr;
        for (int col = 0; col < side; ++col) {
            ZNode* v = graph.AddNode(col, row);
            v->SetName(CellName(col, row).c_str());
            if (left)
                graph.ConnectNodes(left, v);
            left = v;
        }
    }
    const QRect views[] = {QRect(0, 0, 640, 480), QRect(500, 430, 640, 480), QRect(-300, -200, 640, 480),
                           QRect(1380, 1390, 100, 80), QRect(5000, 0, 640, 480)};
    for (const QRect& view : views) {
        SCOPED_TRACE(std::to_string(view.left()) + "," + std::to_string(view.top()));
        WritePicture(SceneOf(graph), view, Dir + "/v.svg", PictureFormat::Svg);
        const std::string svg = Slurp(Dir + "/v.svg");
        if (view.left() == 500) {
            ASSERT_TRUE(QSvgRenderer(QString::fromStdString(Dir + "/v.svg")).isValid());
        }

        std::size_t touching = 0;
        std::set<std::string> inside, near;
        for (int row = 0; row < side; ++row)
            for (int col = 0; col < side; ++col) {
                const QRect box(col * cell, row * cell, cell, cell);
                touching += view.intersects(box);
                if (view.contains(box))
                    inside.insert(CellName(col, row));
                // A label is a few cells wide and about a cell high; its
                // glyphs may reach out of its box by about a cell.
                if (view.intersects(box.adjusted(-2 * cell, -2 * cell, 6 * cell, 2 * cell)))
                    near.insert(CellName(col, row));
            }
        EXPECT_EQ(Count(svg, "<circle"), touching);
        std::set<std::string> texts;
        for (const std::string& text : SvgTexts(svg)) {
            EXPECT_EQ(near.count(text), 1u) << text << " lies out of view";
            texts.insert(text);
        }
        for (const std::string& name : inside)
            EXPECT_EQ(texts.count(name), 1u) << name << " is missing";
        // One edge a vertex at most, not the 6,320 of the graph.
        EXPECT_LE(Count(svg, "<polyline"), touching + side);
    }
}

// What lies outside the view but reaches into it is drawn as the canvas
// draws it: edges and the path between vertices out of view, the discs of
// vertices cut by the view's border.
TEST_F(FormatsTest, SvgOfAViewDrawsWhatReachesIntoIt)
{
    // START is in view, the path goes out of it to (10, 12) and through it
    // to FINISH.
    auto graph = GraphOf("START 21 20\nNODE 10 12\nFINISH 50 18\nNODE 0 15\nNODE 60 15\nNODE 30 0\nNODE 30 40\n"
                         "NODE 20 13\nNODE 25 14\nNODE 33 19\nNODE 0 0\nNODE 5 0\nNODE 39 22\n"
                         "CONNECTOR 21 20 10 12\nCONNECTOR 10 12 50 18\nCONNECTOR 0 15 60 15\nCONNECTOR 30 0 30 40\n"
                         "CONNECTOR 0 0 5 0\nCONNECTOR 20 13 25 14\n");
    graph->Path = FindPath(graph->StartNode, graph->EndNode, graph->Nodes);
    const QRect view(369, 189, 360, 216);  // cutting the cells of columns 20 and 39, rows 10 and 22
    WritePicture(SceneOf(*graph), view, Dir + "/v.svg", PictureFormat::Svg);
    WritePicture(SceneOf(*graph), view, Dir + "/v.png", PictureFormat::Png);
    const QImage drawn = SvgPixels(Dir + "/v.svg", view.size());
    ASSERT_FALSE(drawn.isNull());
    const QImage pixels(QString::fromStdString(Dir + "/v.png"));
    EXPECT_LE(BlockDifference(pixels, drawn), 40);
    EXPECT_GT(BlockDifference(pixels, drawn.copy(18, 0, view.width(), view.height())), 100);
    const std::string svg = Slurp(Dir + "/v.svg");
    EXPECT_EQ(Count(svg, "<circle"), 5u) << "the vertices of columns 20, 21, 25, 33 and 39";
}

// A label of thousands of words: the view holds the pieces of it that it
// shows, not the whole text, and nothing of a long label that ends before
// the view or starts after it.
TEST_F(FormatsTest, SvgOfAViewHoldsOnlyThePiecesOfALongLabelInIt)
{
    std::string before, through, after;
    for (int i = 0; i < 2000; ++i) {
        const std::string number = std::to_string(10000 + i).substr(1);
        before += "b" + number + " ";
        through += "t" + number + " ";
        after += "a" + number + " ";
    }
    ZGraph graph;
    graph.AddNode(-10000, 2)->SetName(before.c_str());
    graph.AddNode(0, 5)->SetName(through.c_str());
    graph.AddNode(3000, 8)->SetName(after.c_str());
    const QRect view(40000, 0, 640, 480);
    WritePicture(SceneOf(graph), view, Dir + "/v.svg", PictureFormat::Svg);
    const std::string svg = Slurp(Dir + "/v.svg");
    std::string shown;
    for (const std::string& text : SvgTexts(svg))
        shown += text;
    EXPECT_NE(shown.find('t'), std::string::npos) << "the words in view";
    EXPECT_LT(shown.size(), 4u * 1024) << "a few pieces of 1024 characters";
    EXPECT_EQ(shown.find("t0000"), std::string::npos);
    EXPECT_EQ(shown.find("t1999"), std::string::npos);
    EXPECT_EQ(shown.find('b'), std::string::npos);
    EXPECT_EQ(shown.find('a'), std::string::npos);
    // The words are drawn where the label runs.
    const QImage drawn = SvgPixels(Dir + "/v.svg", view.size());
    ASSERT_FALSE(drawn.isNull());
    int dark = 0;
    for (int y = 5 * 18; y < 6 * 18; ++y)
        for (int x = 0; x < drawn.width(); ++x)
            dark += Black(drawn.pixel(x, y));
    EXPECT_GT(dark, 200);
}

TEST(PdfPage, FitsWhatViewersOpenAndShowsTheWholePicture)
{
    const QSize pictures[] = {{260, 180},      {14400, 14400}, {14401, 100}, {18061, 18036},
                              {16384, 16384}, {100000, 1},    {1, 1},       {2, 500000}};
    for (const QSize& picture : pictures) {
        SCOPED_TRACE(std::to_string(picture.width()) + "x" + std::to_string(picture.height()));
        const PdfPage page = PdfPageFor(picture);
        const bool fits = picture.width() <= LargestPdfPage && picture.height() <= LargestPdfPage;
        EXPECT_EQ(page.Scale == 1.0, fits);
        EXPECT_EQ(std::max(page.Size.width(), page.Size.height()) == LargestPdfPage, !fits || picture == QSize(14400, 14400));
        for (const auto& [points, pixels, shown] :
             {std::tuple{page.Size.width(), picture.width(), page.Shown.width()},
              std::tuple{page.Size.height(), picture.height(), page.Shown.height()}}) {
            EXPECT_GE(points, SmallestPdfPage);
            EXPECT_LE(points, LargestPdfPage);
            EXPECT_LE(pixels * page.Scale, points + 1e-6) << "the whole picture on the page";
            EXPECT_GE(shown, pixels);
            EXPECT_GE(shown * page.Scale, points - 1e-6) << "filling the page";
            EXPECT_LT((shown - 1) * page.Scale, points);
            if (fits && pixels >= SmallestPdfPage) {
                EXPECT_EQ(points, pixels) << "a point a pixel";
            }
        }
    }
}

// A whole graph wider than 14,400 points is scaled onto one page that
// poppler reads at that size and draws whole: FINISH's label at the far
// end of the page.
TEST_F(FormatsTest, WideWholeGraphPdfIsScaledOntoOnePage)
{
    const auto graph = GraphOf("START 0 0 a\nFINISH 1000 4 b\nCONNECTOR 0 0 1000 4\n");
    const PictureScene scene = SceneOf(*graph);
    const auto area = WholeGraphArea(scene);
    ASSERT_TRUE(area);
    ASSERT_GT(area->width(), 18000);
    const std::string pdf = Dir + "/wide.pdf";
    WritePicture(scene, *area, pdf, PictureFormat::Pdf);
    const QSize page = PdfPageFor(area->size()).Size;
    EXPECT_EQ(page.width(), LargestPdfPage);

    std::smatch box;
    const std::string bytes = Slurp(pdf);
    ASSERT_TRUE(std::regex_search(bytes, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
    EXPECT_EQ(std::stod(box[1]), page.width());
    EXPECT_EQ(std::stod(box[2]), page.height());
    const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>&1");
    EXPECT_NE(info.find("Page size:       " + std::to_string(page.width()) + " x " + std::to_string(page.height()) +
                        " pts"),
              std::string::npos)
        << info;

    // The last 100 points of the page, drawn by poppler at a point a pixel.
    const std::string command = "pdftoppm -png -r 72 -singlefile -x " + std::to_string(page.width() - 100) +
                                " -y 0 -W 100 -H " + std::to_string(page.height()) + " '" + pdf + "' '" + Dir +
                                "/end' 2>&1";
    EXPECT_EQ(CommandOutput(command), "");
    const QImage end(QString::fromStdString(Dir + "/end.png"));
    ASSERT_EQ(end.size(), QSize(100, page.height()));
    int dark = 0;
    for (int y = 0; y < end.height(); ++y)
        for (int x = 0; x < end.width(); ++x)
            dark += Black(end.pixel(x, y));
    EXPECT_GT(dark, 10) << "FINISH's label";
}
