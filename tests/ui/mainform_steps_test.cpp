// The search step by step in the window: menu "Langkah" and its panel.
#include "mainform_fixture.h"

#include "lookandfeel.h"
#include "searchsteps.h"
#include "steppanel.h"

#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// A single chain from (1, 1) through (4, 1) and (4, 5) to (7, 5), with the connectors listed from
// FINISH back to START. Its three edges give levels 1, 2, 3, 4 and a search of three steps, and
// the expected tags, step counts and pixels in the tests below rest on that. The second vertex has
// no name, so the panel has to show it by its coordinates.
const QByteArray WorkedExample = "START 1 1 A\nNODE 4 1 \nNODE 4 5 Pasar Baru\nFINISH 7 5 D\n"
                                 "CONNECTOR 4 5 7 5\nCONNECTOR 4 1 4 5\nCONNECTOR 1 1 4 1\n";

// Reads one search from three sides: the levels in the graph, the frontier list in the panel and
// the colours drawn on the canvas. A test that compares them after the same action notices when
// one view lags behind the others.
class StepsTest : public MainFormTest {
protected:
    // Gives the levels in the order of the graph's node list, which for an opened file is the
    // order of its vertex lines. START has level 1 and 0 means not reached, so {1, 2, 0, 0} is the
    // worked example after one step.
    std::vector<std::int32_t> Tags()
    {
        std::vector<std::int32_t> tags;
        for (const ZNode* v : Graph().Nodes)
            tags.push_back(v->Tag);
        return tags;
    }
    // Takes the texts from the list widget, not from the stepper, so it checks what the user
    // reads: a vertex's name, or a text such as "(4, 1)" when it has none.
    QStringList FrontierListed()
    {
        QStringList items;
        for (int i = 0; i < form.Steps1->FrontierList->count(); ++i)
            items << form.Steps1->FrontierList->item(i)->text();
        return items;
    }
    // A pixel of the vertex's disc below its label, off the lines to its centre.
    QRgb DiscPixel(int col, int row) { return Pixel(col * 18 + 13, row * 18 + 15); }
};

}  // namespace

TEST_F(StepsTest, StartingWithoutAMarkSaysWhichIsMissing)
{
    // One file without either mark, one without FINISH and one without START. All run in the same
    // window, so each refused start must also leave stepping off for the next case.
    const struct {
        QByteArray file;
        QString status;
    } cases[] = {
        {"NODE 1 1\n", "Langkah demi langkah perlu verteks awal (START) dan verteks akhir (FINISH)."},
        {"START 1 1\n", "Langkah demi langkah perlu verteks akhir (FINISH)."},
        {"FINISH 1 1\nNODE 2 2\n", "Langkah demi langkah perlu verteks awal (START)."},
    };
    for (const auto& c : cases) {
        Open(c.file);
        form.StartSteps1->trigger();
        EXPECT_EQ(form.StatusBarText(), c.status);
        EXPECT_FALSE(form.Stepping().Active());
        EXPECT_FALSE(form.StepDock->isVisible());
        EXPECT_FALSE(form.StepForward1->isEnabled());
    }
}

// Forward and back through the worked example, then "Selesai": the end is
// exactly what "Cari!" shows, pixel for pixel.
TEST_F(StepsTest, StepsThroughTheWorkedExampleAndEndsAsCari)
{
    Open(WorkedExample);
    form.Search1->trigger();
    // Kept before stepping starts, as the reference for the last comparison. The path is kept as
    // node pointers, which can be compared later because nothing in between edits or reloads the
    // graph.
    const QImage afterCari = form.Canvas->Image();
    const std::vector<ZNode*> cariPath = Graph().Path;

    form.StartSteps1->trigger();
    EXPECT_TRUE(form.Stepping().Active());
    EXPECT_TRUE(form.StepDock->isVisible());
    // Starting discards the result of the search just made: the levels fall from 1, 2, 3, 4 back
    // to START alone, and the path is emptied.
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{1, 0, 0, 0}));
    EXPECT_TRUE(Graph().Path.empty());
    EXPECT_EQ(DiscPixel(1, 1), CanvasColor::Frontier);
    EXPECT_FALSE(form.StepBack1->isEnabled());
    EXPECT_EQ(form.Steps1->StepText->text(), "0 dari 3, tingkat 1");
    EXPECT_EQ(FrontierListed(), QStringList({"A"}));

    form.StepForward1->trigger();
    form.StepForward1->trigger();
    // Two steps reach (4, 1) and then (4, 5), so three vertices have a level and only the last is
    // still frontier. START has left the frontier and is drawn as a plain disc again.
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(form.Steps1->StepText->text(), "2 dari 3, tingkat 3");
    EXPECT_EQ(form.Steps1->FrontierText->text(), "1 verteks");
    EXPECT_EQ(form.Steps1->ReachedText->text(), "3 verteks");
    EXPECT_EQ(FrontierListed(), QStringList({"Pasar Baru"}));
    EXPECT_EQ(DiscPixel(1, 1), CanvasColor::Disc);
    EXPECT_EQ(DiscPixel(4, 5), CanvasColor::Frontier);

    form.StepBack1->trigger();
    // Going back takes level 3 away from (4, 5) and makes (4, 1) the frontier again, so a step
    // back restores the earlier state in the graph as well as in the panel.
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{1, 2, 0, 0}));
    EXPECT_EQ(FrontierListed(), QStringList({"(4, 1)"}));

    form.StepForward1->trigger();
    form.StepForward1->trigger();
    EXPECT_EQ(Graph().Path, cariPath) << "the last step shows the path";
    EXPECT_FALSE(form.StepForward1->isEnabled());

    form.FinishSteps1->trigger();
    EXPECT_FALSE(form.Stepping().Active());
    EXPECT_FALSE(form.StepDock->isVisible());
    EXPECT_FALSE(form.FinishSteps1->isEnabled());
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // The client area gets its width back from the panel.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return form.Canvas->Image().size() == afterCari.size(); }));
    EXPECT_EQ(form.Canvas->Image(), afterCari);
}

TEST_F(StepsTest, AnEditEndsSteppingAndClearsTheLevels)
{
    Open(WorkedExample);
    form.StartSteps1->trigger();
    form.StepForward1->trigger();
    // The vertex is added through the document, not the mouse, so the window must learn of the
    // edit from the document itself. The new vertex is the fifth tag.
    Doc().AddNode(10, 10);
    EXPECT_FALSE(form.Stepping().Active());
    EXPECT_FALSE(form.StepDock->isVisible());
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(DiscPixel(1, 1), CanvasColor::Disc);

    // Opening another file ends stepping too.
    form.StartSteps1->trigger();
    form.StepForward1->trigger();
    Open(WorkedExample);
    EXPECT_FALSE(form.Stepping().Active());
    EXPECT_EQ(form.Stepping().Stepper(), nullptr);
}

TEST_F(StepsTest, PlaysToTheEndAtTheChosenSpeed)
{
    Open(WorkedExample);
    form.StartSteps1->trigger();
    // At 60 steps a second the three steps take about 50 ms, far inside the 5000 ms limit of the
    // wait below.
    form.Steps1->Speed->setValue(60);
    EXPECT_EQ(form.Stepping().Speed(), 60);
    EXPECT_EQ(form.Steps1->SpeedText->text(), "60 langkah/detik");
    form.PlayPause1->trigger();
    EXPECT_TRUE(form.Stepping().Playing());
    EXPECT_EQ(form.Steps1->PlayButton->text(), "Jeda");
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !form.Stepping().Playing(); }, 5000));
    EXPECT_EQ(form.Stepping().Stepper()->Step(), 3);
    EXPECT_EQ(form.Steps1->PlayButton->text(), "Putar");
    EXPECT_TRUE(form.Stepping().Active()) << "playing stops at the last step, still stepping";
}

// START-a-FINISH, START-b-FINISH: after "Cari!" with "Semua jalur terpendek",
// b's edges are light green; with "Warnai menurut tingkat" START is violet.
// Deleting a light green edge drops the kept levels.
TEST_F(StepsTest, AllPathsAndLevelColoursAfterCari)
{
    // A square with two routes of equal length, giving levels 1, 2, 2, 3. The search takes the one
    // through (5, 1) as its path, which leaves the edges through (1, 5) to be shown as the other
    // shortest route.
    Open("START 1 1\nNODE 5 1\nNODE 1 5\nFINISH 5 5\n"
         "CONNECTOR 1 1 5 1\nCONNECTOR 5 1 5 5\nCONNECTOR 1 1 1 5\nCONNECTOR 1 5 5 5\n");
    form.AllPaths1->setChecked(true);
    form.LevelColours1->setChecked(true);
    form.Search1->trigger();
    // With cells of 18 pixels, (27, 63) is the centre of cell (1, 3), halfway along the edge from
    // START to (1, 5). (63, 27) is the centre of cell (3, 1), on the edge to (5, 1).
    EXPECT_EQ(Pixel(27, 63), CanvasColor::AllPathEdge);
    EXPECT_EQ(Pixel(63, 27), CanvasColor::Path);
    EXPECT_EQ(DiscPixel(1, 1), LevelColour(1, 3));
    // isVisibleTo asks whether the legend would show if the panel did, so the answer does not
    // depend on the dock being open.
    EXPECT_TRUE(form.Steps1->Legend->isVisibleTo(form.Steps1));

    Doc().DeleteConnector(Doc().ConnectorAt(1, 3));
    EXPECT_EQ(form.Stepping().Stepper(), nullptr);
    EXPECT_EQ(DiscPixel(1, 1), CanvasColor::Disc);
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{1, 2, 2, 3})) << "edits leave the levels of Cari!";

    // Checking an item while a search is shown brings its view at once.
    form.Search1->trigger();
    form.LevelColours1->setChecked(false);
    form.AllPaths1->setChecked(false);
    form.Search1->trigger();
    EXPECT_EQ(DiscPixel(1, 1), CanvasColor::Disc);
    form.LevelColours1->setChecked(true);
    EXPECT_EQ(DiscPixel(1, 1), LevelColour(1, 3));
}

// Escape in the name editor cancels the name, as always; it does not end
// stepping. Enter names the vertex: an edit, which ends stepping.
TEST_F(StepsTest, EscapeInTheNameEditorStaysWithTheNameEditor)
{
    Open(WorkedExample);
    // Shortcuts work only in the active window. Escape is also the shortcut of "Selesai", which is
    // enabled while stepping, so both the name editor and that action could take the key here.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.StartSteps1->trigger();
    Choose(4, 1, "PpSetName");
    ASSERT_TRUE(form.NameEdit->isVisible());
    QTest::keyClick(form.NameEdit, Qt::Key_Escape);
    EXPECT_FALSE(form.NameEdit->isVisible());
    EXPECT_TRUE(form.Stepping().Active());

    Choose(4, 1, "PpSetName");
    Type(form.NameEdit, "B");
    QTest::keyClick(form.NameEdit, Qt::Key_Return);
    EXPECT_FALSE(form.Stepping().Active());
    // Naming adds no vertex, so there are still four tags, all cleared as after other edits made
    // while stepping.
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{0, 0, 0, 0}));
}
