#include "importedgraph.h"

#include "cellplacer.h"
#include "gridlayout.h"
#include "hugepages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

bool IsWholeCell(double value)
{
    return std::floor(value) == value && value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// Whether the whole cells of the vertices are all distinct, found with one
// bit a cell of their box when that box holds at most 64 cells a vertex
// (as a grid's files do); cells then holds them in vertex order. False
// leaves the clashes, or a box too big, to the cell placer.
bool DistinctCells(const std::vector<ImportedGraph::Vertex>& vertices, std::vector<Cell>& cells)
{
    if (vertices.empty())
        return false;
    std::int64_t minCol = INT64_MAX, maxCol = INT64_MIN, minRow = INT64_MAX, maxRow = INT64_MIN;
    for (const ImportedGraph::Vertex& v : vertices) {
        const auto col = static_cast<std::int64_t>(v.X), row = static_cast<std::int64_t>(v.Y);
        minCol = std::min(minCol, col);
        maxCol = std::max(maxCol, col);
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
    }
    const auto width = static_cast<std::uint64_t>(maxCol - minCol) + 1, height = static_cast<std::uint64_t>(maxRow - minRow) + 1;
    const std::uint64_t limit = 64 * static_cast<std::uint64_t>(vertices.size()) + 4096;
    if (width > limit || height > limit / width)
        return false;
    std::vector<std::uint64_t> taken((width * height + 63) / 64);
    ReserveHuge(cells, vertices.size());
    for (const ImportedGraph::Vertex& v : vertices) {
        const auto col = static_cast<std::int64_t>(v.X), row = static_cast<std::int64_t>(v.Y);
        const std::uint64_t bit = static_cast<std::uint64_t>(row - minRow) * width + static_cast<std::uint64_t>(col - minCol);
        std::uint64_t& word = taken[bit / 64];
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        if (word & mask) {
            cells.clear();
            return false;
        }
        word |= mask;
        cells.push_back(Cell{static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)});
    }
    return true;
}

// The cells of the vertices: their own when every vertex has a whole cell
// (a vertex whose cell an earlier one has moves to a free one nearby and is
// counted in moved), their positions snapped when every vertex has a
// position, a layout otherwise. A position that is not a finite number
// counts as none; notFinite counts them.
std::vector<Cell> CellsOf(const ImportedGraph& imported, std::size_t& notFinite, std::size_t& moved)
{
    const auto& vertices = imported.Vertices;
    bool placed = true, whole = true;
    notFinite = 0;
    for (const ImportedGraph::Vertex& v : vertices) {
        const bool finite = std::isfinite(v.X) && std::isfinite(v.Y);
        if (v.Placed && !finite)
            ++notFinite;
        placed = placed && v.Placed && finite;
        whole = whole && placed && IsWholeCell(v.X) && IsWholeCell(v.Y);
    }
    std::vector<Cell> cells;
    if (whole && DistinctCells(vertices, cells))
        return cells;
    if (whole) {
        std::vector<std::pair<std::int64_t, std::int64_t>> wanted;
        ReserveHuge(wanted, vertices.size());
        for (const ImportedGraph::Vertex& v : vertices)
            wanted.emplace_back(static_cast<std::int64_t>(v.X), static_cast<std::int64_t>(v.Y));
        cells = CellPlacer(vertices.size()).PlaceAll(wanted);
        for (std::size_t i = 0; i < cells.size(); ++i)
            moved += cells[i].Col != wanted[i].first || cells[i].Row != wanted[i].second;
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

std::uint32_t ImportedGraph::VertexFor(std::string_view key)
{
    const auto [index, added] = ByKey.Insert(key);
    if (added)
        Vertices.push_back(Vertex{std::string(key)});
    return index;
}

std::optional<std::uint32_t> ImportedGraph::FindVertex(std::string_view key) const
{
    return ByKey.Find(key);
}

bool ImportedGraph::AddVertex(std::string_view key, Vertex vertex)
{
    return KeepIfNew(ByKey.Insert(key).second, std::move(vertex));
}

std::optional<std::uint32_t> ImportedGraph::FindVertexPrefixed(std::uint64_t number) const
{
    return ByKey.FindPrefixed(number);
}

bool ImportedGraph::AddVertexPrefixed(std::uint64_t number, Vertex vertex)
{
    return KeepIfNew(ByKey.InsertPrefixed(number).second, std::move(vertex));
}

bool ImportedGraph::KeepIfNew(bool added, Vertex&& vertex)
{
    if (added)
        Vertices.push_back(std::move(vertex));
    return added;
}

void ImportedGraph::Reserve(std::size_t vertices, std::size_t edges)
{
    ReserveHuge(Vertices, vertices);
    ReserveHuge(Edges, edges);
}

void ImportedGraph::DropKeys()
{
    ByKey.Clear();
}

namespace {

struct EdgeCounts {
    std::size_t Loops = 0;
    std::size_t Repeats = 0;
    std::size_t Opposites = 0;  // arcs whose opposite came first
    std::size_t Kept = 0;
};

// Marks the edges that the graph keeps: the first of repeated edges, the
// first of an arc and its opposite; no self-loops. The edges are grouped by
// their smaller vertex (a counting sort, in file order), and each group is
// sorted by the larger one, so that the edges of a pair come together in
// file order.
EdgeCounts ChooseEdges(const ImportedGraph& imported, std::vector<bool>& kept)
{
    EdgeCounts counts;
    const std::vector<ImportedGraph::Edge>& edges = imported.Edges;
    kept.assign(edges.size(), false);
    // end[v]: first the number of edges whose smaller vertex is v - 1, then
    // where the group of v starts, and once filled where it ends.
    std::vector<std::uint32_t> end;
    ReserveHuge(end, imported.Vertices.size() + 1);
    end.resize(imported.Vertices.size() + 1);
    for (const auto& [a, b] : edges) {
        if (a == b)
            ++counts.Loops;
        else
            ++end[std::min(a, b) + 1];
    }
    for (std::size_t v = 1; v < end.size(); ++v)
        end[v] += end[v - 1];
    std::vector<std::uint32_t> order;
    ReserveHuge(order, end.back());
    order.resize(end.back());
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (edges[i].first != edges[i].second)
            order[end[std::min(edges[i].first, edges[i].second)]++] = static_cast<std::uint32_t>(i);
    const auto larger = [&](std::uint32_t i) { return std::max(edges[i].first, edges[i].second); };
    std::uint32_t begin = 0;
    for (std::size_t v = 0; v + 1 < end.size(); ++v) {
        const auto first = order.begin() + begin, last = order.begin() + end[v];
        begin = end[v];
        const auto byLarger = [&](std::uint32_t i, std::uint32_t j) { return larger(i) < larger(j); };
        if (last - first > 16) {
            std::stable_sort(first, last, byLarger);
        } else {
            // A vertex's few edges: sorted in place, without stable_sort's buffer.
            for (auto at = first + (last > first ? 1 : 0); at < last; ++at)
                for (auto back = at; back > first && byLarger(*back, back[-1]); --back)
                    std::iter_swap(back, back - 1);
        }
        // Of each pair, which directions have come: 1 from the smaller
        // number to the larger, 2 back.
        std::uint8_t seen = 0;
        for (auto at = first; at != last; ++at) {
            if (at == first || larger(*at) != larger(at[-1]))
                seen = 0;
            const auto [a, b] = edges[*at];
            const std::uint8_t direction = !imported.Directed || a < b ? 1 : 2;
            if (seen & direction)
                ++counts.Repeats;
            else if (seen != 0)
                ++counts.Opposites;
            else
                kept[*at] = true;
            seen |= direction;
            counts.Kept += kept[*at];
        }
    }
    return counts;
}

}  // namespace

std::unique_ptr<ZGraph> BuildGraph(const ImportedGraph& imported, const std::string& fileName,
                                   const MessageHandler& onMessage)
{
    std::size_t notFinite = 0, moved = 0;
    const std::vector<Cell> cells = CellsOf(imported, notFinite, moved);
#ifdef __GLIBC__
    // A layout's lists are freed by now, but the allocator keeps much of
    // their memory for later blocks; the graph's stores take theirs from the
    // system, so it is handed back first and the peak stays that of the
    // imported graph and the new one.
    malloc_trim(0);
#endif
    if (onMessage && notFinite > 0)
        onMessage(fileName + ": " + std::to_string(notFinite) +
                  " position(s) that are not finite numbers ignored; the graph is laid out");
    auto graph = std::make_unique<ZGraph>();
    graph->ReserveCells(cells.size());
    std::vector<ZNode*> nodes;
    ReserveHuge(nodes, imported.Vertices.size());
    std::size_t brokenNames = 0;
    // Each cell's slot lies anywhere in the cell index: the slots of a batch
    // of cells are asked for before they are added, so that the memory
    // reads overlap (as the .grf reader does).
    constexpr std::size_t Batch = 64;
    const CellIndex& index = graph->Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i % Batch == 0)
            for (std::size_t k = i; k < std::min(i + Batch, cells.size()); ++k)
                index.PrefetchHome(index.HashOf(cells[k].Col, cells[k].Row));
        ZNode* v = graph->AddNode(cells[i].Col, cells[i].Row);
        const std::string& name = imported.Vertices[i].Name;
        if (HasLineBreak(name)) {
            v->SetName(JoinedLines(name));
            ++brokenNames;
        } else {
            v->SetName(name);
        }
        nodes.push_back(v);
    }
    std::vector<bool> kept;
    const EdgeCounts counts = ChooseEdges(imported, kept);
    // ConnectNodes puts each new edge first, so the last edge is joined first.
    // The ends of an edge lie anywhere in memory: those of the edges a few
    // places ahead are asked for first, so that the reads overlap.
    constexpr std::size_t Ahead = 8;
    const auto& edges = imported.Edges;
    for (std::size_t i = edges.size(); i-- > 0;) {
        if (i >= 2 * Ahead) {
            __builtin_prefetch(&nodes[edges[i - 2 * Ahead].first]);
            __builtin_prefetch(&nodes[edges[i - 2 * Ahead].second]);
        }
        if (i >= Ahead) {
            __builtin_prefetch(nodes[edges[i - Ahead].first]);
            __builtin_prefetch(nodes[edges[i - Ahead].second]);
        }
        if (kept[i])
            graph->ConnectNodes(nodes[edges[i].first], nodes[edges[i].second]);
    }
    if (imported.Start)
        graph->StartNode = nodes[*imported.Start];
    if (imported.Finish && imported.Finish != imported.Start)
        graph->EndNode = nodes[*imported.Finish];
    if (!onMessage)
        return graph;
    const auto report = [&](std::size_t count, const std::string& what) {
        if (count > 0)
            onMessage(fileName + ": " + std::to_string(count) + " " + what);
    };
    report(moved, "vertex(es) on a cell that another vertex has moved to the nearest free cell");
    report(brokenNames, "name(s) with line breaks: each line break became a space");
    if (imported.Directed)
        report(counts.Kept + counts.Opposites, "arc(s) of a directed graph read as undirected edges");
    report(counts.Opposites, "arc(s) joined with the opposite arc into one edge");
    report(counts.Loops, "edge(s) from a vertex to itself left out");
    report(counts.Repeats, "repeated edge(s) left out");
    report(imported.EdgeLabels, "edge label(s) left out");
    report(imported.EdgeWeights, "edge weight(s) left out");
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
