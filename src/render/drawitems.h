// The pixel-level drawing steps of the picture, each clipped to the canvas's
// clip box and exact whatever the coordinates: the same item drawn with any
// clip shows the same pixels inside it.
#pragma once

#include "cellgrid.h"
#include "pixelcanvas.h"

#include <cstdint>
#include <utility>
#include <vector>

// The filled ellipse inscribed in a cell: for each pixel row of the cell,
// the first and last pixel column whose centre lies inside the ellipse
// (first > last for an empty row).
struct DiscShape {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> Rows;

    static DiscShape Inscribed(std::int32_t width, std::int32_t height);
};

// A dot at every cell corner: columns from OriginX % CellWidth (the
// remainder has the dividend's sign) up to and including clientWidth in
// steps of CellWidth, rows alike.
void DrawDots(PixelCanvas& canvas, const CellGrid& grid, std::int64_t clientWidth, std::int64_t clientHeight,
              QRgb colour);

// A 1-pixel line from a to b.
void DrawLine(PixelCanvas& canvas, PixelPoint a, PixelPoint b, QRgb colour);
// A 2-pixel line: every pixel of the 1-pixel line widened to the 2 x 2 block
// that has it at its bottom-right.
void DrawWideLine(PixelCanvas& canvas, PixelPoint a, PixelPoint b, QRgb colour);
// Exclusive-or of the colour into every pixel of the 1-pixel line.
void XorLine(PixelCanvas& canvas, PixelPoint a, PixelPoint b, QRgb colour);

// The disc with the top-left corner of its cell at (left, top).
void DrawDisc(PixelCanvas& canvas, const DiscShape& disc, std::int64_t left, std::int64_t top, QRgb colour);

// Inverts every other pixel (those where x + y is even) of the outline of
// the inclusive rectangle, each pixel once.
void InvertDottedOutline(PixelCanvas& canvas, std::int64_t left, std::int64_t top, std::int64_t right,
                         std::int64_t bottom);
