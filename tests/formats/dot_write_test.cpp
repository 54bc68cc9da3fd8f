// The DOT writer's quoting: names that DOT, Graphviz's labels or HTML
// would read otherwise come back byte for byte, Graphviz and NetworkX read
// the file; and the reader's errors, arcs and products of subgraphs.
#include "formats_fixture.h"

#include "dot.h"
#include "dotlabel.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Data(const std::string& name)
{
    return std::string(LINTARA_TEST_DATA) + "/" + name;
}

// Standard output and error of the command, and whether it exited with 0.
std::pair<std::string, bool> RunCommand(const std::string& command)
{
    std::string output;
    int status = -1;
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        status = ::pclose(pipe);
    }
    return {output, status == 0};
}

// Names that DOT's strings, Graphviz's escapes, its entities or its HTML
// labels would take for something else.
const char* const TrickyNames[] = {
    "\"", "say \"hi\"", "\\", "C:\\new\\", "\\N", "\\G", "\\n", "a\\\\b", "<b>", "x<y", "R&D", "R&amp;D",
    "&#233;", "{a|b}", "<p> x", "-- ;", "graph", "node", "strict", "%1", "label=<x>", "a  b ",
    "\xC3\xA9 \xE6\x9D\xB1\xE4\xBA\xAC",
};

}  // namespace

TEST(DotQuoted, EscapesWhatDotAndGraphvizWouldReadOtherwise)
{
    EXPECT_EQ(DotQuoted("C:\\new\\"), "\"C:\\\\new\\\\\"");
    EXPECT_EQ(DotQuoted("say \"hi\""), "\"say \\\"hi\\\"\"");
    EXPECT_EQ(DotQuoted("x<y"), "\"x<y\"");
    EXPECT_EQ(DotQuoted("R&D &amp; &#9; &x"), "\"R&D &amp;amp; &amp;#9; &x\"");
    EXPECT_EQ(DotQuoted("a\nb\r\nc"), "\"a\\nb\\r\\nc\"");
    EXPECT_EQ(DotQuoted(std::string("a\0b", 3)), "\"a\xEF\xBF\xBD" "b\"");
    EXPECT_EQ(DotQuoted("ends\n"), "\"ends\\n\\n\"");
    // cgraph reads quoted strings of up to 16384 bytes.
    const std::string quoted = DotQuoted(std::string(20000, '\\'));
    EXPECT_EQ(quoted.substr(0, 3), "\"\\\\");
    EXPECT_NE(quoted.find("\" + \""), std::string::npos);
    EXPECT_EQ(quoted.size(), 40000u + 2 + 4 * 5);
}

TEST_F(FormatsTest, DotTrickyNamesComeBackExactlyAndGraphvizDrawsThem)
{
    // cgraph's string table exists (a DOT file was read) before writing.
    ReadDot(Data("dot_labels.gv"));
    std::string grf;
    int column = 0;
    for (const char* name : TrickyNames)
        grf += "NODE " + std::to_string(column += 2) + " 0 " + name + "\n";
    grf += "CONNECTOR 2 0 4 0\nCONNECTOR 8 0 10 0\n";
    const auto original = GraphOf(grf);
    ASSERT_EQ(original->Nodes.size(), std::size(TrickyNames));
    const std::string path = Dir + "/tricky.gv";
    for (int run = 0; run < 6; ++run) {
        SCOPED_TRACE(run);
        WriteGraphFile(*original, path, GraphFormat::Dot);
        std::vector<std::string> messages;
        const auto back = ReadGraphFile(path, GraphFormat::Dot, [&](const std::string& m) { messages.push_back(m); });
        EXPECT_EQ(GrfOf(*back), GrfOf(*original));
        EXPECT_TRUE(messages.empty());
        ReadDot(path);
    }
    const std::string text = Slurp(path);
    EXPECT_NE(text.find("[label=\"x<y\","), std::string::npos) << text;
    EXPECT_EQ(text.find("[label=<"), std::string::npos) << text;

    // Graphviz reads it without a word and draws the names as they are.
    const auto [svg, drawn] = RunCommand("dot -Tsvg '" + path + "'");
    ASSERT_TRUE(drawn) << svg;
    EXPECT_EQ(svg.find("Warning"), std::string::npos) << svg;
    for (const char* shown : {">x&lt;y</text>", ">&lt;b&gt;</text>", ">C:\\new\\</text>", ">\\N</text>", ">R&amp;D</text>",
                              ">say &quot;hi&quot;</text>", ">a\\\\b</text>"})
        EXPECT_NE(svg.find(shown), std::string::npos) << shown;
}

// Names the grid never gives the writer still come back: line breaks, a
// break at the end, a name longer than cgraph's longest quoted string, and
// bytes that are not UTF-8 (kept; Graphviz would draw them as Latin-1).
TEST_F(FormatsTest, DotLineBreaksLongNamesAndBytesComeBack)
{
    std::string longName;
    while (longName.size() < 100000)
        longName += "a\\b \"c\" &amp; \xE6\x9D\xB1 ";
    const std::vector<std::string> names = {"two\nlines", "carriage\rreturn", "ends\n", "ends\r\n", longName, "latin \xE9"};
    ZGraph graph;
    for (const std::string& name : names)
        graph.AddNode(static_cast<int>(graph.Nodes.size()), 0)->SetName(name);
    const std::string path = Dir + "/breaks.gv";
    WriteGraphFile(graph, path, GraphFormat::Dot);
    const std::string text = Slurp(path);
    EXPECT_NE(text.find("\"two\\nlines\""), std::string::npos) << text.substr(0, 200);
    EXPECT_NE(text.find("\"carriage\\rreturn\""), std::string::npos) << text.substr(0, 200);
    const ImportedGraph back = ReadDot(path);
    ASSERT_EQ(back.Vertices.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(back.Vertices[i].Name, names[i]) << i;
    // Graphviz reads it (a drawing would be wider than dot lays out): gvpr
    // gives the labels as written.
    graph.Nodes.back()->SetName("latin");  // the one name Graphviz would warn about
    WriteGraphFile(graph, path, GraphFormat::Dot);
    const auto [labels, read] = RunCommand(
        "gvpr 'N [name != \"n4\"] { print($.label); } N [name == \"n4\"] { print(length($.label) > 100000); }' '" + path + "'");
    EXPECT_TRUE(read) << labels;
    EXPECT_EQ(labels, "two\\nlines\ncarriage\\rreturn\nends\\n\\n\nends\\r\\n\\n\n1\nlatin\n");
}

TEST_F(FormatsTest, NetworkxReadsOurDotWithTheNamesAsLabels)
{
    const auto graph = GraphOf("START 0 0 x<y\nNODE 2 0 R&D\nNODE 4 0 <b>\nFINISH 6 0 say \"hi\"\nNODE 8 0 \xC3\xA9\n"
                               "CONNECTOR 0 0 2 0\nCONNECTOR 2 0 4 0\nCONNECTOR 4 0 6 0\n");
    const std::string path = Dir + "/g.gv";
    WriteGraphFile(*graph, path, GraphFormat::Dot);
    const std::string script = Dir + "/read.py";
    std::ofstream(script) << R"(
import sys, networkx as nx
g = nx.nx_agraph.read_dot(sys.argv[1])
print(g.number_of_nodes(), g.number_of_edges())
for n, d in g.nodes(data=True):
    print(d["label"], d.get("role", "-"))
)";
    const auto [output, ok] = RunCommand("PYTHONIOENCODING=utf-8 /usr/bin/python3 '" + script + "' '" + path + "'");
    ASSERT_TRUE(ok) << output;
    EXPECT_EQ(output, "5 3\nx<y start\nR&D -\n<b> -\nsay \"hi\" finish\n\xC3\xA9 -\n");
}

TEST_F(FormatsTest, DotArcsLabelsAndWeightsAreCounted)
{
    const ImportedGraph digraph = ReadDot(Put("arcs.gv", "digraph { a -> b; b -> a [weight=1]; edge [label=x]; a -> c; c -> d [label=\"\"] }"));
    EXPECT_TRUE(digraph.Directed);
    EXPECT_EQ(digraph.Edges, (std::vector<ImportedGraph::Edge>{{0, 1}, {1, 0}, {0, 2}, {2, 3}}));
    EXPECT_EQ(digraph.EdgeLabels, 1u);
    EXPECT_EQ(digraph.EdgeWeights, 1u);
    const ImportedGraph graph = ReadDot(Put("edges.gv", "strict graph { a -- b; b -- a }"));
    EXPECT_FALSE(graph.Directed);
    EXPECT_EQ(graph.Edges.size(), 1u);
    EXPECT_EQ(graph.EdgeLabels + graph.EdgeWeights, 0u);
}

TEST_F(FormatsTest, AProductOfSubgraphsPastAMillionEdgesIsReported)
{
    std::string left, right;
    for (int i = 0; i < 1001; ++i)
        left += " a" + std::to_string(i);
    for (int i = 0; i < 1000; ++i)
        right += " b" + std::to_string(i);
    const std::string big = Put("product.gv", "graph {\n{" + left + "} -- {" + right + "}\n}\n");
    std::vector<std::string> messages;
    const ImportedGraph graph = ReadDot(big, [&](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(graph.Edges.size(), 1001000u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(big + ": 1001000 edges (1000999 of them made by edges between subgraphs", 0), 0u)
        << messages[0];

    messages.clear();
    ReadDot(Put("small.gv", "graph { {a b c} -- {d e} }"), [&](const std::string& m) { messages.push_back(m); });
    EXPECT_TRUE(messages.empty());
}

TEST_F(FormatsTest, AMillionRepeatedEdgesReadWithoutOverflowingTheStack)
{
    // cgraph keeps a vertex's repeated edges in a tree its edge count
    // recurses through: agnedges() overflowed the stack here.
    std::ofstream out(Dir + "/repeated.gv");
    out << "graph {\n";
    for (int i = 0; i < 1000000; ++i)
        out << "a -- b\n";
    out << "}\n";
    out.close();
    std::vector<std::string> messages;
    const ImportedGraph graph = ReadDot(Dir + "/repeated.gv", [&](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(graph.Edges.size(), 1000000u);
    // Not a product: the file writes every edge.
    EXPECT_TRUE(messages.empty());
}

TEST_F(FormatsTest, DotFromDevicesAndPipesEnds)
{
    // /dev/zero is no graph (and was read for ever).
    EXPECT_NE(ReadError("/dev/zero", GraphFormat::Dot).find("/dev/zero, line 1: the file holds no graph"), std::string::npos);

    // A pipe that never ends its line is cut at 64 MiB.
    const std::string fifo = Dir + "/pipe.gv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        if (::write(fd, "graph { ", 8) != 8)
            return;
        std::string chunk;
        while (chunk.size() < (1u << 16))
            chunk += "  ";
        for (std::size_t written = 0; written < (80u << 20);) {
            const ssize_t got = ::write(fd, chunk.data(), chunk.size());
            if (got <= 0)
                break;
            written += static_cast<std::size_t>(got);
        }
        ::close(fd);
    });
    std::string message = "no error";
    try {
        ReadDot(fifo);
    } catch (const std::exception& e) {
        message = e.what();
    }
    writer.join();
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(message, "Cannot read file " + fifo);

    // A pipe with a graph reads as the file would, errors with their lines
    // (read again from the copy kept of what came through the pipe).
    for (const auto& [content, expected] : std::vector<std::pair<std::string, std::string>>{
             {"graph {\n a -- b\n}\n", "no error"},
             {"graph {\n a;\n b [pos=\"x\"]\n}\n", fifo + ", line 3: the pos \"x\" of vertex \"b\" is not X,Y"}}) {
        std::thread feeder([&] { std::ofstream(fifo) << content; });
        std::string error = "no error";
        try {
            ReadDot(fifo);
        } catch (const std::exception& e) {
            error = e.what();
        }
        feeder.join();
        EXPECT_EQ(error, expected);
    }
}

TEST_F(FormatsTest, DotErrorsNameTheFileAndTheLine)
{
    const std::string longId(16000, 'v');
    std::string manyIds, manyFields;
    for (int i = 0; i < 70; ++i) {
        manyIds += "\\N";
        manyFields += "\\N|";
    }
    struct Bad {
        const char* Name;
        std::string Content;
        const char* Place;
        const char* What;
    };
    const Bad bads[] = {
        {"syntax", "graph {\n a -- b;\n c -- -- d\n}\n", ", line 3: ", "syntax error near '--'"},
        {"open_string", "graph {\n a;\n b [label=\"never closed]\n}\n", ", line 3: ", "syntax error"},
        {"empty", "", ", line 1: ", "the file holds no graph"},
        {"only_comments", "/* a */\n// b\n", ", line 2: ", "the file holds no graph"},
        {"bad_pos", "graph {\n a;\n b [pos=\"1;2\"]\n}\n", ", line 3: ", "the pos \"1;2\" of vertex \"b\" is not X,Y"},
        {"bad_default_pos", "graph {\n node [pos=\"east\"]\n a -- b\n}\n", ", line 2: ", "the pos \"east\""},
        {"label_too_long", "graph {\n\n \"" + longId + "\" [label=\"" + manyIds + "\"]\n}\n", ", line 3: ",
         "is longer than 1048576 bytes"},
        {"record_too_long", "graph {\n node [shape=record]\n \"" + longId + "\" [label=\"" + manyFields + "\"]\n}\n",
         ", line 3: ", "is longer than 1048576 bytes"},
    };
    for (const Bad& bad : bads) {
        SCOPED_TRACE(bad.Name);
        const std::string path = Put(bad.Name, bad.Content);
        const std::string message = ReadError(path, GraphFormat::Dot);
        EXPECT_EQ(message.rfind(path + bad.Place, 0), 0u) << message;
        EXPECT_NE(message.find(bad.What), std::string::npos) << message;
    }
}
