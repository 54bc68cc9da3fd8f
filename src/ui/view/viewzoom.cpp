// Zooming the graph view: the zoom steps, Ctrl+wheel, and the pointer's cell
// and the zoom as the status bar shows them.
#include "graphview.h"

#include "graphdocument.h"
#include "programtranslations.h"

#include <QCursor>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

std::int32_t ToOrigin(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// "100 %", "2,8 %": whole percents from 10 up, one decimal below, with
// the decimal comma of Indonesian (the English window writes "2.8 %").
QString PercentText(double percent)
{
    if (percent >= 10)
        return QString::number(std::lround(percent)) + " %";
    const QString text = QString::number(percent, 'f', 1);
    return (CurrentLanguage() == Language::English ? text : QString(text).replace('.', ',')) + " %";
}

}  // namespace

void GraphView::zoomTo(Zoom zoom, PixelPoint about)
{
    // Zoom steps that end at the actual size, with no scrolling in between,
    // return to the origin the view had there, pixel for pixel.
    if (m_zoom == ActualSize)
        m_actualOrigin = QPoint(m_originX, m_originY);
    if (zoom == ActualSize && m_actualOrigin) {
        setGrid(ActualSize.Grid(m_actualOrigin->x(), m_actualOrigin->y()));
        return;
    }
    const std::optional<QPoint> back = m_actualOrigin;
    setGrid(ZoomAbout(grid(), zoom, about));
    m_actualOrigin = back;
}

void GraphView::setGrid(const CellGrid& grid)
{
    m_actualOrigin.reset();
    m_fitted = false;
    m_zoom = Zoom::Of(grid);
    m_originX = ToOrigin(grid.OriginX);
    m_originY = ToOrigin(grid.OriginY);
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    showPointerCell(pointer.x(), pointer.y());
    updateScrollBars();
    placeNameEditor();
    repaintAll();
}

void GraphView::zoomIn()
{
    zoomTo(ZoomedIn(m_zoom), PixelPoint{width() / 2, height() / 2});
}

void GraphView::zoomOut()
{
    zoomTo(ZoomedOut(m_zoom), PixelPoint{width() / 2, height() / 2});
}

void GraphView::showActualSize()
{
    zoomTo(ActualSize, PixelPoint{width() / 2, height() / 2});
}

void GraphView::showAll()
{
    setGrid(FitGrid(m_document.Graph().VertexBox(), viewWidth(), viewHeight()));
    m_fitted = true;
}

void GraphView::wheelZoom(const QWheelEvent& event)
{
    const int notches = event.angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0)
        return;
    const QPoint at = mapFromGlobal(event.globalPosition().toPoint());
    Zoom zoom = m_zoom;
    for (int i = 0; i < std::abs(notches); ++i)
        zoom = notches > 0 ? ZoomedIn(zoom) : ZoomedOut(zoom);
    zoomTo(zoom, PixelPoint{at.x(), at.y()});
}

void GraphView::showPointerCell(int x, int y)
{
    QString text = PercentText(m_zoom.Percent());
    if (rect().contains(x, y)) {
        const Cell cell = pickCell(x, y);
        text = QString("(%1, %2)  ").arg(cell.Col).arg(cell.Row) + text;
    }
    if (text == m_pointerStatus)
        return;
    m_pointerStatus = text;
    emit pointerStatusChanged(text);
}
