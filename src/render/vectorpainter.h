// Draws the picture of a graph onto any QPainter as shapes and text (an SVG
// generator, a PDF writer, a printer), for pictures that are exported or
// printed. It draws in the order GraphPainter draws (dots, edges, vertices
// with their labels, the edges of every shortest path, the path), leaves
// out the items that cannot touch the area as GraphPainter does, and takes
// every place and size from the same geometry: cell corners and centres of
// CellGrid, the label texts and boxes of LabelMetrics, the colours of
// lookandfeel.h and searchview.h. What only the editing window shows (the
// cursor cell's dotted outline) is left out.
#pragma once

#include "cellgrid.h"
#include "labels.h"
#include "lookandfeel.h"
#include "pixelcanvas.h"
#include "searchview.h"

#include <QFont>
#include <QPainter>
#include <QRect>

#include <optional>

class ZGraph;

class VectorPainter {
public:
    VectorPainter(const ZGraph& graph, const QFont& font, const SearchView& view = {});

    // The client rectangle that holds every vertex and label of the graph
    // drawn on the grid, with one cell of margin; none for an empty graph.
    std::optional<QRect> GraphArea(const CellGrid& grid) const;

    // True when the canvas shows every detail at this grid, as this painter
    // always does: no cells sharing pixels, cells of at least 6 pixels
    // (smaller ones lose their dots and discs) and as high as a label.
    bool DrawsLikeTheCanvas(const CellGrid& grid) const;

    // Draws the part of the picture inside area (client coordinates) with its
    // top-left corner at the painter's origin: only the items that can touch
    // the area (SVG and PDF files hold no more), in the canvas's order.
    void Paint(QPainter& painter, const QRect& area, const CellGrid& grid, const PaintColors& colors) const;

private:
    void DrawDots(QPainter& painter, const QRect& area, const CellGrid& grid, QColor colour) const;
    // Draws the parts of the vertex that can touch the box (client pixels).
    void DrawNode(QPainter& painter, const CellGrid& grid, const ZNode& node, const ClipBox& box) const;

    const ZGraph& Graph;
    LabelMetrics Metrics;
    SearchView View;
};
