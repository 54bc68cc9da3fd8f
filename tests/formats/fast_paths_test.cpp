// The quick ways of the formats give what the plain ways gave:
//  - the writers name vertices by their place in the graph's store, also in
//    a graph whose vertices were deleted and added again (places out of order);
//  - numbered keys ("n0", "n1", ... or "0", "1", ...) are found without a
//    table until a key breaks the numbering;
//  - node-link JSON read as a stream gives the graph, and the first error,
//    that the whole document gives, in every order of its members.
#include "formats_fixture.h"
#include "nodelink.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

using NamedEdge = std::pair<std::string, std::string>;

// The edges as pairs of vertex names, which stay the same when a format gives no cells or numbers
// its vertices anew. The set drops the order of Connectors but keeps the direction: f to e and e
// to f would be different pairs. Two edges between the same names count once.
std::set<NamedEdge> NamedEdges(const ZGraph& graph)
{
    std::set<NamedEdge> edges;
    for (const ZNodeConnector* e : graph.Connectors)
        edges.emplace(std::string(e->First->NameBytes()), std::string(e->Second->NameBytes()));
    return edges;
}

// A graph edited after it was made: "c" deleted, "e" and "f" added in the
// places that "c" and its edge left, so that Nodes is no longer in store order.
std::unique_ptr<ZGraph> EditedGraph()
{
    // The first four vertices form a ring a-b-c-d-a, and "alone" has no edge. Connectors are given
    // by cells, so "1 0 2 0" joins b and c.
    auto graph = GraphOf("NODE 0 0 a\nNODE 1 0 b\nNODE 2 0 c\nNODE 3 0 d\nNODE 9 9 alone\n"
                         "CONNECTOR 0 0 1 0\nCONNECTOR 1 0 2 0\nCONNECTOR 2 0 3 0\nCONNECTOR 3 0 0 0\n");
    // Cell (2, 0) holds c. The ring keeps only a-b and d-a after this.
    graph->DeleteNode(2, 0);
    ZNode* e = graph->AddNode(5, 5);
    e->SetName("e");
    ZNode* f = graph->AddNode(6, 5);
    f->SetName("f");
    // Cell (1, 0) holds b, so this edge joins a new vertex to an old one and the next joins two
    // new ones. A writer that took a vertex's place for its number would go wrong on either.
    graph->ConnectNodes(e, graph->NodeAt(1, 0));
    graph->ConnectNodes(f, e);
    return graph;
}

// One JSON text and what reading it must give. Graph and error share the one Expected string
// because ParsedJson returns either as text, so a case that fails the wrong way shows up as a
// plain difference.
struct JsonCase {
    const char* Name;
    const char* Text;
    const char* Expected;  // "names | edges" (and start, finish) of the graph read, or the error after "g.json: "
};

// The graph as "a b | a-b", names in file order and edges by index.
std::string Summary(const ImportedGraph& graph)
{
    // Optional parts are added only when they are set, so a plain graph stays short: two vertices
    // "0" and "1" with an edge from the second to the first give "0 1 | 1-0", and a graph with
    // nothing in it gives " |".
    std::string text;
    for (const ImportedGraph::Vertex& v : graph.Vertices)
        text += (text.empty() ? "" : " ") + v.Name;
    text += " |";
    for (const auto& [a, b] : graph.Edges)
        text += " " + std::to_string(a) + "-" + std::to_string(b);
    if (graph.Start)
        text += " start " + std::to_string(*graph.Start);
    if (graph.Finish)
        text += " finish " + std::to_string(*graph.Finish);
    if (graph.Directed)
        text += " directed";
    // Both counts are written as soon as one is not zero, so a single weight gives "labels 0
    // weights 1".
    if (graph.EdgeLabels || graph.EdgeWeights)
        text += " labels " + std::to_string(graph.EdgeLabels) + " weights " + std::to_string(graph.EdgeWeights);
    return text;
}

std::string ParsedJson(const std::string& text)
{
    // Only a FormatError becomes text; an exception of another type leaves the function and fails
    // the test.
    try {
        return Summary(ParseNodeLink(text, "g.json"));
    } catch (const FormatError& e) {
        std::string what = e.what();
        what.erase(0, std::string("g.json").size());
        return what.substr(2);  // after ": " or ", "
    }
}

// Many cases come in twos that differ only in the order of "nodes" and "edges", and must agree.
// Among errors, the expected texts fix a rank: a number out of range beats a syntax error, which
// beats a bad node; "edges" that is not a list also beats a bad node, and a bad node beats a bad
// edge. In edge data an empty label and a null weight do not count, while false, 0 and [2] do,
// hence "labels 2 weights 2" for three edges. Columns count from 1 and point at the first
// character of the number.
const JsonCase JsonCases[] = {
    {"nodes_first", R"({"nodes": [{"id": 0}, {"id": 1}], "edges": [{"source": 1, "target": 0}]})", "0 1 | 1-0"},
    {"edges_first", R"({"edges": [{"source": 1, "target": 0}], "nodes": [{"id": 0}, {"id": 1}]})", "0 1 | 1-0"},
    {"edges_win_over_links_read_before",
     R"({"nodes": [{"id": "a"}, {"id": "b"}], "links": [{"source": "a", "target": "zz"}],
         "edges": [{"source": "a", "target": "b", "weight": 2}]})",
     "a b | 0-1 labels 0 weights 1"},
    {"links_after_edges_are_ignored",
     R"({"nodes": [{"id": "a"}, {"id": "b"}], "edges": [{"source": "b", "target": "a"}], "links": 7})", "a b | 1-0"},
    {"links_alone", R"({"nodes": [{"id": "a"}, {"id": "b"}], "links": [{"source": "a", "target": "b", "label": "x"}]})",
     "a b | 0-1 labels 1 weights 0"},
    {"the_last_nodes_count", R"({"nodes": [{"id": 5}], "nodes": [{"id": "x"}, {"id": "y"}], "edges": [{"source": "x", "target": "y"}]})",
     "x y | 0-1"},
    {"the_last_directed_counts", R"({"directed": true, "directed": false, "nodes": []})", " |"},
    {"directed", R"({"directed": true, "nodes": [{"id": 0}, {"id": 1}], "edges": [{"source": 0, "target": 1}]})",
     "0 1 | 0-1 directed"},
    {"nested_members_are_no_names",
     R"({"nodes": [{"id": 0, "label": {"a": [1, 2]}, "name": "nm", "other": {"x": 1}}, {"label": 3, "id": "z"}]})", "nm 3 |"},
    {"numbers_as_ids", R"({"nodes": [{"id": 1.5}, {"id": 2}], "edges": [{"source": 1.5, "target": 2}]})", "1.5 2 | 0-1"},
    {"numbered_strings_and_numbers_differ", R"({"nodes": [{"id": 0}, {"id": "0"}], "edges": [{"source": "0", "target": 0}]})",
     "0 0 | 1-0"},
    {"syntax_error_after_a_bad_node", R"({"nodes": [{"id": [1]}], "edges": [})",
     "line 1, column 36: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal"},
    {"edges_not_a_list_before_a_bad_node", R"({"nodes": [{"id": [1]}], "edges": 5})", "\"edges\" is not a list"},
    {"a_bad_node_before_a_bad_edge", R"({"nodes": [{"id": 0}, {"id": 0}], "edges": [{"source": 0, "target": 9}]})",
     "nodes[1]: the id 0 is used twice"},
    {"a_bad_edge_read_before_the_nodes", R"({"edges": [{"source": 0, "target": 9}], "nodes": [{"id": 0}]})",
     "edges[0] names an unknown vertex 9"},
    {"x_that_is_a_list", R"({"nodes": [{"id": 0, "x": [1], "y": 2}]})", "nodes[0]: x and y must be numbers"},
    {"a_node_that_is_no_object", R"({"nodes": [{"id": 0}, [{"id": 1}]]})", "nodes[1] has no \"id\""},
    {"a_list_at_the_top", R"([{"nodes": []}])", "the JSON has no \"nodes\" list"},
    {"nodes_that_are_no_list", R"({"nodes": {"id": 0}, "edges": [{"source": 0, "target": 0}]})",
     "the JSON has no \"nodes\" list"},
    // Each member as the element gives it, read from the stream and from
    // the whole document (edges first) alike.
    {"a_member_given_twice_counts_last",
     R"({"nodes": [{"id": 1, "id": "a", "label": [], "label": "L", "x": "no", "x": 1, "y": 2}, {"id": 1, "label": 7, "label": {}}],
         "edges": [{"source": 1, "source": "a", "target": 9, "target": 1, "weight": 1, "weight": null}]})",
     "L 1 | 0-1"},
    {"a_member_given_twice_counts_last_whole",
     R"({"edges": [{"source": 1, "source": "a", "target": 9, "target": 1, "weight": 1, "weight": null}],
         "nodes": [{"id": 1, "id": "a", "label": [], "label": "L", "x": "no", "x": 1, "y": 2}, {"id": 1, "label": 7, "label": {}}]})",
     "L 1 | 0-1"},
    {"edge_data_that_counts",
     R"({"nodes": [{"id": 0}, {"id": 1}], "edges": [{"source": 0, "target": 1, "label": "", "weight": null},
         {"source": 1, "target": 0, "label": false, "weight": [2]}, {"source": 0, "target": 1, "label": {"a": 1}, "weight": 0}]})",
     "0 1 | 0-1 1-0 0-1 labels 2 weights 2"},
    {"edge_data_that_counts_whole",
     R"({"edges": [{"source": 0, "target": 1, "label": "", "weight": null},
         {"source": 1, "target": 0, "label": false, "weight": [2]}, {"source": 0, "target": 1, "label": {"a": 1}, "weight": 0}],
         "nodes": [{"id": 0}, {"id": 1}]})",
     "0 1 | 0-1 1-0 0-1 labels 2 weights 2"},
    {"numbers_written_alike_are_one_id", R"({"nodes": [{"id": 1E2}, {"id": 100.0}]})", "nodes[1]: the id 100.0 is used twice"},
    {"the_widest_numbers_as_ids",
     R"({"nodes": [{"id": 18446744073709551615}, {"id": -9223372036854775808}, {"id": -0.0}],
         "edges": [{"source": -9223372036854775808, "target": 18446744073709551615}]})",
     "18446744073709551615 -9223372036854775808 -0.0 | 1-0"},
    {"a_string_id_used_twice_is_shown_as_json", R"({"nodes": [{"id": "a\tb\u00e9\"c"}, {"id": "a\tb\u00e9\"c"}]})",
     "nodes[1]: the id \"a\\tb\u00e9\\\"c\" is used twice"},
    {"an_unknown_float_end", R"({"nodes": [{"id": 1}], "links": [{"source": 1, "target": 2.50}]})",
     "links[0] names an unknown vertex 2.5"},
    {"roles_that_are_strings_only",
     R"({"nodes": [{"id": 0, "role": ["start"]}, {"id": 1, "role": "finish"}, {"id": 2, "role": "start"}, {"id": 3, "role": "start"}]})",
     "0 1 2 3 | start 2 finish 1"},
    {"a_node_that_is_a_scalar", R"({"nodes": [{"id": 0}, "id"]})", "nodes[1] has no \"id\""},
    {"an_edge_without_a_target", R"({"nodes": [{"id": 0}], "edges": [{"source": 0, "weight": 1}]})",
     "edges[0] needs a \"source\" and a \"target\""},    // A number out of range and lists too deep come before every other
    // error, wherever they are.
    {"a_bad_node_before_a_number_out_of_range", R"({"nodes": [{"id": 0}, {"id": 0}], "graph": 1e999})",
     "line 1, column 44: the number 1e999 is out of range"},
    {"a_syntax_error_before_a_number_out_of_range", R"({"nodes": [{"id": 0},,], "graph": 1e999})",
     "line 1, column 35: the number 1e999 is out of range"},
    {"edges_first_before_a_number_out_of_range",
     R"({"edges": [{"source": 0, "target": 0}], "nodes": [{"id": 0}], "graph": -1E+400})",
     "line 1, column 72: the number -1E+400 is out of range"},
};

}  // namespace

TEST_F(FormatsTest, WritersNameTheVerticesOfAnEditedGraphRightly)
{
    const auto edited = EditedGraph();
    // Without this the test could pass on a graph whose places still match the order of Nodes, and
    // would prove nothing about the edited case.
    ASSERT_FALSE(edited->NodesInStoreOrder());
    for (GraphFormat format : {GraphFormat::GraphML, GraphFormat::Dot, GraphFormat::Json}) {
        SCOPED_TRACE(InfoOf(format).Name);
        const std::string path = Dir + "/g." + InfoOf(format).Extensions[0];
        WriteGraphFile(*edited, path, format);
        // Equal .grf text means equal cells as well as names and edges, so these three formats
        // must carry the positions too.
        EXPECT_EQ(GrfOf(*ReadGraphFile(path, format, {})), GrfOf(*edited));
    }
    // CSV: a node table ("alone" has no edge), edges between ids.
    const std::string path = Dir + "/g.csv";
    WriteGraphFile(*edited, path, GraphFormat::Csv);
    // Ids count the vertices as written, not their places in the store: c is gone, so d is n2, and
    // e and f come last as n4 and n5. The edge f-e is therefore "n5,n4".
    EXPECT_EQ(Slurp(path), "id,label,source,target\nn0,a,,\nn1,b,,\nn2,d,,\nn3,alone,,\nn4,e,,\nn5,f,,\n"
                           ",,n5,n4\n,,n4,n1\n,,n2,n0\n,,n0,n1\n");
    // The CSV has no columns for cells, so only the names at the ends of the edges can be
    // compared.
    EXPECT_EQ(NamedEdges(*ReadGraphFile(path, GraphFormat::Csv, {})), NamedEdges(*edited));
}

TEST(KeyIndexTest, NumberedKeysAreFoundAndOtherKeysMoveThemToTheTable)
{
    // One key given to the index, the vertex index it must get, and whether it is new at that
    // step.
    struct Step {
        const char* Key;
        std::uint32_t Index;
        bool Added;
    };
    // Each run breaks the numbering in its own way, or not at all as in the first. "n2" straight
    // after "n0" skips a number, "n00" is another key than "n0", "1" as the first key does not
    // start at zero, and "" and "n" have no digits. Keys found before the break must keep their
    // indices after it.
    const std::vector<std::vector<Step>> runs = {
        {{"n0", 0, true}, {"n1", 1, true}, {"n0", 0, false}, {"n2", 2, true}, {"n1", 1, false}},
        {{"0", 0, true}, {"1", 1, true}, {"n1", 2, true}, {"1", 1, false}, {"n1", 2, false}},
        {{"n0", 0, true}, {"n2", 1, true}, {"n1", 2, true}, {"n2", 1, false}, {"n0", 0, false}},
        {{"n0", 0, true}, {"n00", 1, true}, {"n0", 0, false}, {"0", 2, true}},
        {{"1", 0, true}, {"0", 1, true}, {"1", 0, false}},
        {{"n0", 0, true}, {"n1", 1, true}, {"x", 2, true}, {"n1", 1, false}, {"n2", 3, true}},
        {{"", 0, true}, {"n", 1, true}, {"", 0, false}},
    };
    for (const std::vector<Step>& run : runs) {
        ImportedGraph graph;
        std::string trace;
        for (const Step& step : run) {
            trace += std::string(" ") + step.Key;
            SCOPED_TRACE(trace);
            // VertexFor returns an index for old and new keys alike, so the growth of Vertices is
            // what tells whether it added one.
            const std::size_t before = graph.Vertices.size();
            EXPECT_EQ(graph.VertexFor(step.Key), step.Index);
            EXPECT_EQ(graph.Vertices.size() - before, step.Added ? 1u : 0u);
            EXPECT_EQ(graph.FindVertex(step.Key), std::optional<std::uint32_t>(step.Index));
        }
        // Keys never given are not found, numbered or not.
        for (const char* absent : {"n3", "n01", "3", "03", "n-1", "n4294967296", "4294967296", "y"})
            EXPECT_EQ(graph.FindVertex(absent), std::nullopt) << trace << " / " << absent;
        // The same run with "n" and a number given as the number: the same
        // indices, whatever form the keys have taken by then.
        ImportedGraph numbered;
        // Gives a number only for a key that is spelled exactly as "n" and that number: "n1" gives
        // 1, but "n00", "n" and "x" give nothing. Taking "n00" as 0 would merge it with "n0",
        // which the fourth run expects to stay apart.
        const auto asNumber = [](const std::string& key) -> std::optional<std::uint64_t> {
            if (key.size() < 2 || key[0] != 'n' || (key[1] == '0' && key.size() > 2) ||
                key.find_first_not_of("0123456789", 1) != std::string::npos)
                return std::nullopt;
            return std::stoull(key.substr(1));
        };
        for (const Step& step : run) {
            const std::optional<std::uint64_t> number = asNumber(step.Key);
            // Both calls report whether the key was new. Within a run they mix on one graph, as in
            // "n0", "n00", "n0", "0", where only the "n0" steps go in as numbers.
            const bool added = number ? numbered.AddVertexPrefixed(*number, {}) : numbered.AddVertex(step.Key, {});
            EXPECT_EQ(added, step.Added) << trace << " / " << step.Key;
            EXPECT_EQ(number ? numbered.FindVertexPrefixed(*number) : numbered.FindVertex(step.Key),
                      std::optional<std::uint32_t>(step.Index))
                << trace << " / " << step.Key;
        }
        // No run has an "n3". The other two test the width: 1 << 32 cut to 32 bits would be 0 and
        // wrongly match "n0", and the last is the largest 64-bit value.
        for (const std::uint64_t absent : {std::uint64_t{3}, std::uint64_t{1} << 32, ~std::uint64_t{0}})
            EXPECT_EQ(numbered.FindVertexPrefixed(absent), std::nullopt) << trace << " / n" << absent;
        // A key added as a number must also be found by its text. Runs without "n1" give nothing
        // on both sides.
        EXPECT_EQ(numbered.FindVertex("n1"), graph.FindVertex("n1")) << trace;
    }
    ImportedGraph graph;
    EXPECT_TRUE(graph.AddVertex("n0", {"a"}));
    // The key alone decides: other vertex data under a known key does not make a new vertex.
    EXPECT_FALSE(graph.AddVertex("n0", {"b"}));
    EXPECT_TRUE(graph.AddVertex("n1", {"c"}));
    // Numbered keys are found without a table, so dropping them must also stop the lookup by
    // number, or "n0" would still be found.
    graph.DropKeys();
    EXPECT_EQ(graph.FindVertex("n0"), std::nullopt);
}

TEST_F(FormatsTest, JsonInAnyOrderOfMembersGivesTheGraphOrTheFirstError)
{
    // A failing case does not stop the loop; its name is added to the message.
    for (const JsonCase& c : JsonCases)
        EXPECT_EQ(ParsedJson(c.Text), c.Expected) << c.Name;
    // Lists too deep after a bad node, in a member nobody reads.
    const std::string deep =
        R"({"nodes": [{"id": 0}, {"id": 0}], "graph": )" + std::string(600, '[') + std::string(600, ']') + "}";
    // The text before the first "[" is 43 characters long, so column 555 is the 512th bracket. The
    // outer object is level 1, which makes that bracket level 513, the first one too deep. The
    // repeated id 0 must not be reported instead.
    EXPECT_EQ(ParsedJson(deep), "line 1, column 555: the lists and objects are nested deeper than 512 levels");
}
