// The readers of edge lists (CSV and blank-separated), GML and gzip files,
// with files that NetworkX, igraph and Python's csv module wrote
// (tests/data/make_networkx_fixtures.py), and our writers read back.
#include "formats_fixture.h"

#include "gzipfile.h"

#include <zlib.h>

#include <set>
#include <utility>
#include <vector>

namespace {

std::string Data(const std::string& name)
{
    return std::string(LINTARA_TEST_DATA) + "/" + name;
}

using Names = std::multiset<std::string>;
using Edges = std::set<std::pair<std::string, std::string>>;

// A multiset counts repeated names, so two vertices called Ani are two entries, and the order of
// the vertices does not matter.
Names NamesOf(const ZGraph& graph)
{
    Names names;
    for (const ZNode* v : graph.Nodes)
        names.insert(std::string(v->NameBytes()));
    return names;
}

// Edges as pairs of names, each pair in order.
Edges EdgesOf(const ZGraph& graph)
{
    // Being a set, this holds one entry for several edges between equally named pairs. Tests that
    // need the number of edges look at Connectors instead.
    Edges edges;
    for (const ZNodeConnector* e : graph.Connectors) {
        std::string a(e->First->NameBytes()), b(e->Second->NameBytes());
        // The smaller name in byte order comes first, and expected pairs must be written that way:
        // the line b,"#c" of comments.csv is expected as "#c", "b".
        edges.emplace(std::min(a, b), std::max(a, b));
    }
    return edges;
}

std::vector<const ZNode*> VerticesOf(const ZGraph& graph)
{
    return std::vector<const ZNode*>(graph.Nodes.begin(), graph.Nodes.end());
}

std::string Gzipped(const std::string& bytes)
{
    z_stream z{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer instead of its own
    // wrapper.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The output has room for the largest possible result, so one deflate call with Z_FINISH
    // completes the stream without a loop.
    std::string out(deflateBound(&z, bytes.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // Cuts off the unused room, whose zeros would otherwise follow the gzip data.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

struct ReadCase {
    const char* File;  // in tests/data, or written from Text into the scratch folder
    std::string Text;
    GraphFormat Format;
    Names ExpectedNames;
    Edges ExpectedEdges;
    // One message stands for a kind of data, however many edges carry it: gephi.csv has two
    // weights and one label, which makes 2.
    std::size_t Messages;  // of weights and labels left out
};

}  // namespace

TEST_F(FormatsTest, EdgeListsOfOtherProgramsComeInWithEveryName)
{
    // Some rows pin down one rule. In comments.csv the line starting with # is skipped, but the
    // quoted "#c" is a name. In tabs.csv the tab separates, so the blank stays inside "a b". In
    // hand.edgelist tabs and blanks mix, 7 is a weight, and c has a line of its own. In gephi.gml
    // the entity for & is decoded, and the node without a label is named by its id, 8.
    const ReadCase cases[] = {
        {"excel_bom.csv", "", GraphFormat::Csv, {"Ani", "Budi", "Caf\xC3\xA9"}, {{"Ani", "Budi"}, {"Budi", "Caf\xC3\xA9"}}, 0},
        {"semicolon.csv", "", GraphFormat::Csv, {"Ani", "Budi", "Citra; Cici"}, {{"Ani", "Budi"}, {"Budi", "Citra; Cici"}}, 1},
        {"comments.csv", "# made by hand\nsource,target\na,b\n#c,d\nb,\"#c\"\n", GraphFormat::Csv, {"a", "b", "#c"}, {{"a", "b"}, {"#c", "b"}}, 0},
        {"tabs.csv", "source\ttarget\na b\tc\n", GraphFormat::Csv, {"a b", "c"}, {{"a b", "c"}}, 0},
        {"gephi.csv", "Source,Target,Type,Id,Label,Weight\na,b,Undirected,0,,2.0\nb,c,Undirected,1,road,1.0\n",
         GraphFormat::Csv, {"a", "b", "c"}, {{"a", "b"}, {"b", "c"}}, 2},
        {"nx_weighted.edgelist", "", GraphFormat::EdgeList, {"Ani", "Budi", "Citra", "Dewi"},
         {{"Ani", "Budi"}, {"Ani", "Dewi"}, {"Budi", "Citra"}, {"Citra", "Dewi"}}, 1},
        {"nx_tabs.tsv", "", GraphFormat::EdgeList, {"Ani", "Budi", "Citra", "Dewi"},
         {{"Ani", "Budi"}, {"Ani", "Dewi"}, {"Budi", "Citra"}, {"Citra", "Dewi"}}, 0},
        {"igraph_edgelist.txt", "", GraphFormat::EdgeList, {"0", "1", "2", "3"}, {{"0", "1"}, {"0", "2"}, {"1", "2"}, {"2", "3"}}, 0},
        {"hand.edgelist", "# Lintara\r\n a\tb  7 # weight\r\n\r\nc\r\nb c\r\n", GraphFormat::EdgeList, {"a", "b", "c"}, {{"a", "b"}, {"b", "c"}}, 1},
        {"pandas.tsv", "source\ttarget\nsource\ttarget\n", GraphFormat::EdgeList, {"source", "target"}, {{"source", "target"}}, 0},
        {"nx_graph.gml", "", GraphFormat::Gml, {"Kopi \"Tubruk\"", "R&D", "Caf\xC3\xA9"},
         {{"Kopi \"Tubruk\"", "R&D"}, {"Caf\xC3\xA9", "R&D"}}, 0},
        {"igraph_graph.gml", "", GraphFormat::Gml, {"Ani", "Budi", "Citra \"Cici\"", "Dewi"},
         {{"Ani", "Budi"}, {"Budi", "Citra \"Cici\""}, {"Ani", "Citra \"Cici\""}, {"Citra \"Cici\"", "Dewi"}}, 0},
        {"gephi.gml", "Creator \"Gephi\"\n# exported\ngraph\n[\n  node\n  [\n    id 7\n    label \"x &amp; y\"\n"
                      "    graphics [ x -3.5 y 2e1 z 0.0 w 10.0 fill \"#ff0000\" ]\n  ]\n  node [ id 8 ]\n"
                      "  edge [ id 1 source 8 target 7 value 2.0 ]\n]\n",
         GraphFormat::Gml, {"x & y", "8"}, {{"8", "x & y"}}, 1},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string path = c.Text.empty() ? Data(c.File) : Put(c.File, c.Text);
        // For this name the format is not checked; the reader is told it by the case.
        if (std::string(c.File) != "igraph_edgelist.txt") {
            EXPECT_EQ(FormatOfFile(path), c.Format);
        }
        std::vector<std::string> messages;
        const auto graph = ReadGraphFile(path, c.Format, [&](const std::string& m) { messages.push_back(m); });
        EXPECT_EQ(NamesOf(*graph), c.ExpectedNames);
        EXPECT_EQ(EdgesOf(*graph), c.ExpectedEdges);
        EXPECT_EQ(messages.size(), c.Messages);
        for (const std::string& m : messages)
            EXPECT_TRUE(m.find("edge weight(s) left out") != std::string::npos || m.find("edge label(s) left out") != std::string::npos) << m;
    }
}

TEST_F(FormatsTest, GmlPositionsAreSnappedInProportion)
{
    const auto graph = ReadGraphFile(Data("nx_graph.gml"), GraphFormat::Gml, {});
    const auto vertices = VerticesOf(*graph);
    ASSERT_EQ(vertices.size(), 3u);
    const ZNode* kopi = vertices[0];
    const ZNode* rd = vertices[1];
    const ZNode* cafe = vertices[2];
    // x 1.5, 4.0, 0.0 and y -2.25, 0.0, 3.0 (downwards).
    EXPECT_LT(cafe->X, kopi->X);
    // In file order the vertices are kopi (1.5, -2.25), rd (4.0, 0.0) and cafe (0.0, 3.0), so the
    // columns run cafe, kopi, rd and the rows kopi, rd, cafe. Y is not turned over on the way in.
    EXPECT_LT(kopi->X, rd->X);
    EXPECT_LT(kopi->Y, rd->Y);
    EXPECT_LT(rd->Y, cafe->Y);
}

TEST_F(FormatsTest, PositionsThatClashOrAreNotNumbersStillGiveEveryVertexItsCell)
{
    // In the first case two nodes want cell (1, 1). In the second, one node has x NAN and another
    // y -INF, and the finite x values 1.5e308 and -1.5e308 lie 3e308 apart, more than a double can
    // hold.
    const struct {
        const char* Name;
        std::string Gml;
        std::size_t Messages;
    } cases[] = {
        {"clash", "graph [ node [ id 0 graphics [ x 1 y 1 ] ] node [ id 1 graphics [ x 1 y 1 ] ]"
                  " node [ id 2 graphics [ x 2 y 1 ] ] edge [ source 0 target 1 ] ]", 1},  // the one moved
        {"not finite", "graph [ node [ id 0 graphics [ x NAN y 1 ] ] node [ id 1 graphics [ x 1.5e308 y -INF ] ]"
                       " node [ id 2 graphics [ x -1.5e308 y 1.5e308 ] ] edge [ source 0 target 1 ] ]", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> messages;
        const auto graph = ReadGraphFile(Put("g.gml", c.Gml), GraphFormat::Gml, [&](const std::string& m) { messages.push_back(m); });
        std::set<std::pair<int, int>> cells;
        for (const ZNode* v : graph->Nodes)
            cells.emplace(v->X, v->Y);
        EXPECT_EQ(cells.size(), 3u);
        EXPECT_EQ(messages.size(), c.Messages);
    }
    // The loop left the second case in g.gml, so the first is written again. Node 0 keeps (1, 1)
    // and node 2 keeps (2, 1), which leaves node 1 as the one moved: the first to claim a cell has
    // it, and the moved vertex pushes nobody out.
    const auto clash = ReadGraphFile(Put("g.gml", cases[0].Gml), GraphFormat::Gml, {});
    const auto vertices = VerticesOf(*clash);
    EXPECT_EQ(std::make_pair(vertices[0]->X, vertices[0]->Y), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(vertices[2]->X, vertices[2]->Y), std::make_pair(2, 1));
    std::vector<std::string> messages;
    ReadGraphFile(Put("g.gml", cases[1].Gml), GraphFormat::Gml, [&](const std::string& m) { messages.push_back(m); });
    ASSERT_EQ(messages.size(), 1u);
    // One message counts both bad positions, those of nodes 0 and 1.
    EXPECT_EQ(messages[0], Dir + "/g.gml: 2 position(s) that are not finite numbers ignored; the graph is laid out");
}

TEST_F(FormatsTest, BadGmlIsReportedWithLineAndColumn)
{
    std::string deep = "graph [\n";
    for (int i = 0; i < 600; ++i)
        deep += "a [ ";
    // The place named is where the trouble begins: the opening quote of an unclosed string (column
    // 27), the bracket of an unclosed list (column 7), the unusable value after x (column 34), the
    // second node with a repeated id (column 23). A file without a graph has no such place, so its
    // message gives only the path.
    const struct {
        const char* Name;
        std::string Text;
        std::string Error;
    } cases[] = {
        {"deep", deep, "deep.gml, line 2, column 2047: lists nest more than 512 deep"},
        {"unknown", "graph [\n node [ id 1 ]\n edge [ source 1 target 2 ]\n]\n", "unknown.gml, line 3, column 2: the edge names an unknown node id \"2\""},
        {"string", "graph [ node [ id 1 label \"a ] ]\n", "string.gml, line 1, column 27: the string is not closed"},
        {"noid", "graph [\n  node [ label \"a\" ]\n]", "noid.gml, line 2, column 3: the node has no id"},
        {"twice", "graph [ node [ id 1 ] node [ id 1 ] ]", "twice.gml, line 1, column 23: the node id \"1\" is given twice"},
        {"open", "graph [ node [ id 1 ]", "open.gml, line 1, column 7: the list is not closed"},
        {"nograph", "Creator \"x\"\n", "nograph.gml: the file holds no \"graph [ ... ]\""},
        {"nonumber", "graph [ node [ id 1 graphics [ x abc y 1 ] ] ]", "nonumber.gml, line 1, column 34: the key \"x\" has no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Put(std::string(c.Name) + ".gml", c.Text);
        EXPECT_EQ(ReadError(path, GraphFormat::Gml), Dir + "/" + c.Error);
    }
}

TEST_F(FormatsTest, OurEdgeListsAndGmlComeBackWithTheirNames)
{
    // Repeated and missing names, a lone vertex, names that GML must escape.
    const auto original = GraphOf("START 0 0 Ani\nNODE 2 -1 R&D \"x\"\nNODE 4 0 Ani\nNODE 6 6\nFINISH 8 1 \xC3\x89ka\n"
                                  "NODE 9 9 n1\nCONNECTOR 0 0 2 -1\nCONNECTOR 2 -1 4 0\nCONNECTOR 4 0 6 6\n");
    const std::string gml = Dir + "/g.gml";
    WriteGraphFile(*original, gml, GraphFormat::Gml);
    const auto back = ReadGraphFile(gml, GraphFormat::Gml, {});
    EXPECT_EQ(NamesOf(*back), NamesOf(*original));
    // Both vertices called Ani are joined to the same vertex, so the three edges make two entries
    // here; the cells compared below tell the two apart.
    EXPECT_EQ(EdgesOf(*back), EdgesOf(*original));
    const auto before = VerticesOf(*original), after = VerticesOf(*back);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Whole coordinates are cells, so they must come back exactly and not just in proportion.
        EXPECT_EQ(after[i]->X, before[i]->X);
        EXPECT_EQ(after[i]->Y, before[i]->Y);
    }

    // An edge list cannot hold blanks or repeated names: it says so and keeps the graph's shape.
    const auto named = GraphOf("NODE 0 0 Kota Bogor\nNODE 2 0 Depok\nNODE 4 0 Depok\nNODE 6 0 lone\n"
                               "CONNECTOR 0 0 2 0\nCONNECTOR 2 0 4 0\n");
    const std::string list = Dir + "/g.edgelist";
    std::vector<std::string> messages;
    WriteGraphFile(*named, list, GraphFormat::EdgeList, [&](const std::string& m) { messages.push_back(m); });
    // Blanks become "_", the second Depok is written as n2 so that it is not taken for the first,
    // and the vertex without edges gets its own line.
    EXPECT_EQ(Slurp(list), "Depok n2\nKota_Bogor Depok\nlone\n");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], list + ": 1 name(s) with blanks, line ends or \"#\", which an edge list cannot hold, written with \"_\" in their place");
    const auto again = ReadGraphFile(list, GraphFormat::EdgeList, {});
    EXPECT_EQ(NamesOf(*again), (Names{"Kota_Bogor", "Depok", "n2", "lone"}));
    EXPECT_EQ(again->Connectors.size(), 2u);
}

TEST_F(FormatsTest, GzipFilesOfAnyFormatAreDecompressedFirst)
{
    // The ending before .gz decides, in capitals or not; a name with no second ending has no
    // format.
    EXPECT_EQ(FormatOfFile("karate.GRAPHML.gz"), GraphFormat::GraphML);
    EXPECT_EQ(FormatOfFile("a.gv.gz"), GraphFormat::Dot);
    EXPECT_EQ(FormatOfFile("a.gz"), std::nullopt);

    const auto petersen = ReadGraphFile(Data("petersen.graphml.gz"), GraphFormat::GraphML, {});
    EXPECT_EQ(petersen->Nodes.size(), 10u);
    EXPECT_EQ(petersen->Connectors.size(), 15u);
    const auto small = ReadGraphFile(Data("small.grf.gz"), GraphFormat::Grf, {});
    EXPECT_EQ(GrfOf(*small), "START 0 0 \nFINISH 4 0 \nNODE 2 2 tengah\nCONNECTOR 2 2 4 0\nCONNECTOR 0 0 2 2\n");
    const auto dot = ReadGraphFile(Put("g.gv.gz", Gzipped("graph { a -- b -- c }")), GraphFormat::Dot, {});
    EXPECT_EQ(dot->Connectors.size(), 2u);
    const auto csv = ReadGraphFile(Put("g.csv.gz", Gzipped("a,b\n")), GraphFormat::Csv, {});
    EXPECT_EQ(csv->Connectors.size(), 1u);

    // Errors name the file given, not a decompressed copy.
    const std::string bad = Put("bad.graphml.gz", Gzipped("<graphml><graph><node/></graph></graphml>"));
    // rfind with position 0 matches at the start or not at all, so this compares the beginning of
    // the message.
    EXPECT_EQ(ReadError(bad, GraphFormat::GraphML).rfind(bad + ", line 1", 0), 0u) << ReadError(bad, GraphFormat::GraphML);
    const std::string whole = Gzipped("a,b\n");
    // A gzip file ends in 8 bytes, the checksum and the length. Dropping 6 leaves the compressed
    // data whole, so a cut trailer alone must be an error.
    const std::string cut = Put("cut.csv.gz", whole.substr(0, whole.size() - 6));
    EXPECT_EQ(ReadError(cut, GraphFormat::Csv), cut + ": the gzip data ends too early");
    // The 10 bytes of the header stay. The first x then starts a stored block whose length 0x7878
    // is followed by 0x7878 again instead of its complement, which inflating rejects.
    const std::string broken = Put("broken.csv.gz", whole.substr(0, 10) + std::string(20, 'x'));
    EXPECT_EQ(ReadError(broken, GraphFormat::Csv).rfind(broken + ": the gzip data is damaged", 0), 0u);
}

TEST(Gzip, DecompressionStopsAtTheLimit)
{
    // 3 MiB lie between the two limits tried below, 4 MiB and 2 MiB.
    const std::string zeros(3 << 20, '\0');
    const std::string packed = Gzipped(zeros);
    EXPECT_LT(packed.size(), 10000u);
    EXPECT_EQ(Gunzip(packed, "z.gz", 4 << 20), zeros);
    try {
        Gunzip(packed, "z.gz", 2 << 20);
        // Reached only when Gunzip does not throw; without this line the test would pass in
        // silence.
        ADD_FAILURE() << "no error past the limit";
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "z.gz: decompressed, the file would be larger than 2 MiB; it is not read");
    }
    // The bounds are 256 MiB and 4 GiB, built in 64 bits because 4 << 30 does not fit a 32-bit
    // int.
    EXPECT_GE(GunzipLimit(), std::uint64_t{1} << 28);
    EXPECT_LE(GunzipLimit(), std::uint64_t{4} << 30);
    // Two members one after the other, as "cat a.gz b.gz" makes them.
    EXPECT_EQ(Gunzip(Gzipped("a,b\n") + Gzipped("b,c\n"), "two.gz"), "a,b\nb,c\n");
}
