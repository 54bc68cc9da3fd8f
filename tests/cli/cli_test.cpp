/*
 * Runs the search and save commands as a user would and compares what they leave behind: the exit
 * status, both output streams and the written file. Most tests put a small graph into the scratch
 * folder and compare whole strings, so a change of wording, order or line ends shows up here.
 * Status 0 covers a run that finished, even with bad lines in the graph, 1 a file that cannot be
 * read or written, and 2 wrong usage. Two tests change their surroundings, with a full disk and a
 * file size limit, and put them back themselves.
 */
#include "cli_runner.h"

#include <sys/mount.h>
#include <sys/resource.h>

using namespace std::string_literals;

namespace {

// Read by many tests and compared with exact text, so changing this file means changing their
// expected output too.
const std::string Example = LINTARA_SOURCE_DIR "/examples/contoh.grf";

using Cli = CliTest;

}  // namespace

TEST_F(Cli, SearchPrintsThePath)
{
    const CliOutcome run = RunCli({"search", Example});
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
    // The connector leads to (9, 9), where no vertex stands, and EDGE is no keyword. Both lines
    // are reported and left out, the two vertices stay, and the status is still 0.
    const std::string file = Put("bad.grf", "START 0 0\r\nFINISH 5 5\r\nCONNECTOR 0 0 9 9\r\nEDGE 1\r\n");
    const CliOutcome run = RunCli({"search", file});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "Kesalahan penghubung verteks pada arsip;\nX1=0  Y1=0  X2=9  Y2=9\n"
                       "Kesalahan kata kunci pada arsip: EDGE\n");
    EXPECT_EQ(run.Out, file + ": 2 vertices, 0 edges\n"
                              "START:  (0, 0)\n"
                              "FINISH: (5, 5)\n"
                              "No path from START to FINISH.\n");
}

// Names and keywords cannot send escape sequences to the terminal.
TEST_F(Cli, SearchTextOutputWritesControlCharactersOut)
{
    const struct {
        std::string Name;
        std::string Shown;
    } cases[] = {
        {"\x1b]0;title\x07", "\\x1B]0;title\\x07"},
        {"a\x1b[2Jb\tc\x7f", "a\\x1B[2Jb\\x09c\\x7F"},
        {"\xc2\x85\xc2\x9b\xc2\xa0", "\\u{0085}\\u{009B}\xc2\xa0"},       // C1 controls; NBSP stays
        {"\xe2\x80\xae" "evil\xe2\x81\xa6\xe2\x81\xa9", "\\u{202E}evil\\u{2066}\\u{2069}"},
        {"\x9b" "2J \xe9t\xc3\xa9 \xe2\x80\xaf", "\\x9B2J \xe9t\xc3\xa9 \xe2\x80\xaf"},  // a lone CSI byte
    };
    for (const auto& c : cases) {
        const std::string file = Put("evil.grf", "START 1 1 " + c.Name + "\nFINISH 2 1\nCONNECTOR 1 1 2 1\n");
        const CliOutcome run = RunCli({"search", file});
        EXPECT_EQ(run.Status, 0);
        // The name is printed twice, in the START line and in the list of the path, and both
        // places must write it out.
        EXPECT_NE(run.Out.find("START:  (1, 1) " + c.Shown + "\n"), std::string::npos) << run.Out;
        EXPECT_NE(run.Out.find("\n  (1, 1) " + c.Shown + "\n"), std::string::npos) << run.Out;
    }
    const std::string keyword = Put("keyword.grf", "\x1b[31mRED\xe2\x80\xae 1 1\n");
    EXPECT_EQ(RunCli({"search", keyword}).Err, "Kesalahan kata kunci pada arsip: \\x1B[31mRED\\u{202E}\n");
    // JSON escapes the control character but keeps U+202E as it is. That character stands unseen
    // after RED in this literal, so an editor may show what follows it in reverse order.
    EXPECT_NE(RunCli({"search", "--json", keyword}).Out.find(R"(arsip: \u001b[31mRED‮"])"), std::string::npos);
}

TEST_F(Cli, SearchWithJsonPrintsOneObject)
{
    const CliOutcome run = RunCli({"search", "--json", Example});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    // The path holds indexes into nodes and runs from the end back to the start, the reverse of
    // the text output. The tags grow by one along it, from 1 at START to 4 at FINISH.
    EXPECT_EQ(run.Out,
              R"({"messages":[],"nodes":[{"x":1,"y":1,"name":"A","tag":1},{"x":4,"y":1,"name":null,"tag":2},)"
              R"({"x":4,"y":5,"name":"Pasar Baru","tag":3},{"x":7,"y":5,"name":"D","tag":4}],"start":0,"end":3,)"
              R"("edges":[[0,1],[1,2],[2,3]],"path":[3,2,1,0]})"
              "\n");
}

TEST_F(Cli, SearchWithJsonKeepsMessagesAndReplacesBadUtf8)
{
    // Two vertices share (-3, 4), and the edge [0,1] shows that the connector goes to the earlier
    // one. The byte \xff is not UTF-8 and becomes U+FFFD. The percent sign in K%1 must reach the
    // message unchanged.
    const std::string file = Put("bad.grf", "NODE 1 2 caf\xc3\xa9\nFINISH -3 4 \xff\"\\\n"
                                            "NODE -3 4 x\nCONNECTOR 1 2 -3 4\nCONNECTOR 1 2 7 7\nK%1 1\n");
    const CliOutcome run = RunCli({"search", file, "--json"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    // Here the message keeps its \r\n between the two lines, where the text output on stderr has a
    // plain \n.
    EXPECT_EQ(run.Out,
              R"({"messages":["Kesalahan penghubung verteks pada arsip;\r\nX1=1  Y1=2  X2=7  Y2=7",)"
              R"("Kesalahan kata kunci pada arsip: K%1"],)"
              "\"nodes\":[{\"x\":1,\"y\":2,\"name\":\"caf\xc3\xa9\",\"tag\":0},"
              "{\"x\":-3,\"y\":4,\"name\":\"\xef\xbf\xbd\\\"\\\\\",\"tag\":0},"
              R"({"x":-3,"y":4,"name":"x","tag":0}],"start":null,"end":1,"edges":[[0,1]],"path":[]})"
              "\n");
}

// A NUL byte is a byte of a name or keyword like any other.
TEST_F(Cli, NamesAndKeywordsKeepTheirNulBytes)
{
    // The s suffix makes a std::string with the full length of the literal; as a plain C string it
    // would end at the first NUL. The expected text below needs it for the same reason.
    const std::string file = Put("nul.grf", "START 1 1 A\0B\nFINISH 2 1 \0\nK\0W 1 1\nCONNECTOR 1 1 2 1\n"s);
    EXPECT_EQ(RunCli({"save", file, Dir + "/out.grf"}).Status, 0);
    EXPECT_EQ(Slurp(Dir + "/out.grf"), "START 1 1 A\0B\nFINISH 2 1 \0\nCONNECTOR 1 1 2 1\n"s);

    const CliOutcome json = RunCli({"search", "--json", file});
    EXPECT_EQ(json.Out, R"({"messages":["Kesalahan kata kunci pada arsip: K\u0000W"],)"
                        R"("nodes":[{"x":1,"y":1,"name":"A\u0000B","tag":1},{"x":2,"y":1,"name":"\u0000","tag":2}],)"
                        R"("start":0,"end":1,"edges":[[0,1]],"path":[1,0]})"
                        "\n");
    const CliOutcome text = RunCli({"search", file});
    EXPECT_EQ(text.Err, "Kesalahan kata kunci pada arsip: K\\x00W\n");
    EXPECT_NE(text.Out.find("START:  (1, 1) A\\x00B\nFINISH: (2, 1) \\x00\n"), std::string::npos) << text.Out;
}

TEST_F(Cli, SaveWritesTheFileAsTheEditorDoes)
{
    // Mixes lower-case keywords, an empty line, two spaces after NODE and the line ends \r\n, \n
    // and a lone \r. They read like the plain form, so only X is reported.
    const std::string in = Put("in.grf", "start 1 1 A\r\nnode 4 1\r\n\r\nNODE  4 5 Pasar Baru\rFINISH 7 5 D\n"
                                         "CONNECTOR 1 1 4 1\nCONNECTOR 4 1 4 5\nCONNECTOR 4 5 7 5\nX\n");
    const CliOutcome run = RunCli({"save", in, Dir + "/out.grf"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "Kesalahan kata kunci pada arsip: X\n");
    EXPECT_EQ(Slurp(Dir + "/out.grf"), Slurp(Example));

    // Read back, the edges come in the reverse order.
    EXPECT_EQ(RunCli({"save", Example, Dir + "/again.grf"}).Status, 0);
    // A vertex without a name keeps the space after its coordinates, so the line of (4, 1) ends in
    // a blank.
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
    // "lintara-cli: FILE: " and the message, then the system's reason.
    const std::string notFound = "lintara-cli: " + missing + ": Cannot open file " + missing + ": No such file or directory.\n";
    for (const Case& c : {Case{{"search", missing}, notFound},
                          Case{{"search", "--json", missing}, notFound},
                          Case{{"save", missing, Dir + "/out.grf"}, notFound},
                          Case{{"save", Example, blocked}, "lintara-cli: " + blocked + ": Cannot create file " + blocked + ": Not a directory.\n"},
                          Case{{"search", Dir}, "lintara-cli: " + Dir + ": Cannot open file " + Dir + ": Is a directory.\n"}}) {
        const CliOutcome run = RunCli(c.Args);
        EXPECT_EQ(run.Status, 1) << c.Args[1];
        EXPECT_EQ(run.Err, c.Err);
        EXPECT_EQ(run.Out, "");
    }
    // The save whose input was missing named this output, so a failed read must not have created
    // it.
    EXPECT_FALSE(std::filesystem::exists(Dir + "/out.grf"));

    // /dev/full opens normally and fails on writing, so the error can be seen only if the program
    // checks its output after printing. RunCli does not collect stdout when it is given a path.
    const CliOutcome full = RunCli({"search", "--json", Example}, "/dev/full");
    EXPECT_EQ(full.Status, 1);
    EXPECT_EQ(full.Err, "lintara-cli: Cannot write standard output.\n");
}

// save and render -o on a full disk: they fail and the old files stay.
TEST_F(Cli, AFullDiskLeavesTheOldFilesAsTheyWere)
{
    const std::string disk = Dir + "/disk";
    std::filesystem::create_directories(disk);
    // The small file system gives a disk that can really be filled. Mounting needs privileges, so
    // without them the test is skipped.
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    const std::string oldGraph = Slurp(LINTARA_SOURCE_DIR "/examples/kota.grf");
    const std::string oldPicture = "\x89PNG not really";
    std::ofstream(disk + "/out.grf", std::ios::binary) << oldGraph;
    std::ofstream(disk + "/old.png", std::ios::binary) << oldPicture;
    {
        std::ofstream filler(disk + "/filler", std::ios::binary);
        const std::string block(1024, 'f');
        // Flushing after each 1 KiB block sends it to the disk at once, so the loop ends at the
        // write that no longer fits. The old files were written before this and are complete.
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"save", Example, disk + "/out.grf"},
          std::vector<std::string>{"render", Example, "-o", disk + "/old.png"}}) {
        // The checks from here on are EXPECTs, which let the test run on to the unmount at its
        // end; an ASSERT that failed would leave the disk mounted.
        const CliOutcome run = RunCli(args);
        EXPECT_EQ(run.Status, 1) << args[0];
        EXPECT_NE(run.Err.find("lintara-cli: " + args.back() + ": Cannot write file " + args.back() + ": No space left on device.\n"),
                  std::string::npos) << run.Err;
    }
    EXPECT_EQ(Slurp(disk + "/out.grf"), oldGraph);
    EXPECT_EQ(Slurp(disk + "/old.png"), oldPicture);
    ::umount2(disk.c_str(), MNT_DETACH);
}

// Past the file size limit save reports the failure instead of being killed
// by SIGXFSZ, and the old file stays.
TEST_F(Cli, TheFileSizeLimitIsReportedNotFatal)
{
    const std::string out = Put("out.grf", "NODE 1 1 old\n");
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The child inherits this limit, and the saved maze has to be larger than 4096 bytes to reach
    // it. Only the soft limit is lowered, so the test can raise it again without privileges, which
    // it does before it checks the results.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const CliOutcome run = RunCli({"save", LINTARA_SOURCE_DIR "/examples/labirin-40x30.grf", out});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "lintara-cli: " + out + ": Cannot write file " + out + ": File too large.\n");
    EXPECT_EQ(Slurp(out), "NODE 1 1 old\n");
}

TEST_F(Cli, WrongUsageExitsWithTwo)
{
    // Covers a missing or unknown command, too few or too many files, a misspelt option, and
    // options that do not fit: save takes no --json, and search takes --levels and --all-paths
    // only together with --json.
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"find", Example}, {"search"}, {"search", Example, Example}, {"search", "--jsn", Example},
        {"save", Example}, {"save", Example, "a", "b"}, {"save", "--json", Example}, {"search", Example, "--levels"},
        {"search", "--all-paths", Example}};
    for (const std::vector<std::string>& args : wrong) {
        const CliOutcome run = RunCli(args);
        EXPECT_EQ(run.Status, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.Out, "");
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(run.Err.rfind("lintara-cli: ", 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find("\nUsage: lintara-cli COMMAND"), std::string::npos) << run.Err;
    }

    // Help that was asked for goes to stdout with status 0, whereas the usage text after an error
    // goes to stderr.
    const CliOutcome help = RunCli({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Err, "");
    EXPECT_EQ(help.Out.rfind("Usage: lintara-cli COMMAND", 0), 0u);
    EXPECT_NE(help.Out.find("  search FILE [--algorithm A] [--json"), std::string::npos);
    EXPECT_NE(help.Out.find("  save IN OUT"), std::string::npos);
}

// A diamond START-a-FINISH, START-b-FINISH with a tail FINISH-c: two
// shortest paths. Edges stand in the JSON newest first.
TEST_F(Cli, SearchWithLevelsAndAllPathsAddsThemToTheJson)
{
    // The vertices are numbered in file order: START 0, a 1, b 2, FINISH 3, c 4. Edge 0 of the
    // JSON is the tail [3,4], so the edges on shortest paths are 1 to 4, and c is in no level.
    const std::string file = Put("diamond.grf", "START 0 0\nNODE 2 0 a\nNODE 0 2 b\nFINISH 2 2\nNODE 4 2 c\n"
                                                "CONNECTOR 0 0 0 2\nCONNECTOR 0 0 2 0\nCONNECTOR 2 0 2 2\n"
                                                "CONNECTOR 0 2 2 2\nCONNECTOR 2 2 4 2\n");
    const std::string plain = RunCli({"search", "--json", file}).Out;
    ASSERT_EQ(plain.substr(plain.size() - 3), "]}\n");
    // Cuts off the closing brace and the newline, so that the extra members can be added behind
    // the plain output. The check before it makes sure that these are the two characters removed.
    const std::string head = plain.substr(0, plain.size() - 2);
    const struct {
        std::vector<std::string> options;
        std::string extra;
    } cases[] = {
        {{"--levels"}, R"(,"levels":[[0],[2,1],[3]])"},
        {{"--all-paths"}, R"(,"all_path_edges":[1,2,3,4])"},
        {{"--all-paths", "--levels"}, R"(,"levels":[[0],[2,1],[3]],"all_path_edges":[1,2,3,4])"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"search", file, "--json"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliOutcome run = RunCli(args);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Out, head + c.extra + "}\n") << testing::PrintToString(c.options);
    }
    EXPECT_NE(plain.find(R"("edges":[[3,4],[2,3],[1,3],[0,1],[0,2]])"), std::string::npos) << plain;
    EXPECT_NE(plain.find(R"("path":[3,1,0])"), std::string::npos) << plain;

    // Without a FINISH there are no levels.
    const std::string lone = Put("lone.grf", "START 0 0\nNODE 1 0\nCONNECTOR 0 0 1 0\n");
    // The members asked for are still there, as empty lists, so a reader of the JSON need not test
    // for them.
    EXPECT_EQ(RunCli({"search", lone, "--json", "--levels", "--all-paths"}).Out,
              R"({"messages":[],"nodes":[{"x":0,"y":0,"name":null,"tag":0},{"x":1,"y":0,"name":null,"tag":0}],)"
              R"("start":0,"end":null,"edges":[[0,1]],"path":[],"levels":[],"all_path_edges":[]})"
              "\n");
}
