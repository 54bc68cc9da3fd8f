/*
 * Answers which vertices and edges can touch a block of cells without looking through the whole
 * graph. Build walks the graph and sorts item ordinals into tiles, stored either as one dense
 * block or as a hash map of the tiles in use, while long edges and wide labels go to side lists.
 * The tile queries share ForTilesIn, which picks the tiles, and then narrow the result down to
 * cells where needed. The index keeps pointers to the graph's items and reads their positions
 * again during queries, so it must be built anew when items are moved, added or deleted.
 */
#include "sceneindex.h"

#include "graph.h"
#include "labels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Tiles an edge's bounding box may cover before the edge goes to the list of
// long edges, which every repaint checks one by one.
constexpr std::int64_t MaxTilesPerEdge = 16;
// Labels wider than this (in pixels) are kept by row instead of widening the
// block of cells that every repaint looks at.
constexpr std::int64_t WideLabel = 512;

// Floor division by 16 that also holds for negative cells: 15 gives tile 0, -1 and -16 give -1,
// and -17 gives -2. Rounding towards zero would put cells -15 to 15 into one tile and break the
// match with the low bits used for Occupied.
std::int64_t TileOf(std::int64_t cell)
{
    return cell >= 0 ? cell >> SceneIndex::TileShift : -((-cell - 1) >> SceneIndex::TileShift) - 1;
}

struct TileBox {
    std::int64_t ColLo, ColHi, RowLo, RowHi;
};

// Needs both ends set, as it reads their positions unchecked. Taking min and max makes the
// direction of the edge irrelevant.
TileBox TilesOf(const ZNodeConnector& e)
{
    return TileBox{TileOf(std::min(e.First->X, e.Second->X)), TileOf(std::max(e.First->X, e.Second->X)),
                   TileOf(std::min(e.First->Y, e.Second->Y)), TileOf(std::max(e.First->Y, e.Second->Y))};
}

// Tests the bounding box and not the line itself, so a diagonal edge may count as touching a range
// that it only passes by.
bool BoxTouches(const ZNodeConnector& e, const CellRange& r)
{
    return std::min(e.First->X, e.Second->X) <= r.ColHi && std::max(e.First->X, e.Second->X) >= r.ColLo &&
           std::min(e.First->Y, e.Second->Y) <= r.RowHi && std::max(e.First->Y, e.Second->Y) >= r.RowLo;
}

}  // namespace

// Packs both tile coordinates into one number, the column in the upper half. The row goes through
// uint32_t first, since a negative row widened directly would fill the upper half with ones and
// wipe out the column.
std::uint64_t SceneIndex::Key(std::int64_t tileCol, std::int64_t tileRow)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tileCol)) << 32) |
           static_cast<std::uint32_t>(tileRow);
}

// Used for filling: in sparse mode it creates a missing tile. In dense mode it computes the
// position row by row without a bounds check, so the tile must lie in the block. The reference
// holds only until the next new tile, which may make Tiles reallocate.
SceneIndex::Tile& SceneIndex::TileAt(std::int64_t tileCol, std::int64_t tileRow)
{
    if (Dense)
        return Tiles[static_cast<std::size_t>((tileRow - DenseRow0) * DenseCols + (tileCol - DenseCol0))];
    const auto [it, added] = TileByKey.try_emplace(Key(tileCol, tileRow), static_cast<std::uint32_t>(Tiles.size()));
    if (added) {
        Tiles.emplace_back();
        Tiles.back().Col = static_cast<std::int32_t>(tileCol);
        Tiles.back().Row = static_cast<std::int32_t>(tileRow);
    }
    return Tiles[it->second];
}

// The lookup for queries: it adds no tile and returns null outside the dense block or for a tile
// not in use.
const SceneIndex::Tile* SceneIndex::FindTile(std::int64_t tileCol, std::int64_t tileRow) const
{
    if (Dense) {
        if (tileCol < DenseCol0 || tileCol >= DenseCol0 + DenseCols || tileRow < DenseRow0 || tileRow >= DenseRow0 + DenseRows)
            return nullptr;
        return &Tiles[static_cast<std::size_t>((tileRow - DenseRow0) * DenseCols + (tileCol - DenseCol0))];
    }
    const auto it = TileByKey.find(Key(tileCol, tileRow));
    return it == TileByKey.end() ? nullptr : &Tiles[it->second];
}

// The bounding box of the vertices decides between the two ways of storing tiles, so it must be
// known before the first tile is made. That is why the cells are collected first and put into
// tiles in a second loop.
void SceneIndex::Build(const ZGraph& graph, const LabelMetrics& metrics)
{
    Tiles.clear();
    TileByKey.clear();
    LongEdges.clear();
    Far.clear();
    WideLabelRows.clear();
    NarrowWidth = 0;

    // One walk over the vertices: their cells, the block they fill and their labels.
    NodeList.clear();
    NodeList.reserve(graph.Nodes.size());
    // MeasureLabel writes into Wide by ordinal, so Wide needs its full size before the walk. The
    // ordinal passed there is the size of NodeList before the vertex is added.
    Wide.assign(graph.Nodes.size(), false);
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    cells.reserve(graph.Nodes.size());
    std::int64_t colLo = INT64_MAX, colHi = INT64_MIN, rowLo = INT64_MAX, rowHi = INT64_MIN;
    for (const ZNode* v : graph.Nodes) {
        MeasureLabel(graph, metrics, *v, static_cast<std::uint32_t>(NodeList.size()));
        NodeList.push_back(v);
        cells.emplace_back(v->X, v->Y);
        colLo = std::min<std::int64_t>(colLo, v->X);
        colHi = std::max<std::int64_t>(colHi, v->X);
        rowLo = std::min<std::int64_t>(rowLo, v->Y);
        rowHi = std::max<std::int64_t>(rowHi, v->Y);
    }

    // A dense block of tiles when the vertices fill enough of their bounding
    // box (every edge lies within it too); otherwise only the tiles in use.
    Dense = false;
    if (!NodeList.empty()) {
        const std::int64_t cols = TileOf(colHi) - TileOf(colLo) + 1, rows = TileOf(rowHi) - TileOf(rowLo) + 1;
        // The limits on the sides come first and keep the product within 64 bits. Up to 4096 tiles
        // are dense whatever the number of vertices, for example 64 x 64 tiles or 1024 x 1024
        // cells; beyond that there must be eight vertices per tile on average, so 80,000 vertices
        // allow 10,000 tiles.
        if (cols <= (1 << 20) && rows <= (1 << 20) &&
            cols * rows <= std::max<std::int64_t>(4096, static_cast<std::int64_t>(NodeList.size()) / 8)) {
            Dense = true;
            DenseCol0 = TileOf(colLo);
            DenseRow0 = TileOf(rowLo);
            DenseCols = cols;
            DenseRows = rows;
            Tiles.resize(static_cast<std::size_t>(cols * rows));
            for (std::int64_t i = 0; i < cols * rows; ++i) {
                Tiles[static_cast<std::size_t>(i)].Col = static_cast<std::int32_t>(DenseCol0 + i % cols);
                Tiles[static_cast<std::size_t>(i)].Row = static_cast<std::int32_t>(DenseRow0 + i / cols);
            }
        }
    }

    // Neighbouring items mostly share a tile: remember the last one.
    std::int64_t lastCol = 0, lastRow = 0;
    // The pointer survives growth of Tiles because in these loops only TileAt adds tiles, and its
    // result replaces the pointer at once.
    Tile* last = nullptr;
    auto tileAt = [&](std::int64_t col, std::int64_t row) -> Tile& {
        if (!last || col != lastCol || row != lastRow) {
            last = &TileAt(col, row);
            lastCol = col;
            lastRow = row;
        }
        return *last;
    };
    constexpr std::int32_t inTile = (1 << TileShift) - 1;
    for (std::uint32_t i = 0; i < cells.size(); ++i) {
        Tile& t = tileAt(TileOf(cells[i].first), TileOf(cells[i].second));
        t.NodeOrdinals.push_back(i);
        // The low four bits give the place in the tile for negative cells too: -1 & 15 is 15, the
        // last column of tile -1. Two vertices on one cell share a bit but keep their own
        // ordinals.
        t.Occupied[cells[i].second & inTile] |= static_cast<std::uint16_t>(1u << (cells[i].first & inTile));
    }

    EdgeList.assign(graph.Connectors.begin(), graph.Connectors.end());
    // Edges stand in Connectors in the order they were made, which need not
    // follow their places: fetch the edges and their ends' cells ahead of use.
    constexpr std::size_t ahead = 16;
    for (std::uint32_t i = 0; i < EdgeList.size(); ++i) {
        // Two distances, because reading First and Second of the edge 16 ahead already needs that
        // edge in the cache; it was asked for 16 rounds earlier.
        if (i + 2 * ahead < EdgeList.size())
            __builtin_prefetch(EdgeList[i + 2 * ahead]);
        if (i + ahead < EdgeList.size()) {
            __builtin_prefetch(EdgeList[i + ahead]->First);
            __builtin_prefetch(EdgeList[i + ahead]->Second);
        }
        const ZNodeConnector& e = *EdgeList[i];
        // An edge with a missing end keeps its ordinal but enters no list, so the queries can read
        // both ends of what they find.
        if (!e.First || !e.Second)
            continue;
        // Widened to 64 bits so that the difference between two distant cells can't overflow. This
        // stands before the test for long edges, so Far holds those as well.
        if (std::abs(static_cast<std::int64_t>(e.First->X) - e.Second->X) > 1 ||
            std::abs(static_cast<std::int64_t>(e.First->Y) - e.Second->Y) > 1)
            Far.push_back(i);
        const TileBox b = TilesOf(e);
        // A box of 4 x 4 tiles is still entered in its 16 tiles; one of 17 x 1 goes to LongEdges
        // and to no tile, so an edge is never in both.
        if ((b.ColHi - b.ColLo + 1) * (b.RowHi - b.RowLo + 1) > MaxTilesPerEdge) {
            LongEdges.push_back(i);
            continue;
        }
        for (std::int64_t row = b.RowLo; row <= b.RowHi; ++row)
            for (std::int64_t col = b.ColLo; col <= b.ColHi; ++col)
                tileAt(col, row).EdgeOrdinals.push_back(i);
    }
}

// A width of exactly 512 still counts as narrow. Wide and WideLabelRows have to change together:
// NodesIn skips a vertex marked in Wide, and WideLabelNodesIn finds it only through its row.
void SceneIndex::MeasureLabel(const ZGraph& graph, const LabelMetrics& metrics, const ZNode& v, std::uint32_t ordinal)
{
    const std::int64_t width = metrics.WidthBound(graph, v);
    if (width > WideLabel) {
        Wide[ordinal] = true;
        WideLabelRows[static_cast<std::int32_t>(TileOf(v.Y))].push_back(ordinal);
    } else {
        NarrowWidth = std::max(NarrowWidth, width);
    }
}

// Leaves the tiles alone, so it is right only while the vertices are those of the last Build, in
// the same places. Starting again from 0 also lets NarrowWidth shrink.
void SceneIndex::MeasureLabels(const ZGraph& graph, const LabelMetrics& metrics)
{
    WideLabelRows.clear();
    Wide.assign(NodeList.size(), false);
    NarrowWidth = 0;
    for (std::uint32_t i = 0; i < NodeList.size(); ++i)
        MeasureLabel(graph, metrics, *NodeList[i], i);
}

// On false, NarrowWidth may already include some earlier labels, which does no harm because
// MeasureLabels starts it again from 0. A vertex already in the wide list stays there even if its
// label is now narrow.
bool SceneIndex::MeasureMore(const ZGraph& graph, const LabelMetrics& metrics, const ZNode* const* first,
                             const ZNode* const* last)
{
    for (; first != last; ++first) {
        const std::int64_t width = metrics.WidthBound(graph, **first);
        if (width > WideLabel)
            return false;
        NarrowWidth = std::max(NarrowWidth, width);
    }
    return true;
}

// Calls visit once for each stored tile that the range reaches, and passes along the range's first
// tile column and row, which EdgesTouching needs to avoid duplicates.
template <class Visit>
void SceneIndex::ForTilesIn(const CellRange& range, Visit&& visit) const
{
    if (range.Empty())
        return;
    // Tiles exist only for 32-bit cells.
    constexpr std::int64_t lowest = INT32_MIN, highest = INT32_MAX;
    // Clamping also limits the tile counts, so their product below can't overflow 64 bits. A range
    // wholly outside the 32-bit cells ends up with a low bound above its high one and is dropped.
    const std::int64_t colLo = TileOf(std::max(range.ColLo, lowest)), colHi = TileOf(std::min(range.ColHi, highest));
    const std::int64_t rowLo = TileOf(std::max(range.RowLo, lowest)), rowHi = TileOf(std::min(range.RowHi, highest));
    if (colLo > colHi || rowLo > rowHi)
        return;
    // Look the tiles up one by one, or walk all of them when there are fewer.
    if (Dense) {
        // The loops are cut to the dense block, so FindTile can't return null here.
        for (std::int64_t row = std::max(rowLo, DenseRow0); row <= std::min(rowHi, DenseRow0 + DenseRows - 1); ++row)
            for (std::int64_t col = std::max(colLo, DenseCol0); col <= std::min(colHi, DenseCol0 + DenseCols - 1); ++col)
                visit(*FindTile(col, row), colLo, rowLo);
    } else if ((colHi - colLo + 1) * (rowHi - rowLo + 1) <= static_cast<std::int64_t>(Tiles.size())) {
        for (std::int64_t row = rowLo; row <= rowHi; ++row)
            for (std::int64_t col = colLo; col <= colHi; ++col)
                if (const Tile* t = FindTile(col, row))
                    visit(*t, colLo, rowLo);
    } else {
        for (const Tile& t : Tiles)
            if (t.Col >= colLo && t.Col <= colHi && t.Row >= rowLo && t.Row <= rowHi)
                visit(t, colLo, rowLo);
    }
}

void SceneIndex::EdgesTouching(const CellRange& range, std::vector<std::uint32_t>& out) const
{
    ForTilesIn(range, [&](const Tile& t, std::int64_t colLo, std::int64_t rowLo) {
        for (std::uint32_t i : t.EdgeOrdinals) {
            // An edge stands in every tile of its box: report it only from the
            // first of those tiles that the range reaches.
            const TileBox b = TilesOf(*EdgeList[i]);
            // With an edge over tile columns 1 to 3 and a range starting in tile column 2, max(1,
            // 2) = 2, so tile column 2 reports the edge and column 3 stays silent. BoxTouches then
            // drops edges that share the tile but no cell with the range.
            if (t.Col == std::max(b.ColLo, colLo) && t.Row == std::max(b.RowLo, rowLo) && BoxTouches(*EdgeList[i], range))
                out.push_back(i);
        }
    });
    for (std::uint32_t i : LongEdges)
        if (BoxTouches(*EdgeList[i], range))
            out.push_back(i);
}

void SceneIndex::NodesIn(const CellRange& range, std::vector<std::uint32_t>& out) const
{
    ForTilesIn(range, [&](const Tile& t, std::int64_t, std::int64_t) {
        for (std::uint32_t i : t.NodeOrdinals) {
            const ZNode& v = *NodeList[i];
            // A tile may stick out of the range, hence the test of the cell. Wide labels are left
            // to WideLabelNodesIn, so a caller that asks both gets no vertex twice.
            if (!Wide[i] && v.X >= range.ColLo && v.X <= range.ColHi && v.Y >= range.RowLo && v.Y <= range.RowHi)
                out.push_back(i);
        }
    });
}

void SceneIndex::NodeTilesIn(
    const CellRange& range,
    const std::function<void(std::int64_t, std::int64_t, const std::vector<std::uint32_t>&)>& visit) const
{
    constexpr std::int64_t side = std::int64_t{1} << TileShift;
    ForTilesIn(range, [&](const Tile& t, std::int64_t, std::int64_t) {
        // A tile may hold no vertex: the dense block can have gaps, and an edge's box can bring in
        // tiles of its own.
        if (!t.NodeOrdinals.empty())
            visit(static_cast<std::int64_t>(t.Col) * side, static_cast<std::int64_t>(t.Row) * side, t.NodeOrdinals);
    });
}

void SceneIndex::OccupiedRowsIn(const CellRange& range,
                                const std::function<void(std::int64_t, std::int64_t, std::uint32_t)>& visit) const
{
    constexpr std::int64_t side = std::int64_t{1} << TileShift;
    ForTilesIn(range, [&](const Tile& t, std::int64_t, std::int64_t) {
        const std::int64_t col0 = static_cast<std::int64_t>(t.Col) * side, row0 = static_cast<std::int64_t>(t.Row) * side;
        // The columns of the tile inside the range.
        const std::int64_t from = std::max<std::int64_t>(0, range.ColLo - col0);
        const std::int64_t to = std::min<std::int64_t>(side - 1, range.ColHi - col0);
        if (from > to)
            return;
        // Sets the bits from "from" to "to", both included: for 3 to 5 it is 63 & ~7 = 56, binary
        // 111000. The return above rules out a negative shift count.
        const std::uint32_t columns = ((2u << to) - 1) & ~((1u << from) - 1);
        for (std::int64_t r = std::max<std::int64_t>(0, range.RowLo - row0);
             r <= std::min<std::int64_t>(side - 1, range.RowHi - row0); ++r)
            if (const std::uint32_t mask = t.Occupied[r] & columns)
                visit(col0, row0 + r, mask);
    });
}

// Takes no account of the columns of a non-empty range, since a wide label may start far to the
// left of it. Whether the label really reaches the area is left to the caller.
void SceneIndex::WideLabelNodesIn(const CellRange& range, std::vector<std::uint32_t>& out) const
{
    if (range.Empty() || WideLabelRows.empty())
        return;
    const std::int64_t rowLo = TileOf(std::max<std::int64_t>(range.RowLo, INT32_MIN));
    const std::int64_t rowHi = TileOf(std::min<std::int64_t>(range.RowHi, INT32_MAX));
    auto take = [&](const std::vector<std::uint32_t>& ordinals) {
        // A tile row spans 16 rows of cells, so the exact row is tested again.
        for (std::uint32_t i : ordinals)
            if (NodeList[i]->Y >= range.RowLo && NodeList[i]->Y <= range.RowHi)
                out.push_back(i);
    };
    if (rowHi - rowLo + 1 <= static_cast<std::int64_t>(WideLabelRows.size())) {
        for (std::int64_t row = rowLo; row <= rowHi; ++row) {
            const auto it = WideLabelRows.find(static_cast<std::int32_t>(row));
            if (it != WideLabelRows.end())
                take(it->second);
        }
    } else {
        for (const auto& [row, ordinals] : WideLabelRows)
            if (row >= rowLo && row <= rowHi)
                take(ordinals);
    }
}
