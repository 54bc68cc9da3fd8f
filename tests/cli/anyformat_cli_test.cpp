// search, render and save read every graph format, known from the file's
// content; save writes .grf only and never under another format's name.
#include "cli_runner.h"

namespace {

// Three vertices in a row, a (0, 0), b (2, 0) and c (4, 0), joined by two edges. The ends are
// marked by the attribute named role, whose key id is r, so a reader has to go through the key
// table to find them.
const char GraphML[] =
    "<?xml version='1.0' encoding='utf-8'?>\n"
    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
    "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"int\"/>\n"
    "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"int\"/>\n"
    "<key id=\"r\" for=\"node\" attr.name=\"role\" attr.type=\"string\"/>\n"
    "<graph edgedefault=\"undirected\">\n"
    "<node id=\"a\"><data key=\"x\">0</data><data key=\"y\">0</data><data key=\"r\">start</data></node>\n"
    "<node id=\"b\"><data key=\"x\">2</data><data key=\"y\">0</data></node>\n"
    "<node id=\"c\"><data key=\"x\">4</data><data key=\"y\">0</data><data key=\"r\">finish</data></node>\n"
    "<edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"c\"/>\n"
    "</graph></graphml>\n";

// The same graph as save writes it: the roles become START and FINISH, and the edges name their
// ends by coordinates.
const char Saved[] = "START 0 0 a\nNODE 2 0 b\nFINISH 4 0 c\nCONNECTOR 0 0 2 0\nCONNECTOR 2 0 4 0\n";

}  // namespace

TEST_F(CliTest, SaveReadsAGraphMLWhateverItsName)
{
    // The same bytes under their own extension, under that of another format and under none must
    // give one result, which shows that the name plays no part in reading.
    for (const char* name : {"k.graphml", "k.grf", "k"}) {
        SCOPED_TRACE(name);
        const std::string in = Put(name, GraphML);
        const CliOutcome run = RunCli({"save", in, Dir + "/out.grf"});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(Slurp(Dir + "/out.grf"), Saved);
    }
}

TEST_F(CliTest, SaveRefusesToWriteGrfUnderAnotherFormatsName)
{
    const std::string in = Put("k.graphml", GraphML);
    // Input and output are the same path here, so the last check also shows that the refusal comes
    // before the file is touched.
    const CliOutcome run = RunCli({"save", in, in});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("use convert"), std::string::npos) << run.Err;
    EXPECT_EQ(Slurp(in), GraphML);
}

TEST_F(CliTest, SearchAndRenderReadOtherFormats)
{
    const std::string in = Put("k.graphml", GraphML);
    const CliOutcome search = RunCli({"search", in});
    EXPECT_EQ(search.Status, 0);
    EXPECT_EQ(search.Err, "");
    EXPECT_NE(search.Out.find("Shortest path: 2 edges"), std::string::npos) << search.Out;

    const CliOutcome render = RunCli({"render", in, "-o", Dir + "/k.png", "--search"});
    EXPECT_EQ(render.Status, 0) << render.Err;
    // Messages about bad graph lines begin with this word; one here would mean that the XML was
    // taken for .grf lines.
    EXPECT_EQ(render.Err.find("Kesalahan"), std::string::npos) << render.Err;
}

TEST_F(CliTest, AFileThatIsNoGraphOfItsFormatFailsWithExitOne)
{
    // The text ends with graphml and graph still open. The message has to name the file and a
    // line, but the test leaves the number open.
    const std::string in = Put("broken.graphml", "<?xml version='1.0'?>\n<graphml><graph>\n");
    const CliOutcome run = RunCli({"search", in});
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find(in + ", line"), std::string::npos) << run.Err;
}
