// A second, plain implementation of the searches' answers, for the tests:
// quadratic Dijkstra and breadth-first distances over the edge list, and the
// recursive depth-first search. Independent of the program's searches; uses
// only the graph's vertices, edges and their ends.
#pragma once

#include "graph.h"

#include <cmath>
#include <limits>
#include <map>
#include <vector>

struct ReferenceGraph {
    std::vector<ZNode*> Nodes;
    std::map<const ZNode*, std::size_t> Index;
    std::vector<std::vector<std::size_t>> Near;  // neighbours, no order promised

    explicit ReferenceGraph(const ZGraph& g)
    {
        for (ZNode* v : g.Nodes) {
            Index[v] = Nodes.size();
            Nodes.push_back(v);
        }
        Near.resize(Nodes.size());
        for (const ZNodeConnector* e : g.Connectors) {
            Near[Index.at(e->First)].push_back(Index.at(e->Second));
            Near[Index.at(e->Second)].push_back(Index.at(e->First));
        }
    }

    static double Length(const ZNode* a, const ZNode* b) { return std::hypot(a->X - b->X, a->Y - b->Y); }

    // The least total length from s to t; infinity when t cannot be reached.
    double LeastLength(const ZNode* s, const ZNode* t) const
    {
        const double none = std::numeric_limits<double>::infinity();
        std::vector<double> dist(Nodes.size(), none);
        std::vector<bool> done(Nodes.size(), false);
        dist[Index.at(s)] = 0;
        for (;;) {
            std::size_t u = Nodes.size();
            for (std::size_t i = 0; i < Nodes.size(); ++i)
                if (!done[i] && dist[i] < none && (u == Nodes.size() || dist[i] < dist[u]))
                    u = i;
            if (u == Nodes.size())
                return none;
            if (Nodes[u] == t)
                return dist[u];
            done[u] = true;
            for (std::size_t w : Near[u])
                dist[w] = std::min(dist[w], dist[u] + Length(Nodes[u], Nodes[w]));
        }
    }

    // The fewest edges from s to t; -1 when t cannot be reached.
    int FewestEdges(const ZNode* s, const ZNode* t) const
    {
        std::vector<int> hops(Nodes.size(), -1);
        std::vector<std::size_t> queue{Index.at(s)};
        hops[queue[0]] = 0;
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (std::size_t w : Near[queue[i]])
                if (hops[w] < 0) {
                    hops[w] = hops[queue[i]] + 1;
                    queue.push_back(w);
                }
        return hops[Index.at(t)];
    }
};

// The recursive depth-first search from v, neighbours in the order of each
// vertex's edges, stopping at t: visited in visit order, path S first.
inline bool ReferenceDepthFirst(ZNode* v, const ZNode* t, std::map<const ZNode*, bool>& seen,
                                std::vector<ZNode*>& visited, std::vector<ZNode*>& path)
{
    seen[v] = true;
    visited.push_back(v);
    path.push_back(v);
    if (v == t)
        return true;
    for (ZNodeConnector* e : v->Links) {
        ZNode* w = e->OtherEnd(v);
        if (!seen[w] && ReferenceDepthFirst(w, t, seen, visited, path))
            return true;
    }
    path.pop_back();
    return false;
}

// True when path runs from t back to s along edges of the graph, no vertex twice.
inline bool IsPathBetween(const std::vector<ZNode*>& path, const ZNode* s, const ZNode* t)
{
    if (path.empty() || path.front() != t || path.back() != s)
        return false;
    std::map<const ZNode*, int> count;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (++count[path[i]] > 1)
            return false;
        if (i > 0 && !path[i]->ConnectorTo(path[i - 1]))
            return false;
    }
    return true;
}
