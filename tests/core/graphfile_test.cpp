/*
 * Checks that graphs survive the trip to and from their line-based text form, and that broken
 * lines, odd bytes and failing streams have the expected effect. Most tests pass text through
 * Read, which drives ReadGraph over a memory stream and collects the messages, then compare the
 * one-line text of Describe or the bytes from Write. Connectors lists the newest edge first and is
 * written in that order, so one round trip reverses the edges and a second restores them; many
 * expected values depend on this. The batch tests compare ReadGraph with ReadLineByLine, a plain
 * reference reader built on the single-line parse functions. Fixed random seeds keep the generated
 * input the same from run to run.
 */
#include "graphfile.h"

#include "cellindex.h"
#include "graph.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace std::string_literals;

namespace {

// Edges stand newest first: 4 5 to 7 5 was joined last and comes first. A vertex without a name
// still has the space after its second number, as in "NODE 4 1 ".
const std::string Example =
    "START 1 1 A\n"
    "NODE 4 1 \n"
    "NODE 4 5 Pasar Baru\n"
    "FINISH 7 5 D\n"
    "CONNECTOR 4 5 7 5\n"
    "CONNECTOR 4 1 4 5\n"
    "CONNECTOR 1 1 4 1\n";

// The offending keyword follows this prefix. When a line starts with a space the keyword is empty,
// so the message is the prefix alone.
const std::string BadKeyword = "Kesalahan kata kunci pada arsip: ";
std::string BadConnector(const std::string& numbers)
{
    // The numbers are the values as parsed, not the text of the line: "5 5 +5 5x" is reported as
    // X1=5  Y1=5  X2=5  Y2=5.
    return "Kesalahan penghubung verteks pada arsip;\r\n" + numbers;
}

// The graph as one line of text: vertices in Nodes order ("START (1,1) 'A'"),
// then edges in Connectors order as pairs of vertex positions ("0-1").
std::string Describe(const ZGraph& g)
{
    // Filled by the vertex loop and read by the edge loop, so the vertices must come first. An
    // edge to a vertex that is not in Nodes makes at() throw instead of giving a wrong position.
    std::map<const ZNode*, int> index;
    std::string out;
    for (const ZNode* v : g.Nodes) {
        // The map is empty only before the first vertex, which therefore gets no separator.
        out += index.empty() ? "" : "; ";
        // The right side of an assignment is evaluated first since C++17, so size() is taken
        // before the new key goes in and the first vertex gets 0.
        index[v] = static_cast<int>(index.size());
        // A vertex that carried both marks would show as START only.
        out += v == g.StartNode ? "START " : v == g.EndNode ? "FINISH " : "";
        out += "(" + std::to_string(v->X) + "," + std::to_string(v->Y) + ")";
        // GetName() is null for a vertex without a name, and then no quotes appear. The text comes
        // from NameBytes(), since GetName() as a zero-terminated text would cut a name at its
        // first NUL.
        if (v->GetName())
            out += " '"s.append(v->NameBytes()) + "'";
    }
    for (const ZNodeConnector* e : g.Connectors)
        out += "; " + std::to_string(index.at(e->First)) + "-" + std::to_string(index.at(e->Second));
    return out;
}

// Returns the messages in the order they were reported. The graph need not be empty, because
// ReadGraph clears it. A small chunk makes the data arrive in pieces, so that keywords and numbers
// are cut at read boundaries.
std::vector<std::string> Read(ZGraph& g, const std::string& data, std::size_t chunk = SIZE_MAX)
{
    MemoryStream in(data);
    in.LimitReads(chunk);
    std::vector<std::string> messages;
    ReadGraph(g, in, [&](const std::string& text) { messages.push_back(text); });
    return messages;
}

std::string Write(const ZGraph& g)
{
    MemoryStream out;
    WriteGraph(g, out);
    return out.Data();
}

// The edge lines of a written file, in reverse order, after its vertex lines.
std::string WithEdgesReversed(const std::string& file)
{
    // Putting each edge line in front of the earlier ones reverses them, while vertex lines keep
    // their order. getline drops the LF, so it is added back to each line.
    std::istringstream in(file);
    std::string vertices, edges, line;
    while (std::getline(in, line))
        (line.rfind("CONNECTOR", 0) == 0 ? edges.insert(0, line + "\n") : vertices.append(line + "\n"));
    return vertices + edges;
}

}  // namespace

TEST(WriteGraph, WritesTheExampleByteForByte)
{
    ZGraph g;
    ZNode* a = g.AddNode(1, 1);
    ZNode* b = g.AddNode(4, 1);
    ZNode* c = g.AddNode(4, 5);
    ZNode* d = g.AddNode(7, 5);
    a->SetName("A");
    c->SetName("Pasar Baru");
    d->SetName("D");
    g.StartNode = a;
    g.EndNode = d;
    // Joined in path order, a-b first, so the writer must give them back as c-d, b-c, a-b.
    g.ConnectNodes(a, b);
    g.ConnectNodes(b, c);
    g.ConnectNodes(c, d);
    EXPECT_EQ(Write(g), Example);

    // The example file in the source tree must hold the same bytes. Binary mode rules out newline
    // translation, and a file that can't be opened reads as empty and fails the comparison.
    std::ifstream file(LINTARA_SOURCE_DIR "/examples/contoh.grf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), Example);
}

TEST(ReadGraph, ReadsTheExampleBackWithItsEdgesReversed)
{
    ZGraph g;
    EXPECT_TRUE(Read(g, Example).empty());
    EXPECT_EQ(Describe(g), "START (1,1) 'A'; (4,1); (4,5) 'Pasar Baru'; FINISH (7,5) 'D'; 0-1; 1-2; 2-3");
    EXPECT_EQ(Write(g), WithEdgesReversed(Example));

    // A second round trip turns the edges round again, which gives the original text byte for
    // byte.
    ZGraph again;
    Read(again, Write(g));
    EXPECT_EQ(Write(again), Example);
}

TEST(ReadGraph, NamesKeepEverySpaceAndByte)
{
    // All vertices share the cell (0,0), so only their order and names tell them apart. A name of
    // one NUL or of two spaces is still a name, not a missing one.
    ZGraph g;
    for (const std::string& name : {" lead"s, "trail "s, "in  side"s, "\ttab\t"s, "  "s, "A\0B"s, "\0"s})
        g.AddNode(0, 0)->SetName(name);
    ZGraph back;
    Read(back, Write(g));
    EXPECT_EQ(Describe(back), Describe(g));
    // The s suffix is needed for the expected text: a plain literal would end at the NUL inside
    // 'A\0B'.
    EXPECT_EQ(Describe(back),
              "(0,0) ' lead'; (0,0) 'trail '; (0,0) 'in  side'; (0,0) '\ttab\t'; (0,0) '  '; (0,0) 'A\0B'; (0,0) '\0'"s);

    const std::string file = "START 1 1 A\0B\n"s;
    Read(back, file);
    EXPECT_EQ(Write(back), file);
    EXPECT_STREQ(back.StartNode->GetName(), "A");  // a zero-terminated text stops at the NUL
}

TEST(ReadGraph, ClearsTheGraphFirst)
{
    ZGraph g;
    ZNode* a = g.AddNode(0, 0);
    ZNode* b = g.AddNode(1, 0);
    g.StartNode = a;
    g.EndNode = b;
    // The selection, the path and both marks point into the old graph, so reading has to drop them
    // along with the vertices and edges.
    g.SelectedConnector = g.ConnectNodes(a, b);
    g.Path = {b, a};
    EXPECT_TRUE(Read(g, "NODE 5 5 x\n").empty());
    EXPECT_EQ(Describe(g), "(5,5) 'x'");
    EXPECT_EQ(g.SelectedConnector, nullptr);
    EXPECT_TRUE(g.Path.empty());
}

// One line without its line end, which the test adds.
struct LineCase {
    std::string Line;
    std::string Graph;  // Describe() of what the line alone gives
};

class OneLine : public testing::TestWithParam<LineCase> {};

TEST_P(OneLine, GivesItsVertex)
{
    ZGraph g;
    EXPECT_TRUE(Read(g, GetParam().Line + "\n").empty());
    EXPECT_EQ(Describe(g), GetParam().Graph);
}

// Only spaces and tabs separate tokens. Runs of them are skipped before a number, but exactly one
// ends the second number, so "3 4  x" gives the name ' x'. A token without leading digits counts
// as 0, values beyond int stop at its limits, and a line with fewer than two number tokens makes
// no vertex and no message. Literals with a NUL need the s suffix to keep their full length.
INSTANTIATE_TEST_SUITE_P(Tokens, OneLine, testing::Values(
    LineCase{"NODE 3 4 x", "(3,4) 'x'"},
    LineCase{"node 3 4 x", "(3,4) 'x'"},
    LineCase{"Node 3 4 x", "(3,4) 'x'"},
    LineCase{"NODE\t3 4 x", "(3,4) 'x'"},
    LineCase{"NODE 3 4\tx", "(3,4) 'x'"},
    LineCase{"NODE 3 4  x", "(3,4) ' x'"},
    LineCase{"NODE\t\t3   4 x", "(3,4) 'x'"},
    LineCase{"NODE 3 4 x y ", "(3,4) 'x y '"},
    LineCase{"NODE 3 4", "(3,4)"},
    LineCase{"NODE 3 4 ", "(3,4)"},
    LineCase{"NODE 3", ""},
    LineCase{"NODE 3 ", ""},
    LineCase{"NODE", ""},
    LineCase{"NODE ", ""},
    LineCase{"NODE 12ab 3", "(12,3)"},
    LineCase{"NODE +2 -2", "(2,-2)"},
    LineCase{"NODE x 2x", "(0,2)"},
    LineCase{"NODE -x +", "(0,0)"},
    LineCase{"NODE 007 -0", "(7,0)"},
    LineCase{"NODE \v5 \f6", "(5,6)"},  // atoi skips any white space
    // Up to 7 digits after an optional minus are read eight bytes at a time,
    // also the last ones of a line (the bytes before them read along); the
    // rest, and tokens that go on after their digits, are read like atoi.
    LineCase{"NODE 1234567 -7654321", "(1234567,-7654321)"},
    LineCase{"NODE 12345678 -87654321", "(12345678,-87654321)"},
    LineCase{"NODE 9 8", "(9,8)"},
    LineCase{"NODE 98 7", "(98,7)"},
    LineCase{"NODE 1:2 3/", "(1,3)"},           // the bytes right after '9' and before '0'
    LineCase{"NODE 9\xfa 8\xff", "(9,8)"},      // bytes that carry when 6 is added
    LineCase{"NODE 5 6\0"s, "(5,6)"},
    LineCase{"NODE 5 6\0 x"s, "(5,6) 'x'"s},
    LineCase{"NODE 999999999 -999999999", "(999999999,-999999999)"},
    LineCase{"NODE 1234567890 -1234567890", "(1234567890,-1234567890)"},
    LineCase{"NODE 0000000000012 -00000000003", "(12,-3)"},
    LineCase{"NODE 5- 6+", "(5,6)"},
    LineCase{"NODE 1\v -- 2", "(1,0) '2'"},
    LineCase{"NODE - 7", "(0,7)"},
    LineCase{"NODE 2147483647 -2147483648", "(2147483647,-2147483648)"},
    LineCase{"NODE 2147483648 -2147483649", "(2147483647,-2147483648)"},
    LineCase{"NODE 99999999999999999999999 -99999999999999999999999", "(2147483647,-2147483648)"},
    LineCase{"NODE 3 4 a\0b\0"s, "(3,4) 'a\0b\0'"s},
    LineCase{"NODE 3 4 \xff\x80 ", "(3,4) '\xff\x80 '"},
    LineCase{"FINISH 1 2 F", "FINISH (1,2) 'F'"},
    LineCase{"fInIsH 1 2", "FINISH (1,2)"},
    LineCase{"start 1 2", "START (1,2)"},
    LineCase{"START 3", ""}));

TEST(ReadGraph, StartLineWithoutTwoNumbersLosesTheMark)
{
    // A START or FINISH line sets its mark to whatever vertex the line made, and "START 3" made
    // none. The vertex at (1,1) stays but loses its mark. In the second file START moves from
    // (1,1) to (2,2), and the bare FINISH unmarks (3,3).
    ZGraph g;
    EXPECT_TRUE(Read(g, "START 1 1 A\nFINISH 2 2 B\nSTART 3\n").empty());
    EXPECT_EQ(Describe(g), "(1,1) 'A'; FINISH (2,2) 'B'");
    Read(g, "START 1 1\nSTART 2 2\nFINISH 3 3\nFINISH\n");
    EXPECT_EQ(Describe(g), "(1,1); START (2,2); (3,3)");
}

struct FileCase {
    // Becomes the suffix of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    std::string Name;
    std::string File;
    std::string Graph;
    // The complete list in order; an empty one means that nothing may be reported.
    std::vector<std::string> Messages;
};

class File : public testing::TestWithParam<FileCase> {};

TEST_P(File, GivesItsGraphAndMessages)
{
    // Every split of the data into reads gives the same lines.
    for (std::size_t chunk : {SIZE_MAX, std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
        ZGraph g;
        EXPECT_EQ(Read(g, GetParam().File, chunk), GetParam().Messages) << "reads of " << chunk;
        EXPECT_EQ(Describe(g), GetParam().Graph) << "reads of " << chunk;
    }
}

// LF, CR and CR LF each end a line, and empty lines are passed over silently. An edge goes to the
// first vertex on a cell: with a and b both on (5,5), "6 5 5 5" gives 2-0. Joining the same two
// vertices again, either way round, adds nothing. Edge lines with fewer than four numbers are
// dropped without a message, while an unknown keyword, an empty cell or the same vertex at both
// ends is reported and reading goes on.
INSTANTIATE_TEST_SUITE_P(Lines, File, testing::Values(
    FileCase{"Empty", "", "", {}},
    FileCase{"OnlyLineEnds", "\r\n\n\r\r\n", "", {}},
    FileCase{"CrLf", "NODE 1 1 a\r\nNODE 2 2 b\r\nCONNECTOR 1 1 2 2\r\n", "(1,1) 'a'; (2,2) 'b'; 0-1", {}},
    FileCase{"LoneCr", "NODE 1 1 a\rNODE 2 2 b\r", "(1,1) 'a'; (2,2) 'b'", {}},
    FileCase{"EmptyLinesInTheMiddle", "NODE 1 1\n\n\r\n\rNODE 2 2\n\n", "(1,1); (2,2)", {}},
    FileCase{"LastLineWithoutEnd", "NODE 1 1\nNODE 2 2 b", "(1,1); (2,2) 'b'", {}},
    FileCase{"LfCrIsTwoEnds", "NODE 1 1 a\n\rNODE 2 2 b", "(1,1) 'a'; (2,2) 'b'", {}},
    FileCase{"TwoVerticesOnACell", "NODE 5 5 a\nNODE 5 5 b\nNODE 6 5 c\nCONNECTOR 6 5 5 5\n",
             "(5,5) 'a'; (5,5) 'b'; (6,5) 'c'; 2-0", {}},
    FileCase{"SameEdgeTwiceJoinsOnce", "NODE 1 1\nNODE 2 2\nCONNECTOR 1 1 2 2\nCONNECTOR 2 2 1 1\nCONNECTOR 1 1 2 2\n",
             "(1,1); (2,2); 0-1", {}},
    FileCase{"ShortEdgeLinesAreIgnored", "NODE 1 1\nNODE 2 2\nCONNECTOR 1 1 2\nCONNECTOR\nCONNECTOR 1 1 2 2 junk",
             "(1,1); (2,2); 0-1", {}},
    FileCase{"LineStartingWithASpace", " NODE 1 1\nNODE 2 2", "(2,2)", {BadKeyword}},
    FileCase{"UnknownKeywordGoesOn", "EDGE 1 2 3 4\nNODE 1 1", "(1,1)", {BadKeyword + "EDGE"}},
    FileCase{"PercentInKeyword", "N%1O%nDE%% 1 1\n", "", {BadKeyword + "N%1O%nDE%%"}},
    FileCase{"NulInKeyword", "NO\0DE\0 1 1\n"s, "", {BadKeyword + "NO\0DE\0"s}},
    // Only ASCII letters fold: not the Latin-5 or UTF-8 capital dotted I.
    FileCase{"NonAsciiLettersDoNotFold", "F\xDDNISH 1 1\nF\xC4\xB0NISH 1 1\n", "",
             {BadKeyword + "F\xDDNISH", BadKeyword + "F\xC4\xB0NISH"}},
    FileCase{"MissingEndCell", "NODE 1 1\nCONNECTOR 1 1 9 9\n", "(1,1)", {BadConnector("X1=1  Y1=1  X2=9  Y2=9")}},
    FileCase{"EdgeBeforeItsVertices", "CONNECTOR -1 -2 -3 -4\nNODE -1 -2\nNODE -3 -4\n", "(-1,-2); (-3,-4)",
             {BadConnector("X1=-1  Y1=-2  X2=-3  Y2=-4")}},
    FileCase{"SameCellAtBothEnds", "NODE 1 1\nCONNECTOR 1 1 1 1\n", "(1,1)", {BadConnector("X1=1  Y1=1  X2=1  Y2=1")}},
    FileCase{"SameVertexThroughASharedCell", "NODE 5 5 a\nNODE 5 5 b\nCONNECTOR 5 5 +5 5x\n", "(5,5) 'a'; (5,5) 'b'",
             {BadConnector("X1=5  Y1=5  X2=5  Y2=5")}},
    FileCase{"SaturatedNumbersInTheMessage", "CONNECTOR 99999999999 -99999999999 0 0\n", "",
             {BadConnector("X1=2147483647  Y1=-2147483648  X2=0  Y2=0")}},
    FileCase{"MessagesInOrder", "X\nNODE 1 1\nCONNECTOR 1 1 2 2\nY 1\n", "(1,1)",
             {BadKeyword + "X", BadConnector("X1=1  Y1=1  X2=2  Y2=2"), BadKeyword + "Y"}}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.Name; });

TEST(ParseLines, ParseNodeLineReturnsTheNewVertexOrNone)
{
    ZGraph g;
    // The parse functions take what follows the keyword and its separator; further blanks before
    // the first number, here a tab, are skipped.
    ZNode* v = ParseNodeLine(g, "\t-3 4 Jl. Merdeka");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v, g.Nodes.back());
    EXPECT_EQ(ParseNodeLine(g, "7"), nullptr);
    ParseConnectorLine(g, "-3 4 -3 4", {});  // no handler: nothing reported, nothing made
    ParseNodeLine(g, "0 0");
    // The new edge runs from the second vertex to the first, hence 1-0: the order of the ends on
    // the line is kept.
    ParseConnectorLine(g, "0 0 -3 4", {});
    EXPECT_EQ(Describe(g), "(-3,4) 'Jl. Merdeka'; (0,0); 1-0");
}

TEST(ReadLine, SplitsLinesAcrossSmallBuffers)
{
    const std::string data = "abcdefgh\r\n\r\nijk\rlmnopqrstu\n\nv";
    // A buffer of one byte holds CR and LF at different times, yet the pair must count as one line
    // end: "\r\n\r\n" gives a single empty line. The sizes below eight also make "abcdefgh" span
    // several fills. The final "v" counts as a line without an end.
    for (std::size_t size : {1, 2, 3, 5, 64}) {
        MemoryStream in(data);
        LineReader reader(in, size);
        std::vector<std::string> lines;
        // A view owns no bytes, so each line is copied into the vector before the next call.
        std::string_view line;
        while (ReadLine(reader, line))
            lines.emplace_back(line);
        EXPECT_EQ(lines, (std::vector<std::string>{"abcdefgh", "", "ijk", "lmnopqrstu", "", "v"})) << size;
    }
}

TEST(WriteLine, WritesTheLineAndOneLf)
{
    MemoryStream out;
    // Four bytes are fewer than "abcdefgh", so a line longer than the whole buffer must also come
    // out intact and in order.
    LineWriter writer(out, 4);
    WriteLine(writer, "");
    WriteLine(writer, "abcdefgh");
    WriteLine(writer, "ij");
    // Text may still sit in the writer's buffer until this call, so the output is compared only
    // afterwards.
    writer.Flush();
    EXPECT_EQ(out.Data(), "\nabcdefgh\nij\n");
}

TEST(ReadGraph, AReadFailureIsNotTheEnd)
{
    // Fail inside the second line, inside the last line, and just before
    // the data's real end; what was read until then is kept.
    for (std::size_t at : {std::size_t{12}, Example.size() - 5, Example.size() - 1}) {
        for (std::size_t chunk : {SIZE_MAX, std::size_t{3}}) {
            MemoryStream in(Example);
            in.FailAfter(at);
            in.LimitReads(chunk);
            ZGraph g;
            // An exception tells a failure from a normal end. At size - 1 the whole text of the
            // last line has arrived and only its LF is missing; at a real end that line would
            // count, but here it must not.
            EXPECT_THROW(ReadGraph(g, in, {}), StreamError) << at << " " << chunk;
            // The lines read whole before the failure are in the graph.
            ZGraph whole;
            // Keeps the text up to the last LF among the first at bytes. For 12 that LF is at
            // position 11, so 12 bytes remain, which is exactly "START 1 1 A\n".
            Read(whole, Example.substr(0, Example.rfind('\n', at - 1) + 1));
            EXPECT_EQ(Describe(g), Describe(whole)) << at << " " << chunk;
        }
    }
}

TEST(WriteGraph, AWriteFailureReachesTheCaller)
{
    ZGraph g;
    Read(g, Example);
    // Fails on the first byte, midway and on the last byte; reversing the edges does not change
    // the file's length. The last case requires that WriteGraph has passed everything on before it
    // returns.
    for (std::size_t at : {std::size_t{0}, std::size_t{20}, Example.size() - 1}) {
        MemoryStream out;
        out.FailAfter(at);
        EXPECT_THROW(WriteGraph(g, out), StreamError) << at;
    }
}

class FileStreamTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // directory, which TearDown deletes with all its contents.
        Dir = testing::TempDir() + "/graphfile_test_" + std::to_string(::getpid());
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }
    std::string Dir;
};

TEST_F(FileStreamTest, WritesAndReadsAFile)
{
    ZGraph g;
    Read(g, Example);
    {
        FileStream out(Dir + "/a.grf", FileStream::Mode::Create);
        WriteGraph(g, out);
        // The file must be complete and closed before it is opened again for reading below.
        out.Close();
    }
    FileStream in(Dir + "/a.grf", FileStream::Mode::Read);
    ZGraph back;
    ReadGraph(back, in, {});
    // The graph was itself read from Example and held 0-1; 1-2; 2-3, so this further trip reverses
    // the edges.
    EXPECT_EQ(Describe(back), "START (1,1) 'A'; (4,1); (4,5) 'Pasar Baru'; FINISH (7,5) 'D'; 2-3; 1-2; 0-1");
}

TEST_F(FileStreamTest, FailuresNameTheFile)
{
    const std::string plain = Dir + "/plain";
    // The temporary stream closes at the end of the statement, so the file exists for the cases
    // below. Used as a directory in a path, this plain file makes creation fail.
    std::ofstream(plain) << "x";
    // Only FileError is turned into text; another exception leaves the lambda and fails the test.
    // "no error" matches none of the expected messages.
    auto messageOf = [](auto action) {
        try {
            action();
        } catch (const FileError& e) {
            return std::string(e.what());
        }
        return "no error"s;
    };
    using Mode = FileStream::Mode;
    EXPECT_EQ(messageOf([&] { FileStream in(Dir + "/missing.grf", Mode::Read); }), "Cannot open file " + Dir + "/missing.grf");
    // Linux lets a directory be opened read-only, so this message requires the stream to notice it
    // on opening, not at the first read.
    EXPECT_EQ(messageOf([&] { FileStream in(Dir, Mode::Read); }), "Cannot open file " + Dir);
    EXPECT_EQ(messageOf([&] { FileStream out(plain + "/a.grf", Mode::Create); }), "Cannot create file " + plain + "/a.grf");
    EXPECT_EQ(messageOf([&] {
        // This Linux device opens normally and refuses every write for lack of space, so the error
        // comes from writing, not from creating.
        FileStream out("/dev/full", Mode::Create);
        ZGraph g;
        Read(g, Example);
        WriteGraph(g, out);
    }), "Cannot write file /dev/full");
    EXPECT_EQ(messageOf([&] {
        // Opening succeeds here; the failure comes from reading a stream that was created for
        // writing.
        FileStream out(plain, Mode::Create);
        char byte;
        out.Read(&byte, 1);
    }), "Cannot read file " + plain);
}

// Reading, writing and reading again gives the same graph (edges reversed)
// and, written again, the same vertex lines and reversed edge lines.
void ExpectStableRoundTrip(const std::string& data)
{
    ZGraph first;
    // The data may be broken, so messages are ignored here. What the writer makes of the resulting
    // graph must then read without a message.
    Read(first, data);
    const std::string written = Write(first);
    ZGraph second;
    EXPECT_TRUE(Read(second, written).empty());
    EXPECT_EQ(Write(second), WithEdgesReversed(written));
    ZGraph third;
    Read(third, Write(second));
    // Two reversals cancel out, so the third graph has the edge order of the first. Edges on
    // shared cells stay put, since a cell's first vertex is still its first after writing.
    EXPECT_EQ(Describe(third), Describe(first));
}

TEST(ReadGraph, SurvivesHostileFiles)
{
    const std::string longName(1 << 20, 'n');
    const std::string longNumber(1 << 20, '9');
    ZGraph g;
    // Names, digits and keywords of 1,048,576 bytes each: the name must stay whole, and the
    // numbers must stop at the limits of int.
    Read(g, "NODE 1 2 " + longName + "\nNODE -" + longNumber + " " + longNumber + "\n" + std::string(1 << 20, 'k') +
                "\n");
    EXPECT_EQ(g.Nodes.front()->GetName(), longName);
    EXPECT_EQ(Describe(g), "(1,2) '" + longName + "'; (-2147483648,2147483647)");

    // In the second text the connector's oversized numbers stop at the same limits as those of
    // START, so it finds that vertex. The third has over three million empty lines before its
    // vertex and ends in a line of blanks only.
    std::vector<std::string> hostile = {
        "NODE 1 1 \0\0\nNODE\0 2 2\nCONNECTOR 1 1 \0 2\n\0\0\0"s,
        "START 99999999999999999999 -99999999999999999999 x\nFINISH 1 1\nCONNECTOR 99999999999999 -9999999999999 1 1\n",
        std::string(3 << 20, '\r') + "NODE 1 1\n" + std::string(1 << 20, ' '),
    };
    std::mt19937 random(20240611);
    // Holds every letter of the keywords along with digits, signs, separators and line ends, so
    // that junk can come close to real lines. The s suffix keeps the NUL and the byte after it.
    const std::string alphabet = "NODECONTRSTAIFH 0123456789-+\t\r\n\0\xff"s;
    for (int i = 0; i < 300; ++i) {
        // From 0 to 599 bytes: odd rounds use arbitrary bytes, even rounds only the alphabet.
        std::string junk(random() % 600, '\0');
        for (char& c : junk)
            c = i % 2 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
        hostile.push_back(junk);
    }
    for (const std::string& data : hostile)
        ExpectStableRoundTrip(data);
}

// The graph file read one line at a time, with the reader's line functions;
// the messages.
std::vector<std::string> ReadLineByLine(ZGraph& g, const std::string& file)
{
    // Unlike ReadGraph, this does not clear the graph, so it must be given an empty one.
    std::vector<std::string> messages;
    const MessageHandler collect = [&](const std::string& text) { messages.push_back(text); };
    // getline splits at LF only, so the file must not use CR as a line end.
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t sep = line.find_first_of(" \t");
        const std::string keyword = line.substr(0, sep);
        // Needs a separator on the line, which the generated files have: without one, npos + 1
        // wraps to 0 and the rest would be the whole line.
        const std::string rest = line.substr(sep + 1);
        // Handles just the spellings that the generated files use. A START or FINISH line with too
        // few numbers assigns null, which removes the mark as ReadGraph must.
        if (keyword == "NODE")
            ParseNodeLine(g, rest);
        else if (keyword == "START")
            g.StartNode = ParseNodeLine(g, rest);
        else if (keyword == "FINISH")
            g.EndNode = ParseNodeLine(g, rest);
        else if (keyword == "CONNECTOR" || keyword == "connector")
            ParseConnectorLine(g, rest, collect);
        else
            messages.push_back(BadKeyword + keyword);
    }
    return messages;
}

// Vertex lines and connector lines are each handled in batches; the graph
// and the messages must be those of reading the lines one by one, also
// across batch boundaries and with small read buffers, with marks, names,
// broken and bad lines in between and repeated, reversed and broken edges.
TEST(ReadGraph, BatchedLinesGiveWhatLineByLineReadingGives)
{
    std::mt19937 rng(5);
    // Only 64 cells for hundreds of vertices, so shared cells, repeated edges and edges with both
    // ends on one cell come up often.
    std::uniform_int_distribution<int> cell(0, 7);
    const auto number = [&] { return std::to_string(cell(rng)); };
    std::string file;
    for (int run = 0; run < 40; ++run) {
        // Runs of one kind of line, some longer than a batch.
        const bool vertices = run % 2 == 0;
        const int length = static_cast<int>(rng() % 150);
        for (int i = 0; i < length; ++i) {
            // One line in twenty has an unknown keyword and one in twenty too few numbers. In
            // vertex runs 2 to 4 set or drop marks, and 5 to 19 are plain vertices, named when
            // odd.
            const int what = static_cast<int>(rng() % 20);
            if (what == 0)
                file += "EDGE " + std::to_string(i) + "\n";
            else if (what == 1)
                file += vertices ? "NODE 3\n" : "connector\t1 2\n";  // too few numbers
            else if (!vertices)
                file += "CONNECTOR " + number() + " " + number() + " " + number() + " " + number() + "\n";
            else if (what == 2)
                file += "START " + number() + " " + number() + "\n";
            else if (what == 3)
                file += "FINISH " + number() + " " + number() + " akhir " + std::to_string(i) + "\n";
            else if (what == 4)
                file += "START x\n";  // loses the mark
            else
                file += "NODE " + number() + " " + number() + (what % 2 ? " v" + std::to_string(i) : "") + "\n";
        }
    }

    ZGraph batched;
    const std::vector<std::string> messages = Read(batched, file);

    ZGraph lineByLine;
    const std::vector<std::string> expected = ReadLineByLine(lineByLine, file);
    EXPECT_EQ(Describe(batched), Describe(lineByLine));
    EXPECT_EQ(messages, expected);
    ZGraph smallReads;
    EXPECT_EQ(Read(smallReads, file, 7), messages);
    EXPECT_EQ(Describe(smallReads), Describe(lineByLine));
    // Lower bounds that keep the comparison meaningful: two readers that both gave next to nothing
    // would agree as well.
    EXPECT_GT(batched.Connectors.size(), 20u);
    EXPECT_GT(batched.Nodes.size(), 500u);
    EXPECT_GT(messages.size(), 100u);
}

// Connector lines are looked up in bulk, by 32 bits of each cell's hash in
// the cell index, and the vertex found is checked against the cell. Among
// 409,600 cells some two share those bits (about 19 pairs are expected), and
// then the look-up finds the other cell's vertex first. A long run of
// connector lines, over several batches, on such cells and on random ones
// (some empty, some shared), gives what reading line by line gives.
TEST(ReadGraph, ConnectorLinesOnCellsWhoseHashBitsCollide)
{
    constexpr int Side = 640;
    std::string file;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            file += "NODE " + std::to_string(x) + " " + std::to_string(y) + "\n";
    // Added after the grid, so edges on (5,5) must still go to the grid's own vertex there.
    file += "NODE 5 5 twin\n";

    std::vector<std::pair<int, int>> colliding;
    {
        ZGraph grid;
        Read(grid, file);
        const CellIndex& index = grid.Cells();
        for (const ZNode* v : grid.Nodes) {
            // Candidate goes by the hash bits without comparing cells. Every cell asked for is in
            // the index, so there is a vertex to look at, and different coordinates mean that
            // another cell took its place. The twin is not recorded, since its candidate lies on
            // the same cell.
            const ZNode* candidate = index.Candidate(index.HashOf(v->X, v->Y));
            if (candidate->X != v->X || candidate->Y != v->Y)
                colliding.emplace_back(v->X, v->Y);
        }
    }
    // Without such a cell the test would not reach the case it is for. The expected number of
    // pairs is 409,600² / 2 / 2³², about 19.5.
    ASSERT_FALSE(colliding.empty());

    std::mt19937 rng(11);
    // Reaches two cells beyond the grid on each side, so some lines name empty cells and give
    // messages.
    std::uniform_int_distribution<int> cell(-2, Side + 1);
    const auto line = [](int x1, int y1, int x2, int y2) {
        return "CONNECTOR " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
               std::to_string(y2) + "\n";
    };
    for (int i = 0; i < 150000; ++i) {
        // Repeated 150 times through the file, so these lines fall at different places in the
        // batches, and their repeats must add no edge. Each colliding cell is used as first and as
        // second end, also together with the shared cell (5,5).
        if (i % 1000 == 0)
            for (const auto& [x, y] : colliding)
                file += line(x, y, x + 1, y) + line(x, y - 1, x, y) + line(5, 5, x, y);
        file += line(cell(rng), cell(rng), cell(rng), cell(rng));
    }

    ZGraph batched;
    const std::vector<std::string> messages = Read(batched, file);
    ZGraph lineByLine;
    EXPECT_EQ(messages, ReadLineByLine(lineByLine, file));
    EXPECT_EQ(Describe(batched), Describe(lineByLine));
    // Each number lies on the grid in 640 of 644 cases, so about 97.5% of the 150,000 random
    // lines, some 146,000, have both ends.
    EXPECT_GT(batched.Connectors.size(), 140000u);
}
