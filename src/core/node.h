// The graph's two model classes: ZNode, a vertex on one grid cell, and
// ZNodeConnector, an undirected edge between two vertices. They keep only the
// links between a vertex and its edges; the lists of all vertices and edges,
// and every creation and deletion, belong to ZGraph (graph.h).
//
// A vertex takes exactly one cache line: its level, cell, order, its first
// three edges and its place in the vertex list. A search that reaches it reads
// that one line. What most vertices of a big graph lack lives elsewhere: names
// in a table beside the vertices (node.cpp), and the other vertices of a
// shared cell in the graph's cell index.
#pragma once

#include "intrusivelist.h"
#include "linklist.h"

#include <cstdint>
#include <string_view>
#include <vector>

class ZNodeConnector;

class alignas(64) ZNode {
public:
    ZNode(std::int32_t column, std::int32_t row);
    ~ZNode();
    ZNode(const ZNode&) = delete;
    ZNode& operator=(const ZNode&) = delete;

    // Level of the last search: 0 when it did not reach this vertex.
    std::int32_t Tag = 0;
    // Grid cell. Inside a ZGraph, change it only through ZGraph::MoveNode,
    // which keeps the graph's cell index right.
    std::int32_t X;
    std::int32_t Y;

private:
    std::uint32_t Seq : 31;  // see Order()
    std::uint32_t Named : 1;  // the name table holds a name for this vertex

public:
    // The edges that have this vertex as an end, in the order they were added.
    LinkList Links;

    // Replaces the name with a copy of the bytes, every one of them (NUL
    // bytes too); empty bytes leave the vertex without a name.
    void SetName(std::string_view bytes);
    // The same for a zero-terminated text; none leaves the vertex without a
    // name. Passing GetName() itself changes nothing.
    void SetName(const char* text);
    // The stored name with a NUL after its last byte, or none. A name that
    // holds NUL bytes reads here only up to the first: NameBytes has all of
    // it. Valid until the next SetName.
    const char* GetName() const;
    // Every byte of the name; empty for none.
    std::string_view NameBytes() const;

    void AddConnector(ZNodeConnector* cn);
    void RemoveConnector(ZNodeConnector* cn);
    // The first edge of Links of which other is an end, or none.
    ZNodeConnector* ConnectorTo(const ZNode* other) const;

    // Position key in the graph's vertex list: a vertex made later has a
    // larger key. Set by ZGraph::AddNode, below OrderLimit.
    std::uint64_t Order() const { return Seq; }
    static constexpr std::uint32_t OrderLimit = (std::uint32_t{1} << 31) - 1;

    // Bookkeeping of ZGraph: the vertex list and the cell index.
    ListHook<ZNode> NodesHook;

private:
    friend class ZGraph;
    friend class CellIndex;
    // Makes room in Links for one more edge: the first three fit in the
    // vertex; beyond them the room doubles.
    void ReserveLink()
    {
        if (Links.size() == Links.capacity())
            Links.reserve(2 * Links.size());
    }
};

static_assert(sizeof(ZNode) == 64, "a vertex is one cache line");

// 16-byte aligned, as LinkList needs.
class alignas(16) ZNodeConnector {
public:
    ZNodeConnector(ZNode* first, ZNode* second);
    ~ZNodeConnector();
    ZNodeConnector(const ZNodeConnector&) = delete;
    ZNodeConnector& operator=(const ZNodeConnector&) = delete;

    ZNode* First;
    ZNode* Second;

    bool IsConnected(const ZNode* node) const { return node == First || node == Second; }
    // Second for First, First for Second, none for any other vertex.
    ZNode* OtherEnd(const ZNode* node) const
    {
        return node == First ? Second : node == Second ? First : nullptr;
    }
    // Sets to none the end that is whoToRemove.
    void Detach(const ZNode* whoToRemove);

    // Bookkeeping of ZGraph: the edge list.
    ListHook<ZNodeConnector> ConnectorsHook;
};

static_assert(sizeof(ZNodeConnector) == 32, "two edges to a cache line");

using NodeList = IntrusiveList<ZNode, &ZNode::NodesHook>;
using ConnectorList = IntrusiveList<ZNodeConnector, &ZNodeConnector::ConnectorsHook>;
