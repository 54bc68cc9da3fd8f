// Zooming the main window's view: the zoom items of menu "Tampilan", the
// Ctrl+wheel, and the status bar's pointer cell and zoom.
#include "Main.h"

#include "Application.h"
#include "canvas.h"

#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Clamps a 64-bit origin to the 32-bit range of OriginX and OriginY. A bare cast would wrap:
// 2147483648 would become -2147483648 and throw the view to the far side, where the clamp gives
// 2147483647.
std::int32_t ToOrigin(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// "100 %", "2,8 %": whole percents from 10 up, one decimal below.
QString PercentText(double percent)
{
    // The test sees the unrounded value, so 9.96 takes the lower branch and reads "10,0 %", while
    // 10 reads "10 %".
    if (percent >= 10)
        return QString::number(std::lround(percent)) + " %";
    return QString::number(percent, 'f', 1).replace('.', ',') + " %";
}

}  // namespace

void TMainForm::CreateViewMenu()
{
    View1 = menuBar()->addMenu("Tampilan");
    View1->setObjectName("View1");
    auto item = [this](const char* name, const char* caption, const QList<QKeySequence>& keys,
                       void (TMainForm::*handler)()) { return MenuCommand(View1, name, caption, handler, keys); };
    ZoomIn1 = item("ZoomIn1", "Perbesar", {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                   &TMainForm::ZoomIn1Click);
    ZoomOut1 = item("ZoomOut1", "Perkecil", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TMainForm::ZoomOut1Click);
    ActualSize1 = item("ActualSize1", "Ukuran asli", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &TMainForm::ActualSize1Click);
    ShowAll1 = item("ShowAll1", "Tampilkan semua", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
                    &TMainForm::ShowAll1Click);
    View1->addSeparator();
    // (-1, -1) lies outside the canvas, so the status bar starts with the zoom alone.
    // PointerStatus must exist by now.
    ShowPointerCell(-1, -1);
}

void TMainForm::ZoomTo(Zoom zoom, PixelPoint about)
{
    // Zoom steps that end at the actual size, with no scrolling in between,
    // return to the origin the view had there, pixel for pixel.
    if (ViewZoom == ActualSize)
        ActualOrigin = QPoint(OriginX, OriginY);
    // Scrolled to (40, 7) at the actual size, then one step in and one step out: the first step
    // stores (40, 7), the second comes here and restores it, whatever ZoomAbout would have given.
    if (zoom == ActualSize && ActualOrigin) {
        SetView(ActualSize.Grid(ActualOrigin->x(), ActualOrigin->y()));
        return;
    }
    // SetView forgets the remembered origin, so it is kept across the call and put back for the
    // next step.
    const std::optional<QPoint> back = ActualOrigin;
    SetView(ZoomAbout(Grid(), zoom, about));
    ActualOrigin = back;
}

// Every change of zoom here ends in this method. The zoom and the origin are set first, because
// the status text and the scroll bars are worked out from them.
void TMainForm::SetView(const CellGrid& grid)
{
    ActualOrigin.reset();
    ViewZoom = Zoom::Of(grid);
    OriginX = ToOrigin(grid.OriginX);
    OriginY = ToOrigin(grid.OriginY);
    // The pointer stays still while the cells move under it, so no mouse event would refresh the
    // cell shown.
    const QPoint pointer = Canvas->mapFromGlobal(QCursor::pos());
    ShowPointerCell(pointer.x(), pointer.y());
    UpdateScrollBars();
    Invalidate();
}

void TMainForm::ZoomIn1Click()
{
    ZoomTo(ZoomedIn(ViewZoom), PixelPoint{Canvas->width() / 2, Canvas->height() / 2});
}

void TMainForm::ZoomOut1Click()
{
    ZoomTo(ZoomedOut(ViewZoom), PixelPoint{Canvas->width() / 2, Canvas->height() / 2});
}

void TMainForm::ActualSize1Click()
{
    ZoomTo(ActualSize, PixelPoint{Canvas->width() / 2, Canvas->height() / 2});
}

void TMainForm::ShowAll1Click()
{
    // Calls SetView directly, so the remembered origin is dropped and a later return to the actual
    // size zooms about a point.
    SetView(FitGrid(Doc->Graph().VertexBox(), ViewWidth(), ViewHeight()));
}

void TMainForm::WheelZoom(const QWheelEvent& event)
{
    // A delta of 240 gives 2 notches and -120 gives -1; a purely horizontal turn gives 0.
    const int notches = event.angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0)
        return;
    const QPoint at = Canvas->mapFromGlobal(event.globalPosition().toPoint());
    Zoom zoom = ViewZoom;
    // The notches add up in a local zoom, so the view changes and repaints once for the whole
    // turn.
    for (int i = 0; i < std::abs(notches); ++i)
        zoom = notches > 0 ? ZoomedIn(zoom) : ZoomedOut(zoom);
    ZoomTo(zoom, PixelPoint{at.x(), at.y()});
}

Cell TMainForm::PickCell(std::int64_t x, std::int64_t y) const
{
    const CellGrid grid = Grid();
    const Cell first = grid.ClientToCell(x, y);
    if (grid.CellsPerPixel == 1)
        return first;
    // At most 64 x 64 look-ups of the cell index.
    const std::int64_t lastCol = grid.LastColumnAt(x);
    const std::int64_t lastRow = grid.LastRowAt(y);
    // Several cells can share a pixel. The first occupied one wins, by row and then by column. The
    // 64-bit counters can step past INT32_MAX without overflow.
    for (std::int64_t row = first.Row; row <= lastRow; ++row)
        for (std::int64_t col = first.Col; col <= lastCol; ++col)
            if (Doc->NodeAt(static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)))
                return Cell{static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)};
    return first;
}

Cell TMainForm::DropCell(std::int64_t x, std::int64_t y) const
{
    const CellGrid grid = Grid();
    const Cell cell = grid.ClientToCell(x, y);
    if (!DragNode || grid.CellsPerPixel == 1)
        return cell;
    const PixelPoint own = grid.CellToClient(DragNode->X, DragNode->Y);
    const PixelPoint at = grid.CellToClient(cell.Col, cell.Row);
    // A node let go on the pixel it already occupies keeps its cell. With 4 cells per pixel and
    // columns 4 to 7 on one pixel, a node in column 6 stays there instead of jumping to 4.
    if (own.X == at.X && own.Y == at.Y)
        return Cell{DragNode->X, DragNode->Y};
    return cell;
}

void TMainForm::ShowPointerCell(int x, int y)
{
    QString text = PercentText(ViewZoom.Percent());
    // The null test lets CreateViewMenu call this before there is a canvas.
    if (Canvas && Canvas->rect().contains(x, y)) {
        const Cell cell = PickCell(x, y);
        text = QString("(%1, %2)  ").arg(cell.Col).arg(cell.Row) + text;
    }
    PointerStatus->setText(text);
}
