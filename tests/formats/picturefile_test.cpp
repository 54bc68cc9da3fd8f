// Pictures as files: the SVG and PDF pictures draw what the canvas's own
// painter draws, and cover the whole graph when asked.
#include "formats_fixture.h"

#include "graphpainter.h"
#include "picture_compare.h"
#include "picturefile.h"
#include "search.h"

#include <QGuiApplication>

#include <regex>

namespace {

// Unnamed vertices (blank label boxes) and a path: no text, whose
// antialiasing would differ between the painters.
const char Grf[] = "START 1 1\nNODE 6 2\nNODE 3 7\nFINISH 9 8\nNODE 12 3\n"
                   "CONNECTOR 1 1 6 2\nCONNECTOR 6 2 9 8\nCONNECTOR 1 1 3 7\nCONNECTOR 3 7 9 8\nCONNECTOR 12 3 6 2\n";

PictureScene SceneOf(const ZGraph& graph)
{
    return PictureScene{graph, CellGrid{}, LintaraPaintColors(QGuiApplication::palette()), LintaraWindowFont(), {}};
}

}  // namespace

TEST_F(FormatsTest, SvgPictureDrawsWhatTheCanvasDraws)
{
    auto graph = GraphOf(Grf);
    graph->Path = FindPath(graph->StartNode, graph->EndNode, graph->Nodes);
    const QRect area(0, 0, 260, 180);
    WritePicture(SceneOf(*graph), area, Dir + "/g.svg", PictureFormat::Svg);
    WritePicture(SceneOf(*graph), area, Dir + "/g.png", PictureFormat::Png);

    const QImage drawn = SvgPixels(Dir + "/g.svg", area.size());
    ASSERT_FALSE(drawn.isNull());
    const QImage pixels(QString::fromStdString(Dir + "/g.png"));
    ASSERT_EQ(pixels.size(), drawn.size());
    EXPECT_LE(BlockDifference(pixels, drawn), 40);
    // Moved by a cell, the same picture differs plainly.
    EXPECT_GT(BlockDifference(pixels, drawn.copy(18, 0, area.width(), area.height())), 100);
}

TEST_F(FormatsTest, WholeGraphPicturesCoverEveryVertexWithAMargin)
{
    const auto graph = GraphOf("NODE -3 -2 west\nNODE 20 4 east\n");
    const PictureScene scene = SceneOf(*graph);
    const auto area = WholeGraphArea(scene);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->left(), -4 * 18);
    EXPECT_EQ(area->top(), -3 * 18);
    EXPECT_GE(area->right(), 22 * 18 - 1);
    EXPECT_EQ(area->bottom(), 6 * 18 - 1);
    EXPECT_FALSE(WholeGraphArea(SceneOf(*GraphOf(""))));

    WritePicture(scene, *area, Dir + "/g.pdf", PictureFormat::Pdf);
    const std::string pdf = Slurp(Dir + "/g.pdf");
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    // One point of the page for each pixel of the picture.
    std::smatch box;
    ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
    EXPECT_NEAR(std::stod(box[1]), area->width(), 0.5);
    EXPECT_NEAR(std::stod(box[2]), area->height(), 0.5);
}
