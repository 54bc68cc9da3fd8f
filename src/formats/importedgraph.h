// A graph as a foreign format gives it, before it becomes a ZGraph: the
// vertices in file order, each with a name and perhaps a position, and the
// edges as pairs of vertex numbers. BuildGraph turns it into a graph on the
// grid, laying it out first when it has no cells.
#pragma once

#include "graph.h"
#include "graphfile.h"
#include "keyindex.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

// The longest name, or any other value, that a reader takes: a longer one
// is an error rather than a label no view can show.
inline constexpr std::size_t MaxNameBytes = 1 << 20;

struct ImportedGraph {
    struct Vertex {
        std::string Name;
        bool Placed = false;  // X and Y hold a position
        double X = 0;         // in cells when every coordinate is a whole number,
        double Y = 0;         // otherwise a layout's coordinates (y downwards)
    };
    using Edge = std::pair<std::uint32_t, std::uint32_t>;  // first, second

    std::vector<Vertex> Vertices;
    std::vector<Edge> Edges;  // in the order of the graph's edge list
    std::optional<std::uint32_t> Start;
    std::optional<std::uint32_t> Finish;
    // The file's edges are arcs: an arc and its opposite become one edge.
    bool Directed = false;
    // Edges whose label, and edges whose weight, the graph cannot keep.
    std::size_t EdgeLabels = 0;
    std::size_t EdgeWeights = 0;

    // The vertex with this key (its id in the file), added with the key as
    // its name when it is new.
    std::uint32_t VertexFor(std::string_view key);
    // The vertex with this key, if there is one.
    std::optional<std::uint32_t> FindVertex(std::string_view key) const;
    // Adds a vertex under a key; false when the key is taken.
    bool AddVertex(std::string_view key, Vertex vertex);
    // The same two under the key "n" and the number's decimal digits
    // (KeyIndex::InsertPrefixed).
    std::optional<std::uint32_t> FindVertexPrefixed(std::uint64_t number) const;
    bool AddVertexPrefixed(std::uint64_t number, Vertex vertex);
    // Room for this many vertices and edges (an estimate on the large side
    // costs address space only: memory no vertex reaches is never touched),
    // in huge pages where the system has them, so that filling a big graph
    // takes a page fault per 2 MiB rather than per 4 KiB.
    void Reserve(std::size_t vertices, std::size_t edges);
    // Forgets the keys, once every edge is read, so that their memory is
    // free before the graph is built; later lookups find nothing.
    void DropKeys();

private:
    // Adds the vertex when its key was new (added); returns added.
    bool KeepIfNew(bool added, Vertex&& vertex);

    KeyIndex ByKey;
};

// The graph on the grid: vertices in Vertices order; cells from the
// positions (snapped to distinct cells when they are not whole cells) or
// from a layout when a vertex has none. Self-loops and repeated edges are
// left out, line breaks in names become one space each (a .grf name is one
// line), and what was not kept is reported through onMessage, one message
// of each kind with its count, naming fileName.
// Positions that are not finite numbers are reported too (such a vertex
// counts as one without a position).
std::unique_ptr<ZGraph> BuildGraph(const ImportedGraph& imported, const std::string& fileName,
                                   const MessageHandler& onMessage);

// Keys for the vertices of a graph in Nodes order when a format names
// vertices by text: the vertex's name where it is set and no other vertex
// has it, otherwise "n" and its ordinal (with more "_" until no name has it).
std::vector<std::string> VertexKeys(const ZGraph& graph);
