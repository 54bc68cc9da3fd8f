// Small random graphs for comparing the searches with the literal level
// scan: shared cells, repeated and self-joining edges, several components,
// deletions, and start and end anywhere.
#pragma once

#include "graph.h"

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// Fills the empty graph g and picks two different vertices of it as start
// and end; {none, none} when it has fewer than two vertices or the pick
// fell on one vertex twice.
inline std::pair<ZNode*, ZNode*> MakeRandomSearchGraph(std::mt19937& rng, ZGraph& g)
{
    const int side = 2 + static_cast<int>(rng() % 5);
    const int vertices = 2 + static_cast<int>(rng() % 40);
    std::uniform_int_distribution<int> cell(0, side - 1);
    for (int i = 0; i < vertices; ++i)
        g.AddNode(cell(rng), cell(rng));
    const int edges = static_cast<int>(rng() % (2 * vertices + 1));
    // Edges by cell, as a file names them (a cell may hold no vertex, two
    // vertices, or name the same vertex at both ends), and by vertex, as
    // the editor joins them.
    std::vector<ZNode*> made(g.Nodes.begin(), g.Nodes.end());
    for (int i = 0; i < edges; ++i) {
        ZNode* a = g.NodeAt(cell(rng), cell(rng));
        ZNode* b = g.NodeAt(cell(rng), cell(rng));
        if (rng() % 2) {
            a = made[rng() % made.size()];
            b = made[rng() % made.size()];
        }
        if (a && b)
            g.ConnectNodes(a, b);
    }
    if (rng() % 4 == 0)
        g.DeleteNode(cell(rng), cell(rng));
    std::vector<ZNode*> all(g.Nodes.begin(), g.Nodes.end());
    if (all.size() < 2)
        return {nullptr, nullptr};
    ZNode* s = all[rng() % all.size()];
    ZNode* e = all[rng() % all.size()];
    if (s == e)
        return {nullptr, nullptr};
    return {s, e};
}

// The Tag of every vertex, in list order.
inline std::vector<std::int32_t> TagsOf(const ZGraph& g)
{
    std::vector<std::int32_t> tags;
    for (ZNode* v : g.Nodes)
        tags.push_back(v->Tag);
    return tags;
}
