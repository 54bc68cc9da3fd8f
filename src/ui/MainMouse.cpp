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
    const Cell cell = ClientToCell(x, y);
    DrawCursorCell();
    CursorCol = cell.Col;
    CursorRow = cell.Row;
    DrawCursorCell();

    if (button == Qt::LeftButton) {
        if (MouseMode == Idle) {
            ZNode* v = Graph.NodeAt(CursorCol, CursorRow);
            DragNode = v;
            if (v) {
                MouseMode = Dragging;
                Modified = true;
                TrackCol = CursorCol;
                TrackRow = CursorRow;
                // While the button is held Qt sends every move and the
                // release here, also from outside the window.
                SetPointer(TCursor::crDrag);
                return;
            }
            ZNodeConnector* e = ConnectorAt(CursorCol, CursorRow);
            ZNodeConnector* old = Graph.SelectedConnector;
            if (e && e != old) {
                Graph.SelectedConnector = e;
                if (old)
                    DrawConnector(old);
                DrawConnector(e);
            } else if (old) {
                Graph.SelectedConnector = nullptr;
                DrawConnector(old);
            }
        } else if (MouseMode == Connecting) {
            LINTARA_ASSERT(Node1);
            TrackCol = CursorCol;
            TrackRow = CursorRow;
            Node2 = Graph.NodeAt(CursorCol, CursorRow);
            if (Node2 && Node2 != Node1) {
                Graph.ConnectNodes(Node1, Node2);
                Modified = true;
            }
            Node1 = nullptr;
            Node2 = nullptr;
            MouseMode = Idle;
            SetPointer(TCursor::crDefault);
            Invalidate();
        }
        return;
    }

    if (button == Qt::RightButton) {
        for (QAction* item : {PopupAddNode, PopupDeleteNode, PopupConnectNode, PopupDisconnectNodes, PpSetName,
                              PpMarkStartNode, PpMarkEndNode})
            item->setEnabled(false);
        if (ZNode* v = Graph.NodeAt(CursorCol, CursorRow)) {
            PpMarkStartNode->setEnabled(v != Graph.StartNode);
            PpMarkEndNode->setEnabled(v != Graph.EndNode);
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
    if (MouseMode == Idle)
        return;
    const Cell cell = ClientToCell(x, y);
    if (cell.Col == TrackCol && cell.Row == TrackRow)
        return;
    Modified = true;
    QImage& image = Canvas->Image();
    const CellGrid grid = Grid();
    if (MouseMode == Dragging) {
        LINTARA_ASSERT(DragNode);
        Canvas->Flush(GraphPainter::DrawFocusRect(image, grid, Cell{TrackCol, TrackRow}));
        Canvas->Flush(GraphPainter::DrawFocusRect(image, grid, cell));
        SetPointer(Graph.NodeAt(cell.Col, cell.Row) ? TCursor::crNoDrop : TCursor::crDrag);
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
    SetPointer(Node1->ConnectorTo(Graph.NodeAt(cell.Col, cell.Row)) ? TCursor::crNo : TCursor::crCross);
}

void TMainForm::FormMouseUp(Qt::MouseButton /*button*/, int x, int y)
{
    if (MouseMode != Dragging)
        return;
    LINTARA_ASSERT(DragNode);
    const Cell cell = ClientToCell(x, y);
    if (!Graph.NodeAt(cell.Col, cell.Row))
        Graph.MoveNode(DragNode, cell.Col, cell.Row);
    DragNode = nullptr;
    SetPointer(TCursor::crDefault);
    CursorCol = cell.Col;
    CursorRow = cell.Row;
    MouseMode = Idle;
    Invalidate();
}

void TMainForm::PopupAddNodeClick()
{
    if (Graph.NodeAt(CursorCol, CursorRow))
        return;
    DrawNode(Graph.AddNode(CursorCol, CursorRow));
}

void TMainForm::CmDelete()
{
    if (ZNode* v = Graph.NodeAt(CursorCol, CursorRow)) {
        if (v == NameEditTarget)
            NameEditTarget = nullptr;
        Graph.DeleteNode(CursorCol, CursorRow);
    }
    Invalidate();
}

void TMainForm::PopupConnectNodeClick()
{
    Node1 = Graph.NodeAt(CursorCol, CursorRow);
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
    Graph.SelectedConnector = ConnectorAt(CursorCol, CursorRow);
    if (!Graph.SelectedConnector)
        return;
    Graph.DeleteConnector(Graph.SelectedConnector);
    Graph.SelectedConnector = nullptr;
    Invalidate();
}

void TMainForm::MarkCursorVertex(ZNode*& mark, ZNode*& otherMark)
{
    // One vertex carries one role: the vertex marked loses the other mark.
    mark = Graph.NodeAt(CursorCol, CursorRow);
    if (mark == otherMark)
        otherMark = nullptr;
    Modified = true;
    if (mark)
        Invalidate();  // the painter notices the moved roles itself
}

void TMainForm::PpMarkStartNodeClick()
{
    MarkCursorVertex(Graph.StartNode, Graph.EndNode);
}

void TMainForm::PpMarkEndNodeClick()
{
    MarkCursorVertex(Graph.EndNode, Graph.StartNode);
}

void TMainForm::PpSetNameClick()
{
    ZNode* v = Graph.NodeAt(CursorCol, CursorRow);
    if (!v)
        return;
    const PixelPoint corner = CellToClient(CursorCol, CursorRow);
    NameEdit->move(static_cast<int>(corner.X), static_cast<int>(corner.Y));
    NameEditTarget = v;
    NameEdit->setText(QString::fromUtf8(v->GetName() ? v->GetName() : ""));
    NameEdit->setModified(false);
    NameEdit->show();
    NameEdit->raise();
    NameEdit->setFocus(Qt::PopupFocusReason);
    NameEdit->selectAll();
}

void TMainForm::CloseNameEditor(bool keepName)
{
    if (keepName && NameEditTarget && NameEdit->isModified()) {
        NameEditTarget->SetName(NameEdit->text().toUtf8().constData());
        LabelsChanged();
    }
    NameEditTarget = nullptr;
    NameEdit->hide();
    Invalidate();
}

bool TMainForm::NameEditKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!NameEditTarget)
            return true;
        Modified = true;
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
    return QMainWindow::eventFilter(watched, event);
}
