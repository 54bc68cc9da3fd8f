// lintara-cli render -o OUT.svg / OUT.pdf: the same view as shapes, refused
// where the zoomed-out canvas would leave details out.
#include "cli_runner.h"

TEST_F(CliTest, RenderWritesSvgAndPdfPictures)
{
    const std::string in = Put("in.grf", "START 1 1 Ani\nFINISH 5 3 Budi\nCONNECTOR 1 1 5 3\n");
    const CliOutcome svg = RunCli({"render", in, "-o", Dir + "/g.svg", "--search", "--size", "200x100"});
    EXPECT_EQ(svg.Status, 0) << svg.Err;
    const std::string text = Slurp(Dir + "/g.svg");
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("viewBox=\"0 0 200 100\""), std::string::npos);
    EXPECT_NE(text.find("START Ani"), std::string::npos);

    const CliOutcome pdf = RunCli({"render", in, "-o", Dir + "/g.pdf", "--zoom", "200"});
    EXPECT_EQ(pdf.Status, 0) << pdf.Err;
    EXPECT_EQ(Slurp(Dir + "/g.pdf").rfind("%PDF", 0), 0u);

    const CliOutcome small = RunCli({"render", in, "-o", Dir + "/small.svg", "--zoom", "25"});
    EXPECT_EQ(small.Status, 2);
    EXPECT_NE(small.Err.find("SVG and PDF pictures need cells as high as a label"), std::string::npos);
}
