#include "gridlayout.h"

#include "cellplacer.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace {

// Forests with up to this many vertices are drawn by dot as trees.
constexpr std::uint32_t DotLimit = 5000;
// Graphs up to this size (vertices plus edges) go to neato, larger ones to sfdp.
constexpr std::size_t NeatoLimit = 600;
// At most this many connected parts go to Graphviz: its packing of parts
// takes time quadratic in their number (sfdp took minutes for 5,000 vertices
// without edges).
constexpr std::size_t GraphvizParts = 32;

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

// For each vertex, the first vertex of its connected part (union-find).
std::vector<std::uint32_t> PartRoots(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges)
{
    std::vector<std::uint32_t> parent(vertexCount);
    std::iota(parent.begin(), parent.end(), 0u);
    auto find = [&](std::uint32_t v) {
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    for (const LayoutEdge& e : edges) {
        const std::uint32_t a = find(e.first), b = find(e.second);
        if (a != b)
            parent[std::max(a, b)] = std::min(a, b);
    }
    for (std::uint32_t v = 0; v < vertexCount; ++v)
        parent[v] = parent[parent[v]];  // a root is smaller than its members: one step each
    return parent;
}

std::uint32_t ComponentCount(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges)
{
    const std::vector<std::uint32_t> root = PartRoots(vertexCount, edges);
    std::uint32_t count = 0;
    for (std::uint32_t v = 0; v < vertexCount; ++v)
        count += root[v] == v;
    return count;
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

// The connected parts: the vertices of part p are Members[Start[p] .. Start[p+1]),
// parts in the order of their first vertex, vertices in file order.
struct Parts {
    std::vector<std::uint32_t> PartOf;
    std::vector<std::uint32_t> Start;
    std::vector<std::uint32_t> Members;

    Parts(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges) : PartOf(vertexCount)
    {
        const std::vector<std::uint32_t> root = PartRoots(vertexCount, edges);
        std::vector<std::uint32_t> numberOfRoot(vertexCount, UINT32_MAX);
        std::uint32_t count = 0;
        for (std::uint32_t v = 0; v < vertexCount; ++v) {
            std::uint32_t& number = numberOfRoot[root[v]];
            if (number == UINT32_MAX)
                number = count++;
            PartOf[v] = number;
        }
        Start.assign(count + 1, 0);
        for (std::uint32_t v = 0; v < vertexCount; ++v)
            ++Start[PartOf[v] + 1];
        std::partial_sum(Start.begin(), Start.end(), Start.begin());
        Members.resize(vertexCount);
        std::vector<std::uint32_t> fill(Start.begin(), Start.end() - 1);
        for (std::uint32_t v = 0; v < vertexCount; ++v)
            Members[fill[PartOf[v]]++] = v;
    }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(Start.size() - 1); }
    std::uint32_t Size(std::uint32_t p) const { return Start[p + 1] - Start[p]; }
};

// The vertices chosen (keep[v]) renumbered from 0, and the edges between them.
std::uint32_t Subgraph(const std::vector<bool>& keep, const std::vector<LayoutEdge>& edges,
                       std::vector<std::uint32_t>& number, std::vector<LayoutEdge>& kept)
{
    std::uint32_t count = 0;
    number.assign(keep.size(), UINT32_MAX);
    for (std::size_t v = 0; v < keep.size(); ++v)
        if (keep[v])
            number[v] = count++;
    kept.clear();
    for (const LayoutEdge& e : edges)
        if (keep[e.first] && keep[e.second])
            kept.emplace_back(number[e.first], number[e.second]);
    return count;
}

// A scaled coordinate as a whole number; the scale keeps it within the
// picture's width, the bound only guards the rounding.
std::int64_t Round(long double value)
{
    return std::llround(std::clamp<long double>(value, -1e15L, 1e15L));
}

// Cells for a graph whose parts all go to one layout: Graphviz's, or the
// layered one beyond LayeredThreshold.
std::vector<Cell> LayOutWhole(std::uint32_t vertexCount, const std::vector<LayoutEdge>& edges)
{
    const std::string engine = LayoutEngineFor(vertexCount, edges);
    if (engine.empty())
        return LayeredLayout(vertexCount, edges);
    return SnapToCells(GraphvizLayout(vertexCount, edges, engine), edges);
}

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
    std::vector<Cell> cells(vertexCount);
    const Parts parts(vertexCount, edges);
    // The largest parts with edges go to Graphviz, the rest is packed.
    std::vector<std::uint32_t> order(parts.Count());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return parts.Size(a) > parts.Size(b); });
    std::vector<bool> large(parts.Count(), false);
    for (std::size_t k = 0; k < order.size() && k < GraphvizParts && parts.Size(order[k]) > 1; ++k)
        large[order[k]] = true;

    std::vector<bool> keep(vertexCount);
    for (std::uint32_t v = 0; v < vertexCount; ++v)
        keep[v] = large[parts.PartOf[v]];
    std::vector<std::uint32_t> number;
    std::vector<LayoutEdge> kept;
    const std::uint32_t largeCount = Subgraph(keep, edges, number, kept);
    std::int64_t left = 0, top = 0;
    if (largeCount > 0) {
        const std::vector<Cell> drawn = LayOutWhole(largeCount, kept);
        std::int64_t bottom = INT64_MIN;
        left = INT64_MAX;
        for (std::uint32_t v = 0; v < vertexCount; ++v) {
            if (!keep[v])
                continue;
            cells[v] = drawn[number[v]];
            left = std::min<std::int64_t>(left, cells[v].Col);
            bottom = std::max<std::int64_t>(bottom, cells[v].Row);
        }
        top = bottom + 3;
    }
    if (largeCount == vertexCount)
        return cells;

    // The small parts, each by levels, packed in rows of a square block
    // below the drawing: the tallest first, two cells between parts.
    keep.flip();
    const std::uint32_t smallCount = Subgraph(keep, edges, number, kept);
    const std::vector<Cell> levels = LayeredLayout(smallCount, kept);
    struct Box {
        std::uint32_t Part;
        std::int64_t Col, Row, Width, Height;
    };
    std::vector<Box> boxes;
    std::int64_t area = 0, widest = 0;
    for (std::uint32_t p = 0; p < parts.Count(); ++p) {
        if (large[p])
            continue;
        Box box{p, INT64_MAX, INT64_MAX, 0, 0};
        std::int64_t right = INT64_MIN, bottom = INT64_MIN;
        for (std::uint32_t k = parts.Start[p]; k < parts.Start[p + 1]; ++k) {
            const Cell c = levels[number[parts.Members[k]]];
            box.Col = std::min<std::int64_t>(box.Col, c.Col);
            box.Row = std::min<std::int64_t>(box.Row, c.Row);
            right = std::max<std::int64_t>(right, c.Col);
            bottom = std::max<std::int64_t>(bottom, c.Row);
        }
        box.Width = right - box.Col + 2;
        box.Height = bottom - box.Row + 2;
        area += box.Width * box.Height;
        widest = std::max(widest, box.Width);
        boxes.push_back(box);
    }
    std::stable_sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.Height > b.Height; });
    const std::int64_t width = std::max<std::int64_t>(widest, std::llround(std::ceil(std::sqrt(static_cast<double>(area)))));
    std::int64_t x = 0, y = 0, shelf = 0;
    for (const Box& box : boxes) {
        if (x > 0 && x + box.Width > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        for (std::uint32_t k = parts.Start[box.Part]; k < parts.Start[box.Part + 1]; ++k) {
            const std::uint32_t v = parts.Members[k];
            const Cell c = levels[number[v]];
            cells[v] = Cell{static_cast<std::int32_t>(left + x + c.Col - box.Col),
                            static_cast<std::int32_t>(top + y + c.Row - box.Row)};
        }
        x += box.Width;
        shelf = std::max(shelf, box.Height);
    }
    return cells;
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
    auto finite = [&](std::size_t i) { return std::isfinite(points[i].X) && std::isfinite(points[i].Y); };
    // In long double, so that the distance between -1.5e308 and 1.5e308 stays a number.
    using Real = long double;
    bool any = false;
    Real minX = 0, maxX = 0, minY = 0, maxY = 0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!finite(i))
            continue;
        const Real x = points[i].X, y = points[i].Y;
        minX = any ? std::min(minX, x) : x;
        maxX = any ? std::max(maxX, x) : x;
        minY = any ? std::min(minY, y) : y;
        maxY = any ? std::max(maxY, y) : y;
        any = true;
        ++n;
    }
    // The shortest edge becomes three cells long in its longer direction, so
    // that joined vertices stay two cells apart after rounding...
    Real shortest = 0;
    for (const LayoutEdge& e : edges) {
        if (!finite(e.first) || !finite(e.second))
            continue;
        const Real d = std::max(std::abs(Real{points[e.first].X} - points[e.second].X),
                                std::abs(Real{points[e.first].Y} - points[e.second].Y));
        if (d > 0 && (shortest == 0 || d < shortest))
            shortest = d;
    }
    const Real side = std::max(maxX - minX, maxY - minY);
    if (shortest == 0 && n > 0)  // no edges: the spacing of a square grid
        shortest = side / std::ceil(std::sqrt(static_cast<Real>(n)));
    Real scale = shortest > 0 ? 3 / shortest : 1;
    // ... unless the picture would then spread far beyond what its vertices need.
    const Real widest = 8 * std::ceil(std::sqrt(static_cast<Real>(n))) + 8;
    if (side * scale > widest)
        scale = widest / side;
    if (!std::isfinite(scale) || scale <= 0)
        scale = 1;

    std::vector<std::pair<std::int64_t, std::int64_t>> wanted;
    std::vector<std::size_t> index;
    wanted.reserve(n);
    index.reserve(n);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (finite(i)) {
            wanted.emplace_back(Round((points[i].X - minX) * scale), Round((points[i].Y - minY) * scale));
            index.push_back(i);
        }
    }
    CellPlacer placer(points.size());
    const std::vector<Cell> placed = placer.PlaceAll(wanted);
    std::int64_t bottom = 0;
    for (std::size_t k = 0; k < placed.size(); ++k) {
        cells[index[k]] = placed[k];
        bottom = std::max<std::int64_t>(bottom, placed[k].Row);
    }
    // Points that are not finite numbers have no place in the picture: below it.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!finite(i))
            cells[i] = placer.Place(0, bottom + 2);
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
