// Editing with the mouse: the drag, edge selection, connections, the popup
// commands and the name editor, driven by real mouse and key events.
#include "window_fixture.h"

#include "lookandfeel.h"

#include <QAction>
#include <QLineEdit>

namespace {

// Drives the graph window with simulated mouse and key events, then checks the document, the
// cursor cell, the pointer shape and painted pixels. The fixture loads a graph of three vertices
// and one edge before a test and keeps raw pointers into it. Tests that try several cases load the
// graph again for each, so that an edit or an unsaved mark from one case can't reach the next.
// Popup and file dialogs go through the fixture's dialogs object, which records what was offered
// and supplies queued answers.
class MouseTest : public WindowTest {
protected:
    // a (1,1) and b (5,1) joined; c (1,4) alone; nothing unsaved.
    void SetUp() override
    {
        // The base fixture must be set up first, because Reopen loads its graph through it.
        WindowTest::SetUp();
        Reopen();
    }
    void Reopen()
    {
        // Coordinates are column, then row. The edge from (1,1) to (5,1) runs along row 1, so
        // (3,1) is a cell with an edge but no vertex, which several tests rely on.
        Open("NODE 1 1 \nNODE 5 1 \nNODE 1 4 \nCONNECTOR 1 1 5 1\n");
        // The pointers are looked up again after loading, since the earlier ones belong to the
        // graph that was replaced. A test that calls Open itself must do the same.
        a = Doc().NodeAt(1, 1);
        b = Doc().NodeAt(5, 1);
        c = Doc().NodeAt(1, 4);
        ab = a->ConnectorTo(b);
    }
    ZNode* a = nullptr;
    ZNode* b = nullptr;
    ZNode* c = nullptr;
    ZNodeConnector* ab = nullptr;
};

}  // namespace

TEST_F(MouseTest, DragDropsOnlyOnAFreeCell)
{
    // Only a vertex blocks a drop. (1,4) holds one, so the dragged vertex stays at (1,1), while
    // the edge's cell (3,1) and negative cells accept it.
    const struct {
        const char* Case;
        Cell To;
        Cell Expected;
    } cases[] = {
        {"released where it was", {1, 1}, {1, 1}},
        {"onto another vertex", {1, 4}, {1, 1}},
        {"onto an edge's cell", {3, 1}, {3, 1}},
        {"outside the window, negative cells", {-4, -3}, {-4, -3}},
        {"onto a free cell", {7, 6}, {7, 6}},
    };
    for (const auto& c : cases) {
        Reopen();
        Press(Qt::LeftButton, 1, 1);
        EXPECT_EQ(Pointer(), Qt::DragMoveCursor) << c.Case;
        EXPECT_FALSE(Doc().Modified()) << c.Case;  // a press alone changes nothing
        MoveTo(c.To.Col, c.To.Row);
        Release(Qt::LeftButton, c.To.Col, c.To.Row);
        EXPECT_EQ((Cell{a->X, a->Y}), c.Expected) << c.Case;
        EXPECT_EQ(Doc().NodeAt(c.Expected.Col, c.Expected.Row), a) << c.Case;
        // A drag leaves the document unsaved only if the vertex ends up elsewhere: released on
        // (3,1) it is modified, refused at (1,4) it is still at (1,1) and unmodified.
        EXPECT_EQ(Doc().Modified(), c.Expected.Col != 1 || c.Expected.Row != 1) << c.Case;
        // The cursor cell goes to where the button was released even if the drop was refused:
        // (1,4) in the second case, although the vertex is back at (1,1).
        EXPECT_EQ(View()->cursorCell(), c.To) << c.Case;
        EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    }
}

TEST_F(MouseTest, DragFeedbackFollowsThePointerCellByCell)
{
    Press(Qt::LeftButton, 1, 1);
    EXPECT_EQ(Pointer(), Qt::DragMoveCursor);
    // A deep copy, so that painting during the drag can't alter the picture compared against
    // later.
    const QImage before = View()->image().copy();
    MoveTo(2, 2);
    EXPECT_NE(View()->image(), before) << "the rectangle moved to (2, 2)";
    EXPECT_EQ(Pointer(), Qt::DragMoveCursor);
    MoveTo(1, 4);  // over a vertex
    EXPECT_EQ(Pointer(), Qt::ForbiddenCursor);
    MoveTo(1, 1);  // over the dragged vertex itself
    EXPECT_EQ(Pointer(), Qt::ForbiddenCursor);
    // Back on the pressed cell: the rectangle drawn there again is the marker.
    EXPECT_EQ(View()->image(), before);
    Release(Qt::LeftButton, 1, 1);
}

TEST_F(MouseTest, ARightPressAbandonsADragAndOpensThePopupThere)
{
    Press(Qt::LeftButton, 1, 1);
    MoveTo(8, 8);
    Press(Qt::RightButton, 8, 8);
    EXPECT_EQ(dialogs.Popups, 1);
    // The popup is for the empty cell (8,8) under the pointer, not for the vertex that was being
    // dragged, so only adding is offered.
    EXPECT_EQ(dialogs.EnabledPopupItems, QStringList({"actionAddVertex"}));
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    // The left button comes up after the drag was abandoned. This release must not drop the vertex
    // at (8,8).
    Release(Qt::LeftButton, 8, 8);
    EXPECT_EQ((Cell{a->X, a->Y}), (Cell{1, 1}));
    EXPECT_FALSE(Doc().Modified());
    // The drag's pointer lasts until the next move.
    MoveTo(9, 8);
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);

    // A new graph during a drag abandons it too.
    Press(Qt::LeftButton, 1, 1);
    MoveTo(2, 2);
    // Nothing has been modified so far. The new graph replaces the one the drag's vertex belongs
    // to, so the later move and release must not act on that vertex.
    Act("actionNew")->trigger();
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    MoveTo(3, 3);
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    Release(Qt::LeftButton, 3, 3);
    EXPECT_TRUE(Graph().Nodes.empty());
}

TEST_F(MouseTest, PopupOffersWhatTheCellHolds)
{
    // With the start role already on (1,1), its popup lacks actionMarkStart, while the unmarked
    // vertex at (1,4) is offered both marks.
    Doc().MarkStartNode(a);
    const struct {
        Cell At;
        QStringList Enabled;
    } cases[] = {
        {{9, 9}, {"actionAddVertex"}},
        {{3, 1}, {"actionDisconnect"}},
        {{1, 1}, {"actionDeleteVertex", "actionConnectVertex", "actionSetName", "actionMarkFinish"}},
        {{1, 4}, {"actionDeleteVertex", "actionConnectVertex", "actionSetName", "actionMarkStart", "actionMarkFinish"}},
    };
    for (const auto& c : cases) {
        Choose(c.At.Col, c.At.Row, QString());
        EXPECT_EQ(dialogs.EnabledPopupItems, c.Enabled) << c.At.Col << "," << c.At.Row;
        EXPECT_EQ(View()->cursorCell(), c.At);
    }
}

TEST_F(MouseTest, ConnectingEndsOnTheNextLeftPress)
{
    const struct {
        const char* Case;
        Cell Target;
        bool NewEdge;
        bool Modified;
    } cases[] = {
        {"another vertex", {1, 4}, true, true},
        {"an already joined vertex", {5, 1}, false, false},
        {"the first vertex itself", {1, 1}, false, false},
        {"an empty cell", {9, 9}, false, false},
    };
    for (const auto& c : cases) {
        Reopen();
        Choose(1, 1, "actionConnectVertex");
        EXPECT_EQ(Pointer(), Qt::CrossCursor) << c.Case;
        // Counted after the command is chosen and before the press, so the difference is what the
        // press made: from 1 to 2 for the free pair, still 1 for the other targets.
        const std::size_t edges = Graph().Connectors.size();
        Press(Qt::LeftButton, c.Target.Col, c.Target.Row);
        Release(Qt::LeftButton, c.Target.Col, c.Target.Row);
        EXPECT_EQ(Graph().Connectors.size(), edges + (c.NewEdge ? 1 : 0)) << c.Case;
        if (c.NewEdge) {
            // A new edge goes to the front of the list. Its First is the vertex the command was
            // chosen on, its Second the one pressed.
            EXPECT_EQ(Graph().Connectors.front()->First, a);
            // The loop variable c hides the fixture's vertex c, hence this->c.
            EXPECT_EQ(Graph().Connectors.front()->Second, this->c);
        }
        EXPECT_EQ(Doc().Modified(), c.Modified) << c.Case;
        EXPECT_EQ(Pointer(), Qt::ArrowCursor);
        // Over, the next press on a vertex drags it and makes no edge.
        Click(5, 1);
        EXPECT_EQ(Graph().Connectors.size(), edges + (c.NewEdge ? 1 : 0)) << c.Case;
    }
}

TEST_F(MouseTest, RubberBandPointerTellsWhetherAnEdgeCanBeMade)
{
    Choose(1, 4, "actionConnectVertex");  // c has no edges
    MoveTo(1, 5);
    EXPECT_EQ(Pointer(), Qt::CrossCursor);
    MoveTo(1, 4);
    EXPECT_EQ(Pointer(), Qt::CrossCursor);  // over itself, without edges
    Press(Qt::RightButton, 9, 9);              // abandons the connection
    Release(Qt::RightButton, 9, 9);

    // Taken once the first connection is abandoned, so the picture holds no rubber band and any
    // difference later comes from the second one.
    const QImage before = View()->image().copy();
    Choose(1, 1, "actionConnectVertex");  // a is joined to b
    MoveTo(2, 3);
    EXPECT_FALSE(Doc().Modified());  // the rubber band alone changes nothing
    EXPECT_EQ(Pointer(), Qt::CrossCursor);
    EXPECT_NE(View()->image(), before);  // the line is drawn
    MoveTo(5, 1);
    // The two vertices are already joined, and a second edge between them is refused.
    EXPECT_EQ(Pointer(), Qt::ForbiddenCursor);
    MoveTo(1, 1);
    EXPECT_EQ(Pointer(), Qt::ForbiddenCursor);  // over itself, with an edge
}

TEST_F(MouseTest, LeftClicksSelectAndDeselectEdges)
{
    Open("NODE 1 1 \nNODE 5 1 \nNODE 1 4 \nCONNECTOR 1 1 1 4\nCONNECTOR 1 1 5 1\n");
    a = Doc().NodeAt(1, 1);
    // This local hides the fixture's ab, which points into the graph loaded by SetUp and is stale
    // after the Open above.
    ZNodeConnector* ab = a->ConnectorTo(Doc().NodeAt(5, 1));
    ZNodeConnector* ac = a->ConnectorTo(Doc().NodeAt(1, 4));
    const QPoint onAb = At(3, 1);
    Click(3, 1);
    EXPECT_EQ(Doc().SelectedConnector(), ab);
    EXPECT_EQ(QColor(Pixel(onAb.x(), onAb.y())), QColor(Qt::red));
    Click(1, 2);
    EXPECT_EQ(Doc().SelectedConnector(), ac);
    // Only one edge is selected at a time: choosing the vertical edge repaints the horizontal one
    // in its normal colour.
    EXPECT_NE(QColor(Pixel(onAb.x(), onAb.y())), QColor(Qt::red));
    // A second click on the selected edge deselects it.
    Click(1, 2);
    EXPECT_EQ(Doc().SelectedConnector(), nullptr);
    Click(3, 1);
    Click(9, 9);  // an empty cell deselects
    EXPECT_EQ(Doc().SelectedConnector(), nullptr);
    EXPECT_FALSE(Doc().Modified());
}

// Every popup command that changes what a save writes leaves the document
// unsaved; moving the cursor cell does not.
TEST_F(MouseTest, PopupEditsMarkTheDocumentUnsaved)
{
    // Each command is paired with a cell whose popup offers it: an empty cell for adding, the
    // edge's middle for disconnecting, vertices for the rest.
    const struct {
        const char* Item;
        Cell At;
    } cases[] = {
        {"actionAddVertex", {8, 8}},    {"actionDisconnect", {3, 1}}, {"actionDeleteVertex", {1, 4}},
        {"actionMarkStart", {1, 1}}, {"actionMarkFinish", {5, 1}},
    };
    for (const auto& c : cases) {
        Reopen();
        Press(Qt::MiddleButton, 6, 6);
        EXPECT_EQ(View()->cursorCell(), (Cell{6, 6}));
        EXPECT_FALSE(Doc().Modified()) << c.Item;
        EXPECT_EQ(form.windowTitle(), "Penyunting Verteks");
        Choose(c.At.Col, c.At.Row, c.Item);
        EXPECT_TRUE(Doc().Modified()) << c.Item;
        EXPECT_EQ(form.windowTitle(), "Penyunting Verteks *");
    }
    Reopen();
    Choose(8, 8, "actionAddVertex");
    ASSERT_NE(Doc().NodeAt(8, 8), nullptr);
    const QPoint centre = At(8, 8);
    EXPECT_EQ(QColor(Pixel(centre.x(), centre.y())), QColor(Qt::white));  // drawn at once
    Choose(3, 1, "actionDisconnect");
    EXPECT_EQ(a->ConnectorTo(b), nullptr);
    Choose(1, 4, "actionDeleteVertex");
    EXPECT_EQ(Doc().NodeAt(1, 4), nullptr);
}

TEST_F(MouseTest, MarkingMovesTheRoleAndSetsModified)
{
    Choose(1, 1, "actionMarkStart");
    EXPECT_EQ(Doc().StartNode(), a);
    EXPECT_TRUE(Doc().Modified());
    Choose(1, 1, "actionMarkFinish");
    EXPECT_EQ(Doc().EndNode(), a);
    // A vertex holds one role at most, so marking it as finish takes the start role away and
    // leaves the graph without a start.
    EXPECT_EQ(Doc().StartNode(), nullptr);
    Choose(1, 1, "actionMarkStart");
    EXPECT_EQ(Doc().StartNode(), a);
    EXPECT_EQ(Doc().EndNode(), nullptr);
}

TEST_F(MouseTest, NameEditorConfirmsWithEnterOrAPressAndCancelsWithEscape)
{
    const struct {
        const char* Case;
        QString Typed;
        int Key;  // 0: a right press on the window instead of a key
        // A null pointer means the vertex has no name at all, which is what confirming an empty
        // text leads to.
        const char* Expected;
        bool Modified;
    } cases[] = {
        {"Enter", "Pasar Baru", Qt::Key_Return, "Pasar Baru", true},
        {"Enter on an empty text", "", Qt::Key_Return, nullptr, true},
        {"Enter on the same name", "Lama", Qt::Key_Return, "Lama", false},
        {"Escape", "Gambir", Qt::Key_Escape, "Lama", false},
        {"a right press", " Monas ", 0, " Monas ", true},
        {"non-ASCII", QString::fromUtf8("Kota Tua \xC3\xA9"), Qt::Key_Enter, "Kota Tua \xC3\xA9", true},
    };
    for (const auto& c : cases) {
        Open("NODE 1 1 Lama\n");
        a = Doc().NodeAt(1, 1);
        Choose(1, 1, "actionSetName");
        ASSERT_TRUE(NameEditor()->isVisible()) << c.Case;
        EXPECT_EQ(NameEditor()->text(), "Lama");
        EXPECT_EQ(NameEditor()->selectedText(), "Lama");
        // The editor opens at the top left corner of the cell: column 1 and row 1 times 18 pixels
        // give (18, 18).
        EXPECT_EQ(NameEditor()->pos(), QPoint(18, 18));
        // Needed for the case that types nothing: without it the old name would still be in the
        // editor and Enter would confirm "Lama".
        NameEditor()->clear();
        Type(NameEditor(), c.Typed);
        // Choosing the command has already opened a popup, so the count is taken here and only a
        // further one would show.
        const int popups = dialogs.Popups;
        if (c.Key)
            QTest::keyClick(NameEditor(), static_cast<Qt::Key>(c.Key));
        else
            Press(Qt::RightButton, 9, 9);
        EXPECT_FALSE(NameEditor()->isVisible()) << c.Case;
        EXPECT_EQ(dialogs.Popups, popups) << c.Case;  // the press opened no popup
        if (c.Expected)
            EXPECT_STREQ(a->GetName(), c.Expected) << c.Case;
        else
            EXPECT_EQ(a->GetName(), nullptr) << c.Case;
        EXPECT_EQ(Doc().Modified(), c.Modified) << c.Case;
        // Gone for good: Enter now names nothing.
        QTest::keyClick(NameEditor(), Qt::Key_Return);
        EXPECT_EQ(Doc().Modified(), c.Modified) << c.Case;
    }
}

TEST_F(MouseTest, ANameReadFromAFileKeepsItsBytesUnlessEdited)
{
    Open("NODE 1 1 caf\xE9\n");  // not UTF-8
    a = Doc().NodeAt(1, 1);
    Choose(1, 1, "actionSetName");
    // The lone byte E9 is invalid UTF-8 and is shown as the replacement character U+FFFD. Writing
    // the shown text back would store its three bytes EF BF BD, so an unedited Enter must leave
    // the name alone.
    EXPECT_EQ(NameEditor()->text(), QString::fromUtf8("caf\xEF\xBF\xBD"));
    QTest::keyClick(NameEditor(), Qt::Key_Return);
    EXPECT_STREQ(a->GetName(), "caf\xE9");

    // A NUL byte is shown and kept, edited or not.
    Open(QByteArray("NODE 1 1 A\0B\n", 13));
    a = Doc().NodeAt(1, 1);
    // The explicit length 3 matters: a comparison of C strings would stop at the NUL and see only
    // "A".
    ASSERT_EQ(a->NameBytes(), std::string_view("A\0B", 3));
    Choose(1, 1, "actionSetName");
    EXPECT_EQ(NameEditor()->text(), QString::fromUtf8("A\0B", 3));
    // The editor opens with the whole name selected. End drops the selection, so that "C" is
    // appended instead of replacing the name.
    QTest::keyClick(NameEditor(), Qt::Key_End);
    Type(NameEditor(), "C");
    QTest::keyClick(NameEditor(), Qt::Key_Return);
    EXPECT_EQ(a->NameBytes(), std::string_view("A\0BC", 4));
}

// A whole session as a user would do it: build a small graph with the mouse,
// name and mark two vertices, and run the search.
TEST_F(WindowTest, BuildNameMarkAndSearchWithTheMouse)
{
    const Cell cells[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}, {10, 6}};
    for (const Cell& c : cells)
        Choose(c.Col, c.Row, "actionAddVertex");
    // The move draws the rubber band on the way, as a user's would, and the left press on the
    // second vertex makes the edge.
    auto join = [this](Cell from, Cell to) {
        Choose(from.Col, from.Row, "actionConnectVertex");
        MoveTo(to.Col, to.Row);
        Press(Qt::LeftButton, to.Col, to.Row);
        Release(Qt::LeftButton, to.Col, to.Row);
    };
    join({2, 2}, {6, 2});
    join({6, 2}, {6, 6});
    join({2, 2}, {2, 6});
    join({2, 6}, {6, 6});
    join({6, 6}, {10, 6});
    EXPECT_EQ(Graph().Connectors.size(), 5u);

    auto name = [this](Cell at, const char* text) {
        Choose(at.Col, at.Row, "actionSetName");
        Type(NameEditor(), text);
        QTest::keyClick(NameEditor(), Qt::Key_Return);
    };
    name({2, 2}, "Rumah");
    name({10, 6}, "Sekolah");
    Choose(2, 2, "actionMarkStart");
    Choose(10, 6, "actionMarkFinish");
    EXPECT_TRUE(Doc().Modified());
    // Queued beforehand as the answer to the save dialog that the action opens for this unnamed
    // graph.
    dialogs.SaveNames = {dir.filePath("session.grf")};
    Act("actionSave")->trigger();
    EXPECT_FALSE(Doc().Modified());

    Act("actionSearch")->trigger();
    ZNode* home = Doc().NodeAt(2, 2);
    ZNode* school = Doc().NodeAt(10, 6);
    ZNode* topRight = Doc().NodeAt(6, 2);  // made before (2, 6): the path goes through it
    ZNode* corner = Doc().NodeAt(6, 6);
    // The path is listed from finish to start. Both ways round the square are equally long, so the
    // order in which the edges were made decides between them.
    EXPECT_EQ(Doc().Path(), (std::vector<ZNode*>{school, corner, topRight, home}));
    // Tag counts vertices along the way from the start, itself being 1: (2,6) is one edge away and
    // gets 2, the finish is three edges away and gets 4.
    EXPECT_EQ(school->Tag, 4);
    EXPECT_EQ(Doc().NodeAt(2, 6)->Tag, 2);
    EXPECT_FALSE(Doc().Modified());

    // The path is drawn in green over the discs, between the centres.
    const QPoint mid = (At(6, 2) + At(6, 6)) / 2;
    EXPECT_EQ(QColor(Pixel(mid.x(), mid.y())), QColor(0, 128, 0));
    const QPoint onDisc = At(6, 2);
    EXPECT_EQ(QColor(Pixel(onDisc.x(), onDisc.y())), QColor(0, 128, 0));
}

TEST_F(MouseTest, SearchNeedsTwoDifferentMarks)
{
    Open("START 1 1 \nFINISH 5 1 \nCONNECTOR 1 1 5 1\n");
    a = Doc().NodeAt(1, 1);
    b = Doc().NodeAt(5, 1);
    Act("actionSearch")->trigger();
    EXPECT_EQ(Doc().Path(), (std::vector<ZNode*>{b, a}));
    // Clears the finish mark. A search without it must also leave nothing of the path found
    // before.
    Doc().MarkEndNode(nullptr);
    Act("actionSearch")->trigger();
    EXPECT_TRUE(Doc().Path().empty());
    Doc().MarkEndNode(a);  // a loses START
    Act("actionSearch")->trigger();
    EXPECT_TRUE(Doc().Path().empty());
}
