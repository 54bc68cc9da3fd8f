// Node-link JSON that other programs write, and JSON made to hurt: ids
// nested 70,000 deep, ids that are not strings or numbers, numbers out of
// range; names from label or name; "edges" and "links"; directed graphs.
#include "formats_fixture.h"
#include "nodelink.h"

#include <vector>

namespace {


// The message of the FormatError that parsing the text throws, or "no error".
std::string ParseError(const std::string& text)
{
    try {
        ParseNodeLink(text, "g.json");
    } catch (const FormatError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST_F(FormatsTest, JsonNestedTooDeepIsAFormatErrorAtItsPlace)
{
    // An id 70,000 lists deep: the 513th level opens at the 510th "[" of the id.
    const std::string prefix = "{\"nodes\": [{\"id\": ";
    const std::string deepId = prefix + std::string(70000, '[') + std::string(70000, ']') + "}]}";
    EXPECT_EQ(ParseError(deepId), "g.json, line 1, column " + std::to_string(prefix.size() + 510) +
                                      ": the lists and objects are nested deeper than 512 levels");
    // The same read from a file, and deep objects in a member nobody reads.
    std::string objects = "{\"graph\":\n";
    for (int i = 0; i < 70000; ++i)
        objects += "{\"a\":";
    const std::string path = Put("deep.json", objects);
    const std::string message = ReadError(path, GraphFormat::Json);
    EXPECT_EQ(message.rfind(path + ", line 2, column 2556: the lists and objects are nested deeper", 0), 0u) << message;
    // 512 levels are read; brackets inside strings are not levels.
    const std::string deepest = "{\"nodes\": [{\"id\": 1, \"deep\": " + std::string(509, '[') + std::string(509, ']') +
                                ", \"label\": \"" + std::string(1000, '[') + "\\\"{{\"}]}";
    EXPECT_EQ(ParseError(deepest), "no error");
    EXPECT_EQ(NamesOf(ParseNodeLink(deepest, "g.json")), std::vector<std::string>{std::string(1000, '[') + "\"{{"});
}

TEST_F(FormatsTest, JsonIdsMustBeStringsOrNumbers)
{
    const struct {
        const char* Text;
        const char* What;
    } cases[] = {
        {R"({"nodes": [{"id": [1, [2]]}]})", "g.json: nodes[0]: the id is not a string or a number"},
        {R"({"nodes": [{"id": 1}, {"id": {"a": 1}}]})", "g.json: nodes[1]: the id is not a string or a number"},
        {R"({"nodes": [{"id": true}]})", "g.json: nodes[0]: the id is not a string or a number"},
        {R"({"nodes": [{"id": null}]})", "g.json: nodes[0]: the id is not a string or a number"},
        {R"({"nodes": [{"id": 1}], "edges": [{"source": 1, "target": [1]}]})",
         "g.json: edges[0]: the target is not a string or a number"},
        {R"({"nodes": [{"id": 1}], "edges": [{"source": 1, "target": "1"}]})",
         "g.json: edges[0] names an unknown vertex \"1\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ParseError(c.Text), c.What);
    }
}

TEST_F(FormatsTest, JsonErrorsNameTheLineAndColumn)
{
    const struct {
        const char* Text;
        const char* What;
    } cases[] = {
        {"{\"nodes\": [\n {\"id\": 1, \"x\": 1e400, \"y\": 0}]}",
         "g.json, line 2, column 17: the number 1e400 is out of range"},
        {"{\"nodes\": [{\"id\": -2.5E+309}]}", "g.json, line 1, column 19: the number -2.5E+309 is out of range"},
        {"{\"nodes\": [{\"id\": 1}],\n\"graph\": {\"n\": 1" "000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000}}",
         "g.json, line 2, column 16: the number 1000000000000000000000000000000000000000 is out of range"},
        // Columns count characters, not bytes.
        {"{\"nodes\": [{\"id\": \"\xC3\x89lan\"},,]}", "g.json, line 1, column 27: syntax error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::string message = ParseError(c.Text);
        EXPECT_EQ(message.rfind(c.What, 0), 0u) << message;
    }
    // Too small is zero, as the parser reads it; in a string it is text.
    const ImportedGraph graph =
        ParseNodeLink(R"({"nodes": [{"id": "1e400", "x": 1e-400, "y": 2}]})", "g.json");
    EXPECT_EQ(graph.Vertices[0].X, 0.0);
}

TEST_F(FormatsTest, JsonNamesComeFromLabelThenNameThenId)
{
    const ImportedGraph graph = ParseNodeLink(R"({"nodes": [
        {"id": 1, "name": "nama", "label": "label"},
        {"label": "label", "id": 2, "name": "nama"},
        {"id": 3, "name": "nama"},
        {"id": 4, "label": 4.5, "name": "nama"},
        {"id": 5, "label": null, "name": {"x": 1}},
        {"id": "enam", "label": ""}]})",
                                              "g.json");
    EXPECT_EQ(NamesOf(graph), (std::vector<std::string>{"label", "label", "nama", "4.5", "5", ""}));
}

TEST_F(FormatsTest, JsonEdgesComeFromEdgesOrLinks)
{
    const struct {
        const char* Text;
        std::size_t Edges;
    } cases[] = {
        {R"({"nodes": [{"id": 0}, {"id": 1}], "edges": [{"source": 0, "target": 1}]})", 1},
        {R"({"nodes": [{"id": 0}, {"id": 1}], "links": [{"source": 0, "target": 1}]})", 1},
        {R"({"nodes": [{"id": 0}, {"id": 1}], "links": [], "edges": [{"source": 1, "target": 0}]})", 1},
        {R"({"nodes": [{"id": 0}, {"id": 1}]})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ParseNodeLink(c.Text, "g.json").Edges.size(), c.Edges);
    }
    // We write "edges", the key NetworkX 3 reads by default.
    WriteGraphFile(*GraphOf("NODE 0 0 a\nNODE 2 0 b\nCONNECTOR 0 0 2 0\n"), Dir + "/ours.json", GraphFormat::Json);
    const std::string ours = Slurp(Dir + "/ours.json");
    EXPECT_NE(ours.find("\"edges\": [\n  {\"source\": 0, \"target\": 1}]"), std::string::npos) << ours;
    EXPECT_EQ(ours.find("links"), std::string::npos) << ours;
}

TEST_F(FormatsTest, DirectedJsonIsMarkedAndItsEdgeDataCounted)
{
    // NetworkX's node_link_data with its defaults of a DiGraph: Ani -> Budi
    // (weight), Budi -> Ani (weight), Budi -> Citra (label), Citra -> Dewi.
    const ImportedGraph nx = ReadNodeLink(TestData("nx_nodelink_directed.json"));
    EXPECT_TRUE(nx.Directed);
    EXPECT_EQ(NamesOf(nx), (std::vector<std::string>{"Ani", "Budi", "Citra", "Dewi"}));
    EXPECT_EQ(nx.Edges, (std::vector<ImportedGraph::Edge>{{0, 1}, {1, 0}, {1, 2}, {2, 3}}));
    EXPECT_EQ(nx.EdgeWeights, 2u);
    EXPECT_EQ(nx.EdgeLabels, 1u);
    ExpectOppositeArcsJoined(TestData("nx_nodelink_directed.json"), GraphFormat::Json);
    const ImportedGraph undirected = ReadNodeLink(TestData("nx_nodelink.json"));
    EXPECT_FALSE(undirected.Directed);
    EXPECT_EQ(undirected.EdgeLabels + undirected.EdgeWeights, 0u);
}
