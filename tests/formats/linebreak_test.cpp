// A .grf name is one line: names with line breaks from other formats, or
// from anywhere else, never add lines (and so vertices, marks or edges) to
// a .grf file.
#include "formats_fixture.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace {

// Each case must hold two vertices, one edge and just one name with breaks, as the test expects
// the same counts for all. Name also becomes part of the test's name, so it keeps to letters,
// digits and underscores.
struct Injection {
    const char* Name;
    GraphFormat Format;
    const char* Content;
    const char* FirstName;  // the first vertex's name as the .grf keeps it
};

// In the raw JSON literal \r stays a backslash and an r, which JSON decodes to a CR; the CSV
// strings hold the real bytes. CR LF counts as one break: "a\r\nNODE 5 5 x" becomes "a NODE 5 5
// x".
const Injection Injections[] = {
    {"json_cr", GraphFormat::Json,
     R"({"nodes":[{"id":"a\rFINISH 3 3 evil"},{"id":"b"}],"links":[{"source":"a\rFINISH 3 3 evil","target":"b"}]})",
     "a FINISH 3 3 evil"},
    {"csv_quoted_lf", GraphFormat::Csv, "\"a\nSTART 9 9 injected\nCONNECTOR 0 0 9 9\",b\n",
     "a START 9 9 injected CONNECTOR 0 0 9 9"},
    {"csv_quoted_crlf", GraphFormat::Csv, "\"a\r\nNODE 5 5 x\",b\r\n", "a NODE 5 5 x"},
    {"graphml_character_references", GraphFormat::GraphML,
     "<graphml><key id=\"l\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/><graph>"
     "<node id=\"a\"><data key=\"l\">a&#13;&#10;START 1 1 s&#10;</data></node><node id=\"b\"/>"
     "<edge source=\"a\" target=\"b\"/></graph></graphml>",
     "a START 1 1 s "},
};

class LineBreakTest : public FormatsTest, public testing::WithParamInterface<Injection> {};

TEST_P(LineBreakTest, AnImportedNameStaysOneLineAndIsReportedOnce)
{
    const std::string path = Dir + "/in";
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the read; binary mode keeps CR and LF as given.
    std::ofstream(path, std::ios::binary) << GetParam().Content;
    std::vector<std::string> messages;
    const auto graph = ReadGraphFile(path, GetParam().Format, [&](const std::string& m) { messages.push_back(m); });

    ASSERT_EQ(graph->Nodes.size(), 2u);
    EXPECT_EQ(graph->Nodes.front()->NameBytes(), GetParam().FirstName);
    EXPECT_EQ(graph->StartNode, nullptr);
    EXPECT_EQ(graph->EndNode, nullptr);
    const std::string grf = GrfOf(*graph);
    EXPECT_EQ(std::count(grf.begin(), grf.end(), '\n'), 3) << grf;  // two vertices, one edge
    EXPECT_EQ(GrfOf(*GraphOf(grf)), grf);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], path + ": 1 name(s) with line breaks: each line break became a space");
}

INSTANTIATE_TEST_SUITE_P(Formats, LineBreakTest, testing::ValuesIn(Injections),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(GrfWriterTest, WritesALineBreakInANameAsASpace)
{
    ZGraph graph;
    graph.AddNode(1, 1)->SetName("a\r\nSTART 9 9 b\rc\nd");
    graph.AddNode(2, 2)->SetName("plain");
    MemoryStream out;
    // The result counts names, not breaks: the first name has three breaks and the second none, so
    // it is 1.
    EXPECT_EQ(WriteGraph(graph, out), 1u);
    EXPECT_EQ(out.Data(), "NODE 1 1 a START 9 9 b c d\nNODE 2 2 plain\n");
}

}  // namespace
