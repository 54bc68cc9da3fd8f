// Zoom levels of the grid: a cell takes 1 to 72 pixels a side, or, zoomed
// out further, 2 to 64 cells a side share one pixel. 18 pixels is the actual
// size ("Ukuran asli", 100 %).
#pragma once

#include "cellgrid.h"
#include "vertexbounds.h"

#include <cstdint>

struct Zoom {
    std::int32_t Pixels = 18;  // pixels per cell side; 1 when cells share pixels
    std::int32_t Cells = 1;    // cells per pixel side; 1 when a cell has pixels of its own

    bool operator==(const Zoom& o) const { return Pixels == o.Pixels && Cells == o.Cells; }
    bool operator!=(const Zoom& o) const { return !(*this == o); }

    // 100 at the actual size.
    double Percent() const;
    // The grid at this zoom with the given origin.
    CellGrid Grid(std::int64_t originX, std::int64_t originY) const;
    // The zoom of a grid.
    static Zoom Of(const CellGrid& grid);

    // The level nearest to the percentage (which must be positive), within
    // the smallest and the largest.
    static Zoom FromPercent(double percent);
};

constexpr std::int32_t LargestCellPixels = 72;
constexpr std::int32_t MostCellsPerPixel = 64;
constexpr Zoom ActualSize{18, 1};
constexpr Zoom SmallestZoom{1, MostCellsPerPixel};
constexpr Zoom LargestZoom{LargestCellPixels, 1};

// The next level of the zoom steps above or below the zoom (which need not
// be a step itself); the zoom itself at either end.
Zoom ZoomedIn(Zoom zoom);
Zoom ZoomedOut(Zoom zoom);

// True when the grid of the zoom can be drawn with `ratio` image pixels to a
// view pixel a side: always for whole pixels per cell, and when `ratio`
// divides the cells per pixel.
bool ZoomScales(Zoom zoom, std::int32_t ratio);
// The grid in image pixels when an image has `ratio` pixels to a view pixel a
// side (ZoomScales must hold): a cell's pixels, or a pixel's cells, scaled.
CellGrid ScaledGrid(const CellGrid& grid, std::int32_t ratio);

// The grid that shows the box as large as it fits into a view of the given
// size (at most the largest zoom; at the smallest when even that is too
// large), centred. An empty box gives the actual size at origin (0, 0).
CellGrid FitGrid(const CellBox& box, std::int64_t viewWidth, std::int64_t viewHeight);

// The grid at the new zoom that keeps the point of the grid under the pixel
// where it is: the cell under the pixel stays under it.
CellGrid ZoomAbout(const CellGrid& grid, Zoom zoom, PixelPoint pixel);

// The pixels a line step of a scroll bar, a wheel notch or an arrow key
// moves the view at the zoom: a cell at the actual size, elsewhere the
// fewest whole cells that make at least as many pixels as that.
std::int32_t LineStepPixels(Zoom zoom);

// Where a scroll bar moves a view `view` pixels long along one axis, in
// positions of the view's first pixel among the grid's pixels at the zoom
// (minus the origin). From the position that shows the first cells lo of
// the box at the view's start to the one that shows its last cells hi at
// the view's end, taking in the view's own position; an empty box (lo > hi)
// gives a view's length either side of the view.
struct ScrollSpan {
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    bool operator==(const ScrollSpan& o) const { return Min == o.Min && Max == o.Max; }
};
ScrollSpan ViewScrollSpan(std::int32_t lo, std::int32_t hi, Zoom zoom, std::int64_t origin, std::int64_t view);
