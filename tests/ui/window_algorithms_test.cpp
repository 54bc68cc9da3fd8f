// The searches besides breadth-first in the window: the menu "Algoritme",
// "Cari!" and the steps running the chosen one, the pseudocode lit in the
// step panel, and the table of "Bandingkan".
#include "window_fixture.h"

#include "algorithms.h"
#include "algorithmtexts.h"
#include "comparedialog.h"
#include "lookandfeel.h"
#include "searchview.h"

#include <algorithm>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include <set>

namespace {

// Two ways from S to F: over the hill H, two edges 18.87 cells long, and
// along the row through B and C, three edges 10 cells long. The fewest edges
// and the least length differ.
const QByteArray TwoWays = "START 0 0 S\nNODE 5 8 H\nNODE 3 0 B\nNODE 6 0 C\nFINISH 10 0 F\n"
                           "CONNECTOR 0 0 5 8\nCONNECTOR 5 8 10 0\nCONNECTOR 0 0 3 0\nCONNECTOR 3 0 6 0\n"
                           "CONNECTOR 6 0 10 0\n";

class AlgorithmsTest : public WindowTest {
protected:
    // The path as the names of its vertices, end first.
    QStringList PathNames()
    {
        QStringList names;
        for (const ZNode* v : Graph().Path)
            names << QString::fromStdString(std::string(v->NameBytes()));
        return names;
    }
    QStringList Items(QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    // The colour the pseudocode list shows near the right end of the line.
    QRgb LineColour(int line)
    {
        QListWidget* list = Panel()->PseudocodeList;
        list->scrollToItem(list->item(line));
        const QRect r = list->visualItemRect(list->item(line));
        // The row's first pixel: background before the text, inside the
        // viewport however narrow the dock and however long the line.
        return list->viewport()->grab().toImage().pixel(std::max(r.left(), 0) + 1, r.center().y());
    }
    CompareDialog* Compare() const { return form.findChild<CompareDialog*>(); }
};

}  // namespace

TEST_F(AlgorithmsTest, TheMenuSitsBetweenCariAndLangkahWithOneSearchChosen)
{
    QStringList bar;
    for (QAction* a : form.menuBar()->actions())
        bar << QString(a->text()).remove(QLatin1Char('&'));
    const int cari = static_cast<int>(bar.indexOf("Cari!"));
    ASSERT_GE(cari, 0);
    EXPECT_EQ(bar.mid(cari, 3), QStringList({"Cari!", "Algoritme", "Langkah"}));

    QStringList items;
    for (QAction* a : Menu("menuAlgorithm")->actions())
        items << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(items, QStringList({"Pencarian melebar (BFS)", "Pencarian mendalam (DFS)", "Dijkstra (jarak sel)",
                                  "A* (jarak sel)", "BFS dua arah", "-", "Bandingkan"}));
    for (Algorithm a : AllAlgorithms) {
        EXPECT_TRUE(Act(AlgorithmActionName(a))->isCheckable());
        EXPECT_EQ(Act(AlgorithmActionName(a))->isChecked(), a == Algorithm::Bfs) << AlgorithmName(a);
    }
    Act("actionAlgorithmAStar")->trigger();
    for (Algorithm a : AllAlgorithms)
        EXPECT_EQ(Act(AlgorithmActionName(a))->isChecked(), a == Algorithm::AStar) << AlgorithmName(a);
    EXPECT_EQ(Steps().Chosen(), Algorithm::AStar);
}

// "Cari!" runs the chosen search: fewest edges for BFS and the two-way
// search, least length for Dijkstra and A*, and each leaves the Tags and the
// path that the search itself leaves.
TEST_F(AlgorithmsTest, CariRunsTheChosenSearch)
{
    const struct {
        Algorithm Kind;
        QStringList Path;
    } cases[] = {
        {Algorithm::Bfs, {"F", "H", "S"}},
        {Algorithm::Dfs, {"F", "H", "S"}},
        {Algorithm::Dijkstra, {"F", "C", "B", "S"}},
        {Algorithm::AStar, {"F", "C", "B", "S"}},
        {Algorithm::Bidirectional, {"F", "H", "S"}},
    };
    Open(TwoWays);
    for (const auto& c : cases) {
        Act(AlgorithmActionName(c.Kind))->trigger();
        Act("actionSearch")->trigger();
        EXPECT_EQ(PathNames(), c.Path) << AlgorithmName(c.Kind);
        // Dijkstra's and A*'s labels show their distances.
        EXPECT_EQ(Steps().View().Distances != nullptr, HasDistances(c.Kind)) << AlgorithmName(c.Kind);
        const std::vector<std::int32_t> shown = Tags();
        const std::vector<ZNode*> path = Graph().Path;
        ZGraph& graph = const_cast<ZGraph&>(Graph());
        EXPECT_EQ(RunSearch(c.Kind, graph.StartNode, graph.EndNode, graph.Nodes).Path, path) << AlgorithmName(c.Kind);
        EXPECT_EQ(Tags(), shown) << AlgorithmName(c.Kind);
        EXPECT_FALSE(Doc().Modified());
    }
    // Choosing another search takes away what the last one showed.
    Act("actionAlgorithmBfs")->trigger();
    EXPECT_TRUE(Graph().Path.empty());
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
}

// A* step by step: every step forward is undone by the step back, Tags,
// path, frontier and lit line alike; the last step is what "Cari!" shows.
TEST_F(AlgorithmsTest, StepsBackAndForthInAStarWithItsLineLit)
{
    Open(TwoWays);
    Act("actionAlgorithmAStar")->trigger();
    Act("actionSearch")->trigger();
    const std::vector<std::int32_t> cariTags = Tags();
    const std::vector<ZNode*> cariPath = Graph().Path;

    Act("actionStartSteps")->trigger();
    ASSERT_TRUE(Steps().Active());
    EXPECT_TRUE(Dock()->isVisible());
    EXPECT_EQ(Panel()->AlgorithmText->text(), "A* (jarak sel)");
    EXPECT_EQ(Panel()->PseudocodeList->count(), PseudocodeLines(Algorithm::AStar));
    EXPECT_EQ(Items(Panel()->PseudocodeList), Pseudocode(Algorithm::AStar));
    EXPECT_EQ(Panel()->LitLine(), 1) << "step 0 puts START into the queue";
    EXPECT_EQ(Items(Panel()->FrontierList), QStringList({"S   [10.0 = 0.0 + 10.0]"}));
    EXPECT_EQ(Panel()->ReachedText->text(), "0 verteks");
    EXPECT_EQ(Pixel(13, 15), CanvasColor::Frontier) << "START's disc: it is in the queue";

    struct State {
        std::vector<std::int32_t> Tags;
        std::vector<ZNode*> Path;
        QStringList Frontier;
        int Line;
        QString Settled;
    };
    std::vector<State> forward;
    std::set<int> litLines;
    for (;;) {
        forward.push_back({Tags(), Graph().Path, Items(Panel()->FrontierList), Panel()->LitLine(),
                           Panel()->ReachedText->text()});
        const int line = Panel()->LitLine();
        litLines.insert(line);
        // The lit line, and no other, is drawn on the lit colour.
        EXPECT_NE(LineColour(line), LineColour(line == 0 ? 2 : 0));
        if (!Act("actionStepForward")->isEnabled())
            break;
        Act("actionStepForward")->trigger();
    }
    EXPECT_EQ(Pixel(13, 15), CanvasColor::Disc) << "START's disc: settled, out of the queue";
    EXPECT_EQ(forward.back().Tags, cariTags);
    EXPECT_EQ(forward.back().Path, cariPath);
    EXPECT_EQ(forward.back().Line, 5) << "the last step follows the predecessors back";
    EXPECT_EQ(Panel()->StepText->text(), QString("%1 dari %1").arg(forward.size() - 1));
    EXPECT_TRUE(litLines.count(3) && litLines.count(10)) << "settling and queueing steps light their lines";

    for (std::size_t k = forward.size() - 1; k-- > 0;) {
        Act("actionStepBack")->trigger();
        EXPECT_EQ(Tags(), forward[k].Tags) << "step " << k;
        EXPECT_EQ(Graph().Path, forward[k].Path) << "step " << k;
        EXPECT_EQ(Items(Panel()->FrontierList), forward[k].Frontier) << "step " << k;
        EXPECT_EQ(Panel()->LitLine(), forward[k].Line) << "step " << k;
        EXPECT_EQ(Panel()->ReachedText->text(), forward[k].Settled) << "step " << k;
    }
    EXPECT_FALSE(Act("actionStepBack")->isEnabled());

    // Another search while stepping: stepping starts again with it.
    Act("actionAlgorithmDfs")->trigger();
    EXPECT_TRUE(Steps().Active());
    EXPECT_EQ(Panel()->AlgorithmText->text(), "Pencarian mendalam (DFS)");
    EXPECT_EQ(Items(Panel()->PseudocodeList), Pseudocode(Algorithm::Dfs));
    EXPECT_EQ(Panel()->LitLine(), 1);

    // "Selesai" shows the whole result; an edit ends it all.
    Act("actionFinishSteps")->trigger();
    EXPECT_FALSE(Dock()->isVisible());
    EXPECT_EQ(PathNames(), QStringList({"F", "H", "S"}));
    Doc().AddNode(20, 20);
    Act("actionStartSteps")->trigger();
    Doc().AddNode(21, 20);
    EXPECT_FALSE(Steps().Active());
    EXPECT_EQ(Tags(), std::vector<std::int32_t>(7, 0));
}

// "Bandingkan": a row for each search; the row chosen is shown on the
// canvas, and becomes the chosen search.
TEST_F(AlgorithmsTest, CompareTableShowsEverySearchAndItsRowOnTheCanvas)
{
    Open("NODE 1 1 A\n");
    Act("actionCompare")->trigger();
    EXPECT_EQ(StatusText(), "Bandingkan perlu verteks awal (START) dan verteks akhir (FINISH).");
    EXPECT_EQ(Compare(), nullptr);

    Open(TwoWays);
    Act("actionAlgorithmDijkstra")->trigger();
    Act("actionSearch")->trigger();
    const std::vector<std::int32_t> shown = Tags();
    Act("actionCompare")->trigger();
    ASSERT_NE(Compare(), nullptr);
    EXPECT_TRUE(Compare()->isVisible());
    EXPECT_EQ(Tags(), shown) << "comparing leaves the canvas as it was";

    QTableWidget* table = Compare()->Table;
    ASSERT_EQ(table->rowCount(), AlgorithmCount);
    QStringList header;
    for (int c = 0; c < table->columnCount(); ++c)
        header << table->horizontalHeaderItem(c)->text();
    EXPECT_EQ(header, QStringList({"Algoritme", "Panjang jalur", "Rusuk pada jalur", "Verteks ditetapkan", "Waktu"}));
    const struct {
        const char* Caption;
        const char* Length;
        const char* Edges;
    } rows[] = {
        {"Pencarian melebar (BFS)", "18.87", "2"}, {"Pencarian mendalam (DFS)", "18.87", "2"},
        {"Dijkstra (jarak sel)", "10.00", "3"},    {"A* (jarak sel)", "10.00", "3"},
        {"BFS dua arah", "18.87", "2"},
    };
    for (int r = 0; r < AlgorithmCount; ++r) {
        EXPECT_EQ(table->item(r, CompareDialog::AlgorithmColumn)->text(), rows[r].Caption);
        EXPECT_EQ(table->item(r, CompareDialog::LengthColumn)->text(), rows[r].Length) << rows[r].Caption;
        EXPECT_EQ(table->item(r, CompareDialog::EdgesColumn)->text(), rows[r].Edges) << rows[r].Caption;
        EXPECT_TRUE(table->item(r, CompareDialog::TimeColumn)->text().endsWith(" ms"));
    }
    const auto settled = [&](int r) { return table->item(r, CompareDialog::SettledColumn)->text().toInt(); };
    EXPECT_LE(settled(3), settled(2)) << "A* settles no more than Dijkstra";
    EXPECT_EQ(settled(2), 5);
    EXPECT_EQ(table->currentRow(), 2) << "the chosen search's row";

    table->selectRow(4);
    QTest::mouseClick(Compare()->ShowButton, Qt::LeftButton);
    EXPECT_TRUE(Act("actionAlgorithmBidirectional")->isChecked());
    EXPECT_EQ(PathNames(), QStringList({"F", "H", "S"}));

    // Without a path: said in the table.
    Open("START 0 0 S\nFINISH 4 0 F\n");
    Act("actionCompare")->trigger();
    for (int r = 0; r < AlgorithmCount; ++r) {
        EXPECT_EQ(table->item(r, CompareDialog::LengthColumn)->text(), "tidak ada jalur");
        EXPECT_EQ(table->item(r, CompareDialog::SettledColumn)->text().toInt(), r == 4 ? 2 : 1) << r;
    }
}
