// Which items of an indexed graph can touch a rectangle of the client area,
// in drawing order: the culling that the canvas's repaint and the SVG and
// PDF pictures of a view share, so that both look at the same items.
#pragma once

#include "cellgrid.h"
#include "pixelcanvas.h"
#include "sceneindex.h"

#include <cstdint>
#include <vector>

class LabelMetrics;

// The cells whose pixels may reach the inclusive pixel box when an item
// drawn for a cell extends from `before` pixels left of (or above) the
// cell's corner to `after` pixels right of (or below) it.
CellRange CellsReaching(const ClipBox& box, const CellGrid& grid, std::int64_t beforeX, std::int64_t afterX,
                        std::int64_t beforeY, std::int64_t afterY);

// Replaces out with the ordinals, ascending, of the edges whose line from
// cell centre to cell centre may reach the box.
void EdgesReaching(const SceneIndex& index, const CellGrid& grid, const ClipBox& box, std::vector<std::uint32_t>& out);

// Replaces out with the ordinals, ascending, of the vertices whose cell, or
// label when labels are drawn, may reach the box (the label's box of the
// metrics' height from the cell's corner, widened by the glyphs' overhang).
void NodesReaching(const SceneIndex& index, const CellGrid& grid, const ClipBox& box, const LabelMetrics& metrics,
                   bool labels, std::vector<std::uint32_t>& out);

// True when a line between the two pixels, of the given pen width (1 or 2,
// a 2-pixel line reaching one pixel left of and above its centre line), may
// reach the box.
bool SegmentReaches(const ClipBox& box, PixelPoint a, PixelPoint b, int width);
