/*
 * Runs a connection from start() to finishAt() or cancel(). A non-null m_from means that one is
 * under way, and m_track is the cell where the band now ends. The band is drawn by XOR straight
 * into the view's image, so drawing it a second time to the same cell removes it; m_track must
 * therefore always match what is on the image.
 */
#include "connecttool.h"

#include "graphdocument.h"
#include "graphpainter.h"
#include "graphview.h"
#include "lookandfeel.h"

#include <QMouseEvent>

void ConnectTool::start(ZNode* from, bool dragging)
{
    // The vertex must exist, as its cell is read at once. With m_track on that cell,
    // drawFeedback() and cancel() take it that there is no band.
    m_from = from;
    m_fromCell = Cell{from->X, from->Y};
    m_track = m_fromCell;
    m_dragging = dragging;
    view().setPointer(Qt::CrossCursor);
}

void ConnectTool::drawBand(Cell to)
{
    const CellGrid grid = view().paintGrid();
    const QColor highlight = LintaraPaintColors(view().palette()).Highlight;
    view().flush(GraphPainter::DrawXorLine(view().image(), grid.CellCentre(m_fromCell.Col, m_fromCell.Row),
                                          grid.CellCentre(to.Col, to.Row), highlight));
}

void ConnectTool::mousePressed(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    switch (event->button()) {
    case Qt::LeftButton:
        finishAt(p.x(), p.y());
        return;
    case Qt::RightButton:
        view().openPopup(p);
        return;
    default:
        view().setCursorCell(view().pickCell(p.x(), p.y()));
        return;
    }
}

void ConnectTool::finishAt(int x, int y)
{
    view().setCursorCell(view().pickCell(x, y));
    finishAt(view().cursorCell());
}

void ConnectTool::finishAt(Cell cell)
{
    ZNode* from = m_from;
    ZNode* to = document().NodeAt(cell.Col, cell.Row);
    // Cleared before the view and the document are called, so that busy() is already false and
    // drawFeedback() draws no band during those calls.
    m_from = nullptr;
    m_dragging = false;
    GraphView& v = view();
    v.setPointer(Qt::ArrowCursor);
    v.endTool();
    // An empty cell or the first vertex itself gives up without an edge.
    if (to && to != from)
        document().ConnectNodes(from, to);
    v.repaintAll();  // the rubber band goes
}

void ConnectTool::mouseMoved(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    track(view().grid().ClientToCell(p.x(), p.y()));
}

void ConnectTool::cursorMoved(Cell cell)
{
    if (m_from)
        track(cell);
}

void ConnectTool::track(Cell cell)
{
    if (cell == m_track)
        return;
    // The first call erases the old band, the second draws the new one.
    drawBand(m_track);
    drawBand(cell);
    m_track = cell;
    // Warns where the two vertices are joined already.
    view().setPointer(m_from->ConnectorTo(document().NodeAt(cell.Col, cell.Row)) ? Qt::ForbiddenCursor
                                                                                  : Qt::CrossCursor);
}

void ConnectTool::mouseReleased(QMouseEvent* event)
{
    // A connection started from the popup is not dragging, so releases do not end it.
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    // Released on the vertex it was pressed on, the connection goes on as
    // from the popup; released anywhere else, it ends there.
    const QPoint p = event->position().toPoint();
    if (view().pickCell(p.x(), p.y()) != m_fromCell)
        finishAt(p.x(), p.y());
}

void ConnectTool::drawFeedback()
{
    if (m_from && m_track != m_fromCell)
        drawBand(m_track);
}

void ConnectTool::cancel()
{
    if (!m_from)
        return;
    // Drawn once more to erase it, while m_track still tells where it ends.
    if (m_track != m_fromCell)
        drawBand(m_track);
    m_from = nullptr;
    m_dragging = false;
    view().setPointer(Qt::ArrowCursor);
}
