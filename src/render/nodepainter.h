// Draws vertices: the white disc inscribed in the cell and the label on its
// white box at the cell's top-left corner. Text goes through a QPainter,
// opened on the image only when a label with text is in view.
#pragma once

#include "cellgrid.h"
#include "drawitems.h"
#include "labels.h"
#include "pixelcanvas.h"

#include <QImage>
#include <QPainter>

#include <optional>

class ZGraph;
class ZNode;

// The pixels a vertex may change: its cell and its label's box widened by
// the glyphs' overhang, for a label box of the given width. Inclusive.
ClipBox NodeExtent(const CellGrid& grid, const LabelMetrics& metrics, const ZNode& node, std::int64_t labelWidth);

class NodePainter {
public:
    // canvas must draw into image.
    NodePainter(QImage& image, PixelCanvas& canvas, const ZGraph& graph, const CellGrid& grid,
                const LabelMetrics& metrics, const DiscShape& disc);

    // Draws the vertex, clipped to the canvas; returns the pixels it may have changed.
    ClipBox Draw(const ZNode& node);

private:
    QPainter& Painter();

    QImage& Image;
    PixelCanvas& Canvas;
    const ZGraph& Graph;
    const CellGrid& Grid;
    const LabelMetrics& Metrics;
    const DiscShape& Disc;
    std::optional<QPainter> Text;
};
