// The block of cells that holds all vertices of a graph, kept up to date as
// vertices come, go and move, so that the view can ask for it on every
// scroll without walking millions of vertices.
#pragma once

#include "node.h"

#include <cstdint>

// An inclusive block of cells.
struct CellBox {
    std::int32_t ColLo = 0, ColHi = -1, RowLo = 0, RowHi = -1;
    bool Empty() const { return ColLo > ColHi || RowLo > RowHi; }
    bool operator==(const CellBox& o) const
    {
        return ColLo == o.ColLo && ColHi == o.ColHi && RowLo == o.RowLo && RowHi == o.RowHi;
    }
    bool operator!=(const CellBox& o) const { return !(*this == o); }
};

// Grows in O(1) as a vertex is placed on a cell. It counts the vertices on
// each of its four sides, so that a vertex leaving a side only makes the box
// stale when it was the last one there; a stale box is measured again over
// all vertices the next time it is asked for, once.
class VertexBounds {
public:
    // A vertex was put on the cell.
    void Placed(std::int32_t col, std::int32_t row);
    // A vertex left the cell (taken out of the graph or moved away).
    void Left(std::int32_t col, std::int32_t row);
    // No vertices any more.
    void Cleared();

    // The box of the vertices, which must be the ones the changes told of;
    // empty without any. O(1) unless stale.
    CellBox Box(const NodeList& nodes) const;
    // True when the next Box walks the vertices.
    bool Stale() const { return IsStale; }

private:
    void Grow(std::int32_t col, std::int32_t row) const;
    // Empty and current: no vertices.
    void Reset() const;

    // Measured lazily by Box, hence mutable.
    mutable CellBox Cached;
    // How many vertices lie on each side of Cached.
    mutable std::uint64_t OnColLo = 0, OnColHi = 0, OnRowLo = 0, OnRowHi = 0;
    mutable bool IsStale = false;
};
