// Runs the built lintara-cli as a separate process in a scratch folder of the
// test's own, and collects its exit status and output.
#pragma once

#include "scratch_dir.h"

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

struct CliOutcome {
    int Status = -1;  // the exit status, or 128 + the signal that ended it
    std::string Out;
    std::string Err;
};

class CliTest : public ScratchDirTest {
protected:
    CliTest() : ScratchDirTest("cli_test") {}

    // Runs lintara-cli with args; stdout goes to stdoutPath when given (and
    // is then not collected).
    CliOutcome RunCli(const std::vector<std::string>& args, const std::string& stdoutPath = "")
    {
        return RunProgram(LINTARA_CLI, args, stdoutPath);
    }

    // The same with another program.
    CliOutcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::string& stdoutPath = "")
    {
        const std::string outPath = stdoutPath.empty() ? Dir + "/stdout" : stdoutPath;
        const std::string errPath = Dir + "/stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> all{program};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        CliOutcome run;
        pid_t pid;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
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

};
