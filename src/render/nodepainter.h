// Draws vertices: the white disc inscribed in the cell and the label on its
// white box at the cell's top-left corner. Known labels are stamped; other
// text goes through a QPainter, opened on the image only when needed.
#pragma once

#include "cellgrid.h"
#include "drawitems.h"
#include "labels.h"
#include "labelstamps.h"
#include "pixelcanvas.h"

#include <QImage>
#include <QPainter>

#include <optional>

class ZGraph;
class ZNode;
struct SearchView;

// What the picture shows of its items at a cell size.
struct DrawDetail {
    bool Dots = true;    // the dots at the cell corners
    bool Discs = true;   // vertices as discs; else as the filled squares of their cells
    bool Labels = true;  // the vertices' labels
};

// The pixels a label's text may change: its box, of the given width, widened
// by the glyphs' overhang. Inclusive.
ClipBox LabelRegion(const CellGrid& grid, const LabelMetrics& metrics, const ZNode& node, std::int64_t labelWidth);
// The pixels a vertex may change: the bounding box of its cell and its label's region.
ClipBox NodeExtent(const CellGrid& grid, const LabelMetrics& metrics, const ZNode& node, std::int64_t labelWidth);

// True when a text of textWidth pixels fits in a cell under the label: the
// cell at least two label lines high and the text's width wide.
bool FitsUnderLabel(const CellGrid& grid, const LabelMetrics& metrics, std::int64_t textWidth);

class NodePainter {
public:
    // canvas must draw into image.
    NodePainter(QImage& image, PixelCanvas& canvas, const ZGraph& graph, const CellGrid& grid,
                const LabelMetrics& metrics, LabelStamps& stamps, const DiscShape& disc, const DrawDetail& detail);

    // Discs coloured as the view says; white without one.
    void SetSearchView(const SearchView* view) { View = view; }

    // Draws the vertex, clipped to the canvas; returns the pixels it may have changed.
    ClipBox Draw(const ZNode& node);

private:
    QPainter& Painter();
    // The view's distance of the vertex, on a white box under its label.
    void DrawDistance(const ZNode& node, const ClipBox& cell);

    QImage& Image;
    PixelCanvas& Canvas;
    const ZGraph& Graph;
    const CellGrid& Grid;
    const LabelMetrics& Metrics;
    LabelStamps& Stamps;
    const DiscShape& Disc;
    const DrawDetail& Detail;
    const SearchView* View = nullptr;
    std::optional<QPainter> Text;
};
