// The unbounded grid of cells under the editor's client area: pixel <-> cell
// conversions and the edge hit test. Cells are signed 32-bit numbers; pixel
// arithmetic is done in 64 bits so that no cell number can overflow it.
#pragma once

#include <cstdint>

class ZGraph;
class ZNodeConnector;

struct Cell {
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    bool operator==(const Cell& o) const { return Col == o.Col && Row == o.Row; }
    bool operator!=(const Cell& o) const { return !(*this == o); }
};

struct PixelPoint {
    std::int64_t X = 0;
    std::int64_t Y = 0;
};

// Where the grid lies in the client area: OriginX/OriginY is the client
// position of the top-left corner of cell (0, 0). A cell is CellWidth x
// CellHeight pixels; when zoomed out below a pixel per cell, the cells are
// 1 x 1 and each pixel holds CellsPerPixel x CellsPerPixel cells, the one
// at (0, 0) starting with cell (0, 0).
struct CellGrid {
    std::int64_t OriginX = 0;
    std::int64_t OriginY = 0;
    std::int32_t CellWidth = 18;
    std::int32_t CellHeight = 18;
    std::int32_t CellsPerPixel = 1;

    // The cell that holds the pixel (division towards minus infinity); the
    // top-left one of the pixel's cells when several share it.
    Cell ClientToCell(std::int64_t x, std::int64_t y) const;
    // Top-left corner of the cell in client pixels.
    PixelPoint CellToClient(std::int32_t col, std::int32_t row) const;
    // Centre of the cell: its corner plus half the cell size, halves in integers.
    PixelPoint CellCentre(std::int32_t col, std::int32_t row) const;
    // The first and last column (row) with pixels in x0..x1 (y0..y1),
    // inclusive and not limited to 32 bits.
    std::int64_t FirstColumnAt(std::int64_t x) const;
    std::int64_t LastColumnAt(std::int64_t x) const;
    std::int64_t FirstRowAt(std::int64_t y) const;
    std::int64_t LastRowAt(std::int64_t y) const;
};

// Floor division and the remainder that takes the dividend's sign.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b);

// True when the cell lies on the digital line walked from the cell of the
// edge's First to the cell of its Second: one cell per step along the longer
// axis, the cell nearest to the straight line (halfway ties go to the larger
// coordinate). No pixel tolerance. An edge whose ends share a cell is never hit.
bool CellOnConnector(const ZNodeConnector& cn, std::int32_t col, std::int32_t row);

// The first edge of the graph's Connectors (the newest) whose drawn line,
// from cell centre to cell centre on the grid, passes within tolerance
// pixels of the pixel (x, y); none when no edge does.
ZNodeConnector* ConnectorNear(const ZGraph& graph, const CellGrid& grid, std::int64_t x, std::int64_t y,
                              double tolerance);

// The first edge of the graph's Connectors (the newest) through the cell, or none.
ZNodeConnector* ConnectorAt(const ZGraph& graph, std::int32_t col, std::int32_t row);
