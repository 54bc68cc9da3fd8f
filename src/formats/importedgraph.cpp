#include "importedgraph.h"

#include "gridlayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

bool IsWholeCell(double value)
{
    return std::floor(value) == value && value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// The cells of the vertices: their own when every vertex has a whole cell,
// their positions snapped when every vertex has a position, a layout otherwise.
std::vector<Cell> CellsOf(const ImportedGraph& imported)
{
    const auto& vertices = imported.Vertices;
    bool placed = true, whole = true;
    for (const ImportedGraph::Vertex& v : vertices) {
        placed = placed && v.Placed;
        whole = whole && v.Placed && IsWholeCell(v.X) && IsWholeCell(v.Y);
    }
    std::vector<Cell> cells;
    if (whole) {
        cells.reserve(vertices.size());
        for (const ImportedGraph::Vertex& v : vertices)
            cells.push_back(Cell{static_cast<std::int32_t>(v.X), static_cast<std::int32_t>(v.Y)});
        return cells;
    }
    if (placed) {
        std::vector<LayoutPoint> points;
        points.reserve(vertices.size());
        for (const ImportedGraph::Vertex& v : vertices)
            points.push_back(LayoutPoint{v.X, v.Y});
        return SnapToCells(points, imported.Edges);
    }
    return LayOutOnGrid(static_cast<std::uint32_t>(vertices.size()), imported.Edges);
}

}  // namespace

std::uint32_t ImportedGraph::VertexFor(const std::string& key)
{
    const auto [at, added] = ByKey.emplace(key, static_cast<std::uint32_t>(Vertices.size()));
    if (added)
        Vertices.push_back(Vertex{key});
    return at->second;
}

std::optional<std::uint32_t> ImportedGraph::FindVertex(const std::string& key) const
{
    const auto at = ByKey.find(key);
    if (at == ByKey.end())
        return std::nullopt;
    return at->second;
}

bool ImportedGraph::AddVertex(const std::string& key, Vertex vertex)
{
    if (!ByKey.emplace(key, static_cast<std::uint32_t>(Vertices.size())).second)
        return false;
    Vertices.push_back(std::move(vertex));
    return true;
}

std::unique_ptr<ZGraph> BuildGraph(const ImportedGraph& imported, const std::string& fileName,
                                   const MessageHandler& onMessage)
{
    const std::vector<Cell> cells = CellsOf(imported);
    auto graph = std::make_unique<ZGraph>();
    std::vector<ZNode*> nodes;
    nodes.reserve(imported.Vertices.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        ZNode* v = graph->AddNode(cells[i].Col, cells[i].Row);
        v->SetName(imported.Vertices[i].Name);
        nodes.push_back(v);
    }
    // The first of repeated edges is kept; ConnectNodes puts each new edge
    // first, so the last edge is joined first.
    std::size_t loops = 0, repeats = 0;
    std::vector<bool> kept(imported.Edges.size(), false);
    std::unordered_set<std::uint64_t> joined;
    joined.reserve(imported.Edges.size());
    for (std::size_t i = 0; i < imported.Edges.size(); ++i) {
        const auto [a, b] = imported.Edges[i];
        if (a == b)
            ++loops;
        else if (!joined.insert(std::uint64_t{std::min(a, b)} << 32 | std::max(a, b)).second)
            ++repeats;
        else
            kept[i] = true;
    }
    for (std::size_t i = imported.Edges.size(); i-- > 0;)
        if (kept[i])
            graph->ConnectNodes(nodes[imported.Edges[i].first], nodes[imported.Edges[i].second]);
    if (imported.Start)
        graph->StartNode = nodes[*imported.Start];
    if (imported.Finish && imported.Finish != imported.Start)
        graph->EndNode = nodes[*imported.Finish];
    if (onMessage && loops > 0)
        onMessage(fileName + ": " + std::to_string(loops) + " edge(s) from a vertex to itself left out");
    if (onMessage && repeats > 0)
        onMessage(fileName + ": " + std::to_string(repeats) + " repeated edge(s) left out");
    return graph;
}

std::vector<std::string> VertexKeys(const ZGraph& graph)
{
    std::unordered_map<std::string, std::uint32_t> uses;
    for (const ZNode* v : graph.Nodes)
        if (v->GetName())
            ++uses[std::string(v->NameBytes())];
    std::vector<std::string> keys;
    std::uint32_t ordinal = 0;
    for (const ZNode* v : graph.Nodes) {
        if (v->GetName() && uses[std::string(v->NameBytes())] == 1) {
            keys.emplace_back(v->NameBytes());
        } else {
            std::string key = "n" + std::to_string(ordinal);
            while (uses.count(key))
                key += '_';
            keys.push_back(key);
        }
        ++ordinal;
    }
    return keys;
}
