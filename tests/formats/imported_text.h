// An imported graph as text, one line per vertex and edge, for comparing
// what two readers make of the same file.
#pragma once

#include "importedgraph.h"

#include <cstdio>
#include <string>

inline std::string ImportedText(const ImportedGraph& graph)
{
    std::string text = graph.Directed ? "digraph\n" : "graph\n";
    char number[64];
    for (const ImportedGraph::Vertex& v : graph.Vertices) {
        text += "vertex \"" + v.Name + "\"";
        if (v.Placed) {
            std::snprintf(number, sizeof number, " at %.17g,%.17g", v.X, v.Y);
            text += number;
        } else if (v.X != 0 || v.Y != 0) {
            text += " with a position that is not placed";
        }
        text += "\n";
    }
    for (const ImportedGraph::Edge& e : graph.Edges)
        text += "edge " + std::to_string(e.first) + " " + std::to_string(e.second) + "\n";
    text += "start " + (graph.Start ? std::to_string(*graph.Start) : "none") + ", finish " +
            (graph.Finish ? std::to_string(*graph.Finish) : "none") + ", edge labels " +
            std::to_string(graph.EdgeLabels) + ", edge weights " + std::to_string(graph.EdgeWeights) + "\n";
    return text;
}
