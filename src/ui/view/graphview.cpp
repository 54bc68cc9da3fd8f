/*
 * Passes mouse input to the active tool and keeps a backing image of the graph that paintEvent()
 * copies to the screen. Signals from the document and the search steps lead to repaintAll(), which
 * paints the graph, then the selection, then the tool's feedback into the image. Smaller changes
 * draw straight into the image and call flush() for their rectangle. One tool is active at a time
 * through m_tool, and the edit tool takes over whenever another one ends or is cancelled.
 */
#include "graphview.h"

#include "Application.h"
#include "connecttool.h"
#include "edittool.h"
#include "graphdocument.h"
#include "graphpainter.h"
#include "lookandfeel.h"
#include "nameeditor.h"
#include "searchsteps.h"
#include "selecttool.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <functional>

GraphView::GraphView(GraphDocument& document, SearchSteps& steps, QWidget* parent)
    : QWidget(parent), m_document(document), m_steps(steps),
      m_painter(std::make_unique<GraphPainter>(document.Graph()))
{
    setObjectName("graphView");
    // paintEvent() covers every pixel it is asked for from the image, so Qt need not clear the
    // background first. Mouse tracking delivers moves with no button held, which the pointer's
    // cell in the status text needs.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The keys belong to the view and its children: the name editor takes
    // the keys it uses itself first.
    setFocusPolicy(Qt::StrongFocus);
    m_painter->SetZoomDetail(true);
    m_nameEditor = new NameEditor(document, this);
    m_editTool = std::make_unique<EditTool>(*this);
    m_connectTool = std::make_unique<ConnectTool>(*this);
    m_selectTool = std::make_unique<SelectTool>(*this);
    // m_tool has to be set before the first repaint or dropped reference, since both use it
    // without a null check.
    m_tool = m_editTool.get();
    createScrollBars();
    createKeys();
    followDocument();
    installEventFilter(this);
    showPointerCell(-1, -1);
    installAccessibility();
}

// Defined here, where the tools and the painter are complete types, as their unique_ptr members
// need for deletion.
GraphView::~GraphView() = default;

template <class Handler>
void GraphView::handle(Handler&& handler)
{
    RunHandler(std::forward<Handler>(handler));
}

void GraphView::followDocument()
{
    connect(&m_document, &GraphDocument::Changed, this, [this](GraphDocument::Changes what) {
        // The painter notices moved marks itself; names and levels it measures anew.
        if (what & GraphDocument::Labels)
            m_painter->InvalidateLabels();
        // The flags are tested one by one, so a change of both labels and structure does both
        // steps and still repaints once.
        if (what & GraphDocument::Structure)
            updateScrollBars();
        repaintAll();
        updateAccessibleText();
    });
    connect(&m_document, &GraphDocument::SelectionChanged, this, [this](ZNodeConnector* old, ZNodeConnector* now) {
        for (ZNodeConnector* e : {old, now})
            if (e)
                flush(m_painter->DrawConnector(m_image, *e, paintGrid(), LintaraPaintColors(palette())));
    });
    connect(&m_document, &GraphDocument::NodeSelectionChanged, this, &GraphView::updateAccessibleText);
    connect(&m_document, &GraphDocument::ReferencesDropped, this, &GraphView::dropReferences);
    // The steps hear of the document's changes before the view repaints:
    // they were made before the view.
    connect(&m_steps, &SearchSteps::Stepped, this, [this](LevelSpan changed) {
        // The painter hears which levels changed before the repaint that shows them.
        m_painter->LevelsChanged(changed.begin(), changed.end());
        repaintAll();
        updateAccessibleText();
    });
    connect(&m_steps, &SearchSteps::StateChanged, this, [this]() {
        repaintAll();
        updateAccessibleText();
    });
}

void GraphView::dropReferences()
{
    // A new graph, or an undo or redo: whatever a tool or the name editor
    // held may have left the graph.
    m_tool->cancel();
    setTool(m_editTool.get());
    // abandon() lets go of the vertex without reading it or writing a name to it.
    m_nameEditor->abandon();
}

void GraphView::openPopup(QPoint at)
{
    // The popup belongs to the edit tool, so that tool is made active first.
    cancelTool();
    m_editTool->openPopup(at);
}

void GraphView::setTool(Tool* tool)
{
    m_tool = tool;
}

void GraphView::startConnecting(ZNode* from, bool dragging)
{
    // The old tool is cancelled while it is still the active one, so its feedback is gone before
    // the next tool starts.
    m_tool->cancel();
    setTool(m_connectTool.get());
    m_connectTool->start(from, dragging);
}

void GraphView::startSelecting(QPoint at, bool adding)
{
    m_tool->cancel();
    setTool(m_selectTool.get());
    m_selectTool->start(at, adding);
}

void GraphView::deletePressed()
{
    // While a name is being typed, Delete must not remove vertices, the one being named among
    // them.
    if (m_nameEditor->isVisible())
        return;
    m_tool->deletePressed();
}

void GraphView::keyPressEvent(QKeyEvent* event)
{
    bool used = false;
    handle([&]() { used = editKey(*event); });
    if (used)
        return;
    // Only a plain Escape is taken here; other unused keys, and Escape with a modifier, go on to
    // QWidget, which leaves them to the parent.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    handle([&]() {
        // With a band under way over an existing selection, the first Escape drops the band and
        // the second clears the selection.
        if (m_tool->busy())
            cancelTool();
        else
            m_document.ClearSelection();
    });
}

void GraphView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();  // the focus frame
}

void GraphView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // The focus frame is not part of the image, so a plain update without a repaint removes it.
    update();
}

// Does not call cancel(): a tool that ends this way has already removed its own feedback, as
// SelectTool::finish() does.
void GraphView::endTool()
{
    setTool(m_editTool.get());
}

void GraphView::cancelTool()
{
    m_tool->cancel();
    setTool(m_editTool.get());
}

void GraphView::editName(ZNode* vertex)
{
    const PixelPoint corner = grid().CellToClient(vertex->X, vertex->Y);
    m_nameEditor->edit(vertex, QPoint(static_cast<int>(corner.X), static_cast<int>(corner.Y)));
}

void GraphView::setPointer(Qt::CursorShape shape)
{
    setCursor(shape);
}

// --- input ---

void GraphView::mousePressEvent(QMouseEvent* event)
{
    handle([&]() {
        if (m_nameEditor->isVisible()) {
            // The press only confirms the name being typed.
            m_nameEditor->finish(true);
            return;
        }
        m_tool->mousePressed(event);
    });
}

void GraphView::mouseMoveEvent(QMouseEvent* event)
{
    handle([&]() {
        m_tool->mouseMoved(event);
        const QPoint p = event->position().toPoint();
        showPointerCell(p.x(), p.y());
    });
}

void GraphView::mouseReleaseEvent(QMouseEvent* event)
{
    handle([&]() { m_tool->mouseReleased(event); });
}

// Qt sends this in place of the second press, so the tool has already seen a full press and
// release.
void GraphView::mouseDoubleClickEvent(QMouseEvent* event)
{
    handle([&]() {
        if (m_nameEditor->isVisible()) {
            m_nameEditor->finish(true);
            return;
        }
        m_tool->mouseDoubleClicked(event);
    });
}

// --- painting ---

CellGrid GraphView::paintGrid() const
{
    return ScaledGrid(grid(), m_ratio);
}

QFont GraphView::paintFont() const
{
    // A font is sized either in points or in pixels, and pointSizeF() is -1 for the latter. At
    // ratio 2, 9 points become 18 and 12 pixels become 24.
    QFont scaled = font();
    if (m_ratio == 1)
        return scaled;
    if (scaled.pointSizeF() > 0)
        scaled.setPointSizeF(scaled.pointSizeF() * m_ratio);
    else
        scaled.setPixelSize(scaled.pixelSize() * m_ratio);
    return scaled;
}

int GraphView::wantedRatio() const
{
    // A screen ratio of 1.25 gives 1 and 1.5 gives 2; where the zoom cannot be drawn at that ratio
    // the image stays at 1.
    const int ratio = std::max(1, qRound(devicePixelRatioF()));
    return ZoomScales(m_zoom, ratio) ? ratio : 1;
}

void GraphView::repaintAll()
{
    // m_ratio is settled first because paintGrid(), paintFont() and flush() all read it. A new
    // QImage starts with undefined pixels, so the full painting must follow.
    m_ratio = wantedRatio();
    if (m_image.size() != pictureSize(m_ratio))
        m_image = QImage(pictureSize(m_ratio), QImage::Format_RGB32);
    paintPicture();
    update();
}

void GraphView::paintPicture()
{
    // The order matters: Paint() covers all earlier drawing, the selection goes on top, and the
    // feedback comes last. Exclusive-or feedback must lie on the finished picture, or drawing it
    // again would not restore what is beneath.
    m_painter->SetSearchView(m_steps.View());
    m_painter->Paint(m_image, m_image.rect(), paintGrid(), m_cursor, LintaraPaintColors(palette()), paintFont());
    drawSelection();
    m_tool->drawFeedback();
}

void GraphView::drawSelection()
{
    if (m_document.SelectionSize() == 0)
        return;
    const CellGrid g = paintGrid();
    const QColor highlight = LintaraPaintColors(palette()).Highlight;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect area = m_image.rect();
    // A frame two pixels wide around the cell where cells are big enough
    // to show one; a square of three pixels where they are not.
    const bool framed = g.CellWidth >= 6;
    const int width = 2 * m_ratio;
    for (const ZNode* v : m_document.ChosenNodes()) {
        const PixelPoint corner = g.CellToClient(v->X, v->Y);
        // Vertices outside the image are skipped before their coordinates are narrowed to int. The
        // slack of two pixels leaves room for marks that reach beyond the cell's corner.
        if (corner.X > area.right() + 2 || corner.Y > area.bottom() + 2 || corner.X + g.CellWidth < -2 ||
            corner.Y + g.CellHeight < -2)
            continue;
        const int x = static_cast<int>(corner.X), y = static_cast<int>(corner.Y);
        if (framed) {
            const int w = static_cast<int>(g.CellWidth), h = static_cast<int>(g.CellHeight);
            // Four strips lying inside the cell: at ratio 1 a cell of 20 x 16 at (100, 50) gets
            // its top strip on rows 50 and 51 and its bottom one on rows 64 and 65.
            painter.fillRect(QRect(x, y, w, width), highlight);
            painter.fillRect(QRect(x, y + h - width, w, width), highlight);
            painter.fillRect(QRect(x, y, width, h), highlight);
            painter.fillRect(QRect(x + w - width, y, width, h), highlight);
        } else {
            // Centred on the corner: at ratio 1 a corner at (10, 10) marks pixels 9 to 11 both
            // ways.
            painter.fillRect(QRect(x - m_ratio, y - m_ratio, 3 * m_ratio, 3 * m_ratio), highlight);
        }
    }
}

void GraphView::flush(const QRect& rect)
{
    // Rounds outwards so that no half-covered widget pixel is missed: at ratio 2, image columns 5
    // to 8 span 2.5 to 4.5 in the widget, and columns 2 to 4 are updated.
    update(QRectF(rect.x() / qreal(m_ratio), rect.y() / qreal(m_ratio), rect.width() / qreal(m_ratio),
                  rect.height() / qreal(m_ratio))
               .toAlignedRect());
}

void GraphView::paintEvent(QPaintEvent* event)
{
    // Catches a ratio that changed without a resize, as when the window moves to another screen.
    if (m_image.size() != pictureSize(wantedRatio()))
        repaintAll();
    // The image keeps a ratio of 1 for the painters that draw into it; the
    // source rectangle carries the scale instead.
    const QRect shown = event->rect();
    const QRect source(shown.topLeft() * m_ratio, shown.size() * m_ratio);
    QPainter painter(this);
    painter.drawImage(shown, m_image, source);
    // The focus frame: two pixels of the highlight colour inside the edges
    // of the view that the scroll bars leave free.
    if (hasFocus()) {
        // Drawn on the widget and not into the image, so that gaining or losing the focus needs no
        // new picture.
        const QColor frame = palette().color(QPalette::Active, QPalette::Highlight);
        const int w = viewWidth(), h = viewHeight();
        painter.fillRect(QRect(0, 0, w, FocusFrameWidth), frame);
        painter.fillRect(QRect(0, h - FocusFrameWidth, w, FocusFrameWidth), frame);
        painter.fillRect(QRect(0, 0, FocusFrameWidth, h), frame);
        painter.fillRect(QRect(w - FocusFrameWidth, 0, FocusFrameWidth, h), frame);
    }
}

void GraphView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeScrollBars();
    if (m_fitted)
        showAll();
    else
        repaintAll();
}

void GraphView::placeNameEditor()
{
    // No vertex means that no name is being edited.
    const ZNode* v = m_nameEditor->vertex();
    if (!v)
        return;
    const PixelPoint corner = grid().CellToClient(v->X, v->Y);
    // Far out of the view it stays out of it.
    auto coordinate = [](std::int64_t p) { return static_cast<int>(std::clamp<std::int64_t>(p, -100000, 100000)); };
    m_nameEditor->move(coordinate(corner.X), coordinate(corner.Y));
}

void GraphView::drawCursorCell()
{
    flush(GraphPainter::DrawFocusRect(m_image, paintGrid(), m_cursor));
}

void GraphView::setCursorCell(Cell cell)
{
    // The first call works on the old cell and the second on the new one, so m_cursor has to
    // change between them. Just these two rectangles are flushed.
    drawCursorCell();
    m_cursor = cell;
    drawCursorCell();
    updateAccessibleText();
}

Cell GraphView::pickCell(std::int64_t x, std::int64_t y) const
{
    const CellGrid g = grid();
    const Cell first = g.ClientToCell(x, y);
    if (g.CellsPerPixel == 1)
        return first;
    // At most 64 x 64 look-ups of the cell index.
    const std::int64_t lastCol = g.LastColumnAt(x);
    // With 4 cells to a pixel, one that starts at column 8, row 12 spans columns 8 to 11 and rows
    // 12 to 15. Vertices at (10, 12) and (8, 13) give (10, 12), as row 12 is searched first. The
    // 64-bit counters can step past the largest 32-bit cell and so end the loops.
    const std::int64_t lastRow = g.LastRowAt(y);
    for (std::int64_t row = first.Row; row <= lastRow; ++row)
        for (std::int64_t col = first.Col; col <= lastCol; ++col)
            if (m_document.NodeAt(static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)))
                return Cell{static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)};
    return first;
}
