// The scroll bars away from the actual size: their range spans the box of
// all vertices and the view, their thumbs follow the view, dragging a thumb
// end to end sweeps the graph, and back at the actual size they are the
// fixed bars of the 18-pixel cells again.
#include "window_fixture.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>

namespace {

class ScrollRangeTest : public WindowTest {
protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(View(), static_cast<Qt::Key>(key), modifiers);
    }
    void Wheel(int notches)
    {
        const QPoint at(50, 50);
        QWheelEvent wheel(at, View()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View(), &wheel);
    }
    // The thumbs stand where the view is, within their ranges.
    void ExpectThumbsOnTheView(const char* after)
    {
        for (auto [bar, origin] : {std::pair{HBar(), View()->grid().OriginX}, std::pair{VBar(), View()->grid().OriginY}}) {
            EXPECT_EQ(bar->value(), -origin) << after << " " << bar->objectName().toStdString();
            EXPECT_LE(bar->minimum(), bar->value()) << after;
            EXPECT_GE(bar->maximum(), bar->value()) << after;
        }
    }
    // Drags the thumb with the mouse beyond the end of the bar (or its
    // start), and holds it there; the point where it is held.
    QPoint DragThumb(QScrollBar* bar, bool toEnd)
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        const QPoint from = thumb.center();
        const QPoint to = bar->orientation() == Qt::Horizontal ? QPoint(toEnd ? bar->width() + 50 : -50, from.y())
                                                               : QPoint(from.x(), toEnd ? bar->height() + 50 : -50);
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        EXPECT_TRUE(bar->isSliderDown());
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(bar, from + (to - from) * i / 4);
        return to;
    }
};

}  // namespace

TEST_F(ScrollRangeTest, TheBarsSpanTheVerticesAndTheViewAtZoomsOtherThanTheActualSize)
{
    const struct {
        const char* Case;
        QByteArray Graph;
        Zoom View;
        int OriginX, OriginY;
        // The box of vertices in pixels at the zoom: first and end (exclusive).
        std::int64_t Left, Right, Top, Bottom;
    } cases[] = {
        {"a graph larger than the view", "START 0 0 \nFINISH 199 99 \n", {9, 1}, -100, -50, 0, 1800, 0, 900},
        {"the view beside it", "START 0 0 \nFINISH 199 99 \n", {9, 1}, 400, 3000, 0, 1800, 0, 900},
        {"negative cells", "NODE -40 -10 \nNODE -31 -3 \n", {36, 1}, 0, 0, -1440, -1080, -360, -72},
        {"cells sharing pixels", "NODE -5 0 \nNODE 2000 1000 \n", {1, 4}, 10, 10, -2, 501, 0, 251},
    };
    for (const auto& c : cases) {
        Open(c.Graph);
        View()->setGrid(c.View.Grid(c.OriginX, c.OriginY));
        const struct {
            QScrollBar* Bar;
            int Origin, View;
            std::int64_t First, End;
        } axes[] = {{HBar(), c.OriginX, View()->viewWidth(), c.Left, c.Right},
                    {VBar(), c.OriginY, View()->viewHeight(), c.Top, c.Bottom}};
        for (const auto& a : axes) {
            // From the box's first pixel at the view's start to its last at
            // the view's end, and wherever the view is now.
            EXPECT_EQ(a.Bar->minimum(), std::min<std::int64_t>(a.First, -a.Origin)) << c.Case;
            EXPECT_EQ(a.Bar->maximum(), std::max<std::int64_t>(a.End - a.View, -a.Origin)) << c.Case;
            EXPECT_EQ(a.Bar->value(), -a.Origin) << c.Case;
            EXPECT_EQ(a.Bar->pageStep(), a.View) << c.Case;
            EXPECT_EQ(a.Bar->singleStep(), LineStepPixels(c.View)) << c.Case;
        }
    }
    // Without vertices: a view's length either way of the view.
    Open("");
    View()->setGrid(Zoom{9, 1}.Grid(-70, 30));
    EXPECT_EQ(HBar()->minimum(), 70 - View()->viewWidth());
    EXPECT_EQ(HBar()->maximum(), 70 + View()->viewWidth());
    EXPECT_EQ(VBar()->minimum(), -30 - View()->viewHeight());
    EXPECT_EQ(VBar()->maximum(), -30 + View()->viewHeight());
}

TEST_F(ScrollRangeTest, TheThumbsFollowTheView)
{
    Open("START 0 0 \nFINISH 199 99 \n");
    View()->setFocus();
    Key(Qt::Key_Minus);
    ASSERT_EQ(View()->zoom(), (Zoom{12, 1}));
    ExpectThumbsOnTheView("a zoom step");
    const int x = View()->grid().OriginX, y = View()->grid().OriginY;
    Wheel(-1);
    EXPECT_EQ(View()->grid().OriginY, y - 24) << "a notch is two cells of 12 pixels";
    ExpectThumbsOnTheView("the wheel");
    Key(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(View()->grid().OriginX, x - 24);
    ExpectThumbsOnTheView("an arrow key");
    Key(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(View()->grid().OriginY, y - 24 - View()->viewHeight()) << "a page is the view";
    ExpectThumbsOnTheView("Page Down");
    // Scrolled far past the graph, the range takes in the view.
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_PageDown, Qt::NoModifier);
    ExpectThumbsOnTheView("past the graph");
    EXPECT_EQ(VBar()->maximum(), -View()->grid().OriginY);
    Key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ExpectThumbsOnTheView("Tampilkan semua");
    EXPECT_EQ(HBar()->minimum(), HBar()->maximum()) << "the whole graph is in view";
    // A vertex added far to the right grows the range.
    View()->setGrid(Zoom{9, 1}.Grid(0, 0));
    ASSERT_NE(Doc().AddNode(399, 0), nullptr);
    EXPECT_EQ(HBar()->maximum(), 400 * 9 - View()->viewWidth());
    ExpectThumbsOnTheView("an added vertex");
    form.resize(800, 600);
    QTest::qWait(50);
    EXPECT_EQ(HBar()->pageStep(), View()->viewWidth());
    EXPECT_EQ(HBar()->maximum(), 400 * 9 - View()->viewWidth());
    ExpectThumbsOnTheView("a resize");
}

TEST_F(ScrollRangeTest, DraggingAThumbEndToEndSweepsTheWholeGraph)
{
    Open("START -30 -20 \nNODE 60 40 \nFINISH 150 100 \n");
    View()->setGrid(Zoom{9, 1}.Grid(0, 0));
    const int width = View()->viewWidth(), height = View()->viewHeight();
    const struct {
        QScrollBar* Bar;
        bool ToEnd;
        // The START cell's left (top) edge, or FINISH's right (bottom) edge,
        // in client pixels afterwards.
        bool Horizontal;
        std::int64_t Edge;
    } drags[] = {
        {HBar(), false, true, 0},
        {HBar(), true, true, width},
        {VBar(), false, false, 0},
        {VBar(), true, false, height},
    };
    for (const auto& d : drags) {
        const int min = d.Bar->minimum(), max = d.Bar->maximum();
        const QPoint held = DragThumb(d.Bar, d.ToEnd);
        // The view follows the thumb while it is dragged, and stays when it
        // is let go.
        for (const char* when : {"held", "released"}) {
            const PixelPoint start = View()->grid().CellToClient(-30, -20);
            const PixelPoint finish = View()->grid().CellToClient(151, 101);  // the corner after FINISH's cell
            const PixelPoint at = d.ToEnd ? finish : start;
            EXPECT_EQ(d.Horizontal ? at.X : at.Y, d.Edge) << when << " " << d.ToEnd;
            EXPECT_EQ(d.Bar->value(), d.ToEnd ? max : min) << when;
            EXPECT_EQ(d.Bar->minimum(), min) << when << ": the range stays while the graph is swept";
            EXPECT_EQ(d.Bar->maximum(), max) << when;
            ExpectThumbsOnTheView(when);
            if (d.Bar->isSliderDown())
                QTest::mouseRelease(d.Bar, Qt::LeftButton, {}, held);
        }
    }
    // From a view far right of the graph: the range that took in the view
    // stays under the pointer during the drag, and is the graph's once the
    // thumb is let go at its start.
    View()->setGrid(Zoom{9, 1}.Grid(-3000, 0));
    const int max = HBar()->maximum();
    ASSERT_EQ(max, 3000);
    const QPoint held = DragThumb(HBar(), false);
    EXPECT_EQ(HBar()->maximum(), max);
    EXPECT_EQ(View()->grid().CellToClient(-30, 0).X, 0);
    QTest::mouseRelease(HBar(), Qt::LeftButton, {}, held);
    EXPECT_EQ(HBar()->maximum(), 151 * 9 - width);
    ExpectThumbsOnTheView("a drag from beyond the graph");
}

TEST_F(ScrollRangeTest, TheRangeShrinksWhenTheLastVertexOnASideGoesAndGrowsBackOnUndo)
{
    const struct {
        const char* Case;
        void (*Edit)(GraphDocument& doc);
        int RightAfter;  // the rightmost column after the edit
    } cases[] = {
        {"the rightmost deleted", [](GraphDocument& doc) { doc.DeleteNode(200, 5); }, 150},
        {"the rightmost moved in", [](GraphDocument& doc) { doc.MoveNode(doc.NodeAt(200, 5), 20, 5); }, 150},
        {"the rightmost moved out", [](GraphDocument& doc) { doc.MoveNode(doc.NodeAt(200, 5), 260, 5); }, 260},
        {"an inner one deleted", [](GraphDocument& doc) { doc.DeleteNode(150, 0); }, 200},
    };
    for (const auto& c : cases) {
        Open("NODE 0 0 \nNODE 150 0 \nNODE 200 5 \n");
        View()->setGrid(Zoom{9, 1}.Grid(0, 0));
        auto right = [this]() { return HBar()->maximum() + View()->viewWidth(); };
        ASSERT_EQ(right(), 201 * 9) << c.Case;
        c.Edit(Doc());
        EXPECT_EQ(right(), (c.RightAfter + 1) * 9) << c.Case;
        Doc().Undo();
        EXPECT_EQ(right(), 201 * 9) << c.Case << ", undone";
        Doc().Redo();
        EXPECT_EQ(right(), (c.RightAfter + 1) * 9) << c.Case << ", redone";
        ExpectThumbsOnTheView(c.Case);
    }
}

TEST_F(ScrollRangeTest, BackAtTheActualSizeTheBarsAreTheFixedOnesWhereTheyWereLeft)
{
    Open("START 0 0 \nFINISH 199 99 \n");
    View()->setFocus();
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Right, Qt::NoModifier);
    Key(Qt::Key_Up, Qt::NoModifier);
    ASSERT_EQ(HBar()->value(), 3);
    ASSERT_EQ(VBar()->value(), -1);
    Key(Qt::Key_Minus);
    Wheel(-2);
    Key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    form.resize(700, 500);
    QTest::qWait(50);
    Key(Qt::Key_0);
    ASSERT_EQ(View()->zoom(), ActualSize);
    const int w = form.frameGeometry().width(), h = form.frameGeometry().height();
    for (auto [bar, outer, value] : {std::tuple{HBar(), w, 3}, std::tuple{VBar(), h, -1}}) {
        EXPECT_EQ(bar->minimum(), -outer);
        EXPECT_EQ(bar->maximum(), outer);
        EXPECT_EQ(bar->value(), value);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->pageStep(), 20);
    }
    // The 18-pixel rules again: a cell a line step, the bar by one.
    const int x = View()->grid().OriginX;
    Key(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(View()->grid().OriginX, x - 18);
    EXPECT_EQ(HBar()->value(), 4);
    // An edit at the actual size leaves the bars alone.
    Doc().AddNode(5000, 5000);
    EXPECT_EQ(HBar()->maximum(), w);
    EXPECT_EQ(HBar()->value(), 4);
}
