// A still copy of a graph's vertices and edges, flat and compact (about 28
// bytes a vertex with its share of edges), taken on the window's thread and
// written as a graph file by another thread while the graph goes on
// changing. The file reads back as the same graph: the vertices in Nodes
// order, the edges in Connectors order (the reader puts each edge first, so
// they are written last edge first).
#pragma once

#include "stream.h"

#include <cstdint>
#include <string>
#include <vector>

class ZGraph;

class GraphSnapshot {
public:
    // The graph as it is now.
    static GraphSnapshot Of(const ZGraph& graph);

    // Writes the snapshot as a graph file.
    void Write(TStream& out) const;

    std::size_t VertexCount() const { return Vertices.size(); }
    std::size_t EdgeCount() const { return Edges.size(); }

private:
    enum Role : std::uint8_t { Plain, Start, Finish };
    struct Vertex {
        std::int32_t X;
        std::int32_t Y;
        std::uint32_t Name;  // 1 + its index in Names; 0 for none
        Role Kind;
    };
    struct Edge {
        std::int32_t X1, Y1, X2, Y2;
    };
    std::vector<Vertex> Vertices;
    std::vector<std::string> Names;
    std::vector<Edge> Edges;
};
