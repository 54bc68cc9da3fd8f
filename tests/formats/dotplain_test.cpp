// The plain DOT reader (dotplain.h) against cgraph: on a table of small
// texts, on the examples of Debian's graphviz-doc and on what the writer
// makes of awkward names, whatever the plain reader reads, cgraph reads to
// the same graph; what it declines, ReadDot still reads with cgraph.
#include "dot.h"
#include "dotplain.h"
#include "formats_fixture.h"
#include "imported_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Uses cgraph as the reference for the plain DOT reader. A text goes to ReadPlainDot, which
// returns an empty optional when it declines; when it does return a graph, the same text goes
// through Cgraph() and both graphs are compared as the strings ImportedText makes of them.
// Declining is therefore an accepted answer, while reading something differently from cgraph is a
// failure. The table pins down which texts are declined, and the later tests cover ReadDot's
// choice between the two readers, Graphviz's examples and the writer's output.
class DotPlainTest : public FormatsTest {
protected:
    // cgraph's graph of the text, or its error.
    std::string Cgraph(const std::string& text)
    {
        const std::string path = Dir + "/cgraph.gv";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before cgraph opens it. Binary mode keeps line ends and odd bytes as given.
        std::ofstream(path, std::ios::binary) << text;
        try {
            return ImportedText(ReadDotWithCgraph(path));
        } catch (const std::exception& e) {
            // Returned as text rather than thrown, so a text the plain reader accepts and cgraph
            // rejects shows up as a failed comparison with cgraph's reason in it.
            return std::string("error: ") + e.what();
        }
    }
};

std::string FileText(const std::filesystem::path& path)
{
    // Binary, so that the plain reader gets the file's bytes unchanged.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(DotPlainTest, ReadsWhatCgraphReadsAndDeclinesTheRest)
{
    using namespace std::literals;
    struct Case {
        const char* What;
        // A view carries its length, which the last row needs: its text has a NUL byte inside, and
        // the sv suffix keeps what follows it. A row given as a bare literal ends at its first
        // NUL.
        std::string_view Text;
        // False means declined, not invalid: a subgraph, a port or an HTML label is good DOT that
        // is left to cgraph.
        bool Plain;  // the plain reader reads it
    };
    // The rows that are read come first, then the declined ones, often a near neighbour of one
    // that is read. A strict graph with the edges a-b, b-c and c-d is read, for instance, but one
    // that repeats a-b as b-a is declined, and so is a strict loop.
    const Case cases[] = {
        {"the writer's form", "graph G {\n\tn0 [label=\"a\", pos=\"0,0\", role=start];\n\tn1 [label=\"\", pos=\"36,-36\", role=finish];\n\tn0 -- n1;\n}\n", true},
        {"no semicolons, ids of every kind", "digraph { a -> \"b c\" -> 12 -> -3.5 -> .5 -> \xC3\xA9t\xC3\xA9 }", true},
        {"vertices made by edges, in order", "graph { b -- a; c; a -- c -- b }", true},
        {"quoted and plain ids are one vertex", "graph { a -- \"a\" }", true},
        {"the last value wins", "graph { a [label=x, label=y]; a [pos=\"1,1\"]; a [pos=\"36,36\" role=finish]; a [role=none] }", true},
        {"several lists and separators", "graph { a [label=x; shape=record][pos=\"0,0!\"] b [label=\"{p|<q> r}\", shape=record] }", true},
        {"\\N, \\G, escaped quotes and line ends", "graph \"Nm\" { a [label=\"\\N in \\G: \\\"q\\\" \\n\"]; b [label=\"x\ny\"] }", true},
        {"an empty pos counts as none", "graph { a [pos=\"\"] }", true},
        {"comments", "/* a\n */ graph { // b\n a -- b /* c */ }\n// d\n", true},
        {"edge labels and weights along a chain", "graph { a -- b -- c [label=x, weight=\"\"]; c -- a [weight=2] }", true},
        {"self-loops and repeated edges", "graph { a -- a; a -- b; b -- a }", true},
        {"an empty graph", "graph {}", true},
        {"keywords in any case", "DiGraph G { a -> b }", true},
        {"a strict graph", "strict graph { a -- b -- c; c -- d }", true},
        {"graph attributes", "graph { rankdir=LR; graph [size=\"7,5\"] a -- b; label=\"t\" }", true},
        {"a strict graph's repeated edge", "strict graph { a -- b; b -- a }", false},
        {"a strict graph's loop", "strict digraph { a -> a }", false},
        {"a charset", "graph { graph [charset=latin1] a }", false},
        {"a subgraph", "graph { {a b} -- c }", false},
        {"vertex defaults", "graph { node [shape=record]; a }", false},
        {"a charset attribute", "graph { charset=latin1; a }", false},
        {"edge defaults", "graph { edge [label=x]; a -- b }", false},
        {"a port", "graph { a:p -- b }", false},
        {"an HTML label", "graph { a [label=<<b>x</b>>] }", false},
        {"strings joined", "graph { a [label=\"x\" + \"y\"] }", false},
        {"a doubled backslash", "graph { a [label=\"x\\\\y\"] }", false},
        {"an escaped line end", "graph { a [label=\"x\\\ny\"] }", false},
        {"a line end before a backslash", "graph { \"a\\\"\n\\q\" }", false},
        {"a line end before a quote", "graph { \"\n\" a }", false},
        {"a carriage return", "graph {\r\n a }", false},
        {"an edge key", "graph { a -- b [key=k] }", false},
        {"a numeral run into a name", "graph { 1a -- b }", false},
        {"another graph after", "graph { a } graph { b }", false},
        {"a bad pos", "graph { a [pos=\"x\"] }", false},
        {"-> in a graph", "graph { a -> b }", false},
        {"-- in a digraph", "digraph { a -- b }", false},
        {"a lone semicolon", "graph { ; a }", false},
        {"an attribute without a value", "graph { a [label] }", false},
        {"an unclosed graph", "graph { a -- b", false},
        {"an unclosed string", "graph { \"a }", false},
        {"an unclosed comment", "graph { a } /*", false},
        {"a preprocessor line", "# 1 \"x\"\ngraph { a }", false},
        {"no graph", "", false},
        {"an id like cgraph's own", "graph { a -- \"%1\" }", false},
        {"a NUL byte in a comment", "graph { a // \0x\n -- b }"sv, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::optional<ImportedGraph> plain = ReadPlainDot(c.Text);
        // Stops the whole test at the first wrong verdict, so later rows are not tried until it is
        // right.
        ASSERT_EQ(plain.has_value(), c.Plain);
        if (plain) {
            // cgraph is asked only about texts the plain reader took; a declined row has no graph
            // to compare.
            EXPECT_EQ(ImportedText(*plain), Cgraph(std::string(c.Text)));
        }
    }
}

// ReadDot takes the plain reader's graph where it reads the file and
// cgraph's otherwise, errors and their lines included.
TEST_F(DotPlainTest, ReadDotGivesCgraphsGraphAndErrors)
{
    const std::string plain = Put("plain.gv", "graph { a -- b -- c }");
    EXPECT_EQ(ImportedText(ReadDot(plain)), ImportedText(ReadDotWithCgraph(plain)));
    const std::string subgraph = Put("subgraph.gv", "graph { {a b} -- c }");
    // The table shows that the plain reader declines a subgraph, so these two edges, a to c and b
    // to c, must come from cgraph.
    EXPECT_EQ(ReadDot(subgraph).Edges.size(), 2u);
    const std::string bad = Put("bad.gv", "graph {\n a --\n}\n");
    EXPECT_EQ(ReadError(bad, GraphFormat::Dot), bad + ", line 3: syntax error near '}'");
    const std::string badPos = Put("badpos.gv", "graph {\n a\n b [pos=\"x\"]\n}\n");
    // The syntax is fine here and only the value is wrong, yet the message still has to give the
    // line of the attribute.
    EXPECT_EQ(ReadError(badPos, GraphFormat::Dot), badPos + ", line 3: the pos \"x\" of vertex \"b\" is not X,Y");
}

// Graphviz's own examples: every one that the plain reader reads gives
// cgraph's graph, and most plain ones are read.
TEST_F(DotPlainTest, GraphvizExamplesGiveCgraphsGraph)
{
    const std::string examples = "/usr/share/doc/graphviz/examples/graphs";
    ASSERT_TRUE(std::filesystem::is_directory(examples)) << "graphviz-doc is not installed";
    std::size_t files = 0, read = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(examples)) {
        // The recursive walk also yields the directories themselves.
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().string());
        std::string text;
        if (entry.path().extension() == ".gz")
            text = CommandOutput("gzip -dc '" + entry.path().string() + "'");
        else
            text = FileText(entry.path());
        ++files;
        // A declined example is no failure; it only stays out of the read count.
        if (const std::optional<ImportedGraph> plain = ReadPlainDot(text)) {
            ++read;
            EXPECT_EQ(ImportedText(*plain), Cgraph(text));
        }
    }
    // An exact count, so that a walk that misses files cannot pass unnoticed.
    EXPECT_EQ(files, 60u);
    // Without a lower bound, a reader that declined everything would pass this test.
    EXPECT_GE(read, 8u);
}

// What the writer makes of names with quotes, line breaks, entities,
// UTF-8 and bytes that are not, read back by both readers.
TEST_F(DotPlainTest, WrittenNamesComeBackAsCgraphReadsThem)
{
    ZGraph graph;
    const char* names[] = {"say \"hi\"", "two\nlines", "a &amp; b", "caf\xC3\xA9", "\xFF\xFE", "\\N", "", "{x|y}"};
    std::vector<ZNode*> vertices;
    for (const char* name : names) {
        // The size before the insertion is the x coordinate, so the vertices stand at 0 to 7 in
        // row 0, each in a place of its own.
        vertices.push_back(graph.AddNode(static_cast<int>(vertices.size()), 0));
        vertices.back()->SetName(name);
        // From the second vertex on, each is joined to the one before it: a chain of 8 vertices
        // and 7 edges.
        if (vertices.size() > 1)
            graph.ConnectNodes(vertices[vertices.size() - 2], vertices.back());
    }
    graph.StartNode = vertices.front();
    MemoryStream out;
    WriteDot(graph, out);
    const std::string text = out.Data();
    const std::optional<ImportedGraph> plain = ReadPlainDot(text);
    // "\N" is written with a doubled backslash, which declines.
    EXPECT_FALSE(plain.has_value());
    // Index 5 is "\N", the only name here that contains a backslash. With it gone, the quotes and
    // line breaks that the writer escapes must not make the reader decline.
    vertices[5]->SetName("N");
    // A new stream, since the first one already holds the earlier text.
    MemoryStream again;
    WriteDot(graph, again);
    const std::optional<ImportedGraph> read = ReadPlainDot(again.Data());
    // Must stop the test on failure, because the lines below dereference the result.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(ImportedText(*read), Cgraph(again.Data()));
    // Agreement with cgraph alone would not show that a name survived, so two of the escaped ones
    // are also compared with what was put in.
    EXPECT_EQ(read->Vertices[0].Name, "say \"hi\"");
    EXPECT_EQ(read->Vertices[1].Name, "two\nlines");
}

}  // namespace
