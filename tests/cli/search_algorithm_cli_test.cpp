// lintara-cli search and render with --algorithm: the five searches' reports,
// BFS's unchanged, the errors of wrong use, and a graph NetworkX wrote.
#include "cli_runner.h"

#include <fstream>
#include <iterator>

namespace {

const std::string Example = LINTARA_SOURCE_DIR "/examples/contoh.grf";
// Written by NetworkX (tests/data/make_search_fixtures.py), which printed the
// least length, the fewest edges and its depth-first tree's path checked here.
const std::string NxGrid = LINTARA_SOURCE_DIR "/tests/data/nx_search_grid.graphml";

// START (0,0) to FINISH (4,0): two edges through the far corner (4,3), 8
// long, or four along the row, 4 long. Each vertex keeps its edges in file
// order, so START's first neighbour is the corner.
const char CornerOrRow[] = "START 0 0\nNODE 4 3\nFINISH 4 0\nNODE 1 0\nNODE 2 0\nNODE 3 0\n"
                           "CONNECTOR 0 0 4 3\nCONNECTOR 4 3 4 0\nCONNECTOR 0 0 1 0\nCONNECTOR 1 0 2 0\n"
                           "CONNECTOR 2 0 3 0\nCONNECTOR 3 0 4 0\n";

using SearchCli = CliTest;

std::string Between(const std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t start = text.find(from);
    if (start == std::string::npos)
        return "";
    return text.substr(start, text.find(to, start) - start);
}

}  // namespace

// Without --algorithm and with --algorithm bfs the text is the same; the
// JSON with it only gains the three keys at the end.
TEST_F(SearchCli, BreadthFirstReportStaysAsItWas)
{
    const CliOutcome plain = RunCli({"search", Example});
    EXPECT_EQ(RunCli({"search", Example, "--algorithm", "bfs"}).Out, plain.Out);
    const std::string json = RunCli({"search", "--json", Example}).Out;
    ASSERT_EQ(json.substr(json.size() - 3), "]}\n");
    EXPECT_EQ(RunCli({"search", "--json", "--algorithm", "bfs", Example}).Out,
              json.substr(0, json.size() - 2) + R"(,"algorithm":"bfs","visited":4,"path_length":10.0})" "\n");
}

TEST_F(SearchCli, EachAlgorithmReportsItsPath)
{
    const std::string file = Put("corner.grf", CornerOrRow);
    struct Case {
        const char* Algorithm;
        const char* Report;  // from the "Algorithm:" line on
        const char* Json;    // the keys at the end of the JSON report
    };
    const std::string row = "  (0, 0)\n  (1, 0)\n  (2, 0)\n  (3, 0)\n  (4, 0)\n";
    const std::string corner = "  (0, 0)\n  (4, 3)\n  (4, 0)\n";
    const Case cases[] = {
        {"dijkstra", "Vertices settled: 5\nPath: 4 edges, length 4.0\n",
         R"("path":[2,5,4,3,0],"algorithm":"dijkstra","visited":5,"path_length":4.0})"},
        {"astar", "Vertices settled: 5\nPath: 4 edges, length 4.0\n",
         R"("path":[2,5,4,3,0],"algorithm":"astar","visited":5,"path_length":4.0})"},
        {"bidirectional", "Vertices settled: 4\nPath: 2 edges, length 8.0\n",
         R"("path":[2,1,0],"algorithm":"bidirectional","visited":4,"path_length":8.0})"},
        {"dfs", "Vertices settled: 3\nPath: 2 edges, length 8.0\n",
         R"("path":[2,1,0],"algorithm":"dfs","visited":3,"path_length":8.0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Algorithm);
        const CliOutcome run = RunCli({"search", file, "--algorithm", c.Algorithm});
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        const bool onRow = std::string(c.Report).find("4 edges") != std::string::npos;
        EXPECT_EQ(run.Out, file + ": 6 vertices, 6 edges\nAlgorithm: " + c.Algorithm +
                               "\nSTART:  (0, 0)\nFINISH: (4, 0)\n" + c.Report + (onRow ? row : corner));
        const std::string json = RunCli({"search", file, "--json", "--algorithm", c.Algorithm}).Out;
        EXPECT_EQ(json.substr(json.find("\"path\":")), std::string(c.Json) + "\n");
    }
}

TEST_F(SearchCli, NoPathGivesNoLength)
{
    const std::string file = Put("apart.grf", "START 0 0\nFINISH 5 5\nNODE 1 0\nCONNECTOR 0 0 1 0\n");
    const CliOutcome run = RunCli({"search", file, "--algorithm", "astar"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Out.find("Vertices settled: 2\nNo path from START to FINISH.\n"), std::string::npos) << run.Out;
    const std::string json = RunCli({"search", file, "--json", "--algorithm", "bidirectional"}).Out;
    EXPECT_NE(json.find(R"("path":[],"algorithm":"bidirectional","visited":3,"path_length":null})"), std::string::npos)
        << json;
}

TEST_F(SearchCli, WrongUseIsAUsageError)
{
    const std::string file = Put("corner.grf", CornerOrRow);
    struct Case {
        std::vector<std::string> Args;
        const char* Message;
    };
    const Case cases[] = {
        {{"search", file, "--algorithm", "BFS"}, "search: --algorithm takes bfs, dfs, dijkstra, astar or bidirectional"},
        {{"search", file, "--algorithm"}, "search: --algorithm takes bfs, dfs, dijkstra, astar or bidirectional"},
        {{"search", file, "--json", "--levels", "--algorithm", "dfs"},
         "search: --levels is for the breadth-first search (--algorithm bfs)"},
        {{"render", file, "-o", "x.png", "--algorithm", "greedy"},
         "render: --algorithm takes bfs, dfs, dijkstra, astar or bidirectional"},
        {{"render", file, "-o", "x.png", "--algorithm", "astar", "--all-paths"},
         "render: --all-paths is for the breadth-first search (--algorithm bfs)"},
    };
    for (const Case& c : cases) {
        const CliOutcome run = RunCli(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Message;
        EXPECT_EQ(run.Err.substr(0, run.Err.find('\n')), std::string("lintara-cli: ") + c.Message);
        EXPECT_EQ(run.Out, "");
    }
}

TEST_F(SearchCli, AgreesWithNetworkXOnTheGraphItWrote)
{
    struct Case {
        const char* Algorithm;
        const char* Edges;
        const char* Length;
    };
    // NetworkX: least length 24.242640687119287, fewest edges 23; its
    // depth-first tree's path has 23 edges and 24 vertices visited.
    for (const Case& c : {Case{"bfs", "23", "24.242640687119287"}, Case{"dijkstra", "23", "24.242640687119287"},
                          Case{"astar", "23", "24.242640687119287"}, Case{"bidirectional", "23", "24.242640687119287"}}) {
        const std::string json = RunCli({"search", NxGrid, "--json", "--algorithm", c.Algorithm}).Out;
        EXPECT_NE(json.find(std::string("\"path_length\":") + c.Length + "}"), std::string::npos) << c.Algorithm;
        const std::string text = RunCli({"search", NxGrid, "--algorithm", c.Algorithm}).Out;
        EXPECT_NE(text.find(std::string(" ") + c.Edges + " edges"), std::string::npos) << text;
    }
    const std::string dfs = RunCli({"search", NxGrid, "--algorithm", "dfs"}).Out;
    EXPECT_NE(dfs.find("Vertices settled: 24\n"), std::string::npos) << dfs;
    // NetworkX's depth-first tree from v0_0 to v8_6.
    const char* tree[] = {"v0_0", "v1_1", "v1_2", "v1_3", "v1_4", "v1_5", "v2_6", "v3_6", "v4_6", "v4_5", "v4_4", "v4_3",
                          "v4_2", "v4_1", "v4_0", "v5_0", "v6_0", "v7_1", "v7_2", "v8_2", "v8_3", "v8_4", "v8_5", "v8_6"};
    std::string listed;
    for (const char* name : tree) {
        const std::string cell = std::string(name).substr(1);
        listed += "  (" + cell.substr(0, cell.find('_')) + ", " + cell.substr(cell.find('_') + 1) + ") " + name + "\n";
    }
    EXPECT_EQ(Between(dfs, "\n  (0, 0)", "\n\n"), "\n" + listed);
}

// render --algorithm draws that search: another picture than BFS's, the
// same with --algorithm bfs as with --search alone.
TEST_F(SearchCli, RenderDrawsTheChosenSearch)
{
    const std::string file = Put("corner.grf", CornerOrRow);
    const auto picture = [&](std::vector<std::string> extra) {
        std::vector<std::string> args{"render", file, "-o", Dir + "/p.png", "--zoom", "400", "--size", "400x300"};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliOutcome run = RunCli(args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        std::ifstream in(Dir + "/p.png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string bfs = picture({"--search"});
    EXPECT_EQ(picture({"--algorithm", "bfs"}), bfs);
    const std::string dijkstra = picture({"--algorithm", "dijkstra"});
    EXPECT_NE(dijkstra, bfs);
    EXPECT_NE(picture({"--algorithm", "dijkstra", "--step", "0"}), dijkstra);
    EXPECT_EQ(picture({"--algorithm", "dijkstra", "--step", "999"}), picture({"--algorithm", "dijkstra", "--step", "99"}));
}
