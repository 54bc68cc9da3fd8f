// Free cells for vertices that want a cell: the wanted one when it is free,
// otherwise a nearby free one, ring by ring around it (the cells one step
// away first, then two, ...; within a ring the nearer ones first). Each
// wanted cell remembers how far its spiral got, and the cells taken are kept
// in a hash set (Abseil's, open addressing: no allocation per cell), so that n vertices wanting the same cell are placed in
// O(n) altogether rather than by scanning every ring again from the start.
#pragma once

#include "cellgrid.h"

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class CellPlacer {
public:
    explicit CellPlacer(std::size_t expected = 0);

    // Takes the wanted cell, or the nearest free one found on its spiral.
    // Wanted cells beyond the grid are brought to its edge first; the spiral
    // never leaves the grid.
    Cell Place(std::int64_t col, std::int64_t row);
    // Cells for all the wanted ones in order: first every vertex whose
    // wanted cell no earlier one wants keeps it, then the others move to free
    // cells, so that a clash never pushes a vertex off a cell of its own.
    std::vector<Cell> PlaceAll(const std::vector<std::pair<std::int64_t, std::int64_t>>& wanted);
    // Whether a cell is taken.
    bool Taken(const Cell& cell) const;

private:
    struct Spiral {
        std::uint32_t Ring = 0;   // 0 is the wanted cell itself
        std::uint32_t Index = 0;  // 0 .. 8 * Ring - 1 within the ring
    };
    static std::uint64_t Key(std::int64_t col, std::int64_t row);
    static void Offset(const Spiral& at, std::int64_t& dc, std::int64_t& dr);
    static void Advance(Spiral& at);

    absl::flat_hash_set<std::uint64_t> TakenCells;
    absl::flat_hash_map<std::uint64_t, Spiral> Resume;
};
