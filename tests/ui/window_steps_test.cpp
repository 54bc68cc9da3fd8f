// The search step by step in the window: menu "Langkah" and its panel.
#include "window_fixture.h"

#include "lookandfeel.h"
#include "searchsteps.h"
#include "steppanel.h"

#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {

const QByteArray WorkedExample = "START 1 1 A\nNODE 4 1 \nNODE 4 5 Pasar Baru\nFINISH 7 5 D\n"
                                 "CONNECTOR 4 5 7 5\nCONNECTOR 4 1 4 5\nCONNECTOR 1 1 4 1\n";

class StepsTest : public WindowTest {
protected:
    QStringList FrontierListed()
    {
        QStringList items;
        for (int i = 0; i < Panel()->FrontierList->count(); ++i)
            items << Panel()->FrontierList->item(i)->text();
        return items;
    }
    // A pixel of the vertex's disc below its label, off the lines to its centre.
    QRgb DiscPixel(int col, int row) { return Pixel(col * 18 + 13, row * 18 + 15); }
};

}  // namespace

TEST_F(StepsTest, StartingWithoutAMarkSaysWhichIsMissing)
{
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
        Act("actionStartSteps")->trigger();
        EXPECT_EQ(StatusText(), c.status);
        EXPECT_FALSE(Steps().Active());
        EXPECT_FALSE(Dock()->isVisible());
        EXPECT_FALSE(Act("actionStepForward")->isEnabled());
    }
}

// Forward and back through the worked example, then "Selesai": the end is
// exactly what "Cari!" shows, pixel for pixel.
TEST_F(StepsTest, StepsThroughTheWorkedExampleAndEndsAsCari)
{
    Open(WorkedExample);
    Act("actionSearch")->trigger();
    const QImage afterCari = View()->image();
    const std::vector<ZNode*> cariPath = Graph().Path;

    Act("actionStartSteps")->trigger();
    EXPECT_TRUE(Steps().Active());
    EXPECT_TRUE(Dock()->isVisible());
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{1, 0, 0, 0}));
    EXPECT_TRUE(Graph().Path.empty());
    EXPECT_EQ(DiscPixel(1, 1), CanvasColor::Frontier);
    EXPECT_FALSE(Act("actionStepBack")->isEnabled());
    EXPECT_EQ(Panel()->StepText->text(), "0 dari 3, tingkat 1");
    EXPECT_EQ(FrontierListed(), QStringList({"A"}));

    Act("actionStepForward")->trigger();
    Act("actionStepForward")->trigger();
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(Panel()->StepText->text(), "2 dari 3, tingkat 3");
    EXPECT_EQ(Panel()->FrontierText->text(), "1 verteks");
    EXPECT_EQ(Panel()->ReachedText->text(), "3 verteks");
    EXPECT_EQ(FrontierListed(), QStringList({"Pasar Baru"}));
    EXPECT_EQ(DiscPixel(1, 1), CanvasColor::Disc);
    EXPECT_EQ(DiscPixel(4, 5), CanvasColor::Frontier);

    Act("actionStepBack")->trigger();
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{1, 2, 0, 0}));
    EXPECT_EQ(FrontierListed(), QStringList({"(4, 1)"}));

    Act("actionStepForward")->trigger();
    Act("actionStepForward")->trigger();
    EXPECT_EQ(Graph().Path, cariPath) << "the last step shows the path";
    EXPECT_FALSE(Act("actionStepForward")->isEnabled());

    Act("actionFinishSteps")->trigger();
    EXPECT_FALSE(Steps().Active());
    EXPECT_FALSE(Dock()->isVisible());
    EXPECT_FALSE(Act("actionFinishSteps")->isEnabled());
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // The client area gets its width back from the panel.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return View()->image().size() == afterCari.size(); }));
    EXPECT_EQ(View()->image(), afterCari);
}

TEST_F(StepsTest, AnEditEndsSteppingAndClearsTheLevels)
{
    Open(WorkedExample);
    Act("actionStartSteps")->trigger();
    Act("actionStepForward")->trigger();
    Doc().AddNode(10, 10);
    EXPECT_FALSE(Steps().Active());
    EXPECT_FALSE(Dock()->isVisible());
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(DiscPixel(1, 1), CanvasColor::Disc);

    // Opening another file ends stepping too.
    Act("actionStartSteps")->trigger();
    Act("actionStepForward")->trigger();
    Open(WorkedExample);
    EXPECT_FALSE(Steps().Active());
    EXPECT_EQ(Steps().Stepper(), nullptr);
}

TEST_F(StepsTest, PlaysToTheEndAtTheChosenSpeed)
{
    Open(WorkedExample);
    Act("actionStartSteps")->trigger();
    Panel()->Speed->setValue(60);
    EXPECT_EQ(Steps().Speed(), 60);
    EXPECT_EQ(Panel()->SpeedText->text(), "60 langkah/detik");
    Act("actionPlayPause")->trigger();
    EXPECT_TRUE(Steps().Playing());
    EXPECT_EQ(Panel()->PlayButton->text(), "Jeda");
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !Steps().Playing(); }, 5000));
    EXPECT_EQ(Steps().Stepper()->Step(), 3);
    EXPECT_EQ(Panel()->PlayButton->text(), "Putar");
    EXPECT_TRUE(Steps().Active()) << "playing stops at the last step, still stepping";
}

// START-a-FINISH, START-b-FINISH: after "Cari!" with "Semua jalur terpendek",
// b's edges are light green; with "Warnai menurut tingkat" START is violet.
// Deleting a light green edge drops the kept levels.
TEST_F(StepsTest, AllPathsAndLevelColoursAfterCari)
{
    Open("START 1 1\nNODE 5 1\nNODE 1 5\nFINISH 5 5\n"
         "CONNECTOR 1 1 5 1\nCONNECTOR 5 1 5 5\nCONNECTOR 1 1 1 5\nCONNECTOR 1 5 5 5\n");
    Act("actionAllPaths")->setChecked(true);
    Act("actionLevelColours")->setChecked(true);
    Act("actionSearch")->trigger();
    EXPECT_EQ(Pixel(27, 63), CanvasColor::AllPathEdge);
    EXPECT_EQ(Pixel(63, 27), CanvasColor::Path);
    EXPECT_EQ(DiscPixel(1, 1), LevelColour(1, 3));
    EXPECT_TRUE(Panel()->Legend->isVisibleTo(Panel()));

    Doc().DeleteConnector(Doc().ConnectorAt(1, 3));
    EXPECT_EQ(Steps().Stepper(), nullptr);
    EXPECT_EQ(DiscPixel(1, 1), CanvasColor::Disc);
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{1, 2, 2, 3})) << "edits leave the levels of Cari!";

    // Checking an item while a search is shown brings its view at once.
    Act("actionSearch")->trigger();
    Act("actionLevelColours")->setChecked(false);
    Act("actionAllPaths")->setChecked(false);
    Act("actionSearch")->trigger();
    EXPECT_EQ(DiscPixel(1, 1), CanvasColor::Disc);
    Act("actionLevelColours")->setChecked(true);
    EXPECT_EQ(DiscPixel(1, 1), LevelColour(1, 3));
}

// Escape in the name editor cancels the name, as always; it does not end
// stepping. Enter names the vertex: an edit, which ends stepping.
TEST_F(StepsTest, EscapeInTheNameEditorStaysWithTheNameEditor)
{
    Open(WorkedExample);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Act("actionStartSteps")->trigger();
    Choose(4, 1, "actionSetName");
    ASSERT_TRUE(NameEditor()->isVisible());
    QTest::keyClick(NameEditor(), Qt::Key_Escape);
    EXPECT_FALSE(NameEditor()->isVisible());
    EXPECT_TRUE(Steps().Active());

    Choose(4, 1, "actionSetName");
    Type(NameEditor(), "B");
    QTest::keyClick(NameEditor(), Qt::Key_Return);
    EXPECT_FALSE(Steps().Active());
    EXPECT_EQ(Tags(), (std::vector<std::int32_t>{0, 0, 0, 0}));
}

// The step panel takes its room from the view: a view fitted to the graph
// with "Tampilkan semua" fits it again, so no vertex is cut off.
TEST_F(StepsTest, ThePanelKeepsAFittedGraphWhole)
{
    Open("START 0 0 A\nNODE 30 0 \nNODE 30 20 \nFINISH 0 20 D\nCONNECTOR 0 0 30 0\nCONNECTOR 30 0 30 20\n"
         "CONNECTOR 30 20 0 20\n");
    Act("actionShowAll")->trigger();
    const int wide = View()->viewWidth();
    Act("actionStartSteps")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Dock()->isVisible());
    ASSERT_LT(View()->viewWidth(), wide) << "the panel took room from the view";
    for (const ZNode* v : Graph().Nodes) {
        const CellGrid grid = View()->grid();
        const PixelPoint corner = grid.CellToClient(v->X, v->Y);
        EXPECT_GE(corner.X, 0) << v->X << "," << v->Y;
        EXPECT_GE(corner.Y, 0) << v->X << "," << v->Y;
        EXPECT_LE(corner.X + grid.CellWidth, View()->viewWidth()) << v->X << "," << v->Y;
        EXPECT_LE(corner.Y + grid.CellHeight, View()->viewHeight()) << v->X << "," << v->Y;
    }
    // Scrolled by hand, the view stays where the user put it.
    Act("actionFinishSteps")->trigger();
    HBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const std::int64_t origin = View()->grid().OriginX;
    Act("actionStartSteps")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(View()->grid().OriginX, origin);
}

// A message of the steps is about the graph it was given for: New, Import
// and Export put the file's name back, none for a graph without one.
TEST_F(StepsTest, TheStatusBarForgetsAStepMessageWithTheGraph)
{
    const QString graphml = WriteFile("g.graphml",
                                      "<?xml version='1.0'?>\n<graphml><graph>\n<node id=\"a\"/><node id=\"b\"/>\n"
                                      "<edge source=\"a\" target=\"b\"/></graph></graphml>\n");
    const struct {
        const char* Case;
        std::function<void()> Command;
    } cases[] = {
        {"Baru", [&] { Act("actionNew")->trigger(); }},
        {"Impor...", [&] { dialogs.OpenNames = {graphml}; Act("actionImport")->trigger(); }},
        {"Ekspor...", [&] { dialogs.SaveNames = {dir.filePath("out.graphml")}; Act("actionExport")->trigger(); }},
    };
    for (const auto& c : cases) {
        dialogs.Answers = {Answer::No};
        Act("actionNew")->trigger();  // a graph without a file name
        Doc().MarkStartNode(Doc().AddNode(1, 1));
        Act("actionStartSteps")->trigger();
        ASSERT_EQ(StatusText(), "Langkah demi langkah perlu verteks akhir (FINISH).") << c.Case;
        dialogs.Answers = {Answer::No};
        c.Command();
        EXPECT_TRUE(dialogs.Errors.empty()) << c.Case;
        EXPECT_EQ(StatusText(), "") << c.Case;
    }
}
