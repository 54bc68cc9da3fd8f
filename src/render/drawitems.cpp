/*
 * Puts dots, lines, discs and dotted outlines on a pixel canvas, limiting the work to what can
 * touch the clip box. The line functions share WalkLine and differ only in what they do at each
 * pixel. DiscShape::Inscribed works out a disc's rows once, and DrawDisc replays them at any
 * position.
 */
#include "drawitems.h"

#include "digitalline.h"

#include <algorithm>
#include <cmath>

// Estimates each row's first column in floating point, then corrects it with the exact integer
// test, so rounding cannot change the shape. For a 6 x 6 cell, row 0 estimates ceil(0.84) = 1;
// column 0 fails (1800 > 1296), column 1 passes (1224), giving columns 1 to 4.
DiscShape DiscShape::Inscribed(std::int32_t width, std::int32_t height)
{
    DiscShape disc;
    disc.Width = width;
    disc.Height = height;
    disc.Rows.resize(static_cast<std::size_t>(std::max(height, 0)));
    using Wide = __int128;
    // The products reach about 2^125 for 32-bit sides, too large for 64 bits.
    const Wide w = width, h = height;
    // Pixel (i, j) is inside when its centre is:
    //   (2i + 1 - w)^2 h^2 + (2j + 1 - h)^2 w^2 <= w^2 h^2.
    auto inside = [&](std::int64_t i, std::int64_t j) {
        const Wide u = 2 * static_cast<Wide>(i) + 1 - w, v = 2 * static_cast<Wide>(j) + 1 - h;
        return u * u * h * h + v * v * w * w <= w * w * h * h;
    };
    for (std::int32_t j = 0; j < height; ++j) {
        const double v = (2.0 * j + 1 - height) / height;
        const double half = v * v <= 1 ? width * std::sqrt(1 - v * v) : 0;  // |2i + 1 - w| may reach this
        std::int64_t first = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::ceil((width - 1 - half) / 2)), 0,
                                                      width);
        while (first > 0 && inside(first - 1, j))
            --first;
        while (first < width && !inside(first, j))
            ++first;
        // The last column mirrors the first. With no centre inside, first has run up to width and
        // the row becomes empty.
        disc.Rows[static_cast<std::size_t>(j)] = first * 2 < width
            ? std::make_pair(static_cast<std::int32_t>(first), static_cast<std::int32_t>(width - 1 - first))
            : std::make_pair(1, 0);
    }
    return disc;
}

void DrawDots(PixelCanvas& canvas, const CellGrid& grid, std::int64_t clientWidth, std::int64_t clientHeight,
              QRgb colour)
{
    const ClipBox& box = canvas.Clip();
    // Rounds up to the first grid position at or after lowest: start 3, step 10, lowest 25 gives
    // 33.
    auto firstFrom = [](std::int64_t start, std::int64_t step, std::int64_t lowest) {
        return start >= lowest ? start : start + (lowest - start + step - 1) / step * step;
    };
    const std::int64_t x0 = grid.OriginX % grid.CellWidth, y0 = grid.OriginY % grid.CellHeight;
    const std::int64_t xEnd = std::min(clientWidth, box.Right), yEnd = std::min(clientHeight, box.Bottom);
    for (std::int64_t y = firstFrom(y0, grid.CellHeight, box.Top); y <= yEnd; y += grid.CellHeight)
        for (std::int64_t x = firstFrom(x0, grid.CellWidth, box.Left); x <= xEnd; x += grid.CellWidth)
            canvas.Set(x, y, colour);
}

void DrawLine(PixelCanvas& canvas, PixelPoint a, PixelPoint b, QRgb colour)
{
    WalkLine(a, b, canvas.Clip(), [&](std::int64_t x, std::int64_t y) { canvas.Set(x, y, colour); });
}

void DrawWideLine(PixelCanvas& canvas, PixelPoint a, PixelPoint b, QRgb colour)
{
    // A block covers x - 1 to x, so a line pixel one past the right or bottom edge still colours
    // the edge itself.
    ClipBox reach = canvas.Clip();  // line pixels whose block reaches the clip
    ++reach.Right;
    ++reach.Bottom;
    WalkLine(a, b, reach, [&](std::int64_t x, std::int64_t y) { canvas.Fill(x - 1, y - 1, x, y, colour); });
}

void XorLine(PixelCanvas& canvas, PixelPoint a, PixelPoint b, QRgb colour)
{
    // Relies on WalkLine visiting each pixel once: a second exclusive-or would undo the first.
    WalkLine(a, b, canvas.Clip(), [&](std::int64_t x, std::int64_t y) { canvas.Xor(x, y, colour); });
}

void DrawDisc(PixelCanvas& canvas, const DiscShape& disc, std::int64_t left, std::int64_t top, QRgb colour)
{
    const ClipBox& box = canvas.Clip();
    // Disc rows count from top: with top -4 and a clip starting at 0, drawing begins at row 4.
    const std::int64_t first = std::max<std::int64_t>(0, box.Top - top);
    const std::int64_t last = std::min<std::int64_t>(disc.Height - 1, box.Bottom - top);
    for (std::int64_t j = first; j <= last; ++j) {
        const auto& row = disc.Rows[static_cast<std::size_t>(j)];
        canvas.FillRow(top + j, left + row.first, left + row.second, colour);
    }
}

void InvertDottedOutline(PixelCanvas& canvas, std::int64_t left, std::int64_t top, std::int64_t right,
                         std::int64_t bottom)
{
    const ClipBox& box = canvas.Clip();
    auto row = [&](std::int64_t y, std::int64_t from, std::int64_t to) {
        if (y < box.Top || y > box.Bottom)
            return;
        from = std::max(from, box.Left);
        to = std::min(to, box.Right);
        // Parity is taken after clipping, from canvas coordinates, so the dots stay put under any
        // clip: y 3, from 4 starts at x 5.
        for (std::int64_t x = from + ((from + y) & 1); x <= to; x += 2)
            canvas.Invert(x, y);
    };
    auto column = [&](std::int64_t x, std::int64_t from, std::int64_t to) {
        if (x < box.Left || x > box.Right)
            return;
        from = std::max(from, box.Top);
        to = std::min(to, box.Bottom);
        for (std::int64_t y = from + ((x + from) & 1); y <= to; y += 2)
            canvas.Invert(x, y);
    };
    row(top, left, right);
    if (bottom != top)
        row(bottom, left, right);
    // The rows already own the corners; inverting those again would restore them.
    column(left, top + 1, bottom - 1);
    if (right != left)
        column(right, top + 1, bottom - 1);
}
