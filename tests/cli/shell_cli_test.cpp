// lintara-cli keeps the shell's conventions: "-" for the standard input and
// output, --version, a --help for each command, errors that cannot drive
// the terminal, and pictures in the format their name says.
#include "cli_runner.h"

#include <cstdio>

namespace {

const char Grf[] = "START 0 0 a\nFINISH 2 0 b\nCONNECTOR 0 0 2 0\n";

// Runs lintara-cli through the shell, for pipes.
std::string Shell(const std::string& command, int* status = nullptr)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, pipe)) > 0;)
        out.append(block, n);
    const int result = ::pclose(pipe);
    if (status)
        *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return out;
}

}  // namespace

TEST_F(CliTest, DashIsTheStandardInputAndOutput)
{
    const std::string cli = LINTARA_CLI;
    // The content tells the format of the standard input; --to names the output's.
    EXPECT_EQ(Shell("printf '" + std::string("START 0 0 a\\nFINISH 2 0 b\\nCONNECTOR 0 0 2 0\\n") + "' | " + cli +
                    " save - -"),
              Grf);
    const std::string graphml = Shell("printf '" + std::string("START 0 0 a\\nFINISH 2 0 b\\nCONNECTOR 0 0 2 0\\n") +
                                      "' | " + cli + " convert - - --to graphml");
    EXPECT_NE(graphml.find("<graphml"), std::string::npos) << graphml;
    // A CSV says nothing by its content: --from names it.
    EXPECT_EQ(Shell("printf 'x,y\\n' | " + cli + " convert - - --from csv --to grf"), "NODE 0 0 x\nNODE 0 3 y\nCONNECTOR 0 0 0 3\n");
    int status = 0;
    Shell("printf 'x,y\\n' | " + cli + " convert - - 2>/dev/null", &status);
    EXPECT_EQ(status, 2);  // no format for the output
    const std::string json = Shell("printf '" + std::string("START 0 0 a\\nFINISH 2 0 b\\nCONNECTOR 0 0 2 0\\n") + "' | " +
                                   cli + " search - --json");
    EXPECT_NE(json.find("\"path\":[1,0]"), std::string::npos) << json;
}

TEST_F(CliTest, VersionAndHelpOfEachCommand)
{
    const CliOutcome version = RunCli({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out.rfind("lintara-cli ", 0), 0u) << version.Out;

    for (const char* command : {"search", "save", "render", "convert"}) {
        SCOPED_TRACE(command);
        const CliOutcome help = RunCli({command, "--help"});
        EXPECT_EQ(help.Status, 0);
        EXPECT_EQ(help.Out.rfind(std::string("Usage: lintara-cli ") + command + " ", 0), 0u) << help.Out;
        EXPECT_EQ(help.Err, "");
    }
    EXPECT_NE(RunCli({"render", "--help"}).Out.find("--zoom PERCENT"), std::string::npos);
    EXPECT_EQ(RunCli({"search", "--help"}).Out.find("--zoom"), std::string::npos);
}

TEST_F(CliTest, ErrorsCarryingFileContentCannotDriveTheTerminal)
{
    // The unknown vertex's id comes from the file: an escape sequence and a
    // right-to-left override.
    const std::string in = Put("evil.json", R"({"nodes":[{"id":"a"}],"links":[{"source":"a","target":"\u001b[2J\u202e"}]})");
    const CliOutcome run = RunCli({"search", in});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err.find('\x1b'), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find("\xE2\x80\xAE"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("\\u{202E}"), std::string::npos) << run.Err;
}

TEST_F(CliTest, RenderWritesTheFormatItsNameSays)
{
    const std::string in = Put("g.grf", Grf);
    const CliOutcome jpeg = RunCli({"render", in, "-o", Dir + "/g.jpg"});
    EXPECT_EQ(jpeg.Status, 0) << jpeg.Err;
    EXPECT_EQ(Slurp(Dir + "/g.jpg").substr(0, 3), "\xFF\xD8\xFF");
    ASSERT_EQ(RunCli({"render", in, "-o", Dir + "/g.PNG"}).Status, 0);
    EXPECT_EQ(Slurp(Dir + "/g.PNG").substr(1, 3), "PNG");
    for (const char* name : {"g.gif", "g", "g.grf"}) {
        SCOPED_TRACE(name);
        const CliOutcome run = RunCli({"render", in, "-o", Dir + "/out-" + name});
        EXPECT_EQ(run.Status, 2);
        EXPECT_FALSE(std::filesystem::exists(Dir + "/out-" + name));
    }
}
