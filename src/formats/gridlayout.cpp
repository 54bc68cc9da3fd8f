#include "gridlayout.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <unordered_set>

namespace {

// Forests with up to this many vertices are drawn by dot as trees.
constexpr std::uint32_t DotLimit = 5000;
// Graphs up to this size (vertices plus edges) go to neato, larger ones to sfdp.
constexpr std::size_t NeatoLimit = 600;

// Adjacency in compressed rows: the neighbours of v are Targets[Start[v] .. Start[v+1]).
struct Adjacency {
    std::vector<std::uint32_t> Start;
    std::vector<std::uint32_t> Targets;

    Adjacency(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges) : Start(vertexCount + 1, 0)
    {
        for (const LayoutEdge& e : edges) {
            ++Start[e.first + 1];
            ++Start[e.second + 1];
        }
        std::partial_sum(Start.begin(), Start.end(), Start.begin());
        Targets.resize(Start.back());
        std::vector<std::uint32_t> fill(Start.begin(), Start.end() - 1);
        for (const LayoutEdge& e : edges) {
            Targets[fill[e.first]++] = e.second;
            Targets[fill[e.second]++] = e.first;
        }
    }
};

std::uint32_t ComponentCount(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges)
{
    std::vector<std::uint32_t> parent(vertexCount);
    std::iota(parent.begin(), parent.end(), 0u);
    auto find = [&](std::uint32_t v) {
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    std::uint32_t count = vertexCount;
    for (const LayoutEdge& e : edges) {
        const std::uint32_t a = find(e.first), b = find(e.second);
        if (a != b) {
            parent[a] = b;
            --count;
        }
    }
    return count;
}

std::uint64_t CellKey(std::int64_t col, std::int64_t row)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(col)) << 32) | static_cast<std::uint32_t>(row);
}

// One Graphviz context for the life of the program: Graphviz 2.42 frees its
// font cache with a context but keeps using it in the next one.
GVC_t* Graphviz()
{
    static GVC_t* const context = gvContext();
    return context;
}
struct GraphDeleter {
    void operator()(Agraph_t* g) const { agclose(g); }
};

}  // namespace

std::string LayoutEngineFor(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges)
{
    const std::size_t size = std::size_t{vertexCount} + edges.size();
    if (vertexCount == 0 || size > LayeredThreshold)
        return {};
    if (vertexCount <= DotLimit && !edges.empty() && edges.size() + ComponentCount(vertexCount, edges) == vertexCount)
        return "dot";
    return size <= NeatoLimit ? "neato" : "sfdp";
}

std::vector<Cell> LayOutOnGrid(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges)
{
    const std::string engine = LayoutEngineFor(vertexCount, edges);
    if (engine.empty())
        return LayeredLayout(vertexCount, edges);
    return SnapToCells(GraphvizLayout(vertexCount, edges, engine), edges);
}

std::vector<LayoutPoint> GraphvizLayout(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges,
                                        const std::string& engine)
{
    agseterr(AGMAX);  // warnings about the layout's quality are of no use here
    GVC_t* gvc = Graphviz();
    char name[] = "g";
    std::unique_ptr<Agraph_t, GraphDeleter> g(agopen(name, Agundirected, nullptr));
    if (!gvc || !g)
        throw std::bad_alloc();
    char shape[] = "shape", point[] = "point", width[] = "width", small[] = "0.1", label[] = "label", none[] = "";
    agattr(g.get(), AGNODE, shape, point);
    agattr(g.get(), AGNODE, width, small);
    agattr(g.get(), AGNODE, label, none);
    std::vector<Agnode_t*> nodes(vertexCount);
    for (std::uint32_t v = 0; v < vertexCount; ++v) {
        std::string id = std::to_string(v);
        nodes[v] = agnode(g.get(), id.data(), 1);
    }
    for (const LayoutEdge& e : edges)
        agedge(g.get(), nodes[e.first], nodes[e.second], nullptr, 1);
    if (gvLayout(gvc, g.get(), engine.c_str()) != 0)
        throw std::runtime_error("Graphviz cannot lay out the graph with " + engine);
    std::vector<LayoutPoint> points(vertexCount);
    for (std::uint32_t v = 0; v < vertexCount; ++v)
        points[v] = LayoutPoint{ND_coord(nodes[v]).x, -ND_coord(nodes[v]).y};
    gvFreeLayout(gvc, g.get());
    return points;
}

std::vector<Cell> SnapToCells(const std::vector<LayoutPoint>& points, const std::vector<LayoutEdge>& edges)
{
    std::vector<Cell> cells(points.size());
    if (points.empty())
        return cells;
    double minX = points[0].X, maxX = minX, minY = points[0].Y, maxY = minY;
    for (const LayoutPoint& p : points) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    // The shortest edge becomes three cells long in its longer direction, so
    // that joined vertices stay two cells apart after rounding...
    double shortest = 0;
    for (const LayoutEdge& e : edges) {
        const double d = std::max(std::abs(points[e.first].X - points[e.second].X),
                                  std::abs(points[e.first].Y - points[e.second].Y));
        if (d > 0 && (shortest == 0 || d < shortest))
            shortest = d;
    }
    const double n = static_cast<double>(points.size());
    const double side = std::max(maxX - minX, maxY - minY);
    if (shortest == 0)  // no edges: the spacing of a square grid
        shortest = side / std::ceil(std::sqrt(n));
    double scale = shortest > 0 ? 3.0 / shortest : 1.0;
    // ... unless the picture would then spread far beyond what its vertices need.
    const double widest = 8.0 * std::ceil(std::sqrt(n)) + 8.0;
    if (side * scale > widest)
        scale = widest / side;

    std::unordered_set<std::uint64_t> taken;
    taken.reserve(points.size() * 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::int64_t col = std::llround((points[i].X - minX) * scale);
        const std::int64_t row = std::llround((points[i].Y - minY) * scale);
        // Rings of growing distance around the wanted cell, nearest first within a ring.
        bool placed = false;
        for (std::int64_t r = 0; !placed; ++r) {
            std::int64_t bestC = 0, bestR = 0, bestD = -1;
            for (std::int64_t dr = -r; dr <= r; ++dr) {
                for (std::int64_t dc = -r; dc <= r; ++dc) {
                    if (std::max(std::abs(dr), std::abs(dc)) != r)
                        continue;
                    const std::int64_t d = dr * dr + dc * dc;
                    if ((bestD < 0 || d < bestD) && !taken.count(CellKey(col + dc, row + dr))) {
                        bestC = col + dc;
                        bestR = row + dr;
                        bestD = d;
                    }
                }
            }
            if (bestD >= 0) {
                taken.insert(CellKey(bestC, bestR));
                cells[i] = Cell{static_cast<std::int32_t>(bestC), static_cast<std::int32_t>(bestR)};
                placed = true;
            }
        }
    }
    return cells;
}

std::vector<Cell> LayeredLayout(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges)
{
    const Adjacency adjacency(vertexCount, edges);
    std::vector<Cell> cells(vertexCount);
    std::vector<bool> seen(vertexCount, false);
    std::vector<std::uint32_t> level, next;
    std::int64_t row = 0;
    for (std::uint32_t first = 0; first < vertexCount; ++first) {
        if (seen[first])
            continue;
        seen[first] = true;
        level.assign(1, first);
        while (!level.empty()) {
            const std::int64_t half = static_cast<std::int64_t>(level.size() / 2);
            for (std::size_t i = 0; i < level.size(); ++i) {
                const std::int64_t col = 2 * (static_cast<std::int64_t>(i) - half);
                cells[level[i]] = Cell{static_cast<std::int32_t>(col), static_cast<std::int32_t>(row)};
            }
            next.clear();
            for (std::uint32_t v : level) {
                for (std::uint32_t k = adjacency.Start[v]; k < adjacency.Start[v + 1]; ++k) {
                    const std::uint32_t w = adjacency.Targets[k];
                    if (!seen[w]) {
                        seen[w] = true;
                        next.push_back(w);
                    }
                }
            }
            level.swap(next);
            row += 2;
        }
    }
    return cells;
}
