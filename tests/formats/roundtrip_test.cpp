// Writing a graph in a format and reading it back gives the same graph:
// the same .grf text, so the same vertices, cells, names, marks and order.
// CSV keeps names and edges only.
#include "formats_fixture.h"

#include <algorithm>
#include <csignal>
#include <set>
#include <utility>
#include <vector>

#include <sys/resource.h>

namespace {

// Checks what survives when a graph is written out and read back. Graphs start as .grf text, go to
// a file under Dir, and the result is compared with the graph that was written. Formats with cells
// are compared by their whole .grf text; CSV, which has no cells, by the names and named edges
// that two helpers collect. The first two tests share one table of samples, and the second picks
// its rows by name. The later tests bring their own input to pin exact CSV text, messages, a
// failed write, replaced characters and format lookup.
struct Sample {
    const char* Name;
    const char* Grf;
};

// The unicode literal is split before "and" because a hex escape takes every hex digit after it:
// unsplit, \x91 would swallow the "a".
const Sample Samples[] = {
    {"marks", "START 0 0 a\nNODE 2 0 b\nFINISH 4 1 c\nCONNECTOR 0 0 2 0\nCONNECTOR 2 0 4 1\nCONNECTOR 0 0 4 1\n"},
    {"unicode", "NODE 0 0 Jalan \xC3\x91" "and\xC3\xBA \xE6\x9D\xB1\xE4\xBA\xAC\nNODE 3 3 \xC3\x89mile\nCONNECTOR 0 0 3 3\n"},
    {"commas_quotes_markup", "NODE 0 0 a, b\nNODE 2 0 say \"hi\"\nNODE 4 0 \"\nNODE 6 0 <b>&amp;</b>\n"
                             "NODE 8 0 graph\nCONNECTOR 0 0 2 0\nCONNECTOR 2 0 4 0\nCONNECTOR 4 0 6 0\nCONNECTOR 8 0 6 0\n"},
    {"spaces", "NODE 0 0  two  spaces \nNODE 1 1 x\nCONNECTOR 1 1 0 0\n"},
    {"negative_and_extreme_cells", "NODE -5 -7 x\nNODE -2147483648 2147483647 y\nNODE 2147483647 -2147483648 z\n"
                                   "CONNECTOR -5 -7 -2147483648 2147483647\n"},
    {"isolated_and_unnamed", "NODE 0 0\nNODE 1 5\nNODE 9 9 lone\nNODE 12 3\nCONNECTOR 0 0 1 5\n"},
    {"empty", ""},
};

// .grf has tests of its own: reading it turns its edge order around.
const GraphFormat CellFormats[] = {GraphFormat::GraphML, GraphFormat::Dot, GraphFormat::Json};

using NamedEdge = std::pair<std::string, std::string>;

// A multiset, so that two vertices called "a" count twice while order is ignored: a CSV edge list
// gives vertices in order of first appearance. A null name counts as "".
std::multiset<std::string> NamesOf(const ZGraph& graph)
{
    std::multiset<std::string> names;
    for (const ZNode* v : graph.Nodes)
        names.insert(v->GetName() ? v->GetName() : "");
    return names;
}

// Order and direction both count here. Ends are known by name alone, so edges of vertices with the
// same name look alike.
std::vector<NamedEdge> EdgesOf(const ZGraph& graph)
{
    std::vector<NamedEdge> edges;
    for (const ZNodeConnector* e : graph.Connectors)
        edges.emplace_back(e->First->GetName() ? e->First->GetName() : "", e->Second->GetName() ? e->Second->GetName() : "");
    return edges;
}

}  // namespace

TEST_F(FormatsTest, EveryFormatWithCellsGivesBackTheSameGraph)
{
    for (const Sample& sample : Samples) {
        const auto original = GraphOf(sample.Grf);
        for (GraphFormat format : CellFormats) {
            SCOPED_TRACE(std::string(sample.Name) + " as " + InfoOf(format).Name);
            // Each sample reuses the format's file, so the empty one, coming last, must fully
            // replace a longer file.
            const std::string path = Dir + "/g." + InfoOf(format).Extensions[0];
            WriteGraphFile(*original, path, format);
            std::vector<std::string> messages;
            const auto back = ReadGraphFile(path, format, [&](const std::string& m) { messages.push_back(m); });
            // Compared with the graph as read, not with sample.Grf, whose edges the .grf reader
            // has already turned around.
            EXPECT_EQ(GrfOf(*back), GrfOf(*original));
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(FormatsTest, CsvGivesBackTheNamesAndTheEdgesInOrder)
{
    // Names that no other vertex has: CSV knows vertices by name alone.
    for (const char* name : {"marks", "unicode", "commas_quotes_markup", "spaces"}) {
        SCOPED_TRACE(name);
        const Sample& sample = *std::find_if(std::begin(Samples), std::end(Samples),
                                             [&](const Sample& s) { return std::string(s.Name) == name; });
        const auto original = GraphOf(sample.Grf);
        const std::string path = Dir + "/g.csv";
        WriteGraphFile(*original, path, GraphFormat::Csv);
        const auto back = ReadGraphFile(path, GraphFormat::Csv, {});
        EXPECT_EQ(NamesOf(*back), NamesOf(*original));
        EXPECT_EQ(EdgesOf(*back), EdgesOf(*original));
    }
}

TEST_F(FormatsTest, CsvKeepsRepeatedMissingAndLoneNamesInANodeTable)
{
    // Two vertices share the name "a"; the unnamed one meets a vertex called "n2".
    const auto original = GraphOf("NODE 0 0 a\nNODE 2 0 a\nNODE 4 0\nNODE 6 0 n2\nNODE 8 8 alone\n"
                                  "CONNECTOR 0 0 2 0\nCONNECTOR 4 0 6 0\n");
    const std::string path = Dir + "/g.csv";
    std::vector<std::string> messages;
    WriteGraphFile(*original, path, GraphFormat::Csv, [&](const std::string& m) { messages.push_back(m); });
    // Ids count vertices by position, so the unnamed third vertex is n2 and the vertex named "n2"
    // is n3. Edge rows use these ids and come in the graph's order, the last CONNECTOR line first.
    EXPECT_EQ(Slurp(path), "id,label,source,target\nn0,a,,\nn1,a,,\nn2,,,\nn3,n2,,\nn4,alone,,\n,,n2,n3\n,,n0,n1\n");
    // Stops here without a message, since the next line reads messages[0].
    ASSERT_EQ(messages.size(), 1u);
    // Both vertices called "a" count as repeated, not just the second.
    EXPECT_NE(messages[0].find("1 without a name, 2 with a repeated name, 1 without edges"), std::string::npos) << messages[0];
    const auto back = ReadGraphFile(path, GraphFormat::Csv, {});
    EXPECT_EQ(NamesOf(*back), NamesOf(*original));
    EXPECT_EQ(EdgesOf(*back), EdgesOf(*original));
}

TEST_F(FormatsTest, CsvReadsQuotedFieldsHeadersAndExtraColumns)
{
    // Mixes both line ends, a blank row, a doubled quote, a line break inside quotes, which comes
    // back as a space, and a row with one field, which gives a vertex without edges.
    const std::string path = Put("g.csv", "From,To,Weight\r\n\"a, b\",\"say \"\"hi\"\"\",3\n\n"
                                          "\"two\nlines\",c\nd\n");
    const auto graph = ReadGraphFile(path, GraphFormat::Csv, {});
    EXPECT_EQ(NamesOf(*graph), (std::multiset<std::string>{"a, b", "say \"hi\"", "two lines", "c", "d"}));
    EXPECT_EQ(EdgesOf(*graph), (std::vector<NamedEdge>{{"a, b", "say \"hi\""}, {"two lines", "c"}}));
    // In order of first appearance.
    EXPECT_STREQ(graph->Nodes.front()->GetName(), "a, b");
    EXPECT_STREQ(graph->Nodes.back()->GetName(), "d");
}

TEST_F(FormatsTest, SelfLoopsAndRepeatedEdgesAreLeftOutAndReported)
{
    const std::string path = Put("g.csv", "a,b\nb,a\na,a\nb,c\n");
    std::vector<std::string> messages;
    const auto graph = ReadGraphFile(path, GraphFormat::Csv, [&](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(EdgesOf(*graph), (std::vector<NamedEdge>{{"a", "b"}, {"b", "c"}}));
    // One message for each kind with its count, loops first; b,a counts as a repeat of a,b.
    EXPECT_EQ(messages, (std::vector<std::string>{path + ": 1 edge(s) from a vertex to itself left out",
                                                  path + ": 1 repeated edge(s) left out"}));

    // A hub of 20 edges, repeated either way round: the first of each pair stays.
    std::string hub;
    std::vector<NamedEdge> kept;
    for (int i = 0; i < 20; ++i) {
        hub += "h,l" + std::to_string(i) + "\n";
        kept.push_back({"h", "l" + std::to_string(i)});
    }
    // l3,h and h,l19 repeat hub edges and l1,l0 repeats l0,l1, which makes 3; l0,l1 itself is new
    // and comes last.
    const std::string hubPath = Put("hub.csv", hub + "l3,h\nh,l19\nl0,l1\nl1,l0\n");
    kept.push_back({"l0", "l1"});
    messages.clear();
    const auto star = ReadGraphFile(hubPath, GraphFormat::Csv, [&](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(EdgesOf(*star), kept);
    EXPECT_EQ(messages, std::vector<std::string>{hubPath + ": 3 repeated edge(s) left out"});
}

TEST_F(FormatsTest, AFailedWriteLeavesTheOldFile)
{
    // The names alone take 200 * 6 = 1200 bytes, more than the limit set below.
    std::string grf;
    for (int i = 0; i < 200; ++i)
        grf += "NODE " + std::to_string(i) + " 0 vertex\n";
    const auto graph = GraphOf(grf);
    const std::string path = Put("g.graphml", "old");
    // Files may grow to 1000 bytes only: the export cannot be written whole.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // By default this signal ends the process; ignored, the write past the limit fails with an
    // error instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes: the hard one stays as it was, so the old value can be set again
    // without privileges.
    rlimit small = old;
    small.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // EXPECT, not ASSERT: the limit and the signal belong to the whole process, and the lines
    // restoring them must run even when this check fails.
    EXPECT_THROW(WriteGraphFile(*graph, path, GraphFormat::GraphML), FileError);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(Slurp(path), "old");
}

TEST_F(FormatsTest, GraphmlWritesCharactersThatXmlForbidsAsReplacements)
{
    // \x07 is a control character and a lone \xE9 is not valid UTF-8; each single byte comes back
    // as the three bytes of U+FFFD.
    const auto graph = GraphOf("NODE 0 0 bell\x07here\nNODE 1 1 latin \xE9\n");
    const std::string path = Dir + "/g.graphml";
    WriteGraphFile(*graph, path, GraphFormat::GraphML);
    const auto back = ReadGraphFile(path, GraphFormat::GraphML, {});
    EXPECT_STREQ(back->Nodes.front()->GetName(), "bell\xEF\xBF\xBDhere");
    EXPECT_STREQ(back->Nodes.back()->GetName(), "latin \xEF\xBF\xBD");
}

TEST(GraphFormats, FormatsComeFromNamesAndExtensions)
{
    EXPECT_EQ(FormatOfFile("a/b.GraphML"), GraphFormat::GraphML);
    EXPECT_EQ(FormatOfFile("x.gv"), GraphFormat::Dot);
    EXPECT_EQ(FormatOfFile("x.dot"), GraphFormat::Dot);
    EXPECT_EQ(FormatOfFile("x.csv"), GraphFormat::Csv);
    EXPECT_EQ(FormatOfFile("x.json"), GraphFormat::Json);
    EXPECT_EQ(FormatOfFile("x.grf"), GraphFormat::Grf);
    // The dot in a directory name does not start an extension.
    EXPECT_EQ(FormatOfFile("dir.d/noextension"), std::nullopt);
    EXPECT_EQ(FormatOfFile("x.txt"), std::nullopt);
    EXPECT_EQ(FormatNamed("DOT"), GraphFormat::Dot);
    EXPECT_EQ(FormatNamed("xml"), std::nullopt);
}

// A name keeps every byte, a NUL too, where the format can carry it.
TEST_F(FormatsTest, JsonAndCsvKeepANulInsideAName)
{
    // The length, 14 + 14 + 18 = 46 bytes, must be given and kept in step with the text: without
    // it the string would end at the first NUL.
    const auto original = GraphOf(std::string("START 0 0 a\0b\nFINISH 2 0 c\0\nCONNECTOR 0 0 2 0\n", 46));
    // Makes sure the .grf reader kept the NUL, else the round trips below would prove nothing.
    // NameBytes carries a length, where a C string comparison would stop after "a".
    ASSERT_EQ(original->Nodes.front()->NameBytes(), std::string_view("a\0b", 3));
    for (GraphFormat format : {GraphFormat::Json, GraphFormat::Csv}) {
        SCOPED_TRACE(InfoOf(format).Name);
        const std::string path = Dir + "/nul." + InfoOf(format).Extensions[0];
        WriteGraphFile(*original, path, format);
        const auto back = ReadGraphFile(path, format, {});
        ASSERT_EQ(back->Nodes.size(), 2u);
        EXPECT_EQ(back->Nodes.front()->NameBytes(), std::string_view("a\0b", 3));
        EXPECT_EQ(back->Nodes.back()->NameBytes(), std::string_view("c\0", 2));
    }
}
