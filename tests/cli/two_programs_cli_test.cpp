// lintara-cli runs search and save of plain .grf files itself and hands
// every other request to lintara-cli-full (src/cli/fullprogram.h). Whichever
// program answers, the user must see the same: here every request runs in
// both and the two answers are compared byte for byte.
#include "cli_runner.h"

#include <filesystem>

using namespace std::string_literals;

namespace {

const std::string Data = LINTARA_SOURCE_DIR "/tests/data/";
const std::string Example = LINTARA_SOURCE_DIR "/examples/contoh.grf";

using TwoPrograms = CliTest;

}  // namespace

TEST_F(TwoPrograms, EveryRequestGetsTheFullProgramsAnswer)
{
    const std::vector<std::string> files = {
        Example,
        // What the format detection must see as .grf: a byte order mark,
        // empty lines first, keywords in any case, CR LF line ends.
        Put("marked.grf", "\xEF\xBB\xBF\r\n\r\nnode 0 0 A\r\nFINISH 1 0\r\nCONNECTOR 0 0 1 0\r\nstart 0 0\r\n"),
        Put("tabbed.grf", "START\t1 1\nFINISH 2 1 B\nCONNECTOR 1 1 2 1\nEDGE 3\n"),
        // Not .grf, or not for certain from the first bytes.
        Put("unknown-first.grf", "EDGE 1\nSTART 0 0\nFINISH 1 0\nCONNECTOR 0 0 1 0\n"),
        Put("dot-inside.grf", "graph { a -- b }\n"),
        Put("blank.grf", "\n\n\r\n"),
        Put("empty.grf", ""),
        Put("long-keyword.grf", std::string(5000, 'N') + " 1 2\n"),
        Data + "small.grf.gz",
        Data + "nx_search_grid.graphml",
        Data + "dot_labels.gv",
        Dir,                    // a folder
        Dir + "/missing.grf",   // no file
        "/dev/null",            // not a regular file
    };
    const std::string out = Dir + "/out.grf";
    for (const std::string& file : files) {
        const std::vector<std::vector<std::string>> requests = {
            {"search", file},
            {"search", file, "--json", "--levels", "--all-paths"},
            {"search", "--algorithm", "dijkstra", file, "--json"},
            {"search", file, "--levels"},
            {"save", file, out},
            {"save", file, Dir + "/OUT.GRF"},
            {"save", file, "-"},
            {"save", file, Dir + "/out.dot"},
            {"save", file, Dir + "/noextension"},
        };
        for (const auto& request : requests) {
            std::filesystem::remove(out);
            const CliOutcome own = RunCli(request);
            const std::string ownSaved = Slurp(out);
            std::filesystem::remove(out);
            const CliOutcome full = RunProgram(LINTARA_CLI_FULL, request);
            const std::string label = request[0] + " " + request[1] + " " + request[2];
            EXPECT_EQ(own.Status, full.Status) << label;
            EXPECT_EQ(own.Out, full.Out) << label;
            EXPECT_EQ(own.Err, full.Err) << label;
            EXPECT_EQ(ownSaved, Slurp(out)) << label;
        }
    }
    for (const std::vector<std::string>& request : std::vector<std::vector<std::string>>{
             {}, {"--version"}, {"--help"}, {"search"}, {"search", "--help"}, {"save", Example}, {"render"}}) {
        const CliOutcome own = RunCli(request);
        const CliOutcome full = RunProgram(LINTARA_CLI_FULL, request);
        EXPECT_EQ(own.Status, full.Status);
        EXPECT_EQ(own.Out, full.Out);
        EXPECT_EQ(own.Err, full.Err);
    }
}

// Without the full program beside it or in its installed place, lintara-cli
// still searches plain .grf files and says why it cannot do the rest.
TEST_F(TwoPrograms, WithoutTheFullProgramPlainFilesStillWork)
{
    const std::string alone = Dir + "/bin/lintara-cli";
    std::filesystem::create_directories(Dir + "/bin");
    std::filesystem::copy_file(LINTARA_CLI, alone);
    const CliOutcome search = RunProgram(alone, {"search", "--json", Example});
    EXPECT_EQ(search.Status, 0);
    EXPECT_EQ(search.Out, RunCli({"search", "--json", Example}).Out);
    const CliOutcome version = RunProgram(alone, {"--version"});
    EXPECT_EQ(version.Status, 1);
    EXPECT_EQ(version.Out, "");
    EXPECT_EQ(version.Err, "lintara-cli: Cannot run " + Dir + "/bin/../libexec/lintara/lintara-cli-full: "
                           "No such file or directory.\n");
}
