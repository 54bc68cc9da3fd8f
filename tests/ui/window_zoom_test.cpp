// Zooming the window's view: menu "Tampilan", its keys, Ctrl+wheel, the fit,
// the status bar, and editing with the mouse at other zooms.
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>

namespace {

// Drives the window with keys, the wheel and the mouse at several zooms and checks the view's
// zoom, grid and image, the status bar, the name editor and the document. A Zoom is a pair of
// pixels and cells: {24, 1} draws a cell 24 pixels wide, {1, 2} puts two cells on a pixel, and the
// actual size is 18 pixels to a cell. Many tests open a small graph from text, act on it by cell
// or by pixel, and convert between the two with the view's current grid. Expected positions thus
// depend on the zoom and origin at that moment, and a grid set earlier in a test stays in force.
class ZoomTest : public WindowTest {
protected:
    // The key goes to the window and not to the view, so it is the menu items' shortcuts that
    // answer it.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(&form, static_cast<Qt::Key>(key), modifiers);
    }
    // One event carries all the notches as a single angle delta of 120 apiece; a positive count
    // zooms in, a negative one out.
    void CtrlWheel(QPoint at, int notches)
    {
        QWheelEvent wheel(at, View()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View(), &wheel);
    }
};

}  // namespace

TEST_F(ZoomTest, TampilanStandsBetweenSuntingAndCariWithItsKeys)
{
    QStringList menus;
    for (QAction* a : form.menuBar()->actions())
        menus << a->text();
    // The extra parentheses are needed because the macro would otherwise split the braced list at
    // its commas.
    EXPECT_EQ(menus, (QStringList{"&Arsip", "S&unting", "&Tampilan", "&Cari!", "Al&goritme", "&Langkah", "&Bantuan"}));
    const struct {
        QAction* item;
        const char* caption;
        QList<QKeySequence> keys;
    } items[] = {
        {Act("actionZoomIn"), "Perbesar", {QKeySequence("Ctrl+="), QKeySequence("Ctrl++")}},
        {Act("actionZoomOut"), "Perkecil", {QKeySequence("Ctrl+-")}},
        {Act("actionActualSize"), "Ukuran asli", {QKeySequence("Ctrl+0")}},
        {Act("actionShowAll"), "Tampilkan semua", {QKeySequence("Ctrl+Shift+F")}},
    };
    for (const auto& i : items) {
        EXPECT_EQ(i.item->text(), i.caption);
        EXPECT_EQ(i.item->shortcuts(), i.keys) << i.caption;
        // The row's index is its expected place in the menu, so the table must keep the menu's
        // order. The loop variable has to stay a reference: the subtraction is meaningless on a
        // copy.
        EXPECT_EQ(Menu("menuView")->actions().indexOf(i.item), &i - items);
    }
}

TEST_F(ZoomTest, KeysStepTheZoomAndCtrlZeroReturnsPixelForPixel)
{
    Open("START 2 2 \nFINISH 9 6 \nCONNECTOR 2 2 9 6\n");
    View()->repaintAll();
    // copy() makes a deep copy, so later painting of the view cannot change the reference image.
    const QImage actual = View()->image().copy();
    Key(Qt::Key_Minus);
    EXPECT_EQ(View()->zoom(), (Zoom{12, 1}));
    Key(Qt::Key_Minus);
    EXPECT_EQ(View()->zoom(), (Zoom{9, 1}));
    EXPECT_NE(View()->image(), actual);
    Key(Qt::Key_0);
    EXPECT_EQ(View()->zoom(), ActualSize);
    // Equal images need the origin back as well as the zoom, since a shift of one pixel would
    // already make them differ.
    EXPECT_EQ(View()->image(), actual);
    Key(Qt::Key_Equal);
    EXPECT_EQ(View()->zoom(), (Zoom{24, 1}));
    Key(Qt::Key_Minus);
    // From 24 one step out is 18 again. Zooming in and back out must not leave the origin
    // displaced by rounding.
    EXPECT_EQ(View()->image(), actual) << "zoom steps back to the actual size return too";
}

TEST_F(ZoomTest, CtrlWheelZoomsAboutTheCellUnderThePointer)
{
    // The point lies off At(7, 5) but still within that cell, so the test does not depend on one
    // special position in the cell.
    const QPoint at = At(7, 5) + QPoint(4, -3);
    CtrlWheel(at, 1);
    EXPECT_EQ(View()->zoom(), (Zoom{24, 1}));
    EXPECT_EQ(View()->grid().ClientToCell(at.x(), at.y()), (Cell{7, 5}));
    // Three notches in one event are three steps: 24 to 18, 12 and then 9.
    CtrlWheel(at, -3);
    EXPECT_EQ(View()->zoom(), (Zoom{9, 1}));
    EXPECT_EQ(View()->grid().ClientToCell(at.x(), at.y()), (Cell{7, 5}));
}

TEST_F(ZoomTest, ShowAllFitsEveryVertexIntoTheViewBesideTheBars)
{
    Open("START 100 100 \nNODE -300 40 \nFINISH 400 250 \n");
    Key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    // The scroll bars cover the right and bottom edges of the view, so a vertex beneath them would
    // not count as shown.
    const QRect view(0, 0, View()->width() - VBar()->width(),
                     View()->height() - HBar()->height());
    for (const ZNode* v : Graph().Nodes) {
        const PixelPoint p = View()->grid().CellToClient(v->X, v->Y);
        EXPECT_TRUE(view.contains(static_cast<int>(p.X), static_cast<int>(p.Y))) << v->X << "," << v->Y;
    }
    // The vertices span columns -300 to 400. At one pixel to a cell they would need 700 pixels; at
    // two cells to a pixel they need 350 and fit.
    EXPECT_EQ(View()->zoom(), (Zoom{1, 2})) << "700 cells wide in about 600 pixels";
    // White squares where the vertices are.
    const PixelPoint start = View()->grid().CellToClient(100, 100);
    EXPECT_EQ(Pixel(static_cast<int>(start.X), static_cast<int>(start.Y)), 0xffffffffu);
}

TEST_F(ZoomTest, TheStatusBarShowsThePointersCellAndTheZoom)
{
    MoveTo(5, 3);
    EXPECT_EQ(PointerStatus(), "(5, 3)  100 %");
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    // Eight steps out from 18 pixels end at half a pixel to a cell: 0.5 / 18 = 2.78 %, shown
    // rounded and with a decimal comma.
    EXPECT_TRUE(PointerStatus().endsWith("2,8 %")) << PointerStatus().toStdString();
}

TEST_F(ZoomTest, CellsSharingAPixelAnswerWithTheirVertex)
{
    // At 4 cells to a pixel, pixel (1, 1) holds cells 4..7 x 4..7.
    Open("NODE 5 6 \nNODE 6 5 \n");
    View()->setGrid(Zoom{1, 4}.Grid(0, 0));
    // Both vertices share pixel (1, 1). Row 5 is searched before row 6, so (6, 5) wins although
    // (5, 6) comes first in the file and has the smaller column. Pixel (2, 1) holds cells 8..11 x
    // 4..7 without a vertex and answers with (8, 4).
    const struct {
        const char* Case;
        QPoint Pixel;
        Cell Picked;
    } cases[] = {
        {"the first vertex row by row", {1, 1}, {6, 5}},
        {"no vertex: the top-left cell", {2, 1}, {8, 4}},
    };
    for (const auto& c : cases) {
        QTest::mouseMove(View(), c.Pixel);
        EXPECT_TRUE(PointerStatus().startsWith(QString("(%1, %2) ").arg(c.Picked.Col).arg(c.Picked.Row)))
            << c.Case << " " << PointerStatus().toStdString();
        QTest::mouseClick(View(), Qt::LeftButton, {}, c.Pixel);
        EXPECT_EQ(View()->cursorCell(), c.Picked) << c.Case;
    }
    // A press and release on one pixel must not count as a drag, which could drop the vertex on
    // another cell of that pixel.
    EXPECT_NE(Doc().NodeAt(6, 5), nullptr) << "a click on its pixel leaves the vertex in its cell";
    EXPECT_FALSE(Doc().Modified());
    // A double click on the vertex's pixel names it instead of adding one.
    QTest::mouseDClick(View(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(Graph().Nodes.size(), 2u);
    EXPECT_TRUE(NameEditor()->isVisible());
}

TEST_F(ZoomTest, DragAndPopupWorkOnZoomedCells)
{
    Open("START 2 2 \nFINISH 5 2 \n");
    for (const Zoom zoom : {Zoom{36, 1}, Zoom{6, 1}}) {
        View()->setGrid(zoom.Grid(0, 0));
        Press(Qt::LeftButton, 2, 2);
        MoveTo(3, 4);
        Release(Qt::LeftButton, 3, 4);
        EXPECT_EQ((Cell{Graph().StartNode->X, Graph().StartNode->Y}), (Cell{3, 4})) << zoom.Pixels;
        Choose(8, 1, "actionAddVertex");
        EXPECT_NE(Doc().NodeAt(8, 1), nullptr) << zoom.Pixels;
        // Two steps are taken back, first the added vertex and then the move, so START is at (2,
        // 2) again for the next zoom.
        Doc().UndoStack().undo();
        Doc().UndoStack().undo();
    }
}

TEST_F(ZoomTest, DoubleClicksAddAVertexOrOpenTheNameEditor)
{
    // QTest sends ordinary presses and releases along with the double click, so handling both must
    // still add only one vertex.
    QTest::mouseDClick(View(), Qt::LeftButton, {}, At(4, 3));
    ASSERT_NE(Doc().NodeAt(4, 3), nullptr);
    EXPECT_EQ(Graph().Nodes.size(), 1u) << "one vertex for the double click";
    EXPECT_FALSE(NameEditor()->isVisible());
    QTest::mouseDClick(View(), Qt::LeftButton, {}, At(4, 3));
    EXPECT_TRUE(NameEditor()->isVisible());
    const PixelPoint corner = View()->grid().CellToClient(4, 3);
    EXPECT_EQ(NameEditor()->pos(), QPoint(static_cast<int>(corner.X), static_cast<int>(corner.Y)));
    QTest::keyClick(NameEditor(), Qt::Key_Escape);
    EXPECT_FALSE(NameEditor()->isVisible());
    // A single undo removes the vertex, which also shows that leaving the editor with Escape put
    // no step of its own on the stack.
    Doc().Undo();
    EXPECT_EQ(Doc().NodeAt(4, 3), nullptr) << "adding is one undoable step";
}

TEST_F(ZoomTest, DeleteTakesTheSelectedEdgeElseTheCursorCellsVertex)
{
    Open("START 1 1 \nFINISH 5 1 \nCONNECTOR 1 1 5 1\n");
    View()->setFocus();
    Click(3, 1);  // selects the edge
    ASSERT_NE(Doc().SelectedConnector(), nullptr);
    QTest::keyClick(View(), Qt::Key_Delete);
    EXPECT_TRUE(Graph().Connectors.empty());
    EXPECT_EQ(Graph().Nodes.size(), 2u);
    // With the edge gone nothing is selected, so Delete turns to the cursor cell. That is still
    // (3, 1), where the click was, and it is empty.
    QTest::keyClick(View(), Qt::Key_Delete);
    EXPECT_EQ(Graph().Nodes.size(), 2u) << "no vertex in the cursor cell";
    // Ctrl+arrows walk the cursor cell to the FINISH vertex.
    QTest::keyClick(View(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(View(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(View()->cursorCell(), (Cell{5, 1}));
    QTest::keyClick(View(), Qt::Key_Delete);
    EXPECT_EQ(Doc().NodeAt(5, 1), nullptr);
    // The first undo brings back the vertex and the second the edge. Had the Delete on the empty
    // cell recorded a step, two undos would not reach the edge.
    Doc().Undo();
    Doc().Undo();
    EXPECT_EQ(Graph().Connectors.size(), 1u) << "each deletion is one step";
}

TEST_F(ZoomTest, ArrowsScrollTheViewAndTheMenuKeyOpensThePopup)
{
    View()->setFocus();
    const std::int64_t x = View()->grid().OriginX, y = View()->grid().OriginY;
    QTest::keyClick(View(), Qt::Key_Right);
    EXPECT_EQ(View()->grid().OriginX, x - 18);
    QTest::keyClick(View(), Qt::Key_Down);
    EXPECT_EQ(View()->grid().OriginY, y - 18);
    QTest::keyClick(View(), Qt::Key_PageDown);
    // The origin was already at y - 18 after the Down key, so PageDown must have moved it further.
    EXPECT_LT(View()->grid().OriginY, y - 18);
    // Two steps right and two down lead to (2, 2), so the cursor cell was still (0, 0): the plain
    // arrows above scrolled the view without moving it.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(View(), key, Qt::ControlModifier);
    // The choice is set beforehand because the popup takes it as soon as the Menu key opens it. It
    // acts on the cursor cell, not on the cell under the pointer.
    dialogs.PopupChoice = "actionAddVertex";
    QTest::keyClick(View(), Qt::Key_Menu);
    EXPECT_NE(Doc().NodeAt(2, 2), nullptr);
}

TEST_F(ZoomTest, AClickNearTheDrawnLineSelectsAnEdgeBetweenNeighbours)
{
    Open("START 1 1 \nFINISH 2 2 \nCONNECTOR 1 1 2 2\n");
    // The line runs from (27, 27) to (45, 45) through the corner where the
    // two cells meet, beside both discs.
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(35, 36));
    EXPECT_NE(Doc().SelectedConnector(), nullptr);
    EXPECT_EQ(Pointer(), Qt::ArrowCursor) << "no drag";
    // Both clicks fall into cell (1, 2), which holds no vertex, so only the distance to the line
    // decides. (35, 36) is 0.7 pixels away; here it is 10 / sqrt(2), about 7, and the selection is
    // dropped.
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_EQ(Doc().SelectedConnector(), nullptr) << "7 pixels off the line";
    Press(Qt::LeftButton, 1, 1);
    EXPECT_EQ(Pointer(), Qt::DragMoveCursor) << "on the disc the vertex is dragged";
    Release(Qt::LeftButton, 1, 1);
}

TEST_F(ZoomTest, ShiftDragFromAVertexConnectsOnRelease)
{
    Open("START 1 1 \nFINISH 6 3 \n");
    QTest::mousePress(View(), Qt::LeftButton, Qt::ShiftModifier, At(1, 1));
    EXPECT_EQ(Pointer(), Qt::CrossCursor);
    MoveTo(4, 2);
    // The last move was to (4, 2), so the edge can end on (6, 3) only if the release uses its own
    // position.
    QTest::mouseRelease(View(), Qt::LeftButton, Qt::ShiftModifier, At(6, 3));
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    ASSERT_EQ(Graph().Connectors.size(), 1u);
    Doc().Undo();
    EXPECT_TRUE(Graph().Connectors.empty()) << "one undoable step";
}

// A real pointer's last move before the release is onto the release cell:
// the drag ends there, whatever cells it passed on the way.
TEST_F(ZoomTest, ShiftDragEndsWhereTheButtonIsReleased)
{
    // A release on another vertex makes the edge, and one on an empty cell gives up. A release on
    // the pressed vertex keeps the connection open, so the next vertex clicked becomes its end.
    const struct {
        const char* Case;
        Cell Release;
        std::size_t Edges;  // after the release
        bool StillConnecting;
    } cases[] = {
        {"on another vertex", {6, 3}, 1, false},
        {"on an empty cell", {4, 5}, 0, false},
        {"on the pressed vertex", {1, 1}, 0, true},
    };
    for (const auto& c : cases) {
        // Opening the graph anew for each case drops the edges of the one before, so the counts
        // start from zero.
        Open("START 1 1 \nFINISH 6 3 \nNODE 8 1 \n");
        QTest::mousePress(View(), Qt::LeftButton, Qt::ShiftModifier, At(1, 1));
        MoveTo(3, 2);
        MoveTo(c.Release.Col, c.Release.Row);
        QTest::mouseRelease(View(), Qt::LeftButton, Qt::ShiftModifier, At(c.Release.Col, c.Release.Row));
        EXPECT_EQ(Graph().Connectors.size(), c.Edges) << c.Case;
        EXPECT_EQ(Pointer() == Qt::CrossCursor, c.StillConnecting) << c.Case;
        // The next left press on a vertex makes an edge only where the
        // connection goes on as from the popup.
        MoveTo(8, 1);
        Click(8, 1);
        EXPECT_EQ(Graph().Connectors.size(), c.Edges + (c.StillConnecting ? 1 : 0)) << c.Case;
        EXPECT_EQ(Pointer(), Qt::ArrowCursor) << c.Case;
    }
}

// The name editor stays on its vertex's cell as the view zooms and scrolls.
TEST_F(ZoomTest, TheNameEditorFollowsItsCell)
{
    Open("NODE 4 3 Lama\n");
    Choose(4, 3, "actionSetName");
    ASSERT_TRUE(NameEditor()->isVisible());
    // The corner is computed from the grid at the time of the call, so it gives the new position
    // after each change.
    auto cellCorner = [this]() {
        const PixelPoint p = View()->grid().CellToClient(4, 3);
        return QPoint(static_cast<int>(p.X), static_cast<int>(p.Y));
    };
    EXPECT_EQ(NameEditor()->pos(), cellCorner());
    const struct {
        const char* Case;
        std::function<void()> Change;
    } cases[] = {
        {"Perbesar", [&] { Act("actionZoomIn")->trigger(); }},
        {"Perkecil twice", [&] { Act("actionZoomOut")->trigger(); Act("actionZoomOut")->trigger(); }},
        {"Ukuran asli", [&] { Act("actionActualSize")->trigger(); }},
        {"a scroll bar's arrow", [&] { HBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"Ctrl+wheel", [&] {
             QWheelEvent wheel(At(8, 8), View()->mapToGlobal(At(8, 8)), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::ControlModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(View(), &wheel);
         }},
    };
    // The changes build on one another: 18 pixels to 24, down to 12, back to 18, a scroll by one
    // cell, then 24 again. The order of the rows therefore matters.
    for (const auto& c : cases) {
        c.Change();
        EXPECT_TRUE(NameEditor()->isVisible()) << c.Case;
        EXPECT_EQ(NameEditor()->pos(), cellCorner()) << c.Case;
    }
    // After all the zooming and scrolling the editor must still belong to the same vertex: Return
    // stores the text as the name of the one at (4, 3).
    Type(NameEditor(), "Baru");
    QTest::keyClick(NameEditor(), Qt::Key_Return);
    EXPECT_STREQ(Doc().NodeAt(4, 3)->GetName(), "Baru");
}
