#include "graph.h"

#include "check.h"

#include <algorithm>
#include <limits>
#include <new>

static_assert(alignof(ZNode) == sizeof(ZNode), "a vertex's place in the store is its size (IndexInStore)");

ZGraph::~ZGraph()
{
    ClearGraph();
}

ZNode* ZGraph::AddNode(std::int32_t col, std::int32_t row)
{
    if (NextSeq == ZNode::OrderLimit)
        Renumber();
    ZNode* v = new (NodeStore.Allocate()) ZNode(col, row);
    v->Seq = NextSeq;
    try {
        CellsIndex.Insert(v);
    } catch (...) {
        DestroyNode(v);
        throw;
    }
    ++NextSeq;
    ++Changes;
    InStoreOrder = InStoreOrder && IndexInStore(v) == Nodes.size();
    Nodes.push_back(v);
    Bounds.Placed(col, row);
    return v;
}

void ZGraph::Renumber()
{
    // Order keys only need to grow along Nodes: number them afresh from 0.
    NextSeq = 0;
    for (ZNode* v : Nodes)
        v->Seq = NextSeq++;
    LINTARA_ASSERT(NextSeq < ZNode::OrderLimit);
}

ZNode* ZGraph::NodeAt(std::int32_t col, std::int32_t row) const
{
    return CellsIndex.First(col, row);
}

void ZGraph::DestroyNode(ZNode* v)
{
    v->~ZNode();
    NodeStore.Free(v);
}

void ZGraph::DestroyConnector(ZNodeConnector* e)
{
    e->~ZNodeConnector();
    ConnectorStore.Free(e);
}

void ZGraph::DeleteNode(std::int32_t col, std::int32_t row)
{
    if (ZNode* v = NodeAt(col, row)) {
        DetachedNode d = DetachNode(v);
        DestroyDetached(d);
    }
}

namespace {

// Takes e out of v's Links; its index there.
std::uint32_t Unlink(ZNode* v, ZNodeConnector* e)
{
    const auto at = std::find(v->Links.begin(), v->Links.end(), e);
    LINTARA_ASSERT(at != v->Links.end());
    const auto place = static_cast<std::uint32_t>(at - v->Links.begin());
    v->Links.erase(at);
    return place;
}

// Puts e back at its index in v's Links. Cannot throw: the vector keeps the
// room that e had before Unlink.
void Relink(ZNode* v, ZNodeConnector* e, std::uint32_t place)
{
    LINTARA_ASSERT(place <= v->Links.size() && v->Links.size() < v->Links.capacity());
    v->Links.InsertAt(place, e, e->OtherEnd(v));
}

}  // namespace

DetachedNode ZGraph::DetachNode(ZNode* v)
{
    LINTARA_ASSERT(v);
    DetachedNode d;
    d.Node = v;
    d.Before = v->NodesHook.Prev;
    d.WasStart = v == StartNode;
    d.WasEnd = v == EndNode;
    d.Edges.reserve(v->Links.size());  // the only step that may throw
    ++Changes;
    if (d.WasStart)
        StartNode = nullptr;
    if (d.WasEnd)
        EndNode = nullptr;
    for (ZNodeConnector* e : v->Links) {
        DetachedConnector de;
        de.Edge = e;
        de.Before = e->ConnectorsHook.Prev;
        // Only the other end's Links lose the edge; v keeps its own list.
        (e->First == v ? de.SecondPlace : de.FirstPlace) = Unlink(e->OtherEnd(v), e);
        Connectors.erase(e);
        if (e == SelectedConnector)
            SelectedConnector = nullptr;
        d.Edges.push_back(de);
    }
    if (std::find(Path.begin(), Path.end(), v) != Path.end())
        Path.clear();
    CellsIndex.Remove(v);
    Nodes.erase(v);
    InStoreOrder = false;
    Bounds.Left(v->X, v->Y);
    DetachedObjects += 1 + d.Edges.size();
    return d;
}

void ZGraph::RestoreNode(DetachedNode& d)
{
    ZNode* v = d.Node;
    LINTARA_ASSERT(v);
    ++Changes;
    Nodes.insert_after(d.Before, v);
    // Order keys renumbered while v was out may put it out of order.
    const ZNode* next = v->NodesHook.Next;
    if ((d.Before && d.Before->Seq >= v->Seq) || (next && next->Seq <= v->Seq))
        Renumber();
    CellsIndex.Insert(v);
    Bounds.Placed(v->X, v->Y);
    for (auto de = d.Edges.rbegin(); de != d.Edges.rend(); ++de) {
        ZNodeConnector* e = de->Edge;
        Connectors.insert_after(de->Before, e);
        if (e->First == v)
            Relink(e->Second, e, de->SecondPlace);
        else
            Relink(e->First, e, de->FirstPlace);
    }
    if (d.WasStart)
        StartNode = v;
    if (d.WasEnd)
        EndNode = v;
    DetachedObjects -= 1 + d.Edges.size();
    d = DetachedNode();
}

void ZGraph::DestroyDetached(DetachedNode& d)
{
    if (!d.Node)
        return;
    for (const DetachedConnector& de : d.Edges)
        DestroyConnector(de.Edge);
    DestroyNode(d.Node);
    DetachedObjects -= 1 + d.Edges.size();
    d = DetachedNode();
}

ZNodeConnector* ZGraph::ConnectNodes(ZNode* a, ZNode* b)
{
    LINTARA_ASSERT(a && b);
    if (a == b)
        return nullptr;
    // Two vertices share at most one edge, so the shorter of the two lists
    // tells whether they do.
    ZNodeConnector* existing = a->Links.size() <= b->Links.size() ? a->ConnectorTo(b) : b->ConnectorTo(a);
    if (existing)
        return existing;
    // Room in both Links first, so that nothing is half made if memory runs out.
    a->ReserveLink();
    b->ReserveLink();
    ZNodeConnector* e = new (ConnectorStore.Allocate()) ZNodeConnector(a, b);
    ++Changes;
    // As AddConnector, whose checks hold here: e joins a and b.
    a->Links.push_back(e, b);
    b->Links.push_back(e, a);
    Connectors.push_front(e);
    return e;
}

void ZGraph::DeleteConnector(ZNodeConnector* e)
{
    DetachedConnector d = DetachConnector(e);
    DestroyDetached(d);
}

DetachedConnector ZGraph::DetachConnector(ZNodeConnector* e)
{
    LINTARA_ASSERT(e && e->First && e->Second);
    ++Changes;
    DetachedConnector d;
    d.Edge = e;
    d.Before = e->ConnectorsHook.Prev;
    d.FirstPlace = Unlink(e->First, e);
    d.SecondPlace = Unlink(e->Second, e);
    Connectors.erase(e);
    if (e == SelectedConnector)
        SelectedConnector = nullptr;
    ++DetachedObjects;
    return d;
}

void ZGraph::RestoreConnector(DetachedConnector& d)
{
    ZNodeConnector* e = d.Edge;
    LINTARA_ASSERT(e);
    ++Changes;
    Connectors.insert_after(d.Before, e);
    Relink(e->First, e, d.FirstPlace);
    Relink(e->Second, e, d.SecondPlace);
    --DetachedObjects;
    d = DetachedConnector();
}

void ZGraph::DestroyDetached(DetachedConnector& d)
{
    if (!d.Edge)
        return;
    DestroyConnector(d.Edge);
    --DetachedObjects;
    d = DetachedConnector();
}

void ZGraph::ClearGraph()
{
    ++Changes;
    for (ZNode* v = Nodes.front(); v;) {
        ZNode* next = v->NodesHook.Next;
        DestroyNode(v);
        v = next;
    }
    Nodes.reset();
    for (ZNodeConnector* e = Connectors.front(); e;) {
        ZNodeConnector* next = e->ConnectorsHook.Next;
        DestroyConnector(e);
        e = next;
    }
    Connectors.reset();
    // When nothing lives in the stores, give their memory back and number
    // the vertices from 0 again; detached objects still live there.
    if (DetachedObjects == 0) {
        NodeStore.Release();
        ConnectorStore.Release();
        NextSeq = 0;
    }
    CellsIndex.Clear();
    InStoreOrder = true;
    Bounds.Cleared();
    Path.clear();
    StartNode = EndNode = nullptr;
    SelectedConnector = nullptr;
}

void ZGraph::MoveNode(ZNode* v, std::int32_t col, std::int32_t row)
{
    LINTARA_ASSERT(v);
    if (v->X == col && v->Y == row)
        return;
    ++Changes;
    CellsIndex.Remove(v);
    Bounds.Left(v->X, v->Y);
    v->X = col;
    v->Y = row;
    CellsIndex.Insert(v);
    Bounds.Placed(col, row);
}
