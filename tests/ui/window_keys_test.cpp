// Editing without a mouse: the cursor cell follows Ctrl+arrows into view;
// Insert, F2, Enter and Alt+arrows edit there; Tab, F1 and Ctrl+Q; what a
// screen reader reads of the view. Keys go to the focused view as a user's
// would; results are read from the document and the saved bytes.
#include "window_fixture.h"

#include "helpviewer.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusFrame>
#include <QTextBrowser>
#include <QUndoStack>

#include <map>

namespace {

// Sends key presses to the view and checks what becomes of the cursor cell, the graph, the undo
// stack, the focus and the texts for a screen reader. Key is the base: CursorBy repeats it with
// Ctrl+arrows, so the cursor cell travels as it does for a user, while setCursorCell jumps
// straight to the cell where a case starts. The cursor cell is the shared state, since Insert, F2,
// Enter, Alt+arrows and the popup key act on it. Tests that load a graph with Open give the view
// the focus again before they go on.
class KeysTest : public WindowTest {
protected:
    // The base class shows the window first; only then can it be activated. The wait matters
    // because a widget has the keyboard focus only in an active window.
    void SetUp() override
    {
        WindowTest::SetUp();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        View()->setFocus();
    }
    // QTest offers the key to the window's shortcuts before the view gets it, so Ctrl+S and Ctrl+Q
    // sent this way run their actions.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(View(), key, mods); }
    // Ctrl+arrows, one cell a press.
    void CursorBy(int dCol, int dRow)
    {
        // Columns go before rows: (-3, -2) is three presses of Ctrl+Left, then two of Ctrl+Up. A
        // zero sends nothing.
        for (int i = 0; i < std::abs(dCol); ++i)
            Key(dCol > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
        for (int i = 0; i < std::abs(dRow); ++i)
            Key(dRow > 0 ? Qt::Key_Down : Qt::Key_Up, Qt::ControlModifier);
    }
    // True when the cursor cell lies wholly inside the part of the view
    // that the scroll bars leave free.
    bool CursorShows() const
    {
        const CellGrid g = View()->grid();
        const Cell c = View()->cursorCell();
        const PixelPoint p = g.CellToClient(c.Col, c.Row);
        // A cell cut off at an edge counts as hidden. With 18-pixel cells and a viewWidth of 600,
        // a corner at X = 582 passes and one at 583 does not.
        return p.X >= 0 && p.Y >= 0 && p.X + g.CellWidth <= View()->viewWidth() &&
               p.Y + g.CellHeight <= View()->viewHeight();
    }
    QString AccessibleText(QAccessible::Text which) const
    {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(View());
        return view ? view->text(which) : QString("<none>");
    }
};

}  // namespace

TEST_F(KeysTest, BuildsConnectsNamesAndSavesAGraphWithTheKeyboardAlone)
{
    Key(Qt::Key_Insert);  // (0, 0)
    CursorBy(3, 0);
    Key(Qt::Key_Insert);  // (3, 0)
    Key(Qt::Key_F2);
    ASSERT_TRUE(NameEditor()->isVisible());
    Type(NameEditor(), "Gambir");
    QTest::keyClick(NameEditor(), Qt::Key_Return);
    EXPECT_FALSE(NameEditor()->isVisible());
    EXPECT_TRUE(View()->hasFocus()) << "the keys go back to the view";
    CursorBy(0, 2);
    Key(Qt::Key_Insert);  // (3, 2)
    // Enter on (3, 2), the band follows Ctrl+arrows, Enter on (0, 0).
    Key(Qt::Key_Return);
    CursorBy(-3, -2);
    // The Enter of the numeric keypad has a key code and a modifier of its own; it must end a
    // connection just as Return does.
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    // Enter on (0, 0) again, to (3, 0).
    Key(Qt::Key_Return);
    // The last connection ended at (0, 0), so the cursor cell already stands on the vertex where
    // the second one starts.
    CursorBy(3, 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(Graph().Nodes.size(), 3u);
    EXPECT_EQ(Graph().Connectors.size(), 2u);
    EXPECT_EQ(Doc().UndoStack().count(), 6);  // three vertices, a name, two edges

    // The graph was never saved, so Ctrl+S asks for a name, and the name has to be waiting.
    dialogs.SaveNames.push_back(dir.filePath("keys.grf"));
    Key(Qt::Key_S, Qt::ControlModifier);
    // The edge from (3, 2) was made first but is written last: the connectors in the file do not
    // follow the order in which they were made.
    EXPECT_EQ(ReadFile(dir.filePath("keys.grf")),
              "NODE 0 0 \nNODE 3 0 Gambir\nNODE 3 2 \nCONNECTOR 0 0 3 0\nCONNECTOR 3 2 0 0\n");
}

TEST_F(KeysTest, EnterConnectsOnlyToAnotherVertex)
{
    const struct {
        const char* Case;
        Qt::Key Second;  // pressed with the cursor cell at the far end
        Cell FarEnd;
        bool Edge;
    } cases[] = {
        {"Enter on another vertex", Qt::Key_Return, {4, 0}, true},
        {"Escape gives up", Qt::Key_Escape, {4, 0}, false},
        {"Enter on an empty cell gives up", Qt::Key_Return, {2, 3}, false},
        {"Enter on the first vertex gives up", Qt::Key_Return, {0, 0}, false},
    };
    for (const auto& c : cases) {
        // A fresh graph for each case clears the modified flag, so Modified() below tells of this
        // case alone.
        Open("NODE 0 0 \nNODE 4 0 \n");
        View()->setFocus();
        View()->setCursorCell({0, 0});
        Key(Qt::Key_Return);
        // FarEnd can serve as a distance because the cursor cell starts at (0, 0); for {0, 0} it
        // does not move at all.
        CursorBy(c.FarEnd.Col, c.FarEnd.Row);
        Key(c.Second);
        EXPECT_EQ(Graph().Connectors.size(), c.Edge ? 1u : 0u) << c.Case;
        // Giving up must not leave the document looking unsaved.
        EXPECT_EQ(Doc().Modified(), c.Edge) << c.Case;
        // Over: the next Enter on a vertex starts anew, Escape ends it.
        View()->setCursorCell({4, 0});
        // Were the first connection still pending, this Enter would complete it: after "Escape
        // gives up" the count would rise from 0 to 1.
        Key(Qt::Key_Return);
        Key(Qt::Key_Escape);
        EXPECT_EQ(Graph().Connectors.size(), c.Edge ? 1u : 0u) << c.Case;
    }
    // Enter on an empty cell starts nothing.
    View()->setCursorCell({2, 2});
    Key(Qt::Key_Return);
    View()->setCursorCell({4, 0});
    Key(Qt::Key_Return);
    Key(Qt::Key_Escape);
    // The last case drew no edge, so 0 shows that neither Enter here made one.
    EXPECT_EQ(Graph().Connectors.size(), 0u);
}

TEST_F(KeysTest, HubungiVerteksFromThePopupKeyEndsWithEnter)
{
    Open("NODE 0 0 \nNODE 2 1 \n");
    View()->setFocus();
    View()->setCursorCell({2, 1});
    // Set before the key is pressed, since the popup takes its choice while the key is being
    // handled.
    dialogs.PopupChoice = "actionConnectVertex";
    Key(Qt::Key_Menu);
    EXPECT_EQ(dialogs.Popups, 1);
    CursorBy(-2, -1);
    Key(Qt::Key_Return);
    ASSERT_EQ(Graph().Connectors.size(), 1u);
    // The edge was drawn from (2, 1) and is looked up from (0, 0), so it must be found from its
    // other end.
    EXPECT_NE(Doc().NodeAt(0, 0)->ConnectorTo(Doc().NodeAt(2, 1)), nullptr);
}

TEST_F(KeysTest, TheBandFollowsTheCursorCell)
{
    Open("NODE 1 1 \nNODE 6 1 \n");
    View()->setFocus();
    View()->setCursorCell({1, 1});
    // A copy of its own, which later drawing on the view's image cannot change.
    const QImage before = View()->image().copy();
    Key(Qt::Key_Return);
    CursorBy(5, 0);
    // The band runs along row 1 from (1, 1) to (6, 1): the pixels halfway
    // between differ from the picture without it.
    const PixelPoint mid = View()->grid().CellCentre(3, 1);
    // The centre of (3, 1) is a good probe: no vertex lies there and the cursor cell has moved on
    // to (6, 1), so the band is what changes it.
    EXPECT_NE(View()->image().pixel(int(mid.X), int(mid.Y)), before.pixel(int(mid.X), int(mid.Y)));
    Key(Qt::Key_Escape);
    EXPECT_EQ(View()->image().pixel(int(mid.X), int(mid.Y)), before.pixel(int(mid.X), int(mid.Y)));
}

TEST_F(KeysTest, InsertAndF2OnlyWhereTheyFit)
{
    Open("NODE 0 0 Lama\nNODE 4 0 \nCONNECTOR 0 0 4 0\n");
    View()->setFocus();
    const struct {
        const char* Case;
        Cell At;
        bool Adds;
        bool Names;
    } cases[] = {
        {"a vertex", {0, 0}, false, true},
        {"a cell an edge passes through", {2, 0}, false, false},
        {"an empty cell", {2, 2}, true, false},
    };
    for (const auto& c : cases) {
        View()->setCursorCell(c.At);
        // Counted anew in each round, because the last case adds a vertex.
        const std::size_t before = Graph().Nodes.size();
        Key(Qt::Key_F2);
        EXPECT_EQ(NameEditor()->isVisible(), c.Names) << c.Case;
        if (c.Names) {
            EXPECT_EQ(NameEditor()->text(), "Lama") << c.Case;
            // Escape closes the editor before Insert is tried on the same cell.
            QTest::keyClick(NameEditor(), Qt::Key_Escape);
            // Insert in the name editor stays there.
        }
        Key(Qt::Key_Insert);
        EXPECT_EQ(Graph().Nodes.size(), before + (c.Adds ? 1 : 0)) << c.Case;
        // After both keys a vertex stands here if it was there before (Names) or was just added
        // (Adds). Cell (2, 0) stays empty because the edge from (0, 0) to (4, 0) runs through it.
        EXPECT_EQ(Doc().NodeAt(c.At.Col, c.At.Row) != nullptr, c.Adds || c.Names) << c.Case;
    }
}

TEST_F(KeysTest, AltArrowsMoveTheVertexOneCellAStep)
{
    Open("NODE 1 1 A\nNODE 3 1 B\nCONNECTOR 1 1 3 1\n");
    View()->setFocus();
    // This pointer is used through all the moves and the undo, so a move has to change the node in
    // place and not replace it.
    ZNode* a = Doc().NodeAt(1, 1);
    View()->setCursorCell({1, 1});
    const struct {
        const char* Case;
        Qt::Key Key;
        Cell Expected;
    } steps[] = {
        {"down", Qt::Key_Down, {1, 2}},
        {"right", Qt::Key_Right, {2, 2}},
        {"up", Qt::Key_Up, {2, 1}},
        {"right onto B: refused", Qt::Key_Right, {2, 1}},
        {"left", Qt::Key_Left, {1, 1}},
    };
    int undoSteps = 0;
    for (const auto& s : steps) {
        const Cell before{a->X, a->Y};
        Key(s.Key, Qt::AltModifier);
        EXPECT_EQ((Cell{a->X, a->Y}), s.Expected) << s.Case;
        EXPECT_EQ(View()->cursorCell(), s.Expected) << s.Case << ": the cursor cell goes with it";
        // The refused step onto B changes nothing and may not leave an empty undo step, so the
        // five presses give four steps.
        if (before != s.Expected)
            ++undoSteps;
        // Moves in a row stay separate: each can be undone by itself.
        EXPECT_EQ(Doc().UndoStack().count(), undoSteps) << s.Case;
    }
    EXPECT_EQ(Doc().UndoStack().undoText(), "Pindahkan verteks");
    Doc().Undo();
    // The last move went left from (2, 1) to (1, 1), so undoing it leads back to (2, 1).
    EXPECT_EQ((Cell{a->X, a->Y}), (Cell{2, 1}));
    // On an empty cell Alt+arrows change nothing.
    View()->setCursorCell({5, 5});
    Key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(View()->cursorCell(), (Cell{5, 5}));
    // Four steps less the one undone puts the index at 3. A step pushed by the press on the empty
    // cell would have moved it to 4.
    EXPECT_EQ(Doc().UndoStack().index(), undoSteps - 1);
}

TEST_F(KeysTest, TheCursorCellScrollsIntoView)
{
    const struct {
        const char* Case;
        const char* Zoom;  // action applied twice first, or none
        int Cols;
        int Rows;
    } cases[] = {
        {"right past the edge", nullptr, 60, 0},
        {"down past the edge", nullptr, 0, 40},
        {"left and up, off the start", nullptr, -7, -5},
        {"zoomed in", "actionZoomIn", 25, 20},
        {"zoomed out", "actionZoomOut", -400, 300},
    };
    for (const auto& c : cases) {
        // Together with setGrid this clears the zoom and the scroll position that the case before
        // left behind.
        View()->showActualSize();
        View()->setGrid(ActualSize.Grid(0, 0));
        View()->setCursorCell({0, 0});
        if (c.Zoom) {
            Act(c.Zoom)->trigger();
            Act(c.Zoom)->trigger();
        }
        const int steps = std::max(std::abs(c.Cols), std::abs(c.Rows));
        for (int i = 0; i < steps; ++i) {
            // Each axis moves until its own distance is used up: for (25, 20) the first 20 steps
            // go right and down, the last 5 only right.
            CursorBy(i < std::abs(c.Cols) ? (c.Cols > 0 ? 1 : -1) : 0, i < std::abs(c.Rows) ? (c.Rows > 0 ? 1 : -1) : 0);
            // Checked after every step, as a view that lags behind and catches up at the end would
            // pass a single final check.
            ASSERT_TRUE(CursorShows()) << c.Case << " after " << i + 1 << " steps";
        }
        // Cells may be negative: (-7, -5) is reached like any other.
        EXPECT_EQ(View()->cursorCell(), (Cell{c.Cols, c.Rows})) << c.Case;
    }
    // After the view was scrolled far away with the arrows, the next
    // Ctrl+arrow brings the cursor cell back.
    View()->setGrid(ActualSize.Grid(0, 0));
    View()->setCursorCell({2, 2});
    for (int i = 0; i < 100; ++i)
        Key(Qt::Key_Right);
    // Plain arrows scroll the view and leave the cursor cell behind, which sets up the return
    // below.
    EXPECT_FALSE(CursorShows());
    CursorBy(1, 0);
    EXPECT_TRUE(CursorShows());
}

TEST_F(KeysTest, TabMovesTheFocusBetweenTheViewAndTheStepPanelWithAFrame)
{
    // Takes the leftmost pixel at half height, where the frame runs. grab() paints the widget as
    // shown, whereas image() is the view's canvas picture.
    auto framePixel = [this]() { return View()->grab().toImage().pixel(0, View()->viewHeight() / 2); };
    const QRgb highlight = View()->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    EXPECT_EQ(framePixel(), highlight) << "the focused view shows a frame";
    // The view draws its own frame, so the separate ring has to stay hidden while the view has the
    // focus.
    EXPECT_FALSE(Child<QFocusFrame>("focusRing")->isVisible());
    Act("actionShowStepPanel")->trigger();
    ASSERT_TRUE(Dock()->isVisible());
    // Puts the starting point back on the view, whatever showing the panel did to the focus.
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(Dock()->isAncestorOf(focused)) << focused->metaObject()->className();
    EXPECT_NE(framePixel(), highlight) << "no frame without the focus";
    // The panel's widget with the focus has a ring of the same colour.
    auto* ring = Child<QFocusFrame>("focusRing");
    EXPECT_EQ(ring->widget(), focused);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->grab().toImage().pixel(0, ring->height() / 2), highlight);
    // Tab on through the panel comes back to the view.
    for (int i = 0; i < 20 && QApplication::focusWidget() != View(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The loop stops after 20 presses at the latest, so a focus that never returns fails here
    // instead of hanging the test.
    EXPECT_EQ(QApplication::focusWidget(), View());
    EXPECT_EQ(ring->widget(), nullptr);
    EXPECT_FALSE(ring->isVisible());
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift held.
    QTest::keyClick(View(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Dock()->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(KeysTest, F1OpensTheHelp)
{
    Key(Qt::Key_F1);
    THelpViewer* help = nullptr;
    // The viewer is a window of its own, so it is looked for among the top-level widgets and not
    // among the form's children.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<THelpViewer*>(w); viewer && viewer->isVisible())
            help = viewer;
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(dialogs.Errors.empty());
    // The help names every key of the window and the view, in its words.
    const QString text = help->Browser()->toPlainText();
    // From Qt's key names to the words of the help text; the four arrow keys share one word.
    const std::map<QString, QString> words = {
        {"Del", "Delete"}, {"PgUp", "Page Up"}, {"PgDown", "Page Down"}, {"Menu", "menu konteks"},
        {"Left", "panah"}, {"Right", "panah"}, {"Up", "panah"}, {"Down", "panah"},
    };
    // The view handles these itself, so no action carries them and the loop below would not
    // collect them.
    QStringList keys = {"Insert", "F2", "Enter", "Alt+panah", "Tab", "Shift+Tab"};  // the view's own
    for (const QAction* action : form.findChildren<QAction*>())
        for (const QKeySequence& shortcut : action->shortcuts()) {
            QStringList parts = shortcut.toString(QKeySequence::PortableText).split('+');
            // Splitting "Ctrl++" at each plus gives "Ctrl" and two empty parts, from which the
            // plus key has to be restored.
            if (parts.last().isEmpty())  // "Ctrl++"
                parts = QStringList{parts.first(), "+"};
            // Only the last part is a key to translate, the ones before it are modifiers:
            // "Ctrl+Left" becomes "Ctrl+panah".
            auto word = words.find(parts.last());
            if (word != words.end())
                parts.last() = word->second;
            keys << parts.join('+');
        }
    for (const QString& key : keys)
        EXPECT_TRUE(text.contains(key)) << key.toStdString();
    // Proves that shortcuts were really collected; with none, the loop above would check just the
    // hand-written keys and still pass.
    EXPECT_TRUE(keys.contains("Ctrl+Q") && keys.contains("F1") && keys.contains("Ctrl+panah"));
    help->close();
}

TEST_F(KeysTest, CtrlQQuitsAskingAboutUnsavedChanges)
{
    // One added vertex makes the document unsaved, which is what brings up the question.
    Key(Qt::Key_Insert);
    dialogs.Answers = {Answer::Cancel};
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Questions.size(), 1u);
    EXPECT_TRUE(form.isVisible()) << "Batal keeps the window";
    dialogs.Answers = {Answer::No};
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Questions.size(), 2u);
    EXPECT_FALSE(form.isVisible()) << "Tidak quits";
    EXPECT_EQ(Act("actionQuit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    auto* file = Menu("menuFile");
    EXPECT_EQ(file->actions().constLast(), Act("actionQuit")) << "Keluar stays the last item";
}

TEST_F(KeysTest, TheViewTellsAScreenReaderWhatTheCursorCellHolds)
{
    Open("START 1 1 A\nNODE 4 1 \nFINISH 4 5 D\nNODE 8 8 \nCONNECTOR 1 1 4 1\nCONNECTOR 1 1 4 5\n");
    View()->setFocus();
    const struct {
        Cell At;
        const char* Name;
    } cells[] = {
        {{1, 1}, "Graf, sel (1, 1): verteks A, 2 rusuk, START"},
        {{4, 5}, "Graf, sel (4, 5): verteks D, 1 rusuk, FINISH"},
        {{4, 1}, "Graf, sel (4, 1): verteks tanpa nama, 1 rusuk"},
        {{2, 1}, "Graf, sel (2, 1): dilalui rusuk A - tanpa nama (4, 1)"},
        {{6, 6}, "Graf, sel (6, 6): kosong"},
    };
    for (const auto& c : cells) {
        View()->setCursorCell(c.At);
        // The edge count covers both ends: A has 2, each of its neighbours 1. An unnamed vertex at
        // the end of an edge is told by its cell, as in "tanpa nama (4, 1)".
        EXPECT_EQ(AccessibleText(QAccessible::Name), c.Name);
    }
    EXPECT_EQ(AccessibleText(QAccessible::Description), "4 verteks, 2 rusuk.");
    // Ctrl+arrow moves the cursor cell and the name with it.
    View()->setCursorCell({4, 4});
    CursorBy(0, 1);
    EXPECT_EQ(AccessibleText(QAccessible::Name), "Graf, sel (4, 5): verteks D, 1 rusuk, FINISH");
    Act("actionSearch")->trigger();
    // START and FINISH are joined directly by the edge from (1, 1) to (4, 5), hence a path of one
    // edge.
    EXPECT_EQ(AccessibleText(QAccessible::Description), "4 verteks, 2 rusuk. Jalur terpendek: 1 rusuk.");
    // Levels do not count edges from zero: FINISH, one edge away from START, is on level 2.
    EXPECT_EQ(AccessibleText(QAccessible::Name), "Graf, sel (4, 5): verteks D, 1 rusuk, FINISH, tingkat 2");
    // No path: FINISH on a vertex of its own.
    View()->setCursorCell({8, 8});
    dialogs.PopupChoice = "actionMarkFinish";
    // Opens the popup for the cursor cell, so FINISH moves to (8, 8), a vertex without edges that
    // no path can reach.
    Key(Qt::Key_Menu);
    Act("actionSearch")->trigger();
    EXPECT_EQ(AccessibleText(QAccessible::Description), "4 verteks, 2 rusuk. Tidak ada jalur dari START ke FINISH.");
    // An edit is told at once.
    Key(Qt::Key_Delete);
    EXPECT_EQ(AccessibleText(QAccessible::Name), "Graf, sel (8, 8): kosong");
    // The vertex had no edges, so only the vertex count drops. The search result goes too, as it
    // described the graph before the edit.
    EXPECT_EQ(AccessibleText(QAccessible::Description), "3 verteks, 2 rusuk.");
}
