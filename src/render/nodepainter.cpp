/*
 * Draws one vertex at a time: the cell's shape, then the optional distance, then the label over
 * them. Draw first tests a cheap bound of the label's extent against the clip, and only then
 * settles the text and its real width. Blank labels end with their white box, stamped ones are
 * written as pixel runs, and the rest go through a QPainter on the same image. The constructor
 * stores references, so the image, canvas, grid, metrics, stamps, disc and detail must outlive the
 * painter.
 */
#include "nodepainter.h"

#include "graph.h"
#include "lookandfeel.h"
#include "searchview.h"

#include <algorithm>

// With the corner at (100, 50), a label 40 wide and 14 high and an overhang of 14, the region is
// 86..153 by 36..77.
ClipBox LabelRegion(const CellGrid& grid, const LabelMetrics& metrics, const ZNode& node, std::int64_t labelWidth)
{
    const PixelPoint corner = grid.CellToClient(node.X, node.Y);
    const std::int64_t spill = metrics.Overhang();
    return ClipBox{corner.X - spill, corner.Y - spill, corner.X + labelWidth + spill - 1,
                   corner.Y + metrics.Height() + spill - 1};
}

// The larger of cell and label decides the right and bottom ends: an 18-pixel cell with a label of
// 40 and an overhang of 14 reaches 54 pixels right of the corner. Left and top always include the
// overhang.
ClipBox NodeExtent(const CellGrid& grid, const LabelMetrics& metrics, const ZNode& node, std::int64_t labelWidth)
{
    const PixelPoint corner = grid.CellToClient(node.X, node.Y);
    const std::int64_t spill = metrics.Overhang();
    return ClipBox{corner.X - spill, corner.Y - spill,
                   corner.X + std::max<std::int64_t>(grid.CellWidth, labelWidth + spill) - 1,
                   corner.Y + std::max<std::int64_t>(grid.CellHeight, metrics.Height() + spill) - 1};
}

// With a label height of 14 the cell must be at least 28 high. Cells that share pixels never
// qualify.
bool FitsUnderLabel(const CellGrid& grid, const LabelMetrics& metrics, std::int64_t textWidth)
{
    return grid.CellsPerPixel == 1 && grid.CellHeight >= 2 * metrics.Height() && grid.CellWidth >= textWidth;
}

NodePainter::NodePainter(QImage& image, PixelCanvas& canvas, const ZGraph& graph, const CellGrid& grid,
                         const LabelMetrics& metrics, LabelStamps& stamps, const DiscShape& disc,
                         const DrawDetail& detail)
    : Image(image), Canvas(canvas), Graph(graph), Grid(grid), Metrics(metrics), Stamps(stamps), Disc(disc),
      Detail(detail)
{
}

// Opened on first use and kept for the NodePainter's life. The clip rectangle of the previous text
// remains set, so each caller sets its own before drawing. Hints and font match those of
// LabelStamps::Make, so that stamped and drawn labels look alike.
QPainter& NodePainter::Painter()
{
    if (!Text) {
        Text.emplace(&Image);
        Text->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
        Text->setFont(Metrics.Font());
        Text->setPen(QColor::fromRgb(CanvasColor::Text));
    }
    return *Text;
}

ClipBox NodePainter::Draw(const ZNode& node)
{
    const ClipBox& clip = Canvas.Clip();
    const PixelPoint corner = Grid.CellToClient(node.X, node.Y);
    const ClipBox cell{corner.X, corner.Y, corner.X + Grid.CellWidth - 1, corner.Y + Grid.CellHeight - 1};
    // The cell is tested apart from the label, which can reach into view while the cell lies
    // outside.
    if (clip.Touches(cell.Left, cell.Top, cell.Right, cell.Bottom)) {
        const QRgb colour = View ? DiscColour(*View, node) : CanvasColor::Disc;
        if (Detail.Discs)
            DrawDisc(Canvas, Disc, corner.X, corner.Y, colour);
        else
            Canvas.Fill(cell.Left, cell.Top, cell.Right, cell.Bottom, colour);
        // Drawn before the label, whose white box then covers any distance glyphs reaching up into
        // it.
        if (View && View->Distances && Detail.Labels)
            DrawDistance(node, cell);
    }
    if (!Detail.Labels)
        return cell;

    // The label: skip it cheaply when even its widest possible box is out of view.
    const bool blank = IsBlankLabel(Graph, node);
    // A long label is laid out once and kept: a repaint draws its pieces in view.
    const LabelStamps::LongLabel* longLabel =
        !blank && node.NameBytes().size() > LabelPieces::LongLabel ? &Stamps.LongLabelOf(Graph, node, Metrics) : nullptr;
    // Exact for blank and long labels, otherwise an upper bound; a bound that is too small would
    // make labels vanish at the edge of the painted area.
    const std::int64_t bound = blank       ? Metrics.BlankWidth()
                               : longLabel ? longLabel->Pieces.Width()
                                           : Metrics.WidthBound(Graph, node);
    ClipBox extent = NodeExtent(Grid, Metrics, node, bound);
    if (!clip.Touches(extent.Left, extent.Top, extent.Right, extent.Bottom))
        return extent;
    QString text;
    const LabelStamp* stamp = nullptr;
    std::optional<LabelPieces> ownPieces;  // a label just over the limit by its role and level
    const LabelPieces* pieces = longLabel ? &longLabel->Pieces : nullptr;
    std::int64_t width = bound;
    if (!blank && !longLabel) {
        text = LabelText(Graph, node);
        // The limit was tested on the name's bytes alone. A 4090-letter name on the start vertex
        // at level 7 makes 5 + 1 + 4090 + 1 + 1 = 4098 characters and is cut into pieces here,
        // anew on each call.
        if (text.size() > LabelPieces::LongLabel) {
            pieces = &ownPieces.emplace(text, Metrics);
            width = pieces->Width();
        } else {
            stamp = Stamps.Find(text, Metrics);
            width = stamp ? stamp->Width : Metrics.Width(text);
        }
        // Replaces the bound by the real width, so that the returned extent is tight.
        extent = NodeExtent(Grid, Metrics, node, width);
    }
    const QString& shown = longLabel ? longLabel->Text : text;
    Canvas.Fill(corner.X, corner.Y, corner.X + width - 1, corner.Y + Metrics.Height() - 1, CanvasColor::Disc);
    if (blank)
        return extent;
    // Glyphs stay within the box and its overhang, in any view.
    if (stamp && stamp->Stampable) {
        for (const LabelStamp::Run& run : stamp->Runs)
            Canvas.FillRow(corner.Y + run.Y, corner.X + run.X, corner.X + run.X + run.Length - 1, CanvasColor::Text);
        return extent;
    }
    // The QPainter knows nothing of the canvas's clip, so it is passed on here. Intersecting first
    // also brings the coordinates into the image, as ToRect requires.
    const ClipBox glyphs = LabelRegion(Grid, Metrics, node, width).Intersected(clip);
    if (glyphs.Empty())
        return extent;
    QPainter& painter = Painter();
    painter.setClipRect(glyphs.ToRect());
    const int baseline = static_cast<int>(corner.Y + Metrics.Ascent());
    if (!pieces) {
        painter.drawText(QPoint(static_cast<int>(corner.X), baseline), shown);
        return extent;
    }
    // Only the pieces in view; their x fits an int there.
    pieces->ForPiecesIn(glyphs.Left - corner.X - Metrics.Overhang(), glyphs.Right - corner.X + Metrics.Overhang(),
                        [&](int start, int length, std::int64_t x) {
                            painter.drawText(QPoint(static_cast<int>(corner.X + x), baseline), shown.mid(start, length));
                        });
    return extent;
}

// Called only with a view set, as it dereferences View. A distance that does not fit is left out
// whole, not cut off.
void NodePainter::DrawDistance(const ZNode& node, const ClipBox& cell)
{
    const QString text = DistanceText(*View, node);
    if (text.isEmpty())
        return;
    const std::int64_t width = Metrics.Width(text);
    if (!FitsUnderLabel(Grid, Metrics, width))
        return;
    const std::int64_t top = cell.Top + Metrics.Height();
    Canvas.Fill(cell.Left, top, cell.Left + width - 1, top + Metrics.Height() - 1, CanvasColor::Disc);
    // Glyphs are held to the cell, without overhang, so neighbours stay untouched and the extent
    // returned by Draw still covers every changed pixel.
    const ClipBox glyphs = cell.Intersected(Canvas.Clip());
    if (glyphs.Empty())
        return;
    QPainter& painter = Painter();
    painter.setClipRect(glyphs.ToRect());
    painter.drawText(QPoint(static_cast<int>(cell.Left), static_cast<int>(top + Metrics.Ascent())), text);
}
