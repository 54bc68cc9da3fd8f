// Cells handed out one at a time, never the same one twice: a cell asked
// for is given when it is free, otherwise the nearest free cell around it.
#pragma once

#include "cellgrid.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class FreeCells {
public:
    explicit FreeCells(std::size_t expected = 0);

    // Takes the cell; false when it is already taken.
    bool TakeIfFree(Cell cell);
    // Takes the cell when it is free, otherwise the nearest free cell: rings
    // of growing distance around it (the 8 cells around it, then the 16
    // around those, ...), nearest first within a ring. Each cell asked for
    // remembers where its search stopped, so n requests for one cell cost
    // O(n) together.
    Cell Take(Cell wanted);

private:
    struct Offset {
        std::int32_t Col, Row;
    };
    struct Search {
        std::int64_t Ring = 1;
        std::size_t Index = 0;
    };
    const std::vector<Offset>& Ring(std::int64_t radius);

    std::unordered_set<std::uint64_t> Taken;
    std::unordered_map<std::uint64_t, Search> Searches;  // by the cell asked for
    std::vector<std::vector<Offset>> Rings;               // the offsets of ring r, nearest first
};
