// A file's format comes from its content; the extension decides only where
// the content does not tell, and a file that is plainly another format is
// never read as .grf.
#include "formats_fixture.h"
#include "formatdetect.h"

#include <fstream>
#include <utility>

#include <sys/stat.h>

namespace {

// The beginning of a file and the format it must be known as; an empty Format means that the
// content does not tell.
struct Detection {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* Name;
    const char* Head;
    std::optional<GraphFormat> Format;
};

// Near misses stand beside the real thing: "graph G {" is DOT, "graph [" is GML, and a Creator
// line followed by "graph {" is neither.
const Detection Detections[] = {
    {"xml_declaration", "<?xml version=\"1.0\"?>\n<graphml>", GraphFormat::GraphML},
    {"graphml_without_declaration", "\n  <graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">", GraphFormat::GraphML},
    {"bom_then_xml", "\xEF\xBB\xBF<?xml version=\"1.0\"?>", GraphFormat::GraphML},
    {"json_object", " {\"directed\": false, \"nodes\": []}", GraphFormat::Json},
    {"dot_graph", "graph G {\n a -- b\n}", GraphFormat::Dot},
    {"dot_strict_digraph_any_case", "STRICT DiGraph {a -> b}", GraphFormat::Dot},
    {"dot_after_comments", "/* made by hand */\n// a line\n# 1 \"x.gv\"\ndigraph \"x y\" { }", GraphFormat::Dot},
    {"gml_is_no_dot", "graph [\n  node [ id 0 ]\n]", GraphFormat::Gml},
    {"gml_of_igraph", "Creator \"igraph version 0.10.2\"\nVersion 1\ngraph\n[\n  directed 0\n", GraphFormat::Gml},
    {"gml_after_comments", "# made by Gephi\n#\nCreator \"Gephi\"\ngraph\n[ node [ id 1 ] ]", GraphFormat::Gml},
    {"gml_needs_its_bracket", "Creator \"x\"\ngraph {", std::nullopt},
    {"grf_node", "NODE 1 1 A\nCONNECTOR 1 1 2 2\n", GraphFormat::Grf},
    {"grf_after_empty_lines_any_case", "\r\n\r\nstart\t1 1\n", GraphFormat::Grf},
    {"grf_connector_first", "Connector 0 0 1 1", GraphFormat::Grf},
    {"csv_tells_nothing", "source,target\na,b\n", std::nullopt},
    {"edge_list_tells_nothing", "a b\nb c\n", std::nullopt},
    {"empty", "", std::nullopt},
    {"a_word_that_starts_like_graph", "graphs,are,fun\n", std::nullopt},
};

// Needs no members: it only ties the table's entries to the TEST_P below.
class FormatOfContentTest : public testing::TestWithParam<Detection> {};

TEST_P(FormatOfContentTest, KnowsTheFormatFromTheFirstBytes)
{
    EXPECT_EQ(FormatOfContent(GetParam().Head), GetParam().Format);
}

// Makes one test of each entry, so a failure names the entry and the others still run.
INSTANTIATE_TEST_SUITE_P(Heads, FormatOfContentTest, testing::ValuesIn(Detections),
                         [](const auto& info) { return std::string(info.param.Name); });

class DetectFormatTest : public FormatsTest {
protected:
    std::string Write(const std::string& name, const std::string& content)
    {
        const std::string path = Dir + "/" + name;
        // Binary mode keeps gzip bytes and line ends as they are. The stream is a temporary,
        // closed at the end of this statement, so the content is in the file before the path is
        // returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

TEST_F(DetectFormatTest, ContentWinsOverTheExtension)
{
    EXPECT_EQ(DetectFormat(Write("k.grf", "<?xml version=\"1.0\"?><graphml/>")), GraphFormat::GraphML);
    EXPECT_EQ(DetectFormat(Write("g.graphml", "NODE 1 1 a\n")), GraphFormat::Grf);
    EXPECT_EQ(DetectFormat(Write("d.txt", "digraph { a -> b }")), GraphFormat::Dot);
}

TEST_F(DetectFormatTest, TheExtensionDecidesWhereTheContentDoesNot)
{
    EXPECT_EQ(DetectFormat(Write("e.csv", "a,b\n")), GraphFormat::Csv);
    // The same content as the line before, so only the extension can make the difference.
    EXPECT_EQ(DetectFormat(Write("e.grf", "a,b\n")), GraphFormat::Grf);
    // With neither content nor extension to go by, the answer is .grf.
    EXPECT_EQ(DetectFormat(Write("e", "")), GraphFormat::Grf);
}

TEST_F(DetectFormatTest, GzipFilesAreKnownByTheirContentOrTheirNameWithoutGz)
{
    const std::string graphml = Slurp(std::string(LINTARA_TEST_DATA) + "/petersen.graphml.gz");
    EXPECT_EQ(DetectFormat(Write("k.gz", graphml)), GraphFormat::GraphML);
    // The name without ".gz" says CSV, but the unpacked content is GraphML and wins.
    EXPECT_EQ(DetectFormat(Write("k.csv.gz", graphml)), GraphFormat::GraphML);
    const std::string grf = Slurp(std::string(LINTARA_TEST_DATA) + "/small.grf.gz");
    // The extension ".dat" gives no hint, so the format has to come from the unpacked text.
    EXPECT_EQ(DetectFormat(Write("s.dat", grf)), GraphFormat::Grf);
    // A gzip header alone tells nothing: the name without ".gz" does.
    EXPECT_EQ(DetectFormat(Write("e.edgelist.gz", grf.substr(0, 10))), GraphFormat::EdgeList);
}

TEST_F(DetectFormatTest, AMissingFileIsAFileError)
{
    // The extension would be enough to name a format, yet a file that cannot be opened must not
    // get one.
    EXPECT_THROW(DetectFormat(Dir + "/missing.graphml"), FileError);
}

}  // namespace

namespace {

TEST_F(DetectFormatTest, APipeIsKnownByItsNameAndNotReadTwice)
{
    // Opening a FIFO for reading waits for a writer: a detection that read
    // it would hang here, and take the reader's first bytes.
    for (const auto& [name, format] : {std::pair{"p.graphml", GraphFormat::GraphML}, std::pair{"p", GraphFormat::Grf}}) {
        const std::string path = Dir + "/" + name;
        // Stops the test if the FIFO was not made, since DetectFormat would then only meet a
        // missing file.
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        // "p" has no extension and gets the same fallback as an empty file, .grf.
        EXPECT_EQ(DetectFormat(path), format);
    }
}

}  // namespace
