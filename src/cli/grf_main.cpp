// lintara-cli as the user starts it: search and save of plain .grf files run
// here; every other request goes to the full program (fullprogram.h).
#include "commands.h"
#include "fullprogram.h"

#include <algorithm>
#include <csignal>

namespace {

// A usage error is reported by the full program, with its usage text.
int HandOver(const std::string&)
{
    cli::RunFullProgram();
}

}  // namespace

int main(int argc, char** argv)
{
    // As in main.cpp: a write past the file size limit fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    cli::KeepArguments(argv);
    const cli::Args args(argv + 1, argv + argc);
    if (args.empty() || std::any_of(args.begin(), args.end(), [](const std::string& arg) {
            return arg == "--help" || arg == "-h";
        }))
        cli::RunFullProgram();
    int (*run)(const cli::Args&) = nullptr;
    if (args[0] == "search")
        run = cli::SearchCommand;
    else if (args[0] == "save")
        run = cli::SaveCommand;
    else
        cli::RunFullProgram();
    return cli::RunCommand(run, cli::Args(args.begin() + 1, args.end()), HandOver);
}
