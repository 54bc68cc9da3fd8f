/*
 * Keeps a box around vertices by counting how many lie on each side. Placed widens it at once;
 * Left lowers the counts and marks the box stale when one reaches 0; Box then recounts from the
 * nodes. While stale, changes are ignored, since that recount covers them.
 */
#include "vertexbounds.h"

namespace {

// One side pair of the box along an axis: lo..hi with the vertices on each.
void GrowAxis(std::int32_t at, std::int32_t& lo, std::int32_t& hi, std::uint64_t& onLo, std::uint64_t& onHi)
{
    if (at < lo) {
        lo = at;
        onLo = 1;
    } else if (at == lo) {
        ++onLo;
    }
    // Not an else: when lo equals hi, a vertex there lies on both sides and counts for each.
    if (at > hi) {
        hi = at;
        onHi = 1;
    } else if (at == hi) {
        ++onHi;
    }
}

// True when the side was left without vertices.
bool LeaveAxis(std::int32_t at, std::int32_t lo, std::int32_t hi, std::uint64_t& onLo, std::uint64_t& onHi)
{
    bool emptied = false;
    if (at == lo)
        emptied |= --onLo == 0;
    if (at == hi)
        emptied |= --onHi == 0;
    return emptied;
}

}  // namespace

void VertexBounds::Grow(std::int32_t col, std::int32_t row) const
{
    // An empty box runs 0..-1, so growing it by column 5 would keep 0 as the low side; the first
    // vertex sets all four.
    if (Cached.Empty()) {
        Cached = CellBox{col, col, row, row};
        OnColLo = OnColHi = OnRowLo = OnRowHi = 1;
        return;
    }
    GrowAxis(col, Cached.ColLo, Cached.ColHi, OnColLo, OnColHi);
    GrowAxis(row, Cached.RowLo, Cached.RowHi, OnRowLo, OnRowHi);
}

void VertexBounds::Placed(std::int32_t col, std::int32_t row)
{
    if (!IsStale)
        Grow(col, row);
}

void VertexBounds::Left(std::int32_t col, std::int32_t row)
{
    if (IsStale)
        return;
    const bool colSide = LeaveAxis(col, Cached.ColLo, Cached.ColHi, OnColLo, OnColHi);
    const bool rowSide = LeaveAxis(row, Cached.RowLo, Cached.RowHi, OnRowLo, OnRowHi);
    IsStale = colSide || rowSide;
}

void VertexBounds::Reset() const
{
    Cached = CellBox();
    OnColLo = OnColHi = OnRowLo = OnRowHi = 0;
    IsStale = false;
}

void VertexBounds::Cleared()
{
    Reset();
}

CellBox VertexBounds::Box(const NodeList& nodes) const
{
    if (IsStale) {
        Reset();
        for (const ZNode* v : nodes)
            Grow(v->X, v->Y);
    }
    return Cached;
}
