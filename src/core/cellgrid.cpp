/*
 * Converts between client pixels and grid cells, and finds the edge on a cell or near a pixel.
 * Pixels become cells by floor division in FirstColumnAt and FirstRowAt; CellToClient goes the
 * other way and CellCentre builds on it. Both searches take the graph's edges in list order and
 * stop at the first hit: ConnectorAt tests whole cells through CellOnConnector, ConnectorNear
 * measures pixel distance between cell centres.
 */
#include "cellgrid.h"

#include "connectorwalk.h"
#include "graph.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    // C++ division truncates towards zero, so an inexact quotient of operands with unlike signs is
    // one too high: -1 / 18 gives 0, corrected to -1. b must not be 0.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

namespace {

std::int32_t ClampToInt32(std::int64_t v)
{
    // Saturates, so a pixel far outside the 32-bit range gives the outermost cell instead of
    // wrapping round to the other side.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The minor-axis coordinate of step k of a walk of n steps from a to a + d:
// a + round(k * d / n), halfway rounded up. |k * d| < 2^64, so the product
// is taken in 128 bits.
std::int64_t WalkCoordinate(std::int64_t a, std::int64_t d, std::int64_t k, std::int64_t n)
{
    const __int128 num = static_cast<__int128>(2) * k * d + n;
    const __int128 den = static_cast<__int128>(2) * n;
    __int128 q = num / den;
    // The denominator is positive, so only a negative numerator needs the floor correction. With d
    // = -3, k = 1, n = 4: -2 / 8 truncates to 0 and becomes -1, the rounding of -0.75.
    if ((num % den != 0) && (num < 0))
        --q;
    return a + static_cast<std::int64_t>(q);
}

}  // namespace

Cell CellGrid::ClientToCell(std::int64_t x, std::int64_t y) const
{
    return {ClampToInt32(FirstColumnAt(x)), ClampToInt32(FirstRowAt(y))};
}

PixelPoint CellGrid::CellToClient(std::int32_t col, std::int32_t row) const
{
    // Dividing before scaling gives all cells that share a pixel the same corner: with 4 cells per
    // pixel, columns -4 to -1 all land on pixel -1 from the origin.
    return {FloorDiv(col, CellsPerPixel) * CellWidth + OriginX, FloorDiv(row, CellsPerPixel) * CellHeight + OriginY};
}

std::int64_t CellGrid::FirstColumnAt(std::int64_t x) const
{
    return FloorDiv(x - OriginX, CellWidth) * CellsPerPixel;
}

std::int64_t CellGrid::LastColumnAt(std::int64_t x) const
{
    return FirstColumnAt(x) + CellsPerPixel - 1;
}

std::int64_t CellGrid::FirstRowAt(std::int64_t y) const
{
    return FloorDiv(y - OriginY, CellHeight) * CellsPerPixel;
}

std::int64_t CellGrid::LastRowAt(std::int64_t y) const
{
    return FirstRowAt(y) + CellsPerPixel - 1;
}

PixelPoint CellGrid::CellCentre(std::int32_t col, std::int32_t row) const
{
    PixelPoint p = CellToClient(col, row);
    p.X += CellWidth / 2;
    p.Y += CellHeight / 2;
    return p;
}

bool CellOnConnector(const ZNodeConnector& cn, std::int32_t col, std::int32_t row)
{
    if (!cn.First || !cn.Second)
        return false;
    const std::int64_t x1 = cn.First->X, y1 = cn.First->Y;
    const std::int64_t dx = static_cast<std::int64_t>(cn.Second->X) - x1;
    const std::int64_t dy = static_cast<std::int64_t>(cn.Second->Y) - y1;
    const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    // Also keeps a zero step count from reaching the division in WalkCoordinate.
    if (n == 0)
        return false;
    // The walk visits exactly one cell per major-axis coordinate from the
    // first end to the second, so the query cell can only be the step whose
    // major coordinate it shares.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = xMajor ? col - x1 : row - y1;
    const std::int64_t majorDelta = xMajor ? dx : dy;
    // Counts steps from First whichever way the edge runs; outside 0..n the cell lies beyond an
    // end.
    const std::int64_t k = majorDelta > 0 ? major : -major;
    if (k < 0 || k > n)
        return false;
    // From (0, 0) to (4, 2), column 1 gives k = 1 and (2 * 1 * 2 + 4) / 8 = 1, so cell (1, 1) is
    // hit and (1, 0) is not.
    const std::int64_t minor = xMajor ? WalkCoordinate(y1, dy, k, n) : WalkCoordinate(x1, dx, k, n);
    return minor == (xMajor ? row : col);
}

ZNodeConnector* ConnectorNear(const ZGraph& graph, const CellGrid& grid, std::int64_t x, std::int64_t y,
                              double tolerance)
{
    const double px = static_cast<double>(x), py = static_cast<double>(y);
    return FindConnectorWithEnds(graph.Connectors, [&](const ZNodeConnector& cn) {
        if (!cn.First || !cn.Second)
            return false;
        const PixelPoint a = grid.CellCentre(cn.First->X, cn.First->Y);
        const PixelPoint b = grid.CellCentre(cn.Second->X, cn.Second->Y);
        const double ax = static_cast<double>(a.X), ay = static_cast<double>(a.Y);
        const double dx = static_cast<double>(b.X) - ax, dy = static_cast<double>(b.Y) - ay;
        // A cheap rejection by the edge's bounding box, widened by the tolerance, before the
        // division below.
        if (px < std::min(ax, ax + dx) - tolerance || px > std::max(ax, ax + dx) + tolerance ||
            py < std::min(ay, ay + dy) - tolerance || py > std::max(ay, ay + dy) + tolerance)
            return false;
        // The nearest point of the segment to the pixel.
        const double length2 = dx * dx + dy * dy;
        // Clamping keeps the nearest point between the ends. When both centres coincide, t = 0
        // avoids dividing by zero and the distance is taken to that one point, so such an edge can
        // still be hit here.
        const double t = length2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0) : 0.0;
        const double ex = ax + t * dx - px, ey = ay + t * dy - py;
        return ex * ex + ey * ey <= tolerance * tolerance;
    });
}

ZNodeConnector* ConnectorAt(const ZGraph& graph, std::int32_t col, std::int32_t row)
{
    return FindConnectorWithEnds(graph.Connectors, [&](const ZNodeConnector& cn) {
        const ZNode* a = cn.First;
        const ZNode* b = cn.Second;
        if (!a || !b)
            return false;
        // Every cell of the walk lies within the box of its ends, so this loses no hit and spares
        // most edges the 128-bit division.
        if (col < std::min(a->X, b->X) || col > std::max(a->X, b->X) || row < std::min(a->Y, b->Y) ||
            row > std::max(a->Y, b->Y))
            return false;
        return CellOnConnector(cn, col, row);
    });
}
