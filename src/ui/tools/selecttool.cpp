/*
 * Follows a left-button drag with a dotted band and turns it into a vertex selection. start() arms
 * the tool, mouseMoved() draws the band once the drag is long enough, and finish() or cancel()
 * ends it. The band lives in the view's image as an exclusive-or drawing, so while m_shown is true
 * it stands there exactly once, at band(m_to). Whoever changes m_to or ends the band must first
 * draw it again at the old place, or a trace of it stays in the picture.
 */
#include "selecttool.h"

#include "graphdocument.h"
#include "graphview.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>


void SelectTool::start(QPoint at, bool adding)
{
    m_from = at;
    m_to = at;
    m_active = true;
    m_shown = false;
    m_adding = adding;
}

void SelectTool::drawBand(const QRect& rect)
{
    // A dotted outline combined by exclusive-or: drawing it again removes it.
    QImage& image = view().image();
    const int ratio = view().ratio();
    // The band is kept in widget pixels and the image has ratio() pixels to each a side: at ratio
    // 2 a band at (10, 20) of 30 x 40 becomes (20, 40) of 60 x 80.
    const QRect scaled(rect.topLeft() * ratio, rect.size() * ratio);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(QColor(0xff, 0xff, 0xff), ratio, Qt::DotLine);
        pen.setCosmetic(true);
        painter.setPen(pen);
        // A QPainter outline reaches one pixel past the rectangle's size to the right and below,
        // hence the -1.
        painter.drawRect(scaled.adjusted(0, 0, -1, -1));
    }
    view().flush(scaled.adjusted(-ratio, -ratio, ratio, ratio));
}

void SelectTool::mousePressed(QMouseEvent* event)
{
    // Another button during the band abandons it.
    const QPoint p = event->position().toPoint();
    GraphView& v = view();
    // This comes back to cancel() below, which erases the band, and leaves the edit tool active.
    v.cancelTool();
    if (event->button() == Qt::RightButton)
        v.openPopup(p);
}

void SelectTool::mouseMoved(QMouseEvent* event)
{
    if (!m_active)
        return;
    const QPoint p = event->position().toPoint();
    // The threshold counts only until the band shows; after that it follows the pointer even back
    // to the press point. With a drag distance of 10, a move by (6, 3) shows nothing and one by
    // (6, 4) starts the band.
    if (!m_shown && (p - m_from).manhattanLength() < QApplication::startDragDistance())
        return;
    if (m_shown)
        drawBand(band(m_to));
    m_to = p;
    drawBand(band(m_to));
    m_shown = true;
}

void SelectTool::mouseReleased(QMouseEvent* event)
{
    if (!m_active || event->button() != Qt::LeftButton)
        return;
    finish();
}

void SelectTool::finish()
{
    // The band's state is copied, erased and reset before the selection changes, so a repaint set
    // off by the change finds no band. endTool() only switches tools and does not call cancel(),
    // so the erasing has to happen here.
    const bool shown = m_shown;
    const QRect rect = band(m_to);
    if (shown)
        drawBand(rect);
    m_active = false;
    m_shown = false;
    GraphView& v = view();
    GraphDocument& doc = document();
    v.endTool();
    if (!shown) {
        // A plain click on an empty cell.
        if (!m_adding)
            doc.ClearSelection();
        return;
    }
    std::vector<ZNode*> inside = nodesInside(rect);
    if (m_adding) {
        const std::vector<ZNode*> before = doc.SelectedNodes();
        inside.insert(inside.end(), before.begin(), before.end());
    }
    doc.SelectNodes(inside);
}

std::vector<ZNode*> SelectTool::nodesInside(const QRect& rect) const
{
    // A vertex is inside where the centre of its cell is.
    const CellGrid grid = view().grid();
    // Cells that the band merely touches are in this range too; the centre test drops them.
    const Cell first = grid.ClientToCell(rect.left(), rect.top());
    const Cell last = grid.ClientToCell(rect.right(), rect.bottom());
    auto inside = [&](const ZNode* v) {
        const PixelPoint c = grid.CellCentre(v->X, v->Y);
        return c.X >= rect.left() && c.X <= rect.right() && c.Y >= rect.top() && c.Y <= rect.bottom();
    };
    std::vector<ZNode*> found;
    const ZGraph& graph = document().Graph();
    // Picks the shorter search. Columns 2 to 5 and rows 1 to 3 make 12 cells: with 10 vertices the
    // vertices are walked, with 12 or more the cells are looked up. Widening to 64 bits first
    // keeps the differences from overflowing.
    const std::uint64_t cells =
        static_cast<std::uint64_t>(std::int64_t{last.Col} - first.Col + 1) * (std::int64_t{last.Row} - first.Row + 1);
    if (cells > graph.Nodes.size()) {
        for (ZNode* v : graph.Nodes)
            if (inside(v))
                found.push_back(v);
        return found;
    }
    // Fewer cells than vertices: look the cells up, every vertex of a cell.
    for (std::int64_t row = first.Row; row <= last.Row; ++row)
        for (std::int64_t col = first.Col; col <= last.Col; ++col)
            if (ZNode* v = graph.NodeAt(static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)); v && inside(v))
                found.push_back(v);
    return found;
}

// The full repaint has already wiped the band, so a single drawing restores it and m_shown stays
// true.
void SelectTool::drawFeedback()
{
    if (m_shown)
        drawBand(band(m_to));
}

void SelectTool::cancel()
{
    if (m_shown)
        drawBand(band(m_to));
    m_active = false;
    m_shown = false;
}
