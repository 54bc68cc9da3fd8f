#include "graph.h"

#include "check.h"

#include <algorithm>

ZGraph::~ZGraph()
{
    ClearGraph();
}

ZNode* ZGraph::AddNode(std::int32_t col, std::int32_t row)
{
    ++Changes;
    ZNode* v = new ZNode(col, row);
    v->Seq = NextSeq++;
    Nodes.push_back(v);
    Cells.Insert(v);
    return v;
}

ZNode* ZGraph::NodeAt(std::int32_t col, std::int32_t row) const
{
    return Cells.First(col, row);
}

void ZGraph::DeleteNode(std::int32_t col, std::int32_t row)
{
    ZNode* v = NodeAt(col, row);
    if (!v)
        return;
    ++Changes;
    if (v == StartNode)
        StartNode = nullptr;
    else if (v == EndNode)
        EndNode = nullptr;
    for (ZNodeConnector* e : v->Links) {
        if (ZNode* o = e->OtherEnd(v))
            o->RemoveConnector(e);
        Connectors.erase(e);
        if (e == SelectedConnector)
            SelectedConnector = nullptr;
        delete e;
    }
    if (std::find(Path.begin(), Path.end(), v) != Path.end())
        Path.clear();
    Cells.Remove(v);
    Nodes.erase(v);
    delete v;
}

ZNodeConnector* ZGraph::ConnectNodes(ZNode* a, ZNode* b)
{
    LINTARA_ASSERT(a && b);
    if (a == b)
        return nullptr;
    if (ZNodeConnector* existing = a->ConnectorTo(b))
        return existing;
    ++Changes;
    ZNodeConnector* e = new ZNodeConnector(a, b);
    a->AddConnector(e);
    b->AddConnector(e);
    Connectors.push_front(e);
    return e;
}

void ZGraph::DeleteConnector(ZNodeConnector* e)
{
    LINTARA_ASSERT(e && e->First && e->Second);
    ++Changes;
    e->First->RemoveConnector(e);
    e->Second->RemoveConnector(e);
    Connectors.erase(e);
    if (e == SelectedConnector)
        SelectedConnector = nullptr;
    delete e;
}

void ZGraph::ClearGraph()
{
    ++Changes;
    for (ZNode* v = Nodes.front(); v;) {
        ZNode* next = v->NodesHook.Next;
        delete v;
        v = next;
    }
    Nodes.reset();
    for (ZNodeConnector* e = Connectors.front(); e;) {
        ZNodeConnector* next = e->ConnectorsHook.Next;
        delete e;
        e = next;
    }
    Connectors.reset();
    Cells.Clear();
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
    Cells.Remove(v);
    v->X = col;
    v->Y = row;
    Cells.Insert(v);
}
