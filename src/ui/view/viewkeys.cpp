// Editing without a mouse: the cursor cell is the keyboard's pointer.
// Ctrl+arrows move it (and the view follows it), the context-menu key opens
// its popup, Insert adds a vertex there, F2 names its vertex, Enter starts an
// edge at its vertex and Enter on another vertex ends it, Alt+arrows move its
// vertex by a cell.
#include "graphview.h"

#include "Application.h"
#include "connecttool.h"
#include "edittool.h"
#include "graphdocument.h"
#include "nameeditor.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

// The cell number moved by d, held at the ends of the 32-bit range.
std::int32_t Moved(std::int32_t v, int d)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{v} + d, INT32_MIN, INT32_MAX));
}

// The line steps (each of step pixels) that bring a span of size pixels,
// starting at lo, into a view of view pixels: plus moves the picture right or
// down. Where the span does not fit, its start shows.
std::int64_t LinesToShow(std::int64_t lo, std::int64_t size, std::int64_t view, std::int64_t step)
{
    if (lo < 0)
        return (-lo + step - 1) / step;
    if (lo + size <= view)
        return 0;
    const std::int64_t lines = (lo + size - view + step - 1) / step;
    return -std::min(lines, lo / step);
}

}  // namespace

void GraphView::createKeys()
{
    auto key = [this](const char* name, QKeySequence shortcut, std::function<void()> run) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [run]() { RunHandler(run); });
        addAction(action);
    };
    key("cursorLeftKey", QKeySequence(Qt::CTRL | Qt::Key_Left), [this]() { moveCursorCell(-1, 0); });
    key("cursorRightKey", QKeySequence(Qt::CTRL | Qt::Key_Right), [this]() { moveCursorCell(1, 0); });
    key("cursorUpKey", QKeySequence(Qt::CTRL | Qt::Key_Up), [this]() { moveCursorCell(0, -1); });
    key("cursorDownKey", QKeySequence(Qt::CTRL | Qt::Key_Down), [this]() { moveCursorCell(0, 1); });
    key("popupKey", QKeySequence(Qt::Key_Menu), [this]() {
        if (m_nameEditor->isVisible()) {
            m_nameEditor->finish(true);
            return;
        }
        scrollToCursorCell();
        const PixelPoint centre = grid().CellCentre(m_cursor.Col, m_cursor.Row);
        openPopup(QPoint(static_cast<int>(centre.X), static_cast<int>(centre.Y)));
    });
}

void GraphView::moveCursorCell(int dCol, int dRow)
{
    setCursorCell(Cell{Moved(m_cursor.Col, dCol), Moved(m_cursor.Row, dRow)});
    scrollToCursorCell();
    m_tool->cursorMoved(m_cursor);
}

void GraphView::scrollToCursorCell()
{
    const CellGrid g = grid();
    const PixelPoint corner = g.CellToClient(m_cursor.Col, m_cursor.Row);
    const std::int64_t step = LineStepPixels(m_zoom);
    const std::int64_t right = LinesToShow(corner.X, g.CellWidth, viewWidth(), step);
    const std::int64_t down = LinesToShow(corner.Y, g.CellHeight, viewHeight(), step);
    if (right == 0 && down == 0)
        return;
    // As the arrows scroll: the origin wraps rather than overflows, and at
    // the actual size each bar moves a position a line.
    auto add = [](std::int32_t& origin, std::int64_t delta) {
        origin = static_cast<std::int32_t>(static_cast<std::uint32_t>(origin) + static_cast<std::uint32_t>(delta));
    };
    add(m_originX, right * step);
    add(m_originY, down * step);
    if (!m_barsFollowView) {
        auto back = [](QScrollBar* bar, std::int64_t lines) {
            bar->setValue(static_cast<int>(std::clamp<std::int64_t>(bar->value() - lines, bar->minimum(), bar->maximum())));
        };
        back(m_hbar, right);
        back(m_vbar, down);
    }
    m_actualOrigin.reset();
    m_fitted = false;
    updateScrollBars();
    placeNameEditor();
    repaintAll();
}

bool GraphView::editKey(const QKeyEvent& event)
{
    // What the name editor does not take stays with it.
    if (m_nameEditor->isVisible())
        return false;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier) {
        switch (event.key()) {
        case Qt::Key_Left:
            moveVertex(-1, 0);
            return true;
        case Qt::Key_Right:
            moveVertex(1, 0);
            return true;
        case Qt::Key_Up:
            moveVertex(0, -1);
            return true;
        case Qt::Key_Down:
            moveVertex(0, 1);
            return true;
        default:
            return false;
        }
    }
    if (mods != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Insert:
        insertVertex();
        return true;
    case Qt::Key_F2:
        renameVertex();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        connectAtCursor();
        return true;
    default:
        return false;
    }
}

void GraphView::insertVertex()
{
    if (m_tool->busy())
        return;
    scrollToCursorCell();
    if (m_document.NodeAt(m_cursor.Col, m_cursor.Row) || m_document.ConnectorAt(m_cursor.Col, m_cursor.Row)) {
        QApplication::beep();
        return;
    }
    m_document.AddNode(m_cursor.Col, m_cursor.Row);
}

void GraphView::renameVertex()
{
    if (m_tool->busy())
        return;
    scrollToCursorCell();
    if (ZNode* v = m_document.NodeAt(m_cursor.Col, m_cursor.Row))
        editName(v);
    else
        QApplication::beep();
}

void GraphView::connectAtCursor()
{
    scrollToCursorCell();
    if (m_tool == m_connectTool.get()) {
        m_connectTool->finishAt(m_cursor);
        return;
    }
    if (m_tool->busy())
        return;
    if (ZNode* v = m_document.NodeAt(m_cursor.Col, m_cursor.Row))
        startConnecting(v, false);
    else
        QApplication::beep();
}

void GraphView::moveVertex(int dCol, int dRow)
{
    if (m_tool->busy())
        return;
    ZNode* v = m_document.NodeAt(m_cursor.Col, m_cursor.Row);
    const Cell to{Moved(m_cursor.Col, dCol), Moved(m_cursor.Row, dRow)};
    if (!v || to == m_cursor || m_document.NodeAt(to.Col, to.Row)) {
        scrollToCursorCell();
        QApplication::beep();
        return;
    }
    m_document.MoveNode(v, to.Col, to.Row);
    setCursorCell(to);
    scrollToCursorCell();
}
