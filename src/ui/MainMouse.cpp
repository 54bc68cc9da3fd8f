// Mouse editing of the graph: the drag, edge selection, connections, the
// popup commands and the name editor.
#include "Main.h"

#include "canvas.h"
#include "check.h"
#include "graphpainter.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

Qt::CursorShape ShapeOf(TCursor shape)
{
    switch (shape) {
    case TCursor::crCross:
        return Qt::CrossCursor;
    case TCursor::crDrag:
        return Qt::DragMoveCursor;
    case TCursor::crNoDrop:
    case TCursor::crNo:
        return Qt::ForbiddenCursor;
    case TCursor::crDefault:
        break;
    }
    return Qt::ArrowCursor;
}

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

void TMainForm::SetPointer(TCursor shape)
{
    Cursor = shape;
    Canvas->setCursor(ShapeOf(shape));
}

void TMainForm::FormMouseDown(Qt::MouseButton button, int x, int y)
{
    if (NameEdit->isVisible()) {
        // The press only confirms the name being typed.
        CloseNameEditor(true);
        return;
    }
    SetCursorCell(PickCell(x, y));

    if (button == Qt::LeftButton) {
        if (MouseMode == Idle) {
            ZNode* v = Doc->NodeAt(CursorCol, CursorRow);
            // Beside its disc, a vertex's cell gives way to an edge drawn
            // close by: so an edge between diagonal neighbours can be clicked.
            ZNodeConnector* near = ::ConnectorNear(Doc->Graph(), Grid(), x, y, 3);
            if (v && near && !InsideDisc(Grid(), Cell{CursorCol, CursorRow}, x, y))
                v = nullptr;
            DragNode = v;
            if (v) {
                MouseMode = Dragging;
                TrackCol = CursorCol;
                TrackRow = CursorRow;
                // While the button is held Qt sends every move and the
                // release here, also from outside the window.
                SetPointer(TCursor::crDrag);
                return;
            }
            // A click on the selected edge, or off every edge, deselects. An
            // edge counts where its drawn line passes within 3 pixels, or
            // where it crosses the cell.
            ZNodeConnector* e = near;
            if (!e)
                e = ConnectorAt(CursorCol, CursorRow);
            Doc->SelectConnector(e != Doc->SelectedConnector() ? e : nullptr);
        } else if (MouseMode == Connecting) {
            LINTARA_ASSERT(Node1);
            TrackCol = CursorCol;
            TrackRow = CursorRow;
            Node2 = Doc->NodeAt(CursorCol, CursorRow);
            ZNode* from = Node1;
            ZNode* to = Node2;
            Node1 = nullptr;
            Node2 = nullptr;
            MouseMode = Idle;
            SetPointer(TCursor::crDefault);
            if (to && to != from)
                Doc->ConnectNodes(from, to);
            Invalidate();  // the rubber band goes
        }
        return;
    }

    if (button == Qt::RightButton) {
        for (QAction* item : {PopupAddNode, PopupDeleteNode, PopupConnectNode, PopupDisconnectNodes, PpSetName,
                              PpMarkStartNode, PpMarkEndNode})
            item->setEnabled(false);
        if (ZNode* v = Doc->NodeAt(CursorCol, CursorRow)) {
            PpMarkStartNode->setEnabled(v != Doc->StartNode());
            PpMarkEndNode->setEnabled(v != Doc->EndNode());
            PopupDeleteNode->setEnabled(true);
            PopupConnectNode->setEnabled(true);
            PpSetName->setEnabled(true);
        } else if (ConnectorAt(CursorCol, CursorRow)) {
            PopupDisconnectNodes->setEnabled(true);
        } else {
            PopupAddNode->setEnabled(true);
        }
        // A drag or a connection under way is abandoned.
        MouseMode = Idle;
        QAction* chosen = Dialogs().PopupMenu(Popup, Canvas->mapToGlobal(QPoint(x, y)));
        RunPopupCommand(chosen);
    }
    // The middle button only moves the cursor cell.
}

void TMainForm::RunPopupCommand(QAction* chosen)
{
    if (!chosen || !chosen->isEnabled())
        return;
    if (chosen == PopupAddNode)
        PopupAddNodeClick();
    else if (chosen == PopupDeleteNode)
        CmDelete();
    else if (chosen == PopupConnectNode)
        PopupConnectNodeClick();
    else if (chosen == PopupDisconnectNodes)
        PopupDisconnectNodesClick();
    else if (chosen == PpSetName)
        PpSetNameClick();
    else if (chosen == PpMarkStartNode)
        PpMarkStartNodeClick();
    else if (chosen == PpMarkEndNode)
        PpMarkEndNodeClick();
}

void TMainForm::FormMouseMove(int x, int y)
{
    if (MouseMode == Idle) {
        // The pointer of a drag or connection that was abandoned (a right
        // press, a new graph) lasts only until the pointer moves.
        if (Cursor != TCursor::crDefault)
            SetPointer(TCursor::crDefault);
        return;
    }
    const Cell cell = MouseMode == Dragging ? DropCell(x, y) : ClientToCell(x, y);
    if (cell.Col == TrackCol && cell.Row == TrackRow)
        return;
    QImage& image = Canvas->Image();
    const CellGrid grid = PaintGrid();
    if (MouseMode == Dragging) {
        LINTARA_ASSERT(DragNode);
        Canvas->Flush(GraphPainter::DrawFocusRect(image, grid, Cell{TrackCol, TrackRow}));
        Canvas->Flush(GraphPainter::DrawFocusRect(image, grid, cell));
        SetPointer(Doc->NodeAt(cell.Col, cell.Row) ? TCursor::crNoDrop : TCursor::crDrag);
        TrackCol = cell.Col;
        TrackRow = cell.Row;
        return;
    }
    LINTARA_ASSERT(Node1);
    const QColor highlight = LintaraPaintColors(palette()).Highlight;
    const PixelPoint from = grid.CellCentre(Node1->X, Node1->Y);
    Canvas->Flush(GraphPainter::DrawXorLine(image, from, grid.CellCentre(TrackCol, TrackRow), highlight));
    Canvas->Flush(GraphPainter::DrawXorLine(image, from, grid.CellCentre(cell.Col, cell.Row), highlight));
    TrackCol = cell.Col;
    TrackRow = cell.Row;
    SetPointer(Node1->ConnectorTo(Doc->NodeAt(cell.Col, cell.Row)) ? TCursor::crNo : TCursor::crCross);
}

void TMainForm::FormMouseUp(Qt::MouseButton /*button*/, int x, int y)
{
    if (MouseMode != Dragging)
        return;
    LINTARA_ASSERT(DragNode);
    const Cell cell = DropCell(x, y);
    ZNode* dragged = DragNode;
    DragNode = nullptr;
    SetPointer(TCursor::crDefault);
    CursorCol = cell.Col;
    CursorRow = cell.Row;
    MouseMode = Idle;
    if (!Doc->NodeAt(cell.Col, cell.Row))
        Doc->MoveNode(dragged, cell.Col, cell.Row);
    Invalidate();  // the drag's rectangle goes
}

void TMainForm::PopupAddNodeClick()
{
    Doc->AddNode(CursorCol, CursorRow);
}

void TMainForm::CmDelete()
{
    if (ZNode* v = Doc->NodeAt(CursorCol, CursorRow)) {
        if (v == NameEditTarget)
            NameEditTarget = nullptr;
        Doc->DeleteNode(CursorCol, CursorRow);
    }
}

void TMainForm::PopupConnectNodeClick()
{
    Node1 = Doc->NodeAt(CursorCol, CursorRow);
    if (!Node1)
        return;
    Node2 = nullptr;
    TrackCol = CursorCol;
    TrackRow = CursorRow;
    MouseMode = Connecting;
    SetPointer(TCursor::crCross);
}

void TMainForm::PopupDisconnectNodesClick()
{
    if (ZNodeConnector* e = ConnectorAt(CursorCol, CursorRow))
        Doc->DeleteConnector(e);
}

void TMainForm::PpMarkStartNodeClick()
{
    Doc->MarkStartNode(Doc->NodeAt(CursorCol, CursorRow));
}

void TMainForm::PpMarkEndNodeClick()
{
    Doc->MarkEndNode(Doc->NodeAt(CursorCol, CursorRow));
}

void TMainForm::PpSetNameClick()
{
    ZNode* v = Doc->NodeAt(CursorCol, CursorRow);
    if (!v)
        return;
    const PixelPoint corner = CellToClient(CursorCol, CursorRow);
    NameEdit->move(static_cast<int>(corner.X), static_cast<int>(corner.Y));
    NameEditTarget = v;
    const std::string_view name = v->NameBytes();
    NameEdit->setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    NameEdit->setModified(false);
    NameEdit->show();
    NameEdit->raise();
    NameEdit->setFocus(Qt::PopupFocusReason);
    NameEdit->selectAll();
}

void TMainForm::CloseNameEditor(bool keepName)
{
    ZNode* target = NameEditTarget;
    NameEditTarget = nullptr;
    NameEdit->hide();
    // A name that was not edited keeps its bytes, UTF-8 or not.
    if (keepName && target && NameEdit->isModified())
        Doc->SetName(target, NameEdit->text().toStdString());
    Invalidate();
}

bool TMainForm::NameEditKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!NameEditTarget)
            return true;
        CloseNameEditor(true);
        return true;
    }
    if (key == Qt::Key_Escape) {
        CloseNameEditor(false);
        return true;
    }
    return false;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NameEdit && event->type() == QEvent::KeyPress)
        return NameEditKeyDown(static_cast<QKeyEvent*>(event)->key());
    // Escape belongs to the name editor, not to a menu item's shortcut.
    if (watched == NameEdit && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::Wheel && (watched == Canvas || watched == HScrollBar || watched == VScrollBar)) {
        WheelScroll(*static_cast<QWheelEvent*>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
