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
    const std::string out = Dir + "/out.grf";
    const std::vector<std::string> files = {
        // What the format detection must see as .grf: a byte order mark,
        // empty lines first, keywords in any case, CR LF line ends, a bad line.
        Put("marked.grf", "\xEF\xBB\xBF\r\n\r\nnode 0 0 A\r\nFINISH\t1 0\r\nCONNECTOR 0 0 1 0\r\nstart 0 0\r\nEDGE 3\r\n"),
        // Not .grf, or not for certain from the first bytes.
        Put("unknown-first.grf", "EDGE 1\nSTART 0 0\nFINISH 1 0\nCONNECTOR 0 0 1 0\n"),
        Put("dot-inside.grf", "graph { a -- b }\n"),
        Put("long-keyword.grf", std::string(5000, 'N') + " 1 2\n"),
        Data + "small.grf.gz",
        Dir,                   // a folder
        Dir + "/missing.grf",  // no file
    };
    std::vector<std::vector<std::string>> requests = {
        {},
        {"--version"},
        {"search"},
        {"search", "--help"},
        {"search", "--levels", Example},
        {"search", Example, "--json", "--levels", "--all-paths"},
        {"save", Example},
        {"save", Example, Dir + "/out.dot"},
        {"save", Example, "-"},
        {"render"},
    };
    for (const std::string& file : files) {
        requests.push_back({"search", file});
        requests.push_back({"save", file, out});
    }
    for (const auto& request : requests) {
        std::string label;
        for (const std::string& arg : request)
            label += arg + " ";
        std::filesystem::remove(out);
        const CliOutcome own = RunCli(request);
        const std::string ownSaved = Slurp(out);
        std::filesystem::remove(out);
        const CliOutcome full = RunProgram(LINTARA_CLI_FULL, request);
        EXPECT_EQ(own.Status, full.Status) << label;
        EXPECT_EQ(own.Out, full.Out) << label;
        EXPECT_EQ(own.Err, full.Err) << label;
        EXPECT_EQ(ownSaved, Slurp(out)) << label;
    }
}

// Without the full program beside it or in its installed place, lintara-cli
// still searches plain .grf files and says why it cannot do the rest.
TEST_F(TwoPrograms, WithoutTheFullProgramPlainFilesStillWork)
{
    const std::string bin = std::filesystem::canonical(Dir).string() + "/bin";
    const std::string alone = bin + "/lintara-cli";
    std::filesystem::create_directories(bin);
    std::filesystem::copy_file(LINTARA_CLI, alone);
    const CliOutcome search = RunProgram(alone, {"search", "--json", Example});
    EXPECT_EQ(search.Status, 0);
    EXPECT_EQ(search.Out, RunCli({"search", "--json", Example}).Out);
    const CliOutcome version = RunProgram(alone, {"--version"});
    EXPECT_EQ(version.Status, 1);
    EXPECT_EQ(version.Out, "");
    EXPECT_EQ(version.Err, "lintara-cli: Cannot run " + bin + "/../libexec/lintara/lintara-cli-full: "
                           "No such file or directory.\n");
}
