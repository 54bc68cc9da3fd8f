// Draws a view of a graph into the canvas image: the dots at the cell
// corners, the edges, the vertices with their labels, the cursor cell's
// focus rectangle and the path of the last search, in that order. A repaint
// looks only at what can touch the painted area, through a spatial index
// that is rebuilt when the graph's revision changes.
//
// The image is 32 bits per pixel (LintaraCanvasFormat); client coordinates
// are image coordinates. Cells are 1 to 65536 pixels wide and high.
#pragma once

#include "cellgrid.h"
#include "drawitems.h"
#include "labels.h"
#include "labelstamps.h"
#include "lookandfeel.h"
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
    void InvalidateLabels() { LabelsMeasured = false; }
    // Only the levels of these vertices changed (a step of the search): their
    // labels are measured without measuring every label again.
    void LevelsChanged(const ZNode* const* first, const ZNode* const* last);
    // Culling on (the default) draws only the items that can touch the
    // painted area; off, every item is walked. Both give the same pixels.
    void SetCulling(bool on) { Culling = on; }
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
    // The dotted outline of the cell, drawn by inversion: drawing it again removes it.
    static QRect DrawFocusRect(QImage& image, const CellGrid& grid, Cell cell);
    // A 1-pixel line combined by exclusive-or: drawing it again removes it.
    static QRect DrawXorLine(QImage& image, PixelPoint from, PixelPoint to, QColor highlight);

private:
    const LabelMetrics& MetricsFor(const QFont& font);
    const DiscShape& DiscFor(const CellGrid& grid);
    void UpdateIndex(const LabelMetrics& metrics);
    void DrawEdges(PixelCanvas& canvas, const CellGrid& grid, const PaintColors& colors);
    void DrawNodes(QImage& image, PixelCanvas& canvas, const CellGrid& grid, const LabelMetrics& metrics);
    void DrawPath(PixelCanvas& canvas, const CellGrid& grid);
    void DrawAllPathEdges(PixelCanvas& canvas, const CellGrid& grid);

    const ZGraph& Graph;
    bool Culling = true;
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
};
