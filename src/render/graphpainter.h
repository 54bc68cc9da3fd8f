// Draws a view of a graph into the canvas image: the dots at the cell
// corners, the edges, the vertices with their labels, the cursor cell's
// focus rectangle and the path of the last search, in that order. A repaint
// looks only at what can touch the painted area, through a spatial index
// that is rebuilt when the graph's revision changes.
//
// The image is 32 bits per pixel (LintaraCanvasFormat); client coordinates
// are image coordinates. Cells are 1 to 65536 pixels wide and high, or
// 1 x 1 with several cells to a pixel.
//
// Zoomed out, the picture can leave out what no longer fits (SetZoomDetail):
// the dots and the discs' round shape below 6-pixel cells (a vertex is then
// the filled square of its cell, or of its pixel when cells share pixels),
// and the labels in cells lower than a label. At that size edges between
// neighbouring cells lie wholly under their ends' squares and are skipped,
// and the selected edge is drawn over the squares so that it stays in view.
#pragma once

#include "cellgrid.h"
#include "drawitems.h"
#include "labels.h"
#include "labelstamps.h"
#include "lookandfeel.h"
#include "nodepainter.h"
#include "sceneindex.h"
#include "searchview.h"

#include <QFont>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

class ZGraph;
class ZNode;
class ZNodeConnector;

class GraphPainter {
public:
    explicit GraphPainter(const ZGraph& graph);

    // Names, marks or search levels changed: label widths are measured anew.
    void InvalidateLabels()
    {
        LabelsMeasured = false;
        Stamps.ForgetLongLabels();
    }
    // Only the levels of these vertices changed (a step of the search): their
    // labels are measured without measuring every label again.
    void LevelsChanged(const ZNode* const* first, const ZNode* const* last);
    // Culling on (the default) draws only the items that can touch the
    // painted area; off, every item is walked. Both give the same pixels.
    void SetCulling(bool on) { Culling = on; }
    // Off (the default), every item is drawn in full at every cell size; on,
    // small cells leave out what does not fit. The two agree on cells of
    // 18 pixels.
    void SetZoomDetail(bool on) { ZoomDetailOn = on; }
    // How a search shown step by step is drawn; the default view draws the
    // picture after "Cari!".
    void SetSearchView(const SearchView& view) { View = view; }

    // The whole picture inside area: background, dots, edges, vertices,
    // the cursor cell's focus rectangle, the path.
    void Paint(QImage& image, const QRect& area, const CellGrid& grid, Cell cursor, const PaintColors& colors,
               const QFont& font);

    // Single items drawn at once over the picture; each returns the
    // rectangle of the image that it may have changed.
    // The edge in the highlight colour, red when it is the selected edge.
    QRect DrawConnector(QImage& image, const ZNodeConnector& cn, const CellGrid& grid, const PaintColors& colors);
    QRect DrawNode(QImage& image, const ZNode& node, const CellGrid& grid, const QFont& font);
    // The dotted outline of the cell, at least MarkerSide pixels a side about
    // the cell's centre, drawn by inversion: drawing it again removes it.
    static QRect DrawFocusRect(QImage& image, const CellGrid& grid, Cell cell);
    // A 1-pixel line combined by exclusive-or: drawing it again removes it.
    static QRect DrawXorLine(QImage& image, PixelPoint from, PixelPoint to, QColor highlight);

    static constexpr std::int64_t MarkerSide = 7;

private:
    const LabelMetrics& MetricsFor(const QFont& font);
    DrawDetail DetailFor(const CellGrid& grid, const LabelMetrics& metrics) const;
    const DiscShape& DiscFor(const CellGrid& grid);
    void UpdateIndex(const LabelMetrics& metrics);
    void DrawEdges(PixelCanvas& canvas, const CellGrid& grid, const PaintColors& colors);
    void DrawNodes(QImage& image, PixelCanvas& canvas, const CellGrid& grid, const LabelMetrics& metrics,
                   const DrawDetail& detail);
    void DrawOverview(QImage& image, PixelCanvas& canvas, const CellGrid& grid, const LabelMetrics& metrics,
                      const PaintColors& colors, const DrawDetail& detail);
    void DrawSquares(PixelCanvas& canvas, const CellGrid& grid);
    void DrawColouredSquares(PixelCanvas& canvas, const CellGrid& grid);
    void DrawPath(PixelCanvas& canvas, const CellGrid& grid);
    void DrawAllPathEdges(PixelCanvas& canvas, const CellGrid& grid);

    const ZGraph& Graph;
    bool Culling = true;
    bool ZoomDetailOn = false;
    SearchView View;
    std::unique_ptr<LabelMetrics> Metrics;
    LabelStamps Stamps;
    DiscShape Disc;
    SceneIndex Index;
    bool Indexed = false;
    std::uint64_t IndexedRevision = 0;
    bool LabelsMeasured = false;
    const ZNode* MeasuredStart = nullptr;
    const ZNode* MeasuredEnd = nullptr;
    std::vector<std::uint32_t> Ordinals;  // scratch
    std::vector<QRgb> LevelColours;       // by level, for View.ColourScale
};
