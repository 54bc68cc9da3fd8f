// lintara-cli convert: formats from extensions or options, errors that name
// the place, and an output file that a failed read leaves alone.
#include "cli_runner.h"

namespace {

// The comma and the quotes in the name of b have to survive the quoting rules of the formats it
// passes through.
const char Grf[] = "START 0 0 a\nNODE 2 0 b, \"c\"\nFINISH 4 2 d\nCONNECTOR 0 0 2 0\nCONNECTOR 2 0 4 2\n";

}  // namespace

TEST_F(CliTest, ConvertGoesThroughEveryFormatAndBack)
{
    const std::string in = Put("in.grf", Grf);
    // The round trip is compared with what save makes of the input and not with the input itself,
    // since reading and saving a .grf reverses the order of its edges.
    ASSERT_EQ(RunCli({"save", in, Dir + "/saved.grf"}).Status, 0);
    for (const char* extension : {"graphml", "dot", "gv", "json"}) {
        SCOPED_TRACE(extension);
        const std::string middle = Dir + "/g." + extension;
        const CliOutcome there = RunCli({"convert", in, middle});
        EXPECT_EQ(there.Status, 0) << there.Err;
        const CliOutcome back = RunCli({"convert", middle, Dir + "/back.grf"});
        EXPECT_EQ(back.Status, 0) << back.Err;
        EXPECT_EQ(Slurp(Dir + "/back.grf"), Slurp(Dir + "/saved.grf"));
    }
}

TEST_F(CliTest, ConvertTakesFormatsFromOptions)
{
    // Both files end in .txt, so the formats come from the options. An edge list has no
    // coordinates, and the vertices are placed in one column, three rows apart: 0, 3 and 6.
    const std::string in = Put("edges.txt", "x,y\ny,z\n");
    const CliOutcome run = RunCli({"convert", in, Dir + "/out.txt", "--from", "csv", "--to", "grf"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(Slurp(Dir + "/out.txt"), "NODE 0 0 x\nNODE 0 3 y\nNODE 0 6 z\nCONNECTOR 0 0 0 3\nCONNECTOR 0 3 0 6\n");
}

TEST_F(CliTest, ConvertOfBadInputNamesThePlaceAndLeavesTheOutputAlone)
{
    const std::string in = Put("bad.csv", "a,b\n\"c,d\n");
    const std::string out = Put("out.grf", "NODE 1 1 old\n");
    const CliOutcome run = RunCli({"convert", in, out});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "lintara-cli: " + in + ", line 2, column 1: the quoted field is not closed.\n");
    EXPECT_EQ(Slurp(out), "NODE 1 1 old\n");
}

TEST_F(CliTest, ConvertUsageErrors)
{
    const std::string in = Put("in.grf", Grf);
    // In order: no output, an unknown extension, an unknown format despite a known extension, an
    // option without its value, and an unknown option.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"convert", in},
             {"convert", in, Dir + "/out.xyz"},
             {"convert", in, Dir + "/out.grf", "--to", "xml"},
             {"convert", in, Dir + "/out.grf", "--from"},
             {"convert", in, Dir + "/out.grf", "--fast"},
         }) {
        SCOPED_TRACE(args.back());
        const CliOutcome run = RunCli(args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_NE(run.Err.find("Usage: lintara-cli"), std::string::npos);
    }
}
