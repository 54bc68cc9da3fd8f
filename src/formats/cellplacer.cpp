/*
 * Hands out grid cells so that no cell is given twice. TakenCells holds each one given, and Resume
 * holds, for each wanted cell that clashed, the last spiral position tried. No cell is ever freed,
 * which is why a spiral may go on from where it stopped.
 */
#include "cellplacer.h"

#include "hugepages.h"

#include <algorithm>
#include <limits>

namespace {

std::int64_t OnGrid(std::int64_t value)
{
    return std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
}

}  // namespace

CellPlacer::CellPlacer(std::size_t expected)
{
    TakenCells.reserve(expected);
}

std::uint64_t CellPlacer::Key(std::int64_t col, std::int64_t row)
{
    // The row goes through 32 bits unsigned first; otherwise a negative row would spread its sign
    // over the column's half.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(col)) << 32) | static_cast<std::uint32_t>(row);
}

bool CellPlacer::Taken(const Cell& cell) const
{
    return TakenCells.count(Key(cell.Col, cell.Row)) != 0;
}

// Ring r (r >= 1) holds the 8r cells whose larger distance is r, in order of
// their distance: (r, 0) and its three turns, then for t = 1 .. r-1 the
// eight cells (+-r, +-t) and (+-t, +-r), then the four corners.
void CellPlacer::Offset(const Spiral& at, std::int64_t& dc, std::int64_t& dr)
{
    const std::int64_t r = at.Ring;
    if (r == 0) {
        dc = dr = 0;
        return;
    }
    if (at.Index < 4) {
        static const int axis[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        dc = axis[at.Index][0] * r;
        dr = axis[at.Index][1] * r;
        return;
    }
    const std::uint32_t j = at.Index - 4;
    // Ring 2 has indexes 0..3 on the axes, 4..11 for t = 1 and 12..15 at the corners. In ring 1
    // the corners follow the axes at once.
    if (j >= 8 * (r - 1)) {
        static const int corner[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        const std::uint32_t k = j - 8 * static_cast<std::uint32_t>(r - 1);
        dc = corner[k][0] * r;
        dr = corner[k][1] * r;
        return;
    }
    // Ring 3, index 13: j = 9, so t = 2 and the mirror is number 1, which is (-3, 2).
    const std::int64_t t = 1 + j / 8;
    const std::int64_t mirror[8][2] = {{r, t}, {-r, t}, {r, -t}, {-r, -t}, {t, r}, {-t, r}, {t, -r}, {-t, -r}};
    dc = mirror[j % 8][0];
    dr = mirror[j % 8][1];
}

void CellPlacer::Advance(Spiral& at)
{
    // Ring 0 has 8 * 0 places, so the first step goes straight to ring 1, index 0.
    if (++at.Index >= 8 * at.Ring) {
        ++at.Ring;
        at.Index = 0;
    }
}

Cell CellPlacer::Place(std::int64_t col, std::int64_t row)
{
    col = OnGrid(col);
    row = OnGrid(row);
    const std::uint64_t wanted = Key(col, row);
    if (TakenCells.insert(wanted).second)
        return Cell{static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)};
    // The reference stays valid because the loop inserts only into TakenCells; an insertion into
    // Resume could move its entries.
    Spiral& at = Resume[wanted];
    for (;;) {
        Advance(at);
        std::int64_t dc = 0, dr = 0;
        Offset(at, dc, dr);
        // Without this skip the casts below would wrap an offset past the edge round to the far
        // side of the grid.
        if (OnGrid(col + dc) != col + dc || OnGrid(row + dr) != row + dr)
            continue;
        if (TakenCells.insert(Key(col + dc, row + dr)).second)
            return Cell{static_cast<std::int32_t>(col + dc), static_cast<std::int32_t>(row + dr)};
    }
}

std::vector<Cell> CellPlacer::PlaceAll(const std::vector<std::pair<std::int64_t, std::int64_t>>& wanted)
{
    std::vector<Cell> cells;
    ReserveHuge(cells, wanted.size());
    cells.resize(wanted.size());
    std::vector<bool> placed(wanted.size(), false);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const std::int64_t col = OnGrid(wanted[i].first), row = OnGrid(wanted[i].second);
        if (TakenCells.insert(Key(col, row)).second) {
            cells[i] = Cell{static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)};
            placed[i] = true;
        }
    }
    // Wants (0, 0), (0, 0), (1, 0) give (0, 0), (0, 1), (1, 0): the second finds (1, 0) already
    // taken by the first pass.
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (!placed[i])
            cells[i] = Place(wanted[i].first, wanted[i].second);
    return cells;
}
