// The graph document: every vertex and edge, the marks and the references
// that the graph operations keep consistent.
//
// Invariants kept by the operations:
//  - Nodes holds each vertex once, oldest first; Connectors each edge once,
//    newest first.
//  - Every edge joins two different vertices of Nodes and stands exactly once
//    in the Links of each of them; no two edges join the same two vertices.
//  - StartNode and EndNode are none or vertices of Nodes, never the same one.
//  - Path holds only vertices of Nodes; SelectedConnector is none or an edge
//    of Connectors.
// The operations neither repaint nor touch the window's unsaved-changes flag.
#pragma once

#include "cellindex.h"
#include "node.h"
#include "objectpool.h"
#include "vertexbounds.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// An edge taken out of a graph but kept alive, so that it can be put back
// at its old places: in Connectors after Before (at the front when none), and
// at index FirstPlace of its First's Links and SecondPlace of its Second's.
struct DetachedConnector {
    ZNodeConnector* Edge = nullptr;
    ZNodeConnector* Before = nullptr;
    std::uint32_t FirstPlace = 0;
    std::uint32_t SecondPlace = 0;
};

// A vertex taken out of a graph with its edges, kept alive to be put back:
// in Nodes after Before, with its marks and its edges (in the order they were
// taken out; the vertex's own Links stay as they were).
struct DetachedNode {
    ZNode* Node = nullptr;
    ZNode* Before = nullptr;
    bool WasStart = false;
    bool WasEnd = false;
    std::vector<DetachedConnector> Edges;
};

class ZGraph {
public:
    ZGraph() = default;
    ~ZGraph();
    ZGraph(const ZGraph&) = delete;
    ZGraph& operator=(const ZGraph&) = delete;

    NodeList Nodes;
    ConnectorList Connectors;
    ZNode* StartNode = nullptr;
    ZNode* EndNode = nullptr;
    // The last path found by the search, end vertex first.
    std::vector<ZNode*> Path;
    ZNodeConnector* SelectedConnector = nullptr;

    // A new vertex on the cell, appended to Nodes; the cell is not examined.
    ZNode* AddNode(std::int32_t col, std::int32_t row);
    // The first vertex in Nodes on the cell, or none. O(1) on average.
    ZNode* NodeAt(std::int32_t col, std::int32_t row) const;
    // The cell index, for callers that look up many cells at once and hint
    // the processor first (CellIndex::PrefetchHome, Candidate).
    const CellIndex& Cells() const { return CellsIndex; }
    // Makes room in the cell index for this many vertices on their own cells
    // (see CellIndex::Reserve).
    void ReserveCells(std::size_t cells) { CellsIndex.Reserve(cells); }
    // Deletes the vertex on the cell (the older one where two share it) with
    // all its edges; nothing when the cell is empty. A Path that holds the
    // vertex is emptied.
    void DeleteNode(std::int32_t col, std::int32_t row);
    // The edge joining a and b, made (a first, b second, at the front of
    // Connectors) unless they are joined already. A vertex is never joined to
    // itself: ConnectNodes(a, a) returns none and changes nothing.
    ZNodeConnector* ConnectNodes(ZNode* a, ZNode* b);
    // Removes the edge from both ends and from Connectors, and deletes it.
    void DeleteConnector(ZNodeConnector* e);
    // Reversible edits for undo, O(degree): Detach takes a vertex (with its
    // edges) or an edge out of the graph as DeleteNode and DeleteConnector do,
    // but keeps the objects; Restore puts them back at their old places, in
    // the graph as it was right after the Detach (later edits undone first);
    // Destroy deletes what a record holds once it is no longer needed.
    DetachedNode DetachNode(ZNode* v);
    void RestoreNode(DetachedNode& d);
    void DestroyDetached(DetachedNode& d);
    DetachedConnector DetachConnector(ZNodeConnector* e);
    void RestoreConnector(DetachedConnector& d);
    void DestroyDetached(DetachedConnector& d);

    // Deletes every vertex and edge and resets the marks, Path and the selection.
    void ClearGraph();
    // Puts the vertex on another cell; the only way to change X and Y of a
    // vertex of the graph.
    void MoveNode(ZNode* v, std::int32_t col, std::int32_t row);

    // True while each vertex of Nodes lies at the place of the store that is
    // its index in Nodes, as in a graph that has only gained vertices since
    // it was made or cleared (a graph just read, say). Then IndexInStore(v)
    // gives v's index in Nodes without reading v.
    bool NodesInStoreOrder() const { return InStoreOrder; }
    // The vertex store starts the graph's space and its places are a
    // vertex's size: the place is a shift away, without a division.
    std::size_t IndexInStore(const ZNode* v) const
    {
        return static_cast<std::size_t>(reinterpret_cast<const char*>(v) - Space.Start()) / sizeof(ZNode);
    }

    // Grows with every change of vertices, edges or cells (not names, marks
    // or tags), so that views can tell when their caches are stale.
    std::uint64_t Revision() const { return Changes; }

    // The block of cells that holds every vertex; empty without any. O(1),
    // but a walk over the vertices the first time after the last vertex on a
    // side of the block went.
    CellBox VertexBox() const { return Bounds.Box(Nodes); }

private:
    void DestroyNode(ZNode* v);
    void DestroyConnector(ZNodeConnector* e);
    void Renumber();

    // Where the vertices and the edges live, half of the space each: room
    // for 260 million vertices and 520 million edges, all within the 32 GiB
    // that LinkList reaches; less where the address space is limited.
    AddressRange Space{std::size_t{31} << 30, std::size_t{16} << 20};
    ObjectPool NodeStore{Space.Start(), Space.Bytes() / 2, sizeof(ZNode), alignof(ZNode)};
    ObjectPool ConnectorStore{Space.Start() + Space.Bytes() / 2, Space.Bytes() / 2, sizeof(ZNodeConnector),
                              alignof(ZNodeConnector)};
    std::uint64_t Changes = 0;
    std::size_t DetachedObjects = 0;  // vertices and edges held by records
    CellIndex CellsIndex{Space.Start()};
    VertexBounds Bounds;
    std::uint32_t NextSeq = 0;  // Order() of the next vertex
    bool InStoreOrder = true;
};
