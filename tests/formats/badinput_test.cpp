// Input that is not a graph of its format: the error names the file, the
// place and what is wrong. Hostile input (entities, huge values, huge
// files) is refused or read without harm.
#include "formats_fixture.h"

#include <fstream>

namespace {

// Feeds malformed and oversized texts to the graph readers and checks the message or exception
// that comes back. Each row of the table is one small bad file: its Content is stored under its
// Name, read as its Format, and the error is matched against Place and What. The tests after it
// build their input in code, because entity bombs, huge values and large grids are too big for a
// row. The last one is the counterpart: a large but valid file has to be read whole.
struct BadInput {
    const char* Name;
    GraphFormat Format;
    const char* Content;
    const char* Place;  // what follows the file's name in the message
    // Searched for anywhere in the message. An empty What is found in every string, so
    // graphml_not_xml checks the file and line alone.
    const char* What;   // a part of what is wrong
};

const BadInput BadInputs[] = {
    {"graphml_unknown_vertex", GraphFormat::GraphML,
     "<graphml><graph>\n<node id=\"a\"/>\n  <edge source=\"a\" target=\"b\"/>\n</graph></graphml>",
     ", line 3, column", "the edge names an unknown vertex \"b\""},
    {"graphml_not_well_formed", GraphFormat::GraphML, "<graphml><graph>\n<node id='a'>\n</graph>", ", line 3",
     "Opening and ending tag mismatch"},
    {"graphml_twice_the_same_id", GraphFormat::GraphML,
     "<graphml><graph><node id=\"a\"/>\n<node id=\"a\"/></graph></graphml>", ", line 2", "\"a\" is used twice"},
    {"graphml_x_not_a_number", GraphFormat::GraphML,
     "<graphml><key id=\"k\" for=\"node\" attr.name=\"x\"/><key id=\"j\" attr.name=\"y\"/><graph>\n"
     "<node id=\"a\"><data key=\"k\">east</data><data key=\"j\">1</data></node></graph></graphml>",
     ", line 2", "x \"east\" is not a number"},
    {"graphml_no_graph", GraphFormat::GraphML, "<graphml>\n</graphml>\n", ", line 3", "no <graph> element"},
    {"graphml_not_xml", GraphFormat::GraphML, "source,target\n", ", line 1", ""},
    {"graphml_node_without_id", GraphFormat::GraphML, "<graphml><graph>\n<node/></graph></graphml>", ", line 2",
     "a <node> has no id"},
    {"graphml_edge_without_target", GraphFormat::GraphML,
     "<graphml><graph><node id=\"\"/>\n<edge source=\"\"/></graph></graphml>", ", line 2", "needs a source and a target"},
    {"dot_syntax", GraphFormat::Dot, "graph {\n a -- b;\n c -- -- d\n}\n", ", line 3", "syntax error near '--'"},
    {"dot_empty", GraphFormat::Dot, "", "", "the file holds no graph"},
    {"dot_bad_pos", GraphFormat::Dot, "graph { a [pos=\"1;2\"] }", "", "the pos \"1;2\" of vertex \"a\" is not X,Y"},
    {"csv_open_quote", GraphFormat::Csv, "a,b\n\"c,d\ne,f\n", ", line 2, column 1", "the quoted field is not closed"},
    {"csv_quote_inside", GraphFormat::Csv, "a,b\nc\"d,e\n", ", line 2, column 2", "a quote inside a field"},
    {"csv_after_quote", GraphFormat::Csv, "\"a\"b,c\n", ", line 1, column 4", "closing quote"},
    {"csv_empty_name", GraphFormat::Csv, "a,b\r\n\r\nb,\r\n", ", line 3", "the second name is empty"},
    {"json_syntax", GraphFormat::Json, "{\"nodes\": [\n  {\"id\": 1},,\n]}", ", line 2, column 13", "syntax error"},
    {"json_no_nodes", GraphFormat::Json, "[1, 2]", "", "no \"nodes\" list"},
    {"json_unknown_vertex", GraphFormat::Json, "{\"nodes\": [{\"id\": 1}], \"links\": [{\"source\": 1, \"target\": \"1\"}]}",
     "", "links[0] names an unknown vertex \"1\""},
    {"json_node_without_id", GraphFormat::Json, "{\"nodes\": [{\"id\": 1}, {\"name\": 2}]}", "", "nodes[1] has no \"id\""},
    // Numbers beyond a double (the first as fuzz_json found it).
    {"json_number_overflow", GraphFormat::Json, "1e3018446744073709551616\nra p", ", line 1, column 1", "the number 1e30"},
    {"json_x_overflow", GraphFormat::Json, "{\"nodes\": [{\"id\": 1, \"x\": 1e400, \"y\": 0}]}", ", line 1, column 27",
     "the number 1e400 is out of range"},
};

}  // namespace

TEST_F(FormatsTest, BadInputIsReportedWithFilePlaceAndReason)
{
    for (const BadInput& bad : BadInputs) {
        // The expectations below do not stop the loop, so the row's name is needed to tell which
        // one failed.
        SCOPED_TRACE(bad.Name);
        const std::string path = Put(bad.Name, bad.Content);
        const std::string message = ReadError(path, bad.Format);
        // With a start position of 0, rfind can match only at index 0, which makes this a "starts
        // with" check without scanning the rest of the message.
        EXPECT_EQ(message.rfind(path + bad.Place, 0), 0u) << message;
        EXPECT_NE(message.find(bad.What), std::string::npos) << message;
    }
}

TEST_F(FormatsTest, AFileThatCannotBeOpenedIsAFileError)
{
    // Walks the list of formats itself, so a format added to GraphFormats() is covered here
    // without a new test.
    for (const FormatInfo& info : GraphFormats()) {
        SCOPED_TRACE(info.Name);
        EXPECT_THROW(ReadGraphFile(Dir + "/missing", info.Format, {}), FileError);
    }
}

TEST_F(FormatsTest, GraphmlEntitiesAreNeverExpanded)
{
    // The "billion laughs": each entity ten of the one before.
    std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [\n <!ENTITY e0 \"ha\">\n";
    // e1 holds ten references to e0, e2 ten to e1, and so on. Fully expanded, e9 would be 10^9
    // copies of "ha", about 2 GB, from a file of well under 2 KB.
    for (int i = 1; i <= 9; ++i) {
        std::string value;
        for (int k = 0; k < 10; ++k)
            value += "&e" + std::to_string(i - 1) + ";";
        xml += " <!ENTITY e" + std::to_string(i) + " \"" + value + "\">\n";
    }
    xml += "]>\n<graphml><graph><node id=\"&e9;\"/></graph></graphml>\n";
    const std::string message = ReadError(Put("laughs.graphml", xml), GraphFormat::GraphML);
    // The message must be about the declaration itself, so the refusal does not depend on how far
    // the entities would grow.
    EXPECT_NE(message.find("document type declaration is not accepted"), std::string::npos) << message;

    // An entity that was never declared is not looked up anywhere.
    const std::string undeclared = ReadError(
        Put("undeclared.graphml", "<graphml><graph><node id=\"a\">&ext;</node></graph></graphml>"), GraphFormat::GraphML);
    // Only the line is checked; the wording of the reason is left open.
    EXPECT_NE(undeclared.find(", line 1"), std::string::npos) << undeclared;
}

TEST_F(FormatsTest, AHundredMegabyteValueIsRefused)
{
    // Made here rather than kept in the repository.
    const std::string huge(100u << 20, 'A');
    const std::string attribute = Put("attribute.graphml", "<graphml><graph><node id=\"" + huge + "\"/></graph></graphml>");
    // The value is 104857600 bytes, a hundred times the limit of 1048576 named in the message.
    EXPECT_NE(ReadError(attribute, GraphFormat::GraphML).find("longer than 1048576"), std::string::npos);
    const std::string label = Put("label.dot", "graph { a [label=\"" + huge + "\"] }");
    // cgraph's scanner itself stops at quoted strings of 16384 bytes.
    EXPECT_NE(ReadError(label, GraphFormat::Dot).find("longer than"), std::string::npos);
}

TEST_F(FormatsTest, ADotFileWithManyEdgesReadsWhole)
{
    // A 1000 x 100 grid: 198,900 edges (the million-edge file is a benchmark).
    std::ofstream out(Dir + "/grid.dot");
    out << "graph {\n";
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 1000; ++c) {
            // The last column has no right neighbour and the last row none below. That leaves 100
            // x 999 = 99,900 edges across and 99 x 1000 = 99,000 down, 198,900 together.
            if (c + 1 < 1000)
                out << 'v' << r << '_' << c << " -- v" << r << '_' << c + 1 << ";\n";
            if (r + 1 < 100)
                out << 'v' << r << '_' << c << " -- v" << r + 1 << '_' << c << ";\n";
        }
    out << "}\n";
    // The stream lives until the end of the test, so without this the tail of the file could still
    // sit in its buffer when the reader opens it.
    out.close();
    const auto graph = ReadGraphFile(Dir + "/grid.dot", GraphFormat::Dot, {});
    // No vertex has a statement of its own: all 100 x 1000 come from edge ends, and one named by
    // up to four edges must still be a single node.
    EXPECT_EQ(graph->Nodes.size(), 100000u);
    EXPECT_EQ(graph->Connectors.size(), 198900u);
}
