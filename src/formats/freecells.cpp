/*
 * Finds free cells by searching square rings outward, with cells packed into 64-bit keys for one
 * set of taken cells. Take tries the wanted cell, then resumes that cell's saved search, while
 * Ring builds the shared offset lists on demand.
 */
#include "freecells.h"

#include <algorithm>
#include <limits>

namespace {

std::uint64_t KeyOf(std::int64_t col, std::int64_t row)
{
    // The inner cast to 32 bits keeps a negative row out of the column's half: column 1, row -1
    // gives 0x00000001FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(col)) << 32) | static_cast<std::uint32_t>(row);
}

bool OnGrid(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

FreeCells::FreeCells(std::size_t expected)
{
    Taken.reserve(expected);
}

bool FreeCells::TakeIfFree(Cell cell)
{
    return Taken.insert(KeyOf(cell.Col, cell.Row)).second;
}

Cell FreeCells::Take(Cell wanted)
{
    if (TakeIfFree(wanted))
        return wanted;
    // The cells this search has passed are taken for good, so it goes on
    // from where it stopped.
    Search& search = Searches[KeyOf(wanted.Col, wanted.Row)];
    // Ring 0 is the wanted cell itself, just found taken, so a search starts at ring 1.
    for (;; ++search.Ring, search.Index = 0) {
        const std::vector<Offset>& ring = Ring(search.Ring);
        while (search.Index < ring.size()) {
            const Offset offset = ring[search.Index++];
            const std::int64_t col = std::int64_t{wanted.Col} + offset.Col;
            const std::int64_t row = std::int64_t{wanted.Row} + offset.Row;
            // Candidates off the 32-bit grid are passed over; the sums are 64-bit so that they
            // cannot overflow before this test.
            if (OnGrid(col) && OnGrid(row) && Taken.insert(KeyOf(col, row)).second)
                return Cell{static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)};
        }
    }
}

const std::vector<FreeCells::Offset>& FreeCells::Ring(std::int64_t radius)
{
    while (static_cast<std::int64_t>(Rings.size()) <= radius) {
        const auto r = static_cast<std::int32_t>(Rings.size());
        std::vector<Offset> ring;
        ring.reserve(static_cast<std::size_t>(8 * r));
        // The top and bottom rows take the corners, so the side columns leave them out: ring 1
        // gets 6 + 2 = 8 offsets.
        for (std::int32_t d = -r; d <= r; ++d) {
            ring.push_back(Offset{d, -r});
            if (r > 0)
                ring.push_back(Offset{d, r});
            if (d != -r && d != r) {
                ring.push_back(Offset{-r, d});
                ring.push_back(Offset{r, d});
            }
        }
        // Nearest first; among equals, row by row from the top, left to right.
        std::sort(ring.begin(), ring.end(), [](const Offset& a, const Offset& b) {
            const std::int64_t da = std::int64_t{a.Col} * a.Col + std::int64_t{a.Row} * a.Row;
            const std::int64_t db = std::int64_t{b.Col} * b.Col + std::int64_t{b.Row} * b.Row;
            return da != db ? da < db : a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
        });
        Rings.push_back(std::move(ring));
    }
    return Rings[static_cast<std::size_t>(radius)];
}
