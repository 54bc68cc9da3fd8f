#include "edittool.h"

#include "cellpopup.h"
#include "graphdocument.h"
#include "graphpainter.h"
#include "graphview.h"

#include <QMouseEvent>

namespace {

// True when the pixel's centre lies inside the disc inscribed in the cell.
bool InsideDisc(const CellGrid& grid, Cell cell, int x, int y)
{
    const PixelPoint corner = grid.CellToClient(cell.Col, cell.Row);
    const double w = grid.CellWidth, h = grid.CellHeight;
    const double u = (2.0 * static_cast<double>(x - corner.X) + 1 - w) / w;
    const double v = (2.0 * static_cast<double>(y - corner.Y) + 1 - h) / h;
    return u * u + v * v <= 1;
}

}  // namespace

EditTool::EditTool(GraphView& view) : Tool(view), m_popup(std::make_unique<CellPopup>(view)) {}

EditTool::~EditTool() = default;

void EditTool::mousePressed(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (m_dragged) {
        // Another button during a drag abandons it.
        if (event->button() == Qt::LeftButton)
            return;
        cancel();
    }
    switch (event->button()) {
    case Qt::LeftButton:
        if (event->modifiers() & Qt::ControlModifier) {
            const Cell cell = view().pickCell(p.x(), p.y());
            if (ZNode* v = document().NodeAt(cell.Col, cell.Row)) {
                view().setCursorCell(cell);
                document().ToggleSelected(v);
                return;
            }
        }
        if (event->modifiers() & Qt::ShiftModifier) {
            const Cell cell = view().pickCell(p.x(), p.y());
            if (ZNode* v = document().NodeAt(cell.Col, cell.Row)) {
                view().setCursorCell(cell);
                view().startConnecting(v, true);
                return;
            }
        }
        leftPress(p.x(), p.y(), event->modifiers() & Qt::ControlModifier);
        return;
    case Qt::RightButton:
        openPopup(p);
        return;
    default:
        // The middle button only moves the cursor cell.
        view().setCursorCell(view().pickCell(p.x(), p.y()));
        return;
    }
}

void EditTool::leftPress(int x, int y, bool adding)
{
    view().setCursorCell(view().pickCell(x, y));
    const Cell cell = view().cursorCell();
    const CellGrid grid = view().grid();
    ZNode* v = document().NodeAt(cell.Col, cell.Row);
    // Beside its disc, a vertex's cell gives way to an edge drawn close by:
    // so an edge between diagonal neighbours can be clicked.
    ZNodeConnector* near = ::ConnectorNear(document().Graph(), grid, x, y, 3);
    if (v && near && !InsideDisc(grid, cell, x, y))
        v = nullptr;
    if (v) {
        m_dragged = v;
        m_pressed = cell;
        m_track = cell;
        m_refused = false;
        m_group.clear();
        m_groupNodes.clear();
        if (document().IsSelected(v) && document().SelectionSize() > 1) {
            m_groupNodes = document().SelectedNodes();
            for (const ZNode* other : m_groupNodes)
                if (other != v)
                    m_group.push_back(Cell{other->X, other->Y});
        }
        // While the button is held Qt sends every move and the release
        // here, also from outside the window.
        view().setPointer(Qt::DragMoveCursor);
        return;
    }
    // A click on the selected edge, or off every edge, deselects. An edge
    // counts where its drawn line passes within 3 pixels, or where it
    // crosses the cell.
    ZNodeConnector* e = near ? near : document().ConnectorAt(cell.Col, cell.Row);
    document().SelectConnector(e != document().SelectedConnector() ? e : nullptr);
    // An empty cell that no edge passes through: a rubber band, if dragged.
    if (!e)
        view().startSelecting(QPoint(x, y), adding);
}

void EditTool::openPopup(QPoint at)
{
    view().setCursorCell(view().pickCell(at.x(), at.y()));
    m_popup->run(view().cursorCell(), view().mapToGlobal(at));
}

Cell EditTool::dropCell(int x, int y) const
{
    const CellGrid grid = view().grid();
    const Cell cell = grid.ClientToCell(x, y);
    if (!m_dragged || grid.CellsPerPixel == 1)
        return cell;
    const PixelPoint own = grid.CellToClient(m_pressed.Col, m_pressed.Row);
    const PixelPoint at = grid.CellToClient(cell.Col, cell.Row);
    if (own.X == at.X && own.Y == at.Y)
        return m_pressed;
    return cell;
}

void EditTool::drawDragCell(Cell cell)
{
    view().flush(GraphPainter::DrawFocusRect(view().image(), view().paintGrid(), cell));
}

void EditTool::drawGroup(Cell track)
{
    // So many rectangles would take longer than the pointer waits: then
    // only the pressed vertex's is drawn.
    constexpr std::size_t MostDrawn = 500;
    if (track == m_pressed || m_group.size() > MostDrawn)
        return;
    const std::int64_t dCol = std::int64_t{track.Col} - m_pressed.Col;
    const std::int64_t dRow = std::int64_t{track.Row} - m_pressed.Row;
    for (const Cell& c : m_group)
        drawDragCell(Cell{static_cast<std::int32_t>(c.Col + dCol), static_cast<std::int32_t>(c.Row + dRow)});
}

void EditTool::mouseMoved(QMouseEvent* event)
{
    if (!m_dragged) {
        // The pointer of a drag or connection that was abandoned lasts only
        // until the pointer moves.
        if (view().cursor().shape() != Qt::ArrowCursor)
            view().setPointer(Qt::ArrowCursor);
        return;
    }
    const QPoint p = event->position().toPoint();
    const Cell cell = dropCell(p.x(), p.y());
    if (cell == m_track)
        return;
    // The rectangle at the pressed cell is the cursor cell's marker, taken
    // away while the rectangle is elsewhere.
    drawDragCell(m_track);
    drawGroup(m_track);
    drawDragCell(cell);
    drawGroup(cell);
    if (m_groupNodes.empty())
        m_refused = document().NodeAt(cell.Col, cell.Row) != nullptr;
    else
        m_refused = cell != m_pressed &&
                    !document().CanMoveNodes(m_groupNodes, cell.Col - m_pressed.Col, cell.Row - m_pressed.Row);
    view().setPointer(m_refused || cell == m_pressed ? Qt::ForbiddenCursor : Qt::DragMoveCursor);
    m_track = cell;
}

void EditTool::mouseReleased(QMouseEvent* event)
{
    if (!m_dragged)
        return;
    const QPoint p = event->position().toPoint();
    const Cell cell = dropCell(p.x(), p.y());
    ZNode* dragged = m_dragged;
    m_dragged = nullptr;
    const std::vector<ZNode*> group = std::move(m_groupNodes);
    m_groupNodes.clear();
    m_group.clear();
    view().setPointer(Qt::ArrowCursor);
    view().setCursorCell(cell);
    if (!group.empty())
        document().MoveNodes(group, cell.Col - m_pressed.Col, cell.Row - m_pressed.Row);
    else if (!document().NodeAt(cell.Col, cell.Row))
        document().MoveNode(dragged, cell.Col, cell.Row);
    view().repaintAll();  // the drag's rectangles go
}

void EditTool::mouseDoubleClicked(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_dragged) {
        mousePressed(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    view().setCursorCell(view().pickCell(p.x(), p.y()));
    const Cell cell = view().cursorCell();
    // An empty cell is one that the popup would offer "Tambah verteks" for.
    if (ZNode* v = document().NodeAt(cell.Col, cell.Row))
        view().editName(v);
    else if (!document().ConnectorAt(cell.Col, cell.Row))
        document().AddNode(cell.Col, cell.Row);
}

void EditTool::deletePressed()
{
    if (m_dragged)
        return;
    if (document().SelectionSize() > 0) {
        document().DeleteNodes(document().SelectedNodes(), "Hapus pilihan");
        return;
    }
    if (ZNodeConnector* e = document().SelectedConnector()) {
        document().DeleteConnector(e);
        return;
    }
    const Cell cell = view().cursorCell();
    document().DeleteNode(cell.Col, cell.Row);
}

void EditTool::cancel()
{
    if (!m_dragged)
        return;
    m_dragged = nullptr;
    // Back to the cursor cell's marker where the drag began.
    drawDragCell(m_track);
    drawGroup(m_track);
    drawDragCell(m_pressed);
    m_group.clear();
    m_groupNodes.clear();
    view().setPointer(Qt::ArrowCursor);
}
