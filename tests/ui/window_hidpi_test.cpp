// The main window on a screen of two device pixels to a pixel (the test's
// main sets QT_SCALE_FACTOR=2): the canvas image holds the picture at the
// screen's resolution, the inverting feedback lands on it, and the pointer
// still works in widget pixels.
#include "window_fixture.h"

#include "lookandfeel.h"

namespace {

class HiDpiTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_EQ(View()->devicePixelRatioF(), 2.0) ;
        Open("NODE 1 1 \nNODE 5 1 \nNODE 4 3 \n");
        View()->repaintAll();
    }
    // The image pixel at twice the widget point.
    QRgb ImagePixel(QPoint widget) const { return Pixel(2 * widget.x(), 2 * widget.y()); }
    // The image pixels that differ between two pictures, as one bounding box.
    static QRect Changed(const QImage& a, const QImage& b)
    {
        QRect box;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    // A cell in image pixels.
    QRect ImageCell(int col, int row) const
    {
        const PixelPoint corner = View()->grid().CellToClient(col, row);
        return QRect(2 * corner.X, 2 * corner.Y, 2 * 18, 2 * 18);
    }
};

}  // namespace

TEST_F(HiDpiTest, ThePictureIsDrawnAtTwiceTheWidgetSize)
{
    EXPECT_EQ(View()->ratio(), 2);
    EXPECT_EQ(View()->image().size(), View()->size() * 2);
    const QRgb background = ImagePixel(At(8, 8));
    // The disc of (4, 3) fills its 36-pixel cell: across its middle row the
    // picture differs from the background over more than 18 pixels.
    const QRect cell = ImageCell(4, 3);
    EXPECT_EQ(ImagePixel(At(4, 3)), QColor(Qt::white).rgb());
    int covered = 0;
    for (int x = cell.left(); x <= cell.right(); ++x)
        covered += Pixel(x, cell.center().y()) != background;
    EXPECT_GT(covered, 30);
    EXPECT_EQ(Pixel(cell.left() - 3, cell.center().y()), background);
}

TEST_F(HiDpiTest, DragFeedbackInvertsTheImageCellAndRemovesItself)
{
    Press(Qt::LeftButton, 1, 1);
    const QImage before = View()->image().copy();
    MoveTo(3, 3);
    const QImage dragged = View()->image().copy();
    // Only the two cells' outlines change (each at least the marker's side).
    const QRect changed = Changed(before, dragged);
    EXPECT_TRUE((ImageCell(1, 1) | ImageCell(3, 3)).contains(changed)) << changed.x() << "," << changed.y();
    EXPECT_TRUE(Changed(before, dragged).intersects(ImageCell(3, 3)));
    EXPECT_NE(dragged.pixel(ImageCell(3, 3).topLeft()), before.pixel(ImageCell(3, 3).topLeft()));
    MoveTo(1, 1);
    EXPECT_EQ(View()->image(), before);
    Release(Qt::LeftButton, 1, 1);
}

TEST_F(HiDpiTest, RubberBandRunsBetweenTheImageCentresAndRemovesItself)
{
    Choose(1, 1, "actionConnectVertex");
    ASSERT_EQ(Pointer(), Qt::CrossCursor);
    const QImage before = View()->image().copy();
    MoveTo(9, 1);
    // The 1-pixel line lies on the row through the image centre of row 1.
    const int y = 2 * At(9, 1).y();
    const QRect changed = Changed(before, View()->image());
    EXPECT_EQ(changed.top(), y);
    EXPECT_EQ(changed.bottom(), y);
    EXPECT_EQ(changed.right(), 2 * At(9, 1).x());
    MoveTo(1, 1);
    EXPECT_EQ(View()->image(), before);
    Press(Qt::LeftButton, 9, 9);
    Release(Qt::LeftButton, 9, 9);
}

TEST_F(HiDpiTest, ClicksAndZoomsWorkInWidgetPixels)
{
    Click(7, 6);
    EXPECT_EQ(View()->cursorCell(), (Cell{7, 6}));
    // Cells shared by pixels: a ratio that divides the cells per pixel keeps
    // the screen's resolution, another falls back to widget pixels.
    for (const auto& c : {std::pair{Zoom{1, 4}, 2}, std::pair{Zoom{1, 3}, 1}, std::pair{Zoom{1, 2}, 2}}) {
        View()->setGrid(c.first.Grid(0, 0));
        EXPECT_EQ(View()->ratio(), c.second) << c.first.Cells;
        EXPECT_EQ(View()->image().size(), View()->size() * c.second);
    }
}
