/*
 * Rebuilds a graph inside an empty one: vertices first, noting which copy stands for which
 * original, then edges and marks translated through that map.
 */
#include "graphcopy.h"

#include "check.h"

#include <unordered_map>
#include <vector>

void CopyGraph(const ZGraph& from, ZGraph& to)
{
    LINTARA_ASSERT(to.Nodes.empty());
    std::unordered_map<const ZNode*, ZNode*> copies;
    copies.reserve(from.Nodes.size());
    for (const ZNode* v : from.Nodes) {
        ZNode* copy = to.AddNode(v->X, v->Y);
        copy->SetName(v->NameBytes());
        copies.emplace(v, copy);
    }
    // Each new edge goes first: join the last one first.
    std::vector<const ZNodeConnector*> edges;
    edges.reserve(from.Connectors.size());
    for (const ZNodeConnector* e : from.Connectors)
        edges.push_back(e);
    // With edges e1, e2, e3 this joins e3, e2, e1, so that to ends up with e1 in front again.
    for (auto e = edges.rbegin(); e != edges.rend(); ++e)
        to.ConnectNodes(copies.at((*e)->First), copies.at((*e)->Second));
    if (from.StartNode)
        to.StartNode = copies.at(from.StartNode);
    if (from.EndNode)
        to.EndNode = copies.at(from.EndNode);
}
