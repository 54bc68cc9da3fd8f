// lintara-cli save IN OUT: reads IN as the editor opens it and writes the
// graph to OUT as the editor saves it: OUT is replaced whole or not at all.
// IN "-" is the standard input, OUT "-" the standard output.
#include "commands.h"


namespace cli {

int SaveCommand(const Args& args)
{
    if (args.size() != 2)
        throw UsageError("save needs IN and OUT");
    for (const std::string& arg : args)
        if (arg.size() > 1 && arg.compare(0, 2, "--") == 0)
            throw UsageError("save has no option " + arg);

    CheckSaveOutput(args[1]);
    std::unique_ptr<ZGraph> graph = LoadGraphFile(args[0], PrintMessage);
    const std::size_t joined = WriteOutput(*graph, args[1], GraphFormat::Grf);
    if (joined > 0)
        PrintMessage(args[1] + ": " + std::to_string(joined) + " name(s) with line breaks: each line break became a space");
    DiscardAtExit(std::move(graph));
    return ExitOk;
}

}  // namespace cli
