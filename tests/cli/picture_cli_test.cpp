// lintara-cli render -o OUT.svg / OUT.pdf: the same view as shapes, only
// those in view, refused where the zoomed-out canvas would leave details out.
#include "cli_runner.h"

#include <regex>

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

// The default 640 x 480 view of a 100 x 100 block of vertices holds the 36 x
// 27 discs of the cells it touches, not the 10,000 of the graph; a PDF
// view wider than 14,400 points is scaled onto a page of that width.
TEST_F(CliTest, RenderWritesOnlyWhatTheViewShows)
{
    std::string grf;
    for (int row = 0; row < 100; ++row)
        for (int col = 0; col < 100; ++col)
            grf += "NODE " + std::to_string(col) + " " + std::to_string(row) + "\n";
    for (int row = 0; row < 100; ++row)
        grf += "CONNECTOR 0 " + std::to_string(row) + " 99 " + std::to_string(row) + "\n";
    const std::string in = Put("block.grf", grf);

    const CliOutcome svg = RunCli({"render", in, "-o", Dir + "/view.svg"});
    EXPECT_EQ(svg.Status, 0) << svg.Err;
    const std::string text = Slurp(Dir + "/view.svg");
    std::size_t circles = 0, lines = 0;
    for (std::size_t at = text.find("<circle"); at != std::string::npos; at = text.find("<circle", at + 1))
        ++circles;
    for (std::size_t at = text.find("<polyline"); at != std::string::npos; at = text.find("<polyline", at + 1))
        ++lines;
    EXPECT_EQ(circles, 36u * 27u);
    EXPECT_EQ(lines, 27u) << "the rows' edges that cross the view";

    const CliOutcome pdf = RunCli({"render", in, "-o", Dir + "/view.pdf", "--size", "16384x300"});
    EXPECT_EQ(pdf.Status, 0) << pdf.Err;
    const std::string bytes = Slurp(Dir + "/view.pdf");
    std::smatch box;
    ASSERT_TRUE(std::regex_search(bytes, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
    EXPECT_EQ(std::stod(box[1]), 14400);
    EXPECT_EQ(std::stod(box[2]), 264) << "300 x 14400 / 16384 = 263.7 points, rounded up";
}
