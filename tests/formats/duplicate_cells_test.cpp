// Vertices that a file puts on one cell: each later one moves to a free
// cell nearby, the others keep theirs, and the edges stay with the
// vertices they joined, through a .grf too.
#include "formats_fixture.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using NamedEdge = std::pair<std::string, std::string>;

std::vector<NamedEdge> EdgesOf(const ZGraph& graph)
{
    std::vector<NamedEdge> edges;
    for (const ZNodeConnector* e : graph.Connectors)
        edges.emplace_back(e->First->NameBytes(), e->Second->NameBytes());
    std::sort(edges.begin(), edges.end());
    return edges;
}

std::vector<std::pair<int, int>> CellsOf(const ZGraph& graph)
{
    std::vector<std::pair<int, int>> cells;
    for (const ZNode* v : graph.Nodes)
        cells.emplace_back(v->X, v->Y);
    return cells;
}

}  // namespace

TEST_F(FormatsTest, VerticesOnOneCellMoveAndKeepTheirEdges)
{
    // a, b and d on one cell; c on the cell above it, where b would go first.
    const std::string graphml =
        "<graphml><key id=\"x\" attr.name=\"x\"/><key id=\"y\" attr.name=\"y\"/><graph>"
        "<node id=\"a\"><data key=\"x\">0</data><data key=\"y\">0</data></node>"
        "<node id=\"b\"><data key=\"x\">0</data><data key=\"y\">0</data></node>"
        "<node id=\"c\"><data key=\"x\">0</data><data key=\"y\">-1</data></node>"
        "<node id=\"d\"><data key=\"x\">0.0</data><data key=\"y\">0</data></node>"
        "<edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"c\"/><edge source=\"c\" target=\"d\"/>"
        "</graph></graphml>";
    const std::string json = R"({"nodes": [{"id": "a", "x": 0, "y": 0}, {"id": "b", "x": 0, "y": 0},
        {"id": "c", "x": 0, "y": -1}, {"id": "d", "x": 0, "y": 0}],
        "edges": [{"source": "a", "target": "b"}, {"source": "b", "target": "c"}, {"source": "c", "target": "d"}]})";
    const std::vector<NamedEdge> edges = {{"a", "b"}, {"b", "c"}, {"c", "d"}};
    for (const auto& [name, format, text] : {std::tuple{"g.graphml", GraphFormat::GraphML, graphml},
                                             std::tuple{"g.json", GraphFormat::Json, json}}) {
        SCOPED_TRACE(name);
        const std::string path = Put(name, text);
        std::vector<std::string> messages;
        const auto graph = ReadGraphFile(path, format, [&](const std::string& m) { messages.push_back(m); });
        // Only b and d move, each to a free cell next to it.
        EXPECT_EQ(CellsOf(*graph), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, -1}, {0, 1}}));
        EXPECT_EQ(EdgesOf(*graph), edges);
        EXPECT_NE(std::find(messages.begin(), messages.end(),
                            path + ": 2 vertex(es) on a cell that another vertex has moved to the nearest free cell"),
                  messages.end());
        // The .grf names edges by cells: they still join the same vertices.
        EXPECT_EQ(EdgesOf(*GraphOf(GrfOf(*graph))), edges);
    }
}
