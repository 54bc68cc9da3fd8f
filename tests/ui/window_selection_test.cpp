// Working on many vertices at once: the rubber band, Ctrl+click, "Pilih
// semua" and Escape; dragging the selection; deleting it; "Potong", "Salin"
// and "Tempel" through the clipboard, within a window, between two windows
// and from other programs' text.
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

class SelectionTest : public WindowTest {
protected:
    // a (1,1) - b (4,1) - c (4,4), d (8,1) alone; nothing unsaved.
    static constexpr const char* Graph4 =
        "NODE 1 1 a\nNODE 4 1 b\nNODE 4 4 c\nNODE 8 1 d\nCONNECTOR 1 1 4 1\nCONNECTOR 4 1 4 4\n";
    void SetUp() override
    {
        WindowTest::SetUp();
        Open(Graph4);
        View()->setFocus();
    }
    ZNode* V(int col, int row) { return Doc().NodeAt(col, row); }
    // The names of the selected vertices, in file order.
    QStringList Selected()
    {
        QStringList names;
        for (ZNode* v : Doc().SelectedNodes())
            names << QString::fromUtf8(v->NameBytes().data(), static_cast<int>(v->NameBytes().size()));
        return names;
    }
    QString SelectionStatus() const { return Child<QLabel>("selectionStatus")->text(); }
    // A left drag with the mouse from one point to another, through a point
    // between, as a hand does it.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(View(), Qt::LeftButton, keys, from);
        QTest::mouseMove(View(), (from + to) / 2);
        QTest::mouseMove(View(), to);
        QTest::mouseRelease(View(), Qt::LeftButton, keys, to);
    }
    QString SavedText()
    {
        const QString path = dir.filePath("saved.grf");
        Doc().SaveToFile(path);
        return QString::fromUtf8(ReadFile(path));
    }
};

}  // namespace

TEST_F(SelectionTest, TheRubberBandSelectsTheVerticesInsideIt)
{
    const struct {
        const char* Case;
        QPoint From, To;  // in cells: the band runs between their centres
        QStringList Expected;
    } cases[] = {
        {"a and b", {0, 0}, {5, 2}, {"a", "b"}},
        {"dragged up and left", {5, 2}, {0, 0}, {"a", "b"}},
        {"b and c, started below", {6, 6}, {3, 0}, {"b", "c"}},
        {"none", {10, 5}, {12, 7}, {}},
    };
    for (const auto& c : cases) {
        Drag(At(c.From.x(), c.From.y()), At(c.To.x(), c.To.y()));
        EXPECT_EQ(Selected(), c.Expected) << c.Case;
        EXPECT_EQ(SelectionStatus(), c.Expected.isEmpty() ? QString() : QString("%1 verteks dipilih").arg(c.Expected.size()))
            << c.Case;
        EXPECT_FALSE(Doc().Modified()) << c.Case;
    }
    // A plain click on an empty cell clears the selection and moves the
    // cursor cell, as a click there always did.
    Drag(At(0, 0), At(9, 9));
    EXPECT_EQ(Selected().size(), 4);
    Click(10, 8);
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_EQ(View()->cursorCell(), (Cell{10, 8}));
    // A press on an edge's cell is no band: it selects the edge.
    Drag(At(2, 1), At(9, 9));
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_NE(Doc().SelectedConnector(), nullptr);
}

TEST_F(SelectionTest, CtrlClickPilihSemuaAndEscape)
{
    Click(1, 1, Qt::ControlModifier);
    Click(4, 4, Qt::ControlModifier);
    EXPECT_EQ(Selected(), QStringList({"a", "c"}));
    EXPECT_EQ(SelectionStatus(), "2 verteks dipilih");
    Click(1, 1, Qt::ControlModifier);
    EXPECT_EQ(Selected(), QStringList({"c"}));
    ASSERT_NE(V(4, 4), nullptr) << "Ctrl+click drags nothing";
    // Ctrl+band adds to the selection.
    Drag(At(0, 0), At(5, 2), Qt::ControlModifier);
    EXPECT_EQ(Selected(), QStringList({"a", "b", "c"}));

    EXPECT_EQ(Act("actionSelectAll")->text(), "Pilih semua");
    EXPECT_EQ(Act("actionSelectAll")->shortcut(), QKeySequence("Ctrl+A"));
    QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selected(), QStringList({"a", "b", "c", "d"}));
    QTest::keyClick(View(), Qt::Key_Escape);
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_EQ(SelectionStatus(), "");
    EXPECT_FALSE(Doc().Modified()) << "selecting changes nothing a save writes";

    // Escape first ends a connection under way, and only then clears.
    QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
    Choose(1, 1, "actionConnectVertex");
    EXPECT_EQ(Pointer(), Qt::CrossCursor);
    QTest::keyClick(View(), Qt::Key_Escape);
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    EXPECT_EQ(Selected().size(), 4);
    Click(8, 1);
    EXPECT_EQ(Graph().Connectors.size(), 2u) << "the connection was over";
}

TEST_F(SelectionTest, SelectedVerticesAreDrawnMarkedAtEveryZoom)
{
    for (double percent : {100.0, 300.0, 25.0, 2.0}) {
        // Cell (0, 0) away from the corner: QTest takes a press at (0, 0)
        // for one at the view's centre.
        View()->setGrid(Zoom::FromPercent(percent).Grid(40, 40));
        Press(Qt::MiddleButton, 1, 1);  // the cursor cell stays on a
        Release(Qt::MiddleButton, 1, 1);
        const QImage plain = View()->image().copy();
        Click(1, 1, Qt::ControlModifier);
        const QImage marked = View()->image().copy();
        EXPECT_NE(marked, plain) << percent;
        // Only around a's cell.
        const PixelPoint corner = View()->grid().CellToClient(1, 1);
        for (int y = 0; y < plain.height(); y += 3)
            for (int x = 0; x < plain.width(); x += 3)
                if (marked.pixel(x, y) != plain.pixel(x, y)) {
                    ASSERT_LE(std::abs(x - corner.X), std::max<std::int64_t>(View()->grid().CellWidth, 3)) << percent;
                    ASSERT_LE(std::abs(y - corner.Y), std::max<std::int64_t>(View()->grid().CellHeight, 3)) << percent;
                }
        QTest::keyClick(View(), Qt::Key_Escape);
        EXPECT_EQ(View()->image(), plain) << percent;
    }
}

TEST_F(SelectionTest, DraggingASelectedVertexMovesTheSelectionAsOneStep)
{
    Drag(At(0, 0), At(5, 2));  // a and b
    const QString opened = SavedText();
    Drag(At(4, 1), At(5, 6));  // b by one column and five rows
    EXPECT_EQ(SavedText(), "NODE 2 6 a\nNODE 5 6 b\nNODE 4 4 c\nNODE 8 1 d\nCONNECTOR 5 6 4 4\nCONNECTOR 2 6 5 6\n");
    EXPECT_EQ(Act("actionUndo")->text(), "Urungkan Pindahkan pilihan");
    EXPECT_EQ(Selected(), QStringList({"a", "b"})) << "the selection moves along";
    Act("actionUndo")->trigger();
    EXPECT_EQ(SavedText(), opened);
    EXPECT_TRUE(Selected().isEmpty()) << "an undo clears the selection";

    // Refused where any vertex lands on a taken cell: b on c's.
    Drag(At(0, 0), At(5, 2));
    QTest::mousePress(View(), Qt::LeftButton, {}, At(1, 1));
    QTest::mouseMove(View(), At(2, 2));
    EXPECT_EQ(Pointer(), Qt::DragMoveCursor);
    QTest::mouseMove(View(), At(1, 4));  // a to (1, 4), b to (4, 4)
    EXPECT_EQ(Pointer(), Qt::ForbiddenCursor);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(1, 4));
    EXPECT_EQ(SavedText(), opened);
    EXPECT_EQ(Act("actionUndo")->text(), "Urungkan");
    // Onto cells the selection itself leaves is allowed: a to b's cell.
    Drag(At(1, 1), At(4, 1));
    ASSERT_NE(V(4, 1), nullptr);
    ASSERT_NE(V(7, 1), nullptr);
    EXPECT_STREQ(V(4, 1)->GetName(), "a");
    EXPECT_STREQ(V(7, 1)->GetName(), "b");
}

TEST_F(SelectionTest, DeleteTakesTheSelectionWithItsEdgesAsOneStep)
{
    const QString opened = SavedText();
    EXPECT_EQ(Act("actionDelete")->text(), "Hapus");
    EXPECT_EQ(Act("actionDelete")->shortcut(), QKeySequence(Qt::Key_Delete));
    Click(1, 1, Qt::ControlModifier);
    Click(4, 1, Qt::ControlModifier);
    QTest::keyClick(View(), Qt::Key_Delete);
    EXPECT_EQ(SavedText(), "NODE 4 4 c\nNODE 8 1 d\n");
    EXPECT_EQ(Act("actionUndo")->text(), "Urungkan Hapus pilihan");
    EXPECT_TRUE(Selected().isEmpty());
    Act("actionUndo")->trigger();
    EXPECT_EQ(SavedText(), opened) << "back in their places, edges too";
    // "Hapus" from the menu.
    QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
    Act("actionDelete")->trigger();
    EXPECT_TRUE(Graph().Nodes.empty());
    Act("actionUndo")->trigger();
    EXPECT_EQ(SavedText(), opened);
}

TEST_F(SelectionTest, CopyAndPasteWithinAWindow)
{
    const QString opened = SavedText();
    EXPECT_FALSE(Act("actionCopy")->isEnabled()) << "nothing selected";
    Drag(At(0, 0), At(5, 2));  // a and b with their edge; not b's edge to c
    EXPECT_TRUE(Act("actionCopy")->isEnabled());
    QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), "NODE 1 1 a\nNODE 4 1 b\nCONNECTOR 1 1 4 1\n");
    EXPECT_TRUE(data->data("application/graphml+xml").contains("<graphml"));
    EXPECT_FALSE(Doc().Modified());

    // The copy's top-left at the cursor cell.
    Press(Qt::MiddleButton, 2, 6);
    Release(Qt::MiddleButton, 2, 6);
    QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(V(2, 6) && V(5, 6));
    EXPECT_STREQ(V(2, 6)->GetName(), "a");
    EXPECT_STREQ(V(5, 6)->GetName(), "b");
    EXPECT_NE(V(2, 6)->ConnectorTo(V(5, 6)), nullptr);
    EXPECT_EQ(Graph().Connectors.size(), 3u);
    EXPECT_EQ(Doc().SelectedNodes(), (std::vector<ZNode*>{V(2, 6), V(5, 6)})) << "the copy is selected";
    EXPECT_EQ(Act("actionUndo")->text(), "Urungkan Tempel");

    // Again at the same cell: moved right a column at a time until no cell
    // it needs is taken.
    QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(V(3, 6) && V(6, 6));
    EXPECT_STREQ(V(3, 6)->GetName(), "a");
    EXPECT_STREQ(V(6, 6)->GetName(), "b");
    Act("actionUndo")->trigger();
    Act("actionUndo")->trigger();
    EXPECT_EQ(SavedText(), opened);
}

TEST_F(SelectionTest, CutTakesTheSelectionAwayAndPastesItBack)
{
    Drag(At(3, 0), At(5, 5));  // b and c
    QTest::keyClick(View(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(SavedText(), "NODE 1 1 a\nNODE 8 1 d\n");
    EXPECT_EQ(Act("actionUndo")->text(), "Urungkan Potong");
    Press(Qt::MiddleButton, 4, 1);
    Release(Qt::MiddleButton, 4, 1);
    Act("actionPaste")->trigger();
    EXPECT_EQ(SavedText(), "NODE 1 1 a\nNODE 8 1 d\nNODE 4 1 b\nNODE 4 4 c\nCONNECTOR 4 1 4 4\n");
}

TEST_F(SelectionTest, PastingBetweenTwoWindows)
{
    MainWindow other;
    other.resize(400, 300);
    other.show();
    QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
    Act("actionCopy")->trigger();
    other.findChild<QAction*>("actionPaste")->trigger();
    EXPECT_EQ(other.document().Graph().Nodes.size(), 4u);
    EXPECT_EQ(other.document().Graph().Connectors.size(), 2u);
    EXPECT_TRUE(other.document().Modified());
    EXPECT_EQ(other.document().SelectionSize(), 4u);
    other.document().Undo();
    EXPECT_TRUE(other.document().Graph().Nodes.empty());
}

TEST_F(SelectionTest, PastingTextThatIsNoGraphSaysSo)
{
    const struct {
        const char* Case;
        QByteArray Text;
        std::size_t Vertices, Edges;  // added; none means the box
    } cases[] = {
        {"prose", "Halo, apa kabar?", 0, 0},
        {"a bad line", "NODE 1 1 x\nEDGE 1 2\n", 0, 0},
        {"empty", "", 0, 0},
        {"typed by hand", "NODE 0 0 p\nNODE 2 0 q\nCONNECTOR 0 0 2 0\n", 2, 1},
        {"copied from a .grf file, marks and all", "START 5 5 p\nFINISH 6 5 q\n", 2, 0},
        {"GraphML from another program",
         "<?xml version='1.0' encoding='utf-8'?>\n<graphml><graph edgedefault=\"undirected\">\n"
         "<node id=\"x\"/><node id=\"y\"/><edge source=\"x\" target=\"y\"/></graph></graphml>\n",
         2, 1},
    };
    for (const auto& c : cases) {
        Open(Graph4);
        dialogs.Errors.clear();
        auto* data = new QMimeData;
        data->setData("text/plain", c.Text);
        QApplication::clipboard()->setMimeData(data);
        Press(Qt::MiddleButton, 0, 8);
        Release(Qt::MiddleButton, 0, 8);
        Act("actionPaste")->trigger();
        EXPECT_EQ(Graph().Nodes.size(), 4 + c.Vertices) << c.Case;
        EXPECT_EQ(Graph().Connectors.size(), 2 + c.Edges) << c.Case;
        if (c.Vertices == 0) {
            ASSERT_EQ(dialogs.Errors.size(), 1u) << c.Case;
            EXPECT_EQ(dialogs.Errors[0].Text, "Isi papan klip bukan graf.");
            EXPECT_EQ(dialogs.Errors[0].Title, "Penyunting Verteks");
            EXPECT_FALSE(Doc().Modified()) << c.Case;
        } else {
            EXPECT_TRUE(dialogs.Errors.empty()) << c.Case;
            EXPECT_EQ(Graph().StartNode, nullptr) << c.Case << ": the copy carries no marks";
            EXPECT_EQ(Doc().SelectionSize(), c.Vertices) << c.Case;
        }
    }
}
