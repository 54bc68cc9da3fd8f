// The ordinal of each vertex of a graph (its index in Nodes), as the
// writers name vertices by it ("n0", "n1", ... or 0, 1, ...), found from the
// vertex's place in the graph's store instead of a table keyed by pointer:
// in a graph that has only gained vertices the place is the ordinal, and
// otherwise one flat array maps places to ordinals.
#pragma once

#include "graph.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

class VertexOrdinals {
public:
    explicit VertexOrdinals(const ZGraph& graph) : Graph(graph), InOrder(graph.NodesInStoreOrder())
    {
        if (InOrder)
            return;
        std::size_t places = 0;
        for (const ZNode* v : graph.Nodes)
            places = std::max(places, graph.IndexInStore(v) + 1);
        ByPlace.assign(places, 0);
        std::uint32_t ordinal = 0;
        for (const ZNode* v : graph.Nodes)
            ByPlace[graph.IndexInStore(v)] = ordinal++;
    }

    // Reads the place only, never the vertex itself.
    std::uint32_t operator()(const ZNode* v) const
    {
        const std::size_t place = Graph.IndexInStore(v);
        return InOrder ? static_cast<std::uint32_t>(place) : ByPlace[place];
    }

private:
    const ZGraph& Graph;
    bool InOrder;
    std::vector<std::uint32_t> ByPlace;
};

// Appends the number in decimal.
inline void AppendDecimal(std::string& out, std::int64_t number)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}
