// Undo and redo of the graph document: every edit comes back byte for byte,
// the search finds the same again, the steps carry their names, and the
// unsaved state follows the stack's clean place.
#include "window_fixture.h"

#include "graphdocument.h"
#include "graphfile.h"
#include "stream.h"

#include <QAction>
#include <QLineEdit>

#include <random>

namespace {

std::string CellText(const ZNode* v)
{
    return std::to_string(v->X) + ',' + std::to_string(v->Y);
}

// What a save writes, and each vertex's edges in their order (the file does
// not show that order, yet undo must keep it), each with the other end that
// the edge names and the one that the vertex keeps beside it.
std::string Snapshot(const GraphDocument& doc)
{
    MemoryStream out;
    WriteGraph(doc.Graph(), out);
    std::string s = out.Data();
    for (const ZNode* v : doc.Graph().Nodes) {
        s += "links";
        for (std::size_t i = 0; i < v->Links.size(); ++i)
            s += ' ' + CellText(v->Links[i]->OtherEnd(v)) + '=' + CellText(v->Links.Neighbour(i));
        s += '\n';
    }
    return s;
}

// The search's levels (in vertex order) and its path (as cells). Without
// two marks the search does not run and leaves older levels as they were.
std::string SearchResult(GraphDocument& doc)
{
    doc.Search();
    std::string s;
    if (doc.StartNode() && doc.EndNode())
        for (const ZNode* v : doc.Graph().Nodes)
            s += std::to_string(v->Tag) + ' ';
    s += '|';
    for (const ZNode* v : doc.Path())
        s += ' ' + std::to_string(v->X) + ',' + std::to_string(v->Y);
    return s;
}

template <class T>
T Pick(std::mt19937& rng, const std::vector<T>& items)
{
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng)];
}

// One random edit of any kind on a 6 x 6 patch of cells; it may make no step.
void RandomEdit(GraphDocument& doc, std::mt19937& rng)
{
    auto coord = [&rng] { return std::uniform_int_distribution<int>(0, 5)(rng); };
    const std::vector<ZNode*> nodes(doc.Graph().Nodes.begin(), doc.Graph().Nodes.end());
    const std::vector<ZNodeConnector*> edges(doc.Graph().Connectors.begin(), doc.Graph().Connectors.end());
    const int kind = std::uniform_int_distribution<int>(0, 7)(rng);
    if (kind == 0 || nodes.empty()) {
        doc.AddNode(coord(), coord());
        return;
    }
    ZNode* v = Pick(rng, nodes);
    switch (kind) {
    case 1:
        doc.DeleteNode(v->X, v->Y);
        break;
    case 2:
    case 3:  // edges are the point of a graph: twice as often
        doc.ConnectNodes(v, Pick(rng, nodes));
        break;
    case 4:
        if (!edges.empty())
            doc.DeleteConnector(Pick(rng, edges));
        break;
    case 5: {
        const int col = coord(), row = coord();
        if (!doc.NodeAt(col, row))
            doc.MoveNode(v, col, row);
        break;
    }
    case 6:
        doc.SetName(v, Pick(rng, std::vector<std::string>{"", "Pasar", "caf\xE9", "Gambir Baru"}));
        break;
    default:
        (std::uniform_int_distribution<int>(0, 1)(rng) ? doc.MarkStartNode(v) : doc.MarkEndNode(v));
        break;
    }
}

}  // namespace

TEST(DocumentUndo, ARandomWalkOfEditsUndoesAndRedoesExactly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("start.grf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("START 0 0 Rumah\nNODE 2 0 \nNODE 2 2 Pasar\nFINISH 4 2 Sekolah\nNODE 0 4 \n"
                   "CONNECTOR 0 0 2 0\nCONNECTOR 2 0 2 2\nCONNECTOR 2 2 4 2\nCONNECTOR 0 0 0 4\n");
    }
    for (unsigned seed = 1; seed <= 4; ++seed) {
        GraphDocument doc;
        doc.Load(path, {});
        const std::string start = Snapshot(doc);
        std::mt19937 rng(seed);
        int steps = 0;
        for (int i = 0; i < 300; ++i) {
            const std::string before = Snapshot(doc);
            const int index = doc.UndoStack().index();
            RandomEdit(doc, rng);
            if (doc.UndoStack().index() == index) {
                EXPECT_EQ(Snapshot(doc), before) << "an edit without a step changed the graph, seed " << seed;
                continue;
            }
            ++steps;
            const std::string after = Snapshot(doc);
            const std::string found = SearchResult(doc);
            doc.Undo();
            ASSERT_EQ(Snapshot(doc), before) << "seed " << seed << ", edit " << i << ": "
                                             << doc.UndoStack().redoText().toStdString();
            // The levels and the path belonged to the graph that was searched.
            EXPECT_TRUE(doc.Path().empty());
            for (const ZNode* v : doc.Graph().Nodes)
                ASSERT_EQ(v->Tag, 0) << "seed " << seed << ", edit " << i;
            doc.Redo();
            ASSERT_EQ(Snapshot(doc), after) << "seed " << seed << ", edit " << i;
            ASSERT_EQ(SearchResult(doc), found) << "seed " << seed << ", edit " << i;
        }
        EXPECT_GT(steps, 150);
        const std::string end = Snapshot(doc);
        EXPECT_TRUE(doc.Modified());
        while (doc.UndoStack().canUndo())
            doc.Undo();
        EXPECT_EQ(Snapshot(doc), start) << "seed " << seed;
        EXPECT_FALSE(doc.Modified());
        while (doc.UndoStack().canRedo())
            doc.Redo();
        EXPECT_EQ(Snapshot(doc), end) << "seed " << seed;
    }
}

// The Sunting menu names the step it would undo or redo; each edit is one
// step, and undoing it returns to the file as it was read.
TEST_F(WindowTest, UndoAndRedoNameTheirStep)
{
    ZNode* a = nullptr;
    ZNode* b = nullptr;
    const struct {
        const char* Step;
        std::function<void()> Edit;
    } cases[] = {
        {"Tambah verteks", [&] { Doc().AddNode(6, 6); }},
        {"Hapus verteks", [&] { Doc().DeleteNode(4, 0); }},
        {"Hubungi verteks", [&] { Doc().ConnectNodes(b, Doc().NodeAt(2, 2)); }},
        {"Putuskan rusuk", [&] { Doc().DeleteConnector(a->ConnectorTo(b)); }},
        {"Pindahkan verteks", [&] { Doc().MoveNode(b, 6, 6); }},
        {"Beri Nama...", [&] { Doc().SetName(b, "Pasar"); }},
        {"Tandai sebagai Verteks Awal", [&] { Doc().MarkStartNode(b); }},
        {"Tandai sebagai Verteks Akhir", [&] { Doc().MarkEndNode(a); }},  // a loses START in the same step
        {"Pindahkan pilihan", [&] { Doc().MoveNodes({a, b}, 1, 3); }},
        {"Hapus pilihan", [&] { Doc().DeleteNodes({a, b}, "Hapus pilihan"); }},
        {"Potong", [&] { Doc().DeleteNodes({b, a}, "Potong"); }},
        {"Tempel", [&] {
             Doc().SelectNodes({a, b});
             Doc().Paste(*Doc().CopySelection(), Cell{0, 0});  // moved right until free: (1, 0) and (5, 0)
         }},
    };
    for (const auto& c : cases) {
        Open("START 0 0 \nNODE 4 0 \nNODE 2 2 \nCONNECTOR 0 0 4 0\n");
        const std::string opened = Snapshot(Doc());
        a = Doc().NodeAt(0, 0);
        b = Doc().NodeAt(4, 0);
        EXPECT_FALSE(Act("actionUndo")->isEnabled());
        c.Edit();
        EXPECT_EQ(Act("actionUndo")->text(), QString("Urungkan ") + c.Step);
        EXPECT_TRUE(Act("actionUndo")->isEnabled());
        const std::string edited = Snapshot(Doc());
        Act("actionUndo")->trigger();
        EXPECT_EQ(Snapshot(Doc()), opened) << c.Step;
        EXPECT_EQ(Act("actionUndo")->text(), "Urungkan") << c.Step;
        EXPECT_FALSE(Act("actionUndo")->isEnabled());
        EXPECT_FALSE(Doc().Modified());
        EXPECT_EQ(Act("actionRedo")->text(), QString("Ulangi ") + c.Step);
        Act("actionRedo")->trigger();
        EXPECT_EQ(Snapshot(Doc()), edited) << c.Step;
        EXPECT_FALSE(Act("actionRedo")->isEnabled());
        EXPECT_EQ(Act("actionRedo")->text(), "Ulangi");
    }
}

// Unsaved means: not where the stack was at the last read or save. The
// question of New appears exactly when the graph differs from its file.
TEST_F(WindowTest, TheUnsavedStateFollowsTheSavedPlaceOfTheSteps)
{
    const QString path = WriteFile("clean.grf", "NODE 1 1 \n");
    form.start({path});
    Doc().AddNode(3, 3);
    Doc().AddNode(5, 5);
    Act("actionSave")->trigger();
    EXPECT_FALSE(Doc().Modified());
    EXPECT_EQ(form.windowTitle(), "Penyunting Verteks");
    Act("actionUndo")->trigger();
    EXPECT_TRUE(Doc().Modified());
    EXPECT_EQ(form.windowTitle(), "Penyunting Verteks *");
    Act("actionRedo")->trigger();
    EXPECT_FALSE(Doc().Modified());
    Act("actionUndo")->trigger();
    Act("actionUndo")->trigger();  // back to the file as it was first read, but saved since
    EXPECT_TRUE(Doc().Modified());

    // A search is no step and leaves the state alone.
    Act("actionRedo")->trigger();
    Act("actionRedo")->trigger();
    Act("actionSearch")->trigger();
    EXPECT_FALSE(Doc().Modified());
    Act("actionNew")->trigger();
    EXPECT_TRUE(dialogs.Questions.empty());
    EXPECT_FALSE(Act("actionUndo")->isEnabled());  // a new graph starts without steps

    form.start({path});
    Doc().DeleteNode(1, 1);
    dialogs.Answers = {Answer::Cancel};
    Act("actionNew")->trigger();
    EXPECT_EQ(dialogs.Questions.size(), 1u);
    Act("actionUndo")->trigger();
    Act("actionNew")->trigger();
    EXPECT_EQ(dialogs.Questions.size(), 1u);  // undone to the file: no question
}

// The window follows the document by itself: a name made wider by the
// document, an undo or a redo is drawn as a freshly opened file draws it, also
// where only the label reaches into the view.
TEST_F(WindowTest, TheWindowRedrawsWhatTheDocumentChanged)
{
    const std::string name = "Stasiun Jakarta Kota, " + std::string(150, 'x');
    const QByteArray wide = QByteArray("NODE 1 1 ") + name.c_str() + "\nNODE 3 3 \n";
    MainWindow fresh;
    fresh.resize(form.size());
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    fresh.start({WriteFile("wide.grf", wide)});

    Open("NODE 1 1 A\nNODE 3 3 \n");
    Doc().DeleteNode(3, 3);
    Doc().Undo();
    View()->repaintAll();
    Doc().SetName(Doc().NodeAt(1, 1), name);
    // The vertex's cell is far out of view, its label is not.
    GraphView* freshView = fresh.findChild<GraphView*>();
    for (GraphView* v : {View(), freshView})
        v->setGrid(ActualSize.Grid(-30 * 18, 0));
    EXPECT_EQ(View()->image(), freshView->image());
}

// Ctrl+Z and Ctrl+Shift+Z reach the steps from the window; in the name
// editor Ctrl+Z takes back typing only. An undo during a drag ends the drag.
TEST_F(WindowTest, UndoKeysAndWhatTheyInterrupt)
{
    Open("NODE 1 1 \n");
    Choose(4, 4, "actionAddVertex");
    form.activateWindow();
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc().NodeAt(4, 4), nullptr);
    QTest::keyClick(View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(Doc().NodeAt(4, 4), nullptr);

    Choose(4, 4, "actionSetName");
    Type(NameEditor(), "ab");
    QTest::keyClick(NameEditor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(NameEditor()->isVisible());
    EXPECT_NE(Doc().NodeAt(4, 4), nullptr);
    QTest::keyClick(NameEditor(), Qt::Key_Escape);

    Press(Qt::LeftButton, 1, 1);
    MoveTo(2, 2);
    Act("actionUndo")->trigger();  // takes the new vertex away
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    Release(Qt::LeftButton, 2, 2);
    EXPECT_NE(Doc().NodeAt(1, 1), nullptr);  // the drag moved nothing
    EXPECT_EQ(Doc().NodeAt(4, 4), nullptr);
}

// Levels shown by stepping through the search go with an undo, as those of
// "Cari!" do.
TEST_F(WindowTest, AnUndoClearsTheLevelsOfAStepThrough)
{
    Open("START 1 1 \nNODE 4 1 \nFINISH 4 4 \nCONNECTOR 1 1 4 1\nCONNECTOR 4 1 4 4\n");
    Doc().AddNode(8, 8);
    Act("actionStartSteps")->trigger();
    Act("actionFinishSteps")->trigger();
    ASSERT_EQ(Doc().NodeAt(4, 4)->Tag, 3);
    Act("actionUndo")->trigger();
    for (const ZNode* v : Graph().Nodes)
        EXPECT_EQ(v->Tag, 0);
    EXPECT_TRUE(Doc().Path().empty());
}
