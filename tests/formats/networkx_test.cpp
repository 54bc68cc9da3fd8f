// Files written by NetworkX read in (fixtures made by
// tests/data/make_networkx_fixtures.py), and NetworkX reads what we write
// when a Python with NetworkX is installed.
#include "formats_fixture.h"

#include <cstdio>
#include <map>

namespace {

std::string Data(const std::string& name)
{
    return std::string(LINTARA_TEST_DATA) + "/" + name;
}

// A later vertex replaces an earlier one of the same name, so a size equal to the number of
// vertices also proves the names distinct. The pointers belong to the graph, which must outlive
// the map.
std::map<std::string, const ZNode*> ByName(const ZGraph& graph)
{
    std::map<std::string, const ZNode*> names;
    // GetName can give null, and a std::string cannot be made from null, so vertices without a
    // name share the key "".
    for (const ZNode* v : graph.Nodes)
        names[v->GetName() ? v->GetName() : ""] = v;
    return names;
}

// The first Python that has NetworkX (Debian's first: it has pygraphviz
// for DOT), or empty.
std::string PythonWithNetworkx()
{
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        // A missing NetworkX or a missing interpreter both give a nonzero exit status, and the
        // loop goes on to the next candidate.
        const std::string command = std::string(python) + " -c 'import networkx' 2>/dev/null";
        if (std::system(command.c_str()) == 0)
            return python;
    }
    return {};
}

// Runs the Python program and gives what it prints.
std::string RunPython(const std::string& python, const std::string& program, const std::string& dir)
{
    const std::string script = dir + "/check.py";
    // The temporary stream closes the file at the end of this statement, so the whole program is
    // on disk before Python starts. The script lies beside the written graphs, and the programs
    // find them from sys.argv[0].
    std::ofstream(script) << program;
    // Error output is joined in, so that a traceback shows up in the message of a failed check.
    return CommandOutput(python + " " + script + " 2>&1");
}

}  // namespace

TEST_F(FormatsTest, NetworkxGraphmlWithoutPositionsIsLaidOut)
{
    const auto graph = ReadGraphFile(Data("nx_plain.graphml"), GraphFormat::GraphML, {});
    EXPECT_EQ(graph->Nodes.size(), 10u);
    EXPECT_EQ(graph->Connectors.size(), 15u);
    EXPECT_STREQ(graph->Nodes.front()->GetName(), "0");
    EXPECT_STREQ(graph->Nodes.back()->GetName(), "9");
    // Vertices in one cell would collapse into one entry, so ten entries mean that no cell was
    // given twice.
    std::set<std::pair<int, int>> cells;
    for (const ZNode* v : graph->Nodes)
        cells.emplace(v->X, v->Y);
    EXPECT_EQ(cells.size(), 10u);
}

TEST_F(FormatsTest, NetworkxGraphmlPositionsAreSnappedInProportion)
{
    const auto graph = ReadGraphFile(Data("nx_positions.graphml"), GraphFormat::GraphML, {});
    const auto names = ByName(*graph);
    ASSERT_EQ(names.size(), 5u);
    // On a circle: Bogor furthest right, Jakarta and Bekasi furthest left, Depok and Tangerang mirrored.
    EXPECT_GT(names.at("Bogor")->X, names.at("Depok")->X);
    EXPECT_GT(names.at("Depok")->X, names.at("Jakarta")->X);
    // Equal coordinates must come out in the same column; the checks with "greater" and "less"
    // hold the order, not the distances.
    EXPECT_EQ(names.at("Jakarta")->X, names.at("Bekasi")->X);
    EXPECT_EQ(names.at("Depok")->X, names.at("Tangerang")->X);
    EXPECT_LT(names.at("Tangerang")->Y, names.at("Bogor")->Y);
    EXPECT_LT(names.at("Bogor")->Y, names.at("Depok")->Y);
    EXPECT_EQ(graph->Connectors.size(), 4u);
}

TEST_F(FormatsTest, NetworkxGraphmlWholeCoordinatesAreCellsAndRolesMarks)
{
    const auto graph = ReadGraphFile(Data("nx_cells.graphml"), GraphFormat::GraphML, {});
    // The whole text is compared, so negative cells, the roles and the order of vertices and
    // connectors count too.
    EXPECT_EQ(GrfOf(*graph), "START 0 0 a\nNODE 3 -2 b\nFINISH -4 5 c\nCONNECTOR 0 0 3 -2\nCONNECTOR 3 -2 -4 5\n");
}

TEST_F(FormatsTest, NetworkxNodeLinkDataReadsWithNamesAndLoneVertices)
{
    const auto graph = ReadGraphFile(Data("nx_nodelink.json"), GraphFormat::Json, {});
    const auto names = ByName(*graph);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_TRUE(names.count("Citra, \"Cici\""));
    // Eka is in no edge, so it would be lost if vertices were gathered from the edges.
    EXPECT_TRUE(names.at("Eka")->Links.empty());
    EXPECT_EQ(graph->Connectors.size(), 3u);
}

TEST_F(FormatsTest, NetworkxReadsWhatWeWrite)
{
    const std::string python = PythonWithNetworkx();
    if (python.empty())
        GTEST_SKIP() << "no Python with NetworkX";
    const auto graph = GraphOf("START 0 0 Ani\nNODE 2 -1 Budi, \"B\"\nFINISH 4 0 \xC3\x89ka\nNODE 6 6\n"
                               "CONNECTOR 0 0 2 -1\nCONNECTOR 2 -1 4 0\n");
    WriteGraphFile(*graph, Dir + "/g.graphml", GraphFormat::GraphML);
    WriteGraphFile(*graph, Dir + "/g.dot", GraphFormat::Dot);
    WriteGraphFile(*graph, Dir + "/g.json", GraphFormat::Json);
    // The program replaces ids by labels, since ids may differ between the formats, and sorts
    // vertices, edges and the two ends of an edge, so that the order in the files does not matter.
    // Its text must not hold a closing parenthesis followed by a double quote, which would end the
    // raw string.
    const std::string output = RunPython(python, R"(
import json, sys
import networkx as nx

def show(kind, g):
    nodes = sorted((str(d.get("label", "")), str(d.get("role", ""))) for _, d in g.nodes(data=True))
    labels = {n: d.get("label", "") for n, d in g.nodes(data=True)}
    edges = sorted(tuple(sorted((labels[a], labels[b]))) for a, b in g.edges())
    print(kind, json.dumps(nodes, ensure_ascii=False), json.dumps(edges, ensure_ascii=False))

d = sys.argv[0].rsplit("/", 1)[0]
show("graphml", nx.read_graphml(d + "/g.graphml"))
data = json.load(open(d + "/g.json", encoding="utf-8"))
if tuple(int(p) for p in nx.__version__.split(".")[:2]) >= (3, 4):
    show("json", nx.node_link_graph(data))
else:
    show("json", nx.node_link_graph(data, link="edges"))
try:
    show("dot", nx.nx_agraph.read_dot(d + "/g.dot"))
except ImportError:
    print("dot", "no pygraphviz")
)",
                                         Dir);
    // json.dumps prints the pairs as lists. The unnamed vertex sorts first, and É sorts after the
    // ASCII letters.
    const std::string nodes = R"([["", ""], ["Ani", "start"], ["Budi, \"B\"", ""], ["Éka", "finish"]])";
    const std::string edges = R"([["Ani", "Budi, \"B\""], ["Budi, \"B\"", "Éka"]])";
    EXPECT_NE(output.find("graphml " + nodes + " " + edges), std::string::npos) << output;
    EXPECT_NE(output.find("json " + nodes + " " + edges), std::string::npos) << output;
    // The program prints this mark when read_dot raises ImportError; then DOT alone goes
    // unchecked.
    if (output.find("no pygraphviz") == std::string::npos) {
        EXPECT_NE(output.find("dot " + nodes + " " + edges), std::string::npos) << output;
    }
}

namespace {

// The first Python whose NetworkX reads node-link JSON's "edges" by
// default (3.6 and later), or empty.
std::string PythonWithNetworkx36()
{
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        // sys.exit(True) ends with status 1 and sys.exit(False) with 0. Versions compare as
        // numbers: 3.5 gives (3, 5) < (3, 6) and is refused, while 3.10 gives (3, 10) and is
        // taken.
        const std::string command = std::string(python) +
                                    " -c 'import sys, networkx as nx; "
                                    "sys.exit(tuple(map(int, nx.__version__.split(\".\")[:2])) < (3, 6))' 2>/dev/null";
        if (std::system(command.c_str()) == 0)
            return python;
    }
    return {};
}

}  // namespace

TEST_F(FormatsTest, Networkx3AndIgraphReadWhatWeWriteWithTheirDefaults)
{
    // Angle brackets and the ampersand need escaping in XML, backslashes in JSON, where the last
    // one stands right before the closing quote.
    const auto graph = GraphOf("START 0 0 Ani\nNODE 2 -1 Budi, \"B\"\nFINISH 4 0 <\xC3\x89ka & co>\nNODE 6 6\n"
                               "NODE 8 8 C:\\new\\\nCONNECTOR 0 0 2 -1\nCONNECTOR 2 -1 4 0\nCONNECTOR 8 8 0 0\n");
    WriteGraphFile(*graph, Dir + "/g.graphml", GraphFormat::GraphML);
    WriteGraphFile(*graph, Dir + "/g.json", GraphFormat::Json);
    // As Python sorts them.
    const std::string names = R"(["", "<Éka & co>", "Ani", "Budi, \"B\"", "C:\\new\\"])";
    const std::string edges = R"([["<Éka & co>", "Budi, \"B\""], ["Ani", "Budi, \"B\""], ["Ani", "C:\\new\\"]])";

    const std::string python = PythonWithNetworkx36();
    if (!python.empty()) {
        // Once NetworkX is imported, warnings become exceptions, so a deprecated use ends the
        // program before it prints that graph. A vertex without a label attribute would give None,
        // which Python cannot sort among strings, so the unnamed vertex must carry an empty label.
        const std::string output = RunPython(python, R"(
import json, sys, warnings
import networkx as nx
warnings.simplefilter("error")
d = sys.argv[0].rsplit("/", 1)[0]
with open(d + "/g.json", encoding="utf-8") as f:
    data = json.load(f)
for kind, g in (("graphml", nx.read_graphml(d + "/g.graphml")), ("json", nx.node_link_graph(data))):
    labels = {n: a.get("label") for n, a in g.nodes(data=True)}
    edges = sorted(sorted((labels[a], labels[b])) for a, b in g.edges())
    print(kind, g.is_directed(), g.is_multigraph(), json.dumps(sorted(labels.values()), ensure_ascii=False),
          json.dumps(edges, ensure_ascii=False))
)",
                                             Dir);
        EXPECT_NE(output.find("graphml False False " + names + " " + edges), std::string::npos) << output;
        EXPECT_NE(output.find("json False False " + names + " " + edges), std::string::npos) << output;
    }
    // igraph (Debian's python3-igraph) knows vertices by its own numbers.
    const bool igraph = std::system("/usr/bin/python3 -c 'import igraph' 2>/dev/null") == 0;
    if (igraph) {
        // source and target are vertex numbers, used here as indexes into the list of labels.
        const std::string output = RunPython("/usr/bin/python3", R"(
import json, sys
import igraph
g = igraph.Graph.Read_GraphML(sys.argv[0].rsplit("/", 1)[0] + "/g.graphml")
labels = g.vs["label"]
edges = sorted(sorted((labels[e.source], labels[e.target])) for e in g.es)
print("igraph", g.is_directed(), json.dumps(sorted(labels), ensure_ascii=False), json.dumps(edges, ensure_ascii=False))
)",
                                             Dir);
        EXPECT_NE(output.find("igraph False " + names + " " + edges), std::string::npos) << output;
    }
    // Skipping comes last, so that one missing program does not keep the other from being checked.
    if (python.empty() || !igraph)
        GTEST_SKIP() << "no Python with NetworkX 3.6 or igraph";
}
