// NetworkX 3 reads the edge lists, GML and CSV we write, with its readers'
// defaults (read_edgelist, read_gml, and the csv module for CSV; pandas
// too where it is installed).
#include "formats_fixture.h"

#include <cstdio>

namespace {

// A Python with NetworkX 3 or later, or empty.
std::string PythonWithNetworkx3()
{
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        // The script's exit status is 1 for a major version below 3, so 2.8 gives 1 and 3.1 gives
        // 0. A missing interpreter or module also ends nonzero, and the loop tries the next
        // candidate.
        const std::string command = std::string(python) +
            " -c 'import networkx, sys; sys.exit(int(networkx.__version__.split(\".\")[0]) < 3)' 2>/dev/null";
        if (std::system(command.c_str()) == 0)
            return python;
    }
    return {};
}


}  // namespace

TEST_F(FormatsTest, Networkx3ReadsOurEdgeListsGmlAndCsv)
{
    const std::string python = PythonWithNetworkx3();
    if (python.empty())
        GTEST_SKIP() << "no Python with NetworkX 3";
    // Names with a quote, an ampersand, non-ASCII; a repeated name and an unnamed vertex.
    const auto graph = GraphOf("START 0 0 Ani\nNODE 3 -1 R&D \"x\"\nFINISH 6 0 \xC3\x89ka\nNODE 9 9 Ani\nNODE 9 2\n"
                               "CONNECTOR 0 0 3 -1\nCONNECTOR 3 -1 6 0\nCONNECTOR 6 0 9 9\nCONNECTOR 9 9 9 2\n");
    // The names here are distinct and none is empty, so two columns of names are enough for the
    // CSV; the comma and quotes need CSV quoting. The other graph repeats a name and leaves one
    // empty, and gets a table with ids and labels.
    const auto plain = GraphOf("NODE 0 0 Ani\nNODE 2 0 Budi, \"B\"\nNODE 4 0 #c\nCONNECTOR 0 0 2 0\nCONNECTOR 2 0 4 0\n");
    WriteGraphFile(*graph, Dir + "/g.gml", GraphFormat::Gml);
    WriteGraphFile(*graph, Dir + "/g.edgelist", GraphFormat::EdgeList);
    WriteGraphFile(*graph, Dir + "/table.csv", GraphFormat::Csv);
    WriteGraphFile(*plain, Dir + "/plain.csv", GraphFormat::Csv);
    std::ofstream(Dir + "/check.py") << R"(
import csv, json, sys
import networkx as nx

d = sys.argv[1]
g = nx.read_gml(d + "/g.gml")
print("gml", json.dumps(sorted((n, a["graphics"]["x"], a["graphics"]["y"], a.get("lintara_name")) for n, a in g.nodes(data=True)), ensure_ascii=False))
print("gml-edges", g.number_of_edges())
e = nx.read_edgelist(d + "/g.edgelist")
print("edgelist", json.dumps(sorted(e.nodes()), ensure_ascii=False), e.number_of_edges())
with open(d + "/plain.csv", newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
p = nx.Graph(rows[1:])
print("csv-plain", json.dumps(rows[0]), json.dumps(sorted(p.nodes()), ensure_ascii=False), p.number_of_edges())
with open(d + "/table.csv", newline="", encoding="utf-8") as f:
    rows = list(csv.DictReader(f))
t = nx.Graph()
t.add_nodes_from((r["id"], {"label": r["label"]}) for r in rows if r["id"])
t.add_edges_from((r["source"], r["target"]) for r in rows if not r["id"])
print("csv-table", json.dumps(sorted(a["label"] for _, a in t.nodes(data=True)), ensure_ascii=False), t.number_of_edges())
try:
    import pandas
except ImportError:
    sys.exit(0)
df = pandas.read_csv(d + "/table.csv", keep_default_na=False)
print("pandas", len(df[df.id != ""]), len(df[df.source != ""]))
)";
    // Joining stderr to the output puts a Python traceback into the message of the failing checks.
    const std::string output = CommandOutput(python + " " + Dir + "/check.py " + Dir + " 2>&1");
    // The second Ani and the unnamed vertex, at positions 3 and 4 counted from 0, appear as n3 and
    // n4, with their real names in lintara_name; it is null where the id is the name itself.
    // Python sorts by code point, so Éka comes last.
    EXPECT_NE(output.find(R"(gml [["Ani", 0, 0, null], ["R&D \"x\"", 3, -1, null], ["n3", 9, 9, "Ani"], ["n4", 9, 2, ""], ["Éka", 6, 0, null]])"),
              std::string::npos) << output;
    EXPECT_NE(output.find("gml-edges 4"), std::string::npos) << output;
    // The edge list cannot hold blanks or a second "Ani".
    EXPECT_NE(output.find(R"(edgelist ["Ani", "R&D_\"x\"", "n3", "n4", "Éka"] 4)"), std::string::npos) << output;
    EXPECT_NE(output.find(R"(csv-plain ["source", "target"] ["#c", "Ani", "Budi, \"B\""] 2)"), std::string::npos) << output;
    // Rows with an id are vertices and rows without one are edges, so Ani can stand twice as a
    // label while the ids differ.
    EXPECT_NE(output.find(R"(csv-table ["", "Ani", "Ani", "R&D \"x\"", "Éka"] 4)"), std::string::npos) << output;
    if (output.find("pandas") != std::string::npos) {
        // Five vertex rows and four edge rows. The script keeps blanks as empty strings, since as
        // NaN they would differ from "" and both counts would be 9.
        EXPECT_NE(output.find("pandas 5 4"), std::string::npos) << output;
    }
}
