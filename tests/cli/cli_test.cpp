#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace std::string_literals;

namespace {

const std::string Example = LINTARA_SOURCE_DIR "/examples/contoh.grf";

struct Outcome {
    int Status = -1;
    std::string Out;
    std::string Err;
};

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Cli : public testing::Test {
protected:
    void SetUp() override
    {
        Dir = testing::TempDir() + "/cli_test_" + std::to_string(::getpid());
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    std::string Put(const std::string& name, const std::string& bytes)
    {
        const std::string path = Dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Runs lintara-cli with args; stdout goes to stdoutPath when given.
    Outcome Start(const std::vector<std::string>& args, const std::string& stdoutPath = "")
    {
        const std::string outPath = stdoutPath.empty() ? Dir + "/stdout" : stdoutPath;
        const std::string errPath = Dir + "/stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> all{LINTARA_CLI};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        Outcome run;
        pid_t pid;
        if (posix_spawn(&pid, LINTARA_CLI, &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        if (stdoutPath.empty())
            run.Out = Slurp(outPath);
        run.Err = Slurp(errPath);
        return run;
    }

    std::string Dir;
};

}  // namespace

TEST_F(Cli, SearchPrintsThePath)
{
    const Outcome run = Start({"search", Example});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, Example + ": 4 vertices, 3 edges\n"
                                 "START:  (1, 1) A\n"
                                 "FINISH: (7, 5) D\n"
                                 "Shortest path: 3 edges\n"
                                 "  (1, 1) A\n"
                                 "  (4, 1)\n"
                                 "  (4, 5) Pasar Baru\n"
                                 "  (7, 5) D\n");
}

TEST_F(Cli, SearchReportsBadLinesOnStderr)
{
    const std::string file = Put("bad.grf", "START 0 0\r\nFINISH 5 5\r\nCONNECTOR 0 0 9 9\r\nEDGE 1\r\n");
    const Outcome run = Start({"search", file});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "Kesalahan penghubung verteks pada arsip;\nX1=0  Y1=0  X2=9  Y2=9\n"
                       "Kesalahan kata kunci pada arsip: EDGE\n");
    EXPECT_EQ(run.Out, file + ": 2 vertices, 0 edges\n"
                              "START:  (0, 0)\n"
                              "FINISH: (5, 5)\n"
                              "No path from START to FINISH.\n");
}

TEST_F(Cli, SearchWithJsonPrintsOneObject)
{
    const Outcome run = Start({"search", "--json", Example});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out,
              R"({"messages":[],"nodes":[{"x":1,"y":1,"name":"A","tag":1},{"x":4,"y":1,"name":null,"tag":2},)"
              R"({"x":4,"y":5,"name":"Pasar Baru","tag":3},{"x":7,"y":5,"name":"D","tag":4}],"start":0,"end":3,)"
              R"("edges":[[0,1],[1,2],[2,3]],"path":[3,2,1,0]})"
              "\n");
}

TEST_F(Cli, SearchWithJsonKeepsMessagesAndReplacesBadUtf8)
{
    const std::string file = Put("bad.grf", "NODE 1 2 caf\xc3\xa9\nFINISH -3 4 \xff\"\\\n"
                                            "NODE -3 4 x\nCONNECTOR 1 2 -3 4\nCONNECTOR 1 2 7 7\nK%1 1\n");
    const Outcome run = Start({"search", file, "--json"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out,
              R"({"messages":["Kesalahan penghubung verteks pada arsip;\r\nX1=1  Y1=2  X2=7  Y2=7",)"
              R"("Kesalahan kata kunci pada arsip: K%1"],)"
              "\"nodes\":[{\"x\":1,\"y\":2,\"name\":\"caf\xc3\xa9\",\"tag\":0},"
              "{\"x\":-3,\"y\":4,\"name\":\"\xef\xbf\xbd\\\"\\\\\",\"tag\":0},"
              R"({"x":-3,"y":4,"name":"x","tag":0}],"start":null,"end":1,"edges":[[0,1]],"path":[]})"
              "\n");
}

TEST_F(Cli, SaveWritesTheFileAsTheEditorDoes)
{
    const std::string in = Put("in.grf", "start 1 1 A\r\nnode 4 1\r\n\r\nNODE  4 5 Pasar Baru\rFINISH 7 5 D\n"
                                         "CONNECTOR 1 1 4 1\nCONNECTOR 4 1 4 5\nCONNECTOR 4 5 7 5\nX\n");
    const Outcome run = Start({"save", in, Dir + "/out.grf"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "Kesalahan kata kunci pada arsip: X\n");
    EXPECT_EQ(Slurp(Dir + "/out.grf"), Slurp(Example));

    // Read back, the edges come in the reverse order.
    EXPECT_EQ(Start({"save", Example, Dir + "/again.grf"}).Status, 0);
    EXPECT_EQ(Slurp(Dir + "/again.grf"), "START 1 1 A\nNODE 4 1 \nNODE 4 5 Pasar Baru\nFINISH 7 5 D\n"
                                         "CONNECTOR 1 1 4 1\nCONNECTOR 4 1 4 5\nCONNECTOR 4 5 7 5\n");
}

TEST_F(Cli, FileErrorsExitWithOne)
{
    const std::string missing = Dir + "/missing.grf";
    const std::string blocked = Put("plain", "x") + "/out.grf";  // its folder is a regular file
    struct Case {
        std::vector<std::string> Args;
        std::string Err;
    };
    for (const Case& c : {Case{{"search", missing}, "Cannot open file " + missing + ".\n"},
                          Case{{"search", "--json", missing}, "Cannot open file " + missing + ".\n"},
                          Case{{"save", missing, Dir + "/out.grf"}, "Cannot open file " + missing + ".\n"},
                          Case{{"save", Example, blocked}, "Cannot create file " + blocked + ".\n"}}) {
        const Outcome run = Start(c.Args);
        EXPECT_EQ(run.Status, 1) << c.Args[1];
        EXPECT_EQ(run.Err, c.Err);
        EXPECT_EQ(run.Out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(Dir + "/out.grf"));

    const Outcome full = Start({"search", "--json", Example}, "/dev/full");
    EXPECT_EQ(full.Status, 1);
    EXPECT_EQ(full.Err, "Cannot write standard output.\n");
}

TEST_F(Cli, WrongUsageExitsWithTwo)
{
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"find", Example}, {"search"}, {"search", Example, Example}, {"search", "--jsn", Example},
        {"save", Example}, {"save", Example, "a", "b"}, {"save", "--json", Example}};
    for (const std::vector<std::string>& args : wrong) {
        const Outcome run = Start(args);
        EXPECT_EQ(run.Status, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err.rfind("lintara-cli: ", 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find("\nUsage: lintara-cli COMMAND"), std::string::npos) << run.Err;
    }

    const Outcome help = Start({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Err, "");
    EXPECT_EQ(help.Out.rfind("Usage: lintara-cli COMMAND", 0), 0u);
    EXPECT_NE(help.Out.find("  search FILE [--json]"), std::string::npos);
    EXPECT_NE(help.Out.find("  save IN OUT"), std::string::npos);
}
