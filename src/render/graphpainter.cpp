#include "graphpainter.h"

#include "algorithms.h"
#include "check.h"
#include "graph.h"
#include "nodepainter.h"
#include "visibleitems.h"

#include <algorithm>

namespace {

constexpr std::int32_t LargestCell = 65536;
// Dots and round discs need cells of at least this many pixels.
constexpr std::int32_t SmallestRoundCell = 6;

void CheckGrid(const CellGrid& grid)
{
    LINTARA_ASSERT(grid.CellWidth >= 1 && grid.CellWidth <= LargestCell);
    LINTARA_ASSERT(grid.CellHeight >= 1 && grid.CellHeight <= LargestCell);
    LINTARA_ASSERT(grid.CellsPerPixel >= 1 && grid.CellsPerPixel <= LargestCell);
    LINTARA_ASSERT(grid.CellsPerPixel == 1 || (grid.CellWidth == 1 && grid.CellHeight == 1));
}

void DrawEdge(PixelCanvas& canvas, const CellGrid& grid, const ZNodeConnector& e, QRgb colour)
{
    if (!e.First || !e.Second)
        return;
    const PixelPoint a = grid.CellCentre(e.First->X, e.First->Y);
    const PixelPoint b = grid.CellCentre(e.Second->X, e.Second->Y);
    if (SegmentReaches(canvas.Clip(), a, b, 1))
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
    if (SegmentReaches(canvas.Clip(), a, b, 2))
        DrawWideLine(canvas, a, b, colour);
}

// The cursor cell's marker: the cell, widened about its centre to the
// marker's smallest side.
ClipBox MarkerBox(const CellGrid& grid, Cell cell)
{
    const PixelPoint corner = grid.CellToClient(cell.Col, cell.Row);
    ClipBox box{corner.X, corner.Y, corner.X + grid.CellWidth - 1, corner.Y + grid.CellHeight - 1};
    const PixelPoint centre = grid.CellCentre(cell.Col, cell.Row);
    constexpr std::int64_t half = GraphPainter::MarkerSide / 2;
    if (grid.CellWidth < GraphPainter::MarkerSide) {
        box.Left = centre.X - half;
        box.Right = centre.X - half + GraphPainter::MarkerSide - 1;
    }
    if (grid.CellHeight < GraphPainter::MarkerSide) {
        box.Top = centre.Y - half;
        box.Bottom = centre.Y - half + GraphPainter::MarkerSide - 1;
    }
    return box;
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

DrawDetail GraphPainter::DetailFor(const CellGrid& grid, const LabelMetrics& metrics) const
{
    DrawDetail detail;
    if (!ZoomDetailOn)
        return detail;
    const bool round = grid.CellWidth >= SmallestRoundCell && grid.CellHeight >= SmallestRoundCell;
    detail.Dots = round;
    detail.Discs = round;
    detail.Labels = grid.CellHeight >= metrics.Height();
    return detail;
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
    const LabelMetrics& metrics = MetricsFor(font);
    const DrawDetail detail = DetailFor(grid, metrics);
    if (detail.Dots) {
        const QRgb dots =
            clip.Contains(0, 0) ? (canvas.At(0, 0) ^ 0x00ffffffu) | 0xff000000u : CanvasColor::UnreadableDots;
        DrawDots(canvas, grid, image.width(), image.height(), dots);
    }

    if (Culling)
        UpdateIndex(metrics);
    if (detail.Discs) {
        DrawEdges(canvas, grid, colors);
        DrawNodes(image, canvas, grid, metrics, detail);
    } else {
        DrawOverview(image, canvas, grid, metrics, colors, detail);
    }
    const ClipBox focus = MarkerBox(grid, cursor);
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
    EdgesReaching(Index, grid, canvas.Clip(), Ordinals);
    for (std::uint32_t i : Ordinals) {
        const ZNodeConnector& e = *Index.Edges()[i];
        DrawEdge(canvas, grid, e, EdgeColour(Graph, e, colors));
    }
}

void GraphPainter::DrawNodes(QImage& image, PixelCanvas& canvas, const CellGrid& grid, const LabelMetrics& metrics,
                             const DrawDetail& detail)
{
    NodePainter painter(image, canvas, Graph, grid, metrics, Stamps, DiscFor(grid), detail);
    painter.SetSearchView(&View);
    if (!Culling) {
        for (const ZNode* v : Graph.Nodes)
            painter.Draw(*v);
        return;
    }
    NodesReaching(Index, grid, canvas.Clip(), metrics, detail.Labels, Ordinals);
    for (std::uint32_t i : Ordinals)
        painter.Draw(*Index.Nodes()[i]);
}

void GraphPainter::DrawOverview(QImage& image, PixelCanvas& canvas, const CellGrid& grid, const LabelMetrics& metrics,
                                const PaintColors& colors, const DrawDetail& detail)
{
    // Vertices fill their cells. In square cells an edge between neighbouring
    // cells runs wholly under its ends' squares, so only the edges between
    // cells farther apart show. The squares all look alike: their order does
    // not matter. The selected edge goes over them.
    if (!Culling) {
        for (const ZNodeConnector* e : Graph.Connectors)
            DrawEdge(canvas, grid, *e, EdgeColour(Graph, *e, colors));
        NodePainter painter(image, canvas, Graph, grid, metrics, Stamps, DiscFor(grid), detail);
        painter.SetSearchView(&View);
        for (const ZNode* v : Graph.Nodes)
            painter.Draw(*v);
    } else {
        if (grid.CellWidth == grid.CellHeight) {
            for (std::uint32_t i : Index.FarEdges())
                DrawEdge(canvas, grid, *Index.Edges()[i], EdgeColour(Graph, *Index.Edges()[i], colors));
        } else {
            DrawEdges(canvas, grid, colors);
        }
        if (View.Frontier > 0 || View.ColourScale > 0 || View.Stepping)
            DrawColouredSquares(canvas, grid);
        else
            DrawSquares(canvas, grid);
    }
    if (const ZNodeConnector* selected = Graph.SelectedConnector)
        DrawEdge(canvas, grid, *selected, CanvasColor::SelectedEdge);
}

namespace {

// The client columns and rows of the cells of one tile of the index, worked
// out once per tile.
class TileCorners {
public:
    explicit TileCorners(const CellGrid& grid) : Grid(grid) {}

    void MoveTo(std::int64_t firstCol, std::int64_t firstRow)
    {
        if (Known && firstCol == Col && firstRow == Row)
            return;
        for (int c = 0; c < Side; ++c) {
            Left[c] = FloorDiv(firstCol + c, Grid.CellsPerPixel) * Grid.CellWidth + Grid.OriginX;
            Top[c] = FloorDiv(firstRow + c, Grid.CellsPerPixel) * Grid.CellHeight + Grid.OriginY;
        }
        Col = firstCol;
        Row = firstRow;
        Known = true;
    }
    // Of the cell at (col, row) from the tile's first cell.
    std::int64_t LeftOf(std::int64_t col) const { return Left[col]; }
    std::int64_t TopOf(std::int64_t row) const { return Top[row]; }

private:
    static constexpr int Side = 1 << SceneIndex::TileShift;
    const CellGrid& Grid;
    bool Known = false;
    std::int64_t Col = 0, Row = 0;
    std::int64_t Left[Side] = {};
    std::int64_t Top[Side] = {};
};

}  // namespace

void GraphPainter::DrawSquares(PixelCanvas& canvas, const CellGrid& grid)
{
    // Straight from the index's occupancy bits, with the pixels of a tile's
    // cells worked out once per tile: a fitted view of a million vertices
    // takes about 4 ms this way, against over 20 through NodePainter
    // (bench/render_bench, BM_FittedRepaint).
    TileCorners corners(grid);
    auto row = [&](std::int64_t firstCol, std::int64_t r, std::uint32_t mask) {
        const std::int64_t firstRow = r & ~std::int64_t{(1 << SceneIndex::TileShift) - 1};
        corners.MoveTo(firstCol, firstRow);
        const std::int64_t top = corners.TopOf(r - firstRow);
        std::int64_t last = INT64_MIN;
        for (; mask != 0; mask &= mask - 1) {
            const std::int64_t x = corners.LeftOf(__builtin_ctz(mask));
            if (x == last)
                continue;  // cells that share a pixel
            last = x;
            canvas.Fill(x, top, x + grid.CellWidth - 1, top + grid.CellHeight - 1, CanvasColor::Disc);
        }
    };
    Index.OccupiedRowsIn(CellsReaching(canvas.Clip(), grid, 0, 0, 0, 0), row);
}

void GraphPainter::DrawColouredSquares(PixelCanvas& canvas, const CellGrid& grid)
{
    // The levels' colours come from a table: working each out anew takes
    // about 30 ms on the fitted maze (bench/render_bench, BM_FittedRepaint).
    const std::int32_t scale = View.ColourScale;
    if (LevelColours.size() != static_cast<std::size_t>(std::max(scale, 0)) + 1) {
        LevelColours.assign(static_cast<std::size_t>(std::max(scale, 0)) + 1, CanvasColor::Disc);
        for (std::int32_t level = 1; level <= scale; ++level)
            LevelColours[static_cast<std::size_t>(level)] = LevelColour(level, scale);
    }
    // Tile by tile, each tile's vertices in their order: where cells share a
    // pixel, the last vertex in Nodes gives its colour as in a repaint of
    // every item, as long as a pixel's cells lie in one tile (2, 4, 8 or 16
    // cells to a pixel); otherwise one of them does.
    const CellRange range = CellsReaching(canvas.Clip(), grid, 0, 0, 0, 0);
    TileCorners corners(grid);
    auto tile = [&](std::int64_t firstCol, std::int64_t firstRow, const std::vector<std::uint32_t>& ordinals) {
        corners.MoveTo(firstCol, firstRow);
        constexpr std::size_t ahead = 8;  // fetch the vertices ahead of use
        for (std::size_t j = 0; j < ordinals.size(); ++j) {
            if (j + ahead < ordinals.size())
                __builtin_prefetch(Index.Nodes()[ordinals[j + ahead]]);
            const ZNode& v = *Index.Nodes()[ordinals[j]];
            if (v.X < range.ColLo || v.X > range.ColHi || v.Y < range.RowLo || v.Y > range.RowHi)
                continue;
            const bool tabled = v.Tag > 0 && v.Tag <= scale && v.Tag != View.Frontier &&
                                (!View.Stepping || !View.Stepping->InFrontier(v));
            const std::int64_t x = corners.LeftOf(v.X - firstCol), y = corners.TopOf(v.Y - firstRow);
            canvas.Fill(x, y, x + grid.CellWidth - 1, y + grid.CellHeight - 1,
                        tabled ? LevelColours[static_cast<std::size_t>(v.Tag)] : DiscColour(View, v));
        }
    };
    Index.NodeTilesIn(range, tile);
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
    const DrawDetail detail = DetailFor(grid, metrics);
    NodePainter painter(image, canvas, Graph, grid, metrics, Stamps, DiscFor(grid), detail);
    painter.SetSearchView(&View);
    return InImage(painter.Draw(node), image);
}

QRect GraphPainter::DrawFocusRect(QImage& image, const CellGrid& grid, Cell cell)
{
    CheckGrid(grid);
    PixelCanvas canvas(image, image.rect());
    const ClipBox box = MarkerBox(grid, cell);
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
