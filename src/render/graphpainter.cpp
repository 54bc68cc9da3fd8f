#include "graphpainter.h"

#include "check.h"
#include "graph.h"
#include "nodepainter.h"

#include <algorithm>

namespace {

constexpr std::int32_t LargestCell = 65536;

void CheckGrid(const CellGrid& grid)
{
    LINTARA_ASSERT(grid.CellWidth >= 1 && grid.CellWidth <= LargestCell);
    LINTARA_ASSERT(grid.CellHeight >= 1 && grid.CellHeight <= LargestCell);
}

// The cells whose pixels may reach the inclusive pixel box when an item
// drawn for a cell extends from `before` pixels left of (or above) the
// cell's corner to `after` pixels right of (or below) it.
CellRange CellsReaching(const ClipBox& box, const CellGrid& grid, std::int64_t beforeX, std::int64_t afterX,
                        std::int64_t beforeY, std::int64_t afterY)
{
    return CellRange{FloorDiv(box.Left - afterX - grid.OriginX, grid.CellWidth),
                     FloorDiv(box.Right + beforeX - grid.OriginX, grid.CellWidth),
                     FloorDiv(box.Top - afterY - grid.OriginY, grid.CellHeight),
                     FloorDiv(box.Bottom + beforeY - grid.OriginY, grid.CellHeight)};
}

void DrawEdge(PixelCanvas& canvas, const CellGrid& grid, const ZNodeConnector& e, QRgb colour)
{
    if (!e.First || !e.Second)
        return;
    const PixelPoint a = grid.CellCentre(e.First->X, e.First->Y);
    const PixelPoint b = grid.CellCentre(e.Second->X, e.Second->Y);
    if (canvas.Clip().Touches(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)))
        DrawLine(canvas, a, b, colour);
}

QRgb EdgeColour(const ZGraph& graph, const ZNodeConnector& e, const PaintColors& colors)
{
    return &e == graph.SelectedConnector ? CanvasColor::SelectedEdge : colors.Highlight.rgb();
}

// A 2-pixel line between the centres of two cells, when it reaches the clip box.
void DrawWideSegment(PixelCanvas& canvas, const CellGrid& grid, const ZNode& from, const ZNode& to, QRgb colour)
{
    const PixelPoint a = grid.CellCentre(from.X, from.Y);
    const PixelPoint b = grid.CellCentre(to.X, to.Y);
    // The 2-pixel line reaches one pixel left of and above its centre line.
    if (canvas.Clip().Touches(std::min(a.X, b.X) - 1, std::min(a.Y, b.Y) - 1, std::max(a.X, b.X), std::max(a.Y, b.Y)))
        DrawWideLine(canvas, a, b, colour);
}

ClipBox CellBox(const CellGrid& grid, Cell cell)
{
    const PixelPoint corner = grid.CellToClient(cell.Col, cell.Row);
    return ClipBox{corner.X, corner.Y, corner.X + grid.CellWidth - 1, corner.Y + grid.CellHeight - 1};
}

QRect InImage(const ClipBox& box, const QImage& image)
{
    return box.Intersected(ClipBox::FromRect(image.rect())).ToRect();
}

}  // namespace

GraphPainter::GraphPainter(const ZGraph& graph) : Graph(graph) {}

const LabelMetrics& GraphPainter::MetricsFor(const QFont& font)
{
    if (!Metrics || !Metrics->Matches(font)) {
        Metrics = std::make_unique<LabelMetrics>(font);
        Stamps.Clear();
        LabelsMeasured = false;
    }
    return *Metrics;
}

const DiscShape& GraphPainter::DiscFor(const CellGrid& grid)
{
    if (Disc.Width != grid.CellWidth || Disc.Height != grid.CellHeight)
        Disc = DiscShape::Inscribed(grid.CellWidth, grid.CellHeight);
    return Disc;
}

void GraphPainter::UpdateIndex(const LabelMetrics& metrics)
{
    if (!Indexed || IndexedRevision != Graph.Revision()) {
        Index.Build(Graph, metrics);
        Indexed = true;
        IndexedRevision = Graph.Revision();
    } else if (!LabelsMeasured || MeasuredStart != Graph.StartNode || MeasuredEnd != Graph.EndNode) {
        Index.MeasureLabels(Graph, metrics);
    }
    LabelsMeasured = true;
    MeasuredStart = Graph.StartNode;
    MeasuredEnd = Graph.EndNode;
}

void GraphPainter::LevelsChanged(const ZNode* const* first, const ZNode* const* last)
{
    // Without a measured index the next repaint measures every label anyway.
    if (LabelsMeasured && Metrics && !Index.MeasureMore(Graph, *Metrics, first, last))
        LabelsMeasured = false;
}

void GraphPainter::Paint(QImage& image, const QRect& area, const CellGrid& grid, Cell cursor,
                         const PaintColors& colors, const QFont& font)
{
    CheckGrid(grid);
    PixelCanvas canvas(image, area);
    if (canvas.Empty())
        return;
    const ClipBox& clip = canvas.Clip();
    canvas.Fill(clip.Left, clip.Top, clip.Right, clip.Bottom, colors.Background.rgb());

    // The dots invert the background as read at the client's origin, when
    // that pixel is being painted; black otherwise.
    const QRgb dots = clip.Contains(0, 0) ? (canvas.At(0, 0) ^ 0x00ffffffu) | 0xff000000u : CanvasColor::UnreadableDots;
    DrawDots(canvas, grid, image.width(), image.height(), dots);

    const LabelMetrics& metrics = MetricsFor(font);
    if (Culling)
        UpdateIndex(metrics);
    DrawEdges(canvas, grid, colors);
    DrawNodes(image, canvas, grid, metrics);
    const ClipBox focus = CellBox(grid, cursor);
    InvertDottedOutline(canvas, focus.Left, focus.Top, focus.Right, focus.Bottom);
    if (View.AllPathEdges)
        DrawAllPathEdges(canvas, grid);
    DrawPath(canvas, grid);
}

void GraphPainter::DrawEdges(PixelCanvas& canvas, const CellGrid& grid, const PaintColors& colors)
{
    if (!Culling) {
        for (const ZNodeConnector* e : Graph.Connectors)
            DrawEdge(canvas, grid, *e, EdgeColour(Graph, *e, colors));
        return;
    }
    // An edge runs between two cell centres, inside the cells of its box.
    Ordinals.clear();
    Index.EdgesTouching(CellsReaching(canvas.Clip(), grid, 0, 0, 0, 0), Ordinals);
    std::sort(Ordinals.begin(), Ordinals.end());
    for (std::uint32_t i : Ordinals) {
        const ZNodeConnector& e = *Index.Edges()[i];
        DrawEdge(canvas, grid, e, EdgeColour(Graph, e, colors));
    }
}

void GraphPainter::DrawNodes(QImage& image, PixelCanvas& canvas, const CellGrid& grid, const LabelMetrics& metrics)
{
    NodePainter painter(image, canvas, Graph, grid, metrics, Stamps, DiscFor(grid));
    painter.SetSearchView(&View);
    if (!Culling) {
        for (const ZNode* v : Graph.Nodes)
            painter.Draw(*v);
        return;
    }
    // A vertex draws from its label's overhang left of and above its cell to
    // the far end of its cell or label (NodeExtent).
    const std::int64_t spill = metrics.Overhang();
    const std::int64_t right = std::max<std::int64_t>(grid.CellWidth, Index.NarrowLabelWidth() + spill);
    const std::int64_t down = std::max<std::int64_t>(grid.CellHeight, metrics.Height() + spill);
    const CellRange range = CellsReaching(canvas.Clip(), grid, spill, right, spill, down);
    Ordinals.clear();
    Index.NodesIn(range, Ordinals);
    Index.WideLabelNodesIn(range, Ordinals);
    std::sort(Ordinals.begin(), Ordinals.end());
    for (std::uint32_t i : Ordinals)
        painter.Draw(*Index.Nodes()[i]);
}

void GraphPainter::DrawPath(PixelCanvas& canvas, const CellGrid& grid)
{
    const std::vector<ZNode*>& path = Graph.Path;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        DrawWideSegment(canvas, grid, *path[i], *path[i + 1], CanvasColor::Path);
}

void GraphPainter::DrawAllPathEdges(PixelCanvas& canvas, const CellGrid& grid)
{
    for (const ZNodeConnector* e : *View.AllPathEdges)
        if (e->First && e->Second)
            DrawWideSegment(canvas, grid, *e->First, *e->Second, CanvasColor::AllPathEdge);
}

QRect GraphPainter::DrawConnector(QImage& image, const ZNodeConnector& cn, const CellGrid& grid,
                                  const PaintColors& colors)
{
    CheckGrid(grid);
    if (!cn.First || !cn.Second)
        return QRect();
    PixelCanvas canvas(image, image.rect());
    DrawEdge(canvas, grid, cn, EdgeColour(Graph, cn, colors));
    const PixelPoint a = grid.CellCentre(cn.First->X, cn.First->Y);
    const PixelPoint b = grid.CellCentre(cn.Second->X, cn.Second->Y);
    return InImage(ClipBox{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)}, image);
}

QRect GraphPainter::DrawNode(QImage& image, const ZNode& node, const CellGrid& grid, const QFont& font)
{
    CheckGrid(grid);
    PixelCanvas canvas(image, image.rect());
    const LabelMetrics& metrics = MetricsFor(font);
    NodePainter painter(image, canvas, Graph, grid, metrics, Stamps, DiscFor(grid));
    painter.SetSearchView(&View);
    return InImage(painter.Draw(node), image);
}

QRect GraphPainter::DrawFocusRect(QImage& image, const CellGrid& grid, Cell cell)
{
    CheckGrid(grid);
    PixelCanvas canvas(image, image.rect());
    const ClipBox box = CellBox(grid, cell);
    InvertDottedOutline(canvas, box.Left, box.Top, box.Right, box.Bottom);
    return InImage(box, image);
}

QRect GraphPainter::DrawXorLine(QImage& image, PixelPoint from, PixelPoint to, QColor highlight)
{
    PixelCanvas canvas(image, image.rect());
    XorLine(canvas, from, to, highlight.rgb());
    return InImage(ClipBox{std::min(from.X, to.X), std::min(from.Y, to.Y), std::max(from.X, to.X),
                           std::max(from.Y, to.Y)},
                   image);
}
