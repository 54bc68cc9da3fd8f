// lintara-cli: the editor's graph files without the window. Each command is
// one row of the table below; its code lives in <name>_command.cpp.
#include "commands.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <new>
#include <string>

namespace {

struct Command {
    const char* Name;
    const char* Arguments;
    const char* Summary;
    int (*Run)(const cli::Args& args);
};

const Command Commands[] = {
    {"search", "FILE [--json] [--levels] [--all-paths]", "read FILE and find the shortest path from START to FINISH", cli::SearchCommand},
    {"save", "IN OUT", "read IN and write the graph to OUT as the editor saves it", cli::SaveCommand},
    {"render", "FILE -o OUT.png [--search] [--step K] [--all-paths] [--level-colours] [--size WxH] [--origin X,Y] [--zoom PERCENT] [--fit]", "draw FILE as the editor shows it, into a PNG image (an SVG or PDF picture for OUT.svg, OUT.pdf)", cli::RenderCommand},
    {"convert", "IN OUT [--from FMT] [--to FMT]", "read IN and write it as OUT in another graph format", cli::ConvertCommand},
};

std::string UsageText()
{
    std::string text = "Usage: lintara-cli COMMAND ARGUMENTS\n\nCommands:\n";
    for (const Command& command : Commands) {
        std::string synopsis = std::string("  ") + command.Name + " " + command.Arguments;
        synopsis.resize(std::max<std::size_t>(synopsis.size() + 2, 26), ' ');
        text += synopsis + command.Summary + "\n";
    }
    text +=
        "\n"
        "  --json    print the graph, the messages and the path as one JSON object\n"
        "  --levels  with --json: the vertices of each level of the search, in the\n"
        "            order it reached them\n"
        "  --all-paths  search: with --json, the edges on some shortest path;\n"
        "            render: those edges in light green under the path\n"
        "  --step K  render: step K of the search, its newest level highlighted\n"
        "  --level-colours  render: each reached vertex in the colour of its level\n"
        "  --zoom PERCENT  render: cells at PERCENT of their actual 18 pixels, from\n"
        "            64 cells a pixel to 72 pixels a cell\n"
        "  --fit     render: the whole graph, as large as it fits\n"
        "  FMT       grf, graphml, dot, csv or json; by default from the file's\n"
        "            extension (.grf, .graphml, .dot or .gv, .csv, .json)\n"
        "  --help    print this text\n"
        "\n"
        "Exit status: 0 when the file was read (bad lines included), 1 when a file\n"
        "cannot be opened or written, 2 for wrong usage.\n";
    return text;
}

int UsageFailure(const std::string& reason)
{
    std::fprintf(stderr, "lintara-cli: %s\n\n%s", reason.c_str(), UsageText().c_str());
    return cli::ExitUsage;
}

}  // namespace

int main(int argc, char** argv)
{
    // Past the file size limit a write then fails with EFBIG, which is
    // reported as "Cannot write file", instead of the signal ending the
    // program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    const cli::Args args(argv + 1, argv + argc);
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(UsageText().c_str(), stdout);
            return std::fflush(stdout) == 0 ? cli::ExitOk : cli::ExitFileError;
        }
    }
    if (args.empty())
        return UsageFailure("no command given");

    for (const Command& command : Commands) {
        if (args[0] != command.Name)
            continue;
        try {
            return command.Run(cli::Args(args.begin() + 1, args.end()));
        } catch (const cli::UsageError& e) {
            return UsageFailure(e.what());
        } catch (const std::bad_alloc&) {
            std::fputs("Out of memory.\n", stderr);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s.\n", e.what());
        }
        return cli::ExitFileError;
    }
    return UsageFailure("unknown command \"" + args[0] + "\"");
}
