/*
 * Draws the graph with QPainter lines, ellipses and text. Paint moves the area's corner to the
 * painter's origin, fills the background and then draws dots, edges, vertices and paths, so that
 * later layers cover earlier ones. It builds a new SceneIndex on each call to pick the items that
 * can reach the area, so the graph must not change while it runs. GraphArea gives a rectangle
 * around the whole graph, and DrawsLikeTheCanvas tells whether a grid suits this way of drawing.
 */
#include "vectorpainter.h"

#include "graph.h"
#include "nodepainter.h"
#include "sceneindex.h"
#include "searchview.h"
#include "visibleitems.h"

#include <QPen>
#include <QPointF>

#include <algorithm>
#include <vector>

namespace {

// Pixel (x, y) of the raster picture is the square from (x, y) to
// (x + 1, y + 1); a 1-pixel line through pixel centres runs half a pixel in.
QPointF PixelCentre(PixelPoint p)
{
    return QPointF(static_cast<double>(p.X) + 0.5, static_cast<double>(p.Y) + 0.5);
}

// The 2-pixel line covers the 1-pixel line's pixels and those left of and
// above them: its middle is the pixel corner.
QPointF PixelCorner(PixelPoint p)
{
    return QPointF(static_cast<double>(p.X), static_cast<double>(p.Y));
}

// Square caps reach half the pen's width past both ends, so the end pixels are covered as well.
void Segment(QPainter& painter, const CellGrid& grid, const ZNode& a, const ZNode& b, QRgb colour, bool wide)
{
    QPen pen(QColor::fromRgb(colour), wide ? 2 : 1);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const PixelPoint from = grid.CellCentre(a.X, a.Y), to = grid.CellCentre(b.X, b.Y);
    if (wide)
        painter.drawLine(PixelCorner(from), PixelCorner(to));
    else
        painter.drawLine(PixelCentre(from), PixelCentre(to));
}

}  // namespace

VectorPainter::VectorPainter(const ZGraph& graph, const QFont& font, const SearchView& view)
    : Graph(graph), Metrics(font), View(view)
{
}

// Takes in labels as well as cells, since a label may be wider than its cell, and adds one cell on
// each side. A single vertex at x = 0 with cells 16 wide and a label of 40 gives -16 to 56. An
// empty graph gives no area.
std::optional<QRect> VectorPainter::GraphArea(const CellGrid& grid) const
{
    if (Graph.Nodes.empty())
        return std::nullopt;
    std::int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    for (const ZNode* v : Graph.Nodes) {
        const PixelPoint corner = grid.CellToClient(v->X, v->Y);
        const std::int64_t label = IsBlankLabel(Graph, *v) ? Metrics.BlankWidth() : Metrics.Width(LabelText(Graph, *v));
        left = std::min(left, corner.X);
        top = std::min(top, corner.Y);
        right = std::max(right, corner.X + std::max<std::int64_t>(grid.CellWidth, label));
        bottom = std::max(bottom, corner.Y + std::max<std::int64_t>(grid.CellHeight, Metrics.Height()));
    }
    left -= grid.CellWidth;
    top -= grid.CellHeight;
    right += grid.CellWidth;
    bottom += grid.CellHeight;
    // Allows at most 16,777,216 pixels a side and bounds within half the int range, so the casts
    // below lose nothing. Until then the sums are made in 64 bits.
    constexpr std::int64_t largest = 1 << 24;
    if (right - left > largest || bottom - top > largest || left < INT32_MIN / 2 || top < INT32_MIN / 2 ||
        right > INT32_MAX / 2 || bottom > INT32_MAX / 2)
        return std::nullopt;
    // QRect takes its second corner as inclusive, hence the - 1: left 0 and right 48 give the
    // corner 47 and a width of 48.
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right - 1), static_cast<int>(bottom - 1)));
}

// Paint doesn't ask this itself and draws the same way whatever the answer, so the choice is the
// caller's.
bool VectorPainter::DrawsLikeTheCanvas(const CellGrid& grid) const
{
    return grid.CellsPerPixel == 1 && grid.CellWidth >= 6 && grid.CellHeight >= 6 &&
           grid.CellHeight >= Metrics.Height();
}

void VectorPainter::Paint(QPainter& painter, const QRect& area, const CellGrid& grid, const PaintColors& colors) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // After this shift everything below, the clip included, is given in the grid's own pixel
    // coordinates; a clip set before it would land in the wrong place. The save and restore around
    // it give the caller's painter its old state back.
    painter.translate(-area.left(), -area.top());
    painter.setClipRect(area);
    painter.fillRect(area, colors.Background);
    // The dots invert the background, as on the canvas.
    const QRgb background = colors.Background.rgb();
    // Flips the colour bits and forces full alpha: white 0xffffffff gives black 0xff000000.
    DrawDots(painter, area, grid, QColor::fromRgb((background ^ 0x00ffffffu) | 0xff000000u));

    // Only what can touch the area, found as the canvas finds it, in the
    // canvas's order: a view of a million vertices draws the few hundred it
    // shows, not every item under a clip.
    SceneIndex index;
    // This walks the whole graph, so a call takes time in proportion to it even for a small area;
    // the saving is in the drawing.
    index.Build(Graph, Metrics);
    const ClipBox box = ClipBox::FromRect(area);
    std::vector<std::uint32_t> ordinals;
    EdgesReaching(index, grid, box, ordinals);
    for (std::uint32_t i : ordinals) {
        const ZNodeConnector* e = index.Edges()[i];
        // The ends can be read unchecked because Build enters no edge with a missing end in its
        // lists.
        Segment(painter, grid, *e->First, *e->Second,
                e == Graph.SelectedConnector ? CanvasColor::SelectedEdge : colors.Highlight.rgb(), false);
    }
    NodesReaching(index, grid, box, Metrics, true, ordinals);
    for (std::uint32_t i : ordinals)
        DrawNode(painter, grid, *index.Nodes()[i], box);
    auto wide = [&](const ZNode& a, const ZNode& b, QRgb colour) {
        if (SegmentReaches(box, grid.CellCentre(a.X, a.Y), grid.CellCentre(b.X, b.Y), 2))
            Segment(painter, grid, a, b, colour, true);
    };
    // Drawn before the path, so that the path stays on top where both use an edge. The ends are
    // tested here because this list doesn't come from the index.
    if (View.AllPathEdges)
        for (const ZNodeConnector* e : *View.AllPathEdges)
            if (e->First && e->Second)
                wide(*e->First, *e->Second, CanvasColor::AllPathEdge);
    // Written as i + 1 < size because size - 1 would wrap around for an empty path. A path of one
    // vertex draws nothing.
    for (std::size_t i = 0; i + 1 < Graph.Path.size(); ++i)
        wide(*Graph.Path[i], *Graph.Path[i + 1], CanvasColor::Path);
    painter.restore();
}

void VectorPainter::DrawDots(QPainter& painter, const QRect& area, const CellGrid& grid, QColor colour) const
{
    // A dot at every cell corner inside the area.
    const std::int64_t firstX = grid.OriginX + FloorDiv(area.left() - grid.OriginX + grid.CellWidth - 1, grid.CellWidth) * grid.CellWidth;
    // Like firstX, this rounds up to the first cell corner at or after the area's edge: origin 3,
    // edge 10 and cell size 8 give floor(14 / 8) = 1, so 3 + 8 = 11. The cell size must be above
    // 0, or the loops would not advance.
    const std::int64_t firstY = grid.OriginY + FloorDiv(area.top() - grid.OriginY + grid.CellHeight - 1, grid.CellHeight) * grid.CellHeight;
    std::vector<QRectF> dots;
    for (std::int64_t y = firstY; y <= area.bottom(); y += grid.CellHeight)
        for (std::int64_t x = firstX; x <= area.right(); x += grid.CellWidth)
            dots.emplace_back(static_cast<double>(x), static_cast<double>(y), 1.0, 1.0);
    // Without a pen a 1 x 1 rectangle fills a single pixel; an outline would make it larger.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(dots.data(), static_cast<int>(dots.size()));
}

void VectorPainter::DrawNode(QPainter& painter, const CellGrid& grid, const ZNode& node, const ClipBox& box) const
{
    const PixelPoint corner = grid.CellToClient(node.X, node.Y);
    const double x = static_cast<double>(corner.X), y = static_cast<double>(corner.Y);
    const bool blank = IsBlankLabel(Graph, node);
    const QString text = blank ? QString() : LabelText(Graph, node);
    // A long label is measured and drawn in pieces, only those in the area.
    std::optional<LabelPieces> pieces;
    if (text.size() > LabelPieces::LongLabel)
        pieces.emplace(text, Metrics);
    const std::int64_t width = blank ? Metrics.BlankWidth() : pieces ? pieces->Width() : Metrics.Width(text);
    const ClipBox extent = NodeExtent(grid, Metrics, node, width);
    // The extent is built from the label's width too, so a vertex whose cell lies outside the area
    // is still drawn when its label reaches in.
    if (!box.Touches(extent.Left, extent.Top, extent.Right, extent.Bottom))
        return;

    // The disc stays within its cell, so it is left out when only the label reaches the area.
    if (box.Touches(corner.X, corner.Y, corner.X + grid.CellWidth - 1, corner.Y + grid.CellHeight - 1)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(DiscColour(View, node)));
        painter.drawEllipse(QRectF(x, y, grid.CellWidth, grid.CellHeight));
    }
    // The label's box, cut to the area: a long label's runs far beyond it.
    const ClipBox labelBox =
        ClipBox{corner.X, corner.Y, corner.X + width - 1, corner.Y + Metrics.Height() - 1}.Intersected(box);
    // The bounds of the box are inclusive, hence the + 1 in width and height. A blank label gets
    // its box too, BlankWidth wide.
    if (!labelBox.Empty())
        painter.fillRect(QRectF(static_cast<double>(labelBox.Left), static_cast<double>(labelBox.Top),
                                static_cast<double>(labelBox.Right - labelBox.Left + 1),
                                static_cast<double>(labelBox.Bottom - labelBox.Top + 1)),
                         QColor::fromRgb(CanvasColor::Disc));
    painter.setFont(Metrics.Font());
    painter.setPen(QColor::fromRgb(CanvasColor::Text));
    // The distance under the label, as the canvas writes it.
    const QString distance = DistanceText(View, node);
    const int distanceWidth = distance.isEmpty() ? 0 : static_cast<int>(Metrics.Width(distance));
    // This stands before the return for blank labels, so a vertex without label text still shows
    // its distance.
    if (distanceWidth > 0 && FitsUnderLabel(grid, Metrics, distanceWidth) &&
        box.Touches(corner.X, corner.Y, corner.X + grid.CellWidth - 1, corner.Y + grid.CellHeight - 1)) {
        const double below = y + Metrics.Height();
        painter.fillRect(QRectF(x, below, distanceWidth, Metrics.Height()), QColor::fromRgb(CanvasColor::Disc));
        painter.drawText(QPointF(x, below + Metrics.Ascent()), distance);
    }
    if (blank)
        return;
    // drawText places text by its baseline, so the ascent is added to the top of the cell.
    const double baseline = y + Metrics.Ascent();
    if (!pieces) {
        painter.drawText(QPointF(x, baseline), text);
        return;
    }
    // Turns the area's bounds into offsets from the label's start, widened by the overhang so that
    // glyphs reaching out of their own piece aren't lost at the edge. With the area from 1000, the
    // label at 200 and an overhang of 3, the pieces wanted start at offset 797.
    pieces->ForPiecesIn(box.Left - corner.X - Metrics.Overhang(), box.Right - corner.X + Metrics.Overhang(),
                        [&](int start, int length, std::int64_t offset) {
                            painter.drawText(QPointF(x + static_cast<double>(offset), baseline), text.mid(start, length));
                        });
}
