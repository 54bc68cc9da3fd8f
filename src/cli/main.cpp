// lintara-cli: the editor's graph files without the window. Each command is
// one row of the table below; its code lives in <name>_command.cpp.
#include "commands.h"
#include "terminaltext.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

// One row of the command table. The strings feed the usage texts; Run receives the arguments
// without the command's name.
struct Command {
    const char* Name;
    const char* Arguments;
    const char* Summary;
    // Empty when there is nothing to add, but not null, because it is appended to a std::string.
    // The text is joined as it stands, so its last line must end with a line break.
    const char* Options;  // the lines of its options for COMMAND --help
    int (*Run)(const cli::Args& args);
};

const char FormatOption[] =
    "  --from FMT, --to FMT  the format of IN or OUT: grf, graphml, dot, csv,\n"
    "            json, edgelist or gml; by default IN's content tells, else its\n"
    "            extension (.grf, .graphml, .dot or .gv, .csv, .json, .edgelist or\n"
    "            .tsv, .gml; any of them may end in .gz), and OUT's extension\n"
    "  -         as IN, the standard input (name its format with --from unless its\n"
    "            content tells); as OUT, the standard output (with --to)\n";

// The usage texts and the dispatch in main both walk this table, so a new row is enough to make a
// command run and show up in the help. The order of the rows is the order of the printed list.
const Command Commands[] = {
    {"search", "FILE [--algorithm A] [--json] [--levels] [--all-paths]",
     "read FILE and find a path from START to FINISH",
     "  --algorithm A  the search: bfs (the default, as \"Cari!\": fewest edges),\n"
     "            dfs (depth-first, neighbours in the order of their edges),\n"
     "            dijkstra or astar (least length, each edge as long as the\n"
     "            distance of its cells' centres), bidirectional (breadth-first\n"
     "            from both ends: fewest edges)\n"
     "  --json    print the graph, the messages and the path as one JSON object\n"
     "            (with --algorithm also the algorithm, the vertices it settled and\n"
     "            the path's length)\n"
     "  --levels  with --json: the vertices of each level of the search, in the\n"
     "            order it reached them\n"
     "  --all-paths  with --json: the edges on some shortest path (--levels and\n"
     "            --all-paths: bfs only)\n",
     cli::SearchCommand},
    {"save", "IN OUT", "read IN and write the graph to OUT as the editor saves it (.grf)", "", cli::SaveCommand},
    {"render", "FILE -o OUT.png [--algorithm A] [--search] [--step K] [--all-paths] [--level-colours] [--size WxH] [--origin X,Y] [--zoom PERCENT] [--fit]",
     "draw FILE as the editor shows it, into a PNG image (a JPEG image for OUT.jpg, an SVG or PDF picture for OUT.svg, OUT.pdf)",
     "  --algorithm A  draw search A (as for search; implies --search): each vertex\n"
     "            shows the order it was settled, Dijkstra and A* also its distance\n"
     "            in cells large enough\n"
     "  --search  run the search first, as \"Cari!\" does\n"
     "  --step K  step K of the search, its newest level (other searches: their\n"
     "            queue, stack or priority queue) highlighted\n"
     "  --all-paths  the edges on some shortest path in light green under the path\n"
     "  --level-colours  each reached vertex in the colour of its level\n"
     "  --size WxH  the picture's size in pixels (640x480)\n"
     "  --origin X,Y  the pixel of the grid at the picture's top left corner\n"
     "  --zoom PERCENT  cells at PERCENT of their actual 18 pixels, from 64 cells\n"
     "            a pixel to 72 pixels a cell\n"
     "  --fit     the whole graph, as large as it fits\n"
     "SVG and PDF pictures hold only what the view shows. A PDF page over\n"
     "14,400 points (200 inches, the most common viewers open) is scaled down\n"
     "onto one page, not tiled: shapes stay sharp at any zoom, where tiles would\n"
     "cut vertices and labels apart.\n",
     cli::RenderCommand},
    {"convert", "IN OUT [--from FMT] [--to FMT]", "read IN and write it as OUT in another graph format", "",
     cli::ConvertCommand},
};

// Starts with a line break to leave an empty line after the options, which both usage texts put
// before it.
const char ExitText[] =
    "\n"
    "Exit status: 0 when the file was read (bad lines included), 1 when a file\n"
    "cannot be opened or written, 2 for wrong usage.\n";

std::string Synopsis(const Command& command)
{
    std::string synopsis = std::string("  ") + command.Name + " " + command.Arguments;
    // Pads to column 26 but keeps at least two spaces before the summary. "  save IN OUT" has 13
    // characters and grows to 26; the 40 characters of convert's line become 42, so its summary
    // starts further right.
    synopsis.resize(std::max<std::size_t>(synopsis.size() + 2, 26), ' ');
    return synopsis + command.Summary + "\n";
}

// Walks the table twice, so that the list of all commands comes first and their options follow as
// one block.
std::string UsageText()
{
    std::string text = "Usage: lintara-cli COMMAND ARGUMENTS\n       lintara-cli COMMAND --help\n\nCommands:\n";
    for (const Command& command : Commands)
        text += Synopsis(command);
    text += "\n";
    for (const Command& command : Commands)
        text += command.Options;
    text += FormatOption;
    text +=
        "  --help    print this text (after a COMMAND, that command's)\n"
        "  --version print the program's version\n";
    return text + ExitText;
}

std::string CommandUsageText(const Command& command)
{
    std::string text = std::string("Usage: lintara-cli ") + command.Name + " " + command.Arguments + "\n\n" +
                       command.Summary + ".\n\n" + command.Options;
    // Converted to std::string so that the characters are compared, not the pointers. Only search
    // goes without the format options in its help.
    if (std::string(command.Name) != "search")
        text += FormatOption;
    return text + ExitText;
}

// Serves main directly and is also RunCommand's onUsage, so a UsageError thrown inside a command
// ends here with the usage of all commands. The reason can quote an argument as the user typed it,
// hence TerminalText.
int UsageFailure(const std::string& reason)
{
    std::fprintf(stderr, "lintara-cli: %s\n\n%s", cli::TerminalText(reason).c_str(), UsageText().c_str());
    return cli::ExitUsage;
}

int Print(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    // fputs may leave the text in stdout's buffer, so a write error can surface only at the flush.
    // Checking it here lets the exit status tell of output that was lost.
    return std::fflush(stdout) == 0 ? cli::ExitOk : cli::ExitFileError;
}

}  // namespace

int main(int argc, char** argv)
{
    // Past the file size limit a write then fails with EFBIG, which is
    // reported as "Cannot write file", instead of the signal ending the
    // program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    const cli::Args args(argv + 1, argv + argc);
    // Must come before the first use of args[0], which does not exist in an empty vector.
    if (args.empty())
        return UsageFailure("no command given");
    if (args[0] == "--version")
        return Print("lintara-cli " LINTARA_VERSION "\n");
    // Looks at every argument, so "render a.grf -h" asks for help as well. An option's value
    // counts too: "-h" after "-o" is taken as the request, not as a file name.
    const auto asksForHelp = [&] {
        return std::any_of(args.begin(), args.end(), [](const std::string& arg) { return arg == "--help" || arg == "-h"; });
    };

    for (const Command& command : Commands) {
        // Names must match exactly, case included; there are no abbreviations.
        if (args[0] != command.Name)
            continue;
        // Help is answered before the command sees its arguments, so "convert --help" prints its
        // text instead of failing for want of IN and OUT.
        if (asksForHelp())
            return Print(CommandUsageText(command));
        // Leaves out args[0], so a command's index 0 is the first argument after its name.
        return cli::RunCommand(command.Run, cli::Args(args.begin() + 1, args.end()), UsageFailure);
    }
    // Reached only when the first argument names no command. A request for help still wins here:
    // "--help" alone, or after an unknown word, prints the whole usage on stdout with ExitOk,
    // while the unknown word alone is a usage error.
    if (asksForHelp())
        return Print(UsageText());
    return UsageFailure("unknown command \"" + args[0] + "\"");
}
