// A spatial index of a graph for drawing: which vertices and edges lie in a
// block of cells, so that a repaint looks only at what can touch the painted
// area. Cells are grouped in square tiles; a tile lists the vertices on its
// cells and the edges whose bounding box (in cells) touches it. Edges that
// span many tiles are kept in one list of their own, and so are vertices
// whose label is very wide. Items are named by their ordinal: their position
// in Connectors (edges) or Nodes (vertices), so that sorting ordinals gives
// the drawing order.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class LabelMetrics;
class ZGraph;
class ZNode;
class ZNodeConnector;

// An inclusive block of cells; the bounds may lie beyond the 32-bit range.
struct CellRange {
    std::int64_t ColLo = 0, ColHi = -1, RowLo = 0, RowHi = -1;
    bool Empty() const { return ColLo > ColHi || RowLo > RowHi; }
};

class SceneIndex {
public:
    static constexpr int TileShift = 4;  // tiles of 16 x 16 cells

    // Indexes every vertex and edge of the graph as it is now, with the
    // widths of the labels in these metrics.
    void Build(const ZGraph& graph, const LabelMetrics& metrics);
    // Measures the labels again (names, marks, levels or the font changed).
    void MeasureLabels(const ZGraph& graph, const LabelMetrics& metrics);
    // Takes in the new labels of a few vertices (their levels changed) without
    // measuring the others; false when one became wide, which needs
    // MeasureLabels. A label that became narrower leaves a bound too wide,
    // which costs some culling, never a pixel.
    bool MeasureMore(const ZGraph& graph, const LabelMetrics& metrics, const ZNode* const* first,
                     const ZNode* const* last);

    const std::vector<const ZNode*>& Nodes() const { return NodeList; }
    const std::vector<const ZNodeConnector*>& Edges() const { return EdgeList; }

    // Appends, once each and in no particular order, the ordinals of the
    // edges whose bounding box of cells touches the range.
    void EdgesTouching(const CellRange& range, std::vector<std::uint32_t>& out) const;
    // Appends the ordinals of the vertices on cells of the range whose label
    // is not wide, in no particular order.
    void NodesIn(const CellRange& range, std::vector<std::uint32_t>& out) const;
    // Appends the ordinals of the vertices with wide labels whose row lies
    // in RowLo..RowHi of the range.
    void WideLabelNodesIn(const CellRange& range, std::vector<std::uint32_t>& out) const;
    // For each tile that the range reaches, in no particular order:
    // visit(firstCol, firstRow, ordinals) with the tile's first cell and the
    // ordinals of all its vertices in ascending order, those outside the
    // range included.
    void NodeTilesIn(const CellRange& range,
                     const std::function<void(std::int64_t, std::int64_t, const std::vector<std::uint32_t>&)>& visit) const;
    // For each row of each tile that the range reaches, in no particular
    // order: visit(firstCol, row, mask), where bit c of the mask tells
    // whether cell (firstCol + c, row) of the range holds a vertex. Rows
    // without any are left out.
    void OccupiedRowsIn(const CellRange& range,
                        const std::function<void(std::int64_t, std::int64_t, std::uint32_t)>& visit) const;
    // The ordinals, in order, of the edges whose ends lie neither in one cell
    // nor in neighbouring cells: the only edges that show beside their ends
    // when vertices fill their cells.
    const std::vector<std::uint32_t>& FarEdges() const { return Far; }
    // The widest label bound among the vertices that are not in the wide list.
    std::int64_t NarrowLabelWidth() const { return NarrowWidth; }

private:
    struct Tile {
        std::int32_t Col = 0, Row = 0;  // tile coordinates
        std::vector<std::uint32_t> NodeOrdinals;
        std::vector<std::uint32_t> EdgeOrdinals;
        std::uint16_t Occupied[1 << TileShift] = {};  // by row of the tile, bit c for column c
    };
    void MeasureLabel(const ZGraph& graph, const LabelMetrics& metrics, const ZNode& v, std::uint32_t ordinal);
    static std::uint64_t Key(std::int64_t tileCol, std::int64_t tileRow);
    Tile& TileAt(std::int64_t tileCol, std::int64_t tileRow);
    const Tile* FindTile(std::int64_t tileCol, std::int64_t tileRow) const;
    template <class Visit>
    void ForTilesIn(const CellRange& range, Visit&& visit) const;

    std::vector<const ZNode*> NodeList;
    std::vector<const ZNodeConnector*> EdgeList;
    // Where the vertices lie close together, Tiles is a dense block of
    // DenseCols x DenseRows tiles from (DenseCol0, DenseRow0); otherwise it
    // holds only the tiles in use, found through TileByKey.
    bool Dense = false;
    std::int64_t DenseCol0 = 0, DenseRow0 = 0, DenseCols = 0, DenseRows = 0;
    std::vector<Tile> Tiles;
    std::unordered_map<std::uint64_t, std::uint32_t> TileByKey;
    std::vector<std::uint32_t> LongEdges;
    std::vector<std::uint32_t> Far;
    std::unordered_map<std::int32_t, std::vector<std::uint32_t>> WideLabelRows;  // by tile row
    std::vector<bool> Wide;  // by vertex ordinal
    std::int64_t NarrowWidth = 0;
};
