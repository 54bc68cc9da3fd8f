// lintara-cli save IN OUT: reads IN as the editor opens it and writes the
// graph to OUT as the editor saves it: OUT is replaced whole or not at all.
#include "commands.h"

#include "atomicfile.h"

namespace cli {

int SaveCommand(const Args& args)
{
    if (args.size() != 2)
        throw UsageError("save needs IN and OUT");
    for (const std::string& arg : args)
        if (arg.size() > 1 && arg.compare(0, 2, "--") == 0)
            throw UsageError("save has no option " + arg);

    auto graph = std::make_unique<ZGraph>();
    LoadGraphFile(args[0], *graph, PrintMessage);
    WriteFileAtomically(args[1], [&](TStream& out) { WriteGraph(*graph, out); });
    DiscardAtExit(std::move(graph));
    return ExitOk;
}

}  // namespace cli
