/*
 * Treats a zoom as the fraction Pixels / Cells and turns it into the grid a view draws with, and
 * back. Sizes and positions are worked out in integers; doubles serve only for percentages. Cells
 * that share a pixel are taken in blocks of zoom.Cells, so a box's size on screen depends on where
 * its blocks begin. FitGrid uses this to pick a zoom first and then the origins that centre the
 * box, while ZoomAbout solves for the origin from a pixel that must stay put.
 */
#include "zoom.h"

#include "check.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The zoom steps, smallest first.
constexpr std::array<Zoom, 23> Steps{{{1, 64}, {1, 48}, {1, 32}, {1, 24}, {1, 16}, {1, 12}, {1, 8}, {1, 6},
                                      {1, 4},  {1, 3},  {1, 2},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {6, 1},
                                      {9, 1},  {12, 1}, {18, 1}, {24, 1}, {36, 1}, {48, 1}, {72, 1}}};

// Cell size in pixels as a comparable fraction: Pixels / Cells.
bool Smaller(Zoom a, Zoom b)
{
    // Cross-multiplied, so nothing is rounded: {1, 3} against {1, 2} compares 1 * 2 with 1 * 3 and
    // is the smaller. The products are 64-bit because two 32-bit factors can exceed 32 bits.
    return static_cast<std::int64_t>(a.Pixels) * b.Cells < static_cast<std::int64_t>(b.Pixels) * a.Cells;
}

// Pixels spanned by cells lo..hi at the zoom.
std::int64_t PixelSpan(std::int64_t lo, std::int64_t hi, Zoom zoom)
{
    // Counts the blocks touched, not the cells divided: cells 3..4 at {1, 4} lie in blocks 0 and 1
    // and take 2 pixels.
    return (FloorDiv(hi, zoom.Cells) - FloorDiv(lo, zoom.Cells) + 1) * zoom.Pixels;
}

bool Fits(const CellBox& box, Zoom zoom, std::int64_t width, std::int64_t height)
{
    return PixelSpan(box.ColLo, box.ColHi, zoom) <= width && PixelSpan(box.RowLo, box.RowHi, zoom) <= height;
}

// The origin that centres cells lo..hi in a view of the given size.
std::int64_t CentringOrigin(std::int64_t lo, std::int64_t hi, Zoom zoom, std::int64_t view)
{
    // Half the space left over goes before the box. Cells 2..4 at {18, 1} in a view of 100 span
    // 54, leaving 46, so the origin is 23 - 36 = -13 and cell 2 starts at pixel 23.
    return FloorDiv(view - PixelSpan(lo, hi, zoom), 2) - FloorDiv(lo, zoom.Cells) * zoom.Pixels;
}

}  // namespace

double Zoom::Percent() const
{
    return 100.0 * Pixels / (static_cast<double>(ActualSize.Pixels) * Cells);
}

CellGrid Zoom::Grid(std::int64_t originX, std::int64_t originY) const
{
    CellGrid grid;
    grid.OriginX = originX;
    grid.OriginY = originY;
    grid.CellWidth = Pixels;
    grid.CellHeight = Pixels;
    grid.CellsPerPixel = Cells;
    return grid;
}

bool ZoomScales(Zoom zoom, std::int32_t ratio)
{
    // The ratio is tested first, so that the remainder is never taken by zero.
    return ratio >= 1 && (zoom.Cells == 1 || zoom.Cells % ratio == 0);
}

CellGrid ScaledGrid(const CellGrid& grid, std::int32_t ratio)
{
    LINTARA_ASSERT(ZoomScales(Zoom::Of(grid), ratio));
    CellGrid scaled = grid;
    scaled.OriginX = grid.OriginX * ratio;
    scaled.OriginY = grid.OriginY * ratio;
    if (grid.CellsPerPixel > 1) {
        scaled.CellsPerPixel = grid.CellsPerPixel / ratio;
    } else {
        scaled.CellWidth = grid.CellWidth * ratio;
        scaled.CellHeight = grid.CellHeight * ratio;
    }
    return scaled;
}

Zoom Zoom::Of(const CellGrid& grid)
{
    return Zoom{grid.CellWidth, grid.CellsPerPixel};
}

Zoom Zoom::FromPercent(double percent)
{
    LINTARA_ASSERT(percent > 0);
    const double pixels = percent * ActualSize.Pixels / 100.0;
    // 10 % is 1.8 pixels and becomes {2, 1}; 2 % is 0.36 pixels, or 2.78 cells per pixel, and
    // becomes {1, 3}.
    if (pixels >= 1)
        return Zoom{static_cast<std::int32_t>(std::min<double>(std::lround(pixels), LargestCellPixels)), 1};
    const double cells = 1 / pixels;
    return Zoom{1, static_cast<std::int32_t>(std::min<double>(std::lround(cells), MostCellsPerPixel))};
}

Zoom ZoomedIn(Zoom zoom)
{
    // Steps rise, so the first larger one is the nearest: {5, 1} goes to {6, 1}.
    for (const Zoom& step : Steps)
        if (Smaller(zoom, step))
            return step;
    return zoom;
}

Zoom ZoomedOut(Zoom zoom)
{
    for (auto it = Steps.rbegin(); it != Steps.rend(); ++it)
        if (Smaller(*it, zoom))
            return *it;
    return zoom;
}

CellGrid FitGrid(const CellBox& box, std::int64_t viewWidth, std::int64_t viewHeight)
{
    if (box.Empty())
        return ActualSize.Grid(0, 0);
    // Whole pixels per cell while they fit, else the fewest cells per pixel that do.
    const std::int64_t cols = static_cast<std::int64_t>(box.ColHi) - box.ColLo + 1;
    const std::int64_t rows = static_cast<std::int64_t>(box.RowHi) - box.RowLo + 1;
    // A box of 20 x 10 cells in a view of 800 x 600 gives 40, 60 and 72, so 40. More columns than
    // view pixels give 0, which leads to the shared pixels below.
    const std::int64_t pixels = std::min<std::int64_t>({viewWidth / cols, viewHeight / rows, LargestCellPixels});
    Zoom zoom = SmallestZoom;
    if (pixels >= 1) {
        zoom = Zoom{static_cast<std::int32_t>(pixels), 1};
    } else {
        for (std::int32_t cells = 2; cells <= MostCellsPerPixel; ++cells)
            if (Fits(box, Zoom{1, cells}, viewWidth, viewHeight)) {
                zoom = Zoom{1, cells};
                break;
            }
    }
    return zoom.Grid(CentringOrigin(box.ColLo, box.ColHi, zoom, viewWidth),
                     CentringOrigin(box.RowLo, box.RowHi, zoom, viewHeight));
}

CellGrid ZoomAbout(const CellGrid& grid, Zoom zoom, PixelPoint pixel)
{
    // The pixel lies (pixel - origin) * CellsPerPixel / CellWidth cells from
    // cell (0, 0); at the new zoom that many cells take the floor of
    // that * Pixels / Cells pixels, which keeps the cell under the pixel.
    auto origin = [&](std::int64_t at, std::int64_t oldOrigin, std::int32_t oldPixels) {
        const __int128 num = static_cast<__int128>(at - oldOrigin) * grid.CellsPerPixel * zoom.Pixels;
        const __int128 den = static_cast<__int128>(oldPixels) * zoom.Cells;
        // Division drops the fraction towards zero, so a negative quotient with a remainder is
        // taken one lower: -45 / 18 gives -2, then -3.
        __int128 q = num / den;
        if (num % den != 0 && num < 0)
            --q;
        return at - static_cast<std::int64_t>(q);
    };
    return zoom.Grid(origin(pixel.X, grid.OriginX, grid.CellWidth), origin(pixel.Y, grid.OriginY, grid.CellHeight));
}

std::int32_t LineStepPixels(Zoom zoom)
{
    const std::int32_t least = ActualSize.Pixels;
    // Rounds 18 up to a multiple of the cell size: 4 pixels give 20, 72 give 72, 1 gives 18.
    return (least + zoom.Pixels - 1) / zoom.Pixels * zoom.Pixels;
}

ScrollSpan ViewScrollSpan(std::int32_t lo, std::int32_t hi, Zoom zoom, std::int64_t origin, std::int64_t view)
{
    const std::int64_t at = -origin;
    if (lo > hi)
        return ScrollSpan{at - view, at + view};
    const std::int64_t first = FloorDiv(lo, zoom.Cells) * zoom.Pixels;
    const std::int64_t end = (FloorDiv(hi, zoom.Cells) + 1) * zoom.Pixels;
    // Taking in the view's position keeps Min <= at <= Max, even when the box is shorter than the
    // view and end - view lies before first.
    return ScrollSpan{std::min(first, at), std::max(end - view, at)};
}
