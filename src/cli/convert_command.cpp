// lintara-cli convert IN OUT [--from FMT] [--to FMT]: reads IN in one graph
// format and writes it as OUT in another; each format comes from its file's
// extension unless given.
#include "commands.h"

#include "formatdetect.h"
#include "graphformat.h"

namespace cli {

namespace {

GraphFormat FormatFor(const std::string& fileName, const std::string& given, const char* option)
{
    if (!given.empty()) {
        if (const auto format = FormatNamed(given))
            return *format;
        throw UsageError(std::string("convert: unknown format \"") + given + "\" for " + option);
    }
    if (const auto format = FormatOfFile(fileName))
        return *format;
    throw UsageError("convert: cannot tell the format of \"" + fileName + "\"; name it with " + option);
}

}  // namespace

int ConvertCommand(const Args& args)
{
    std::vector<std::string> files;
    std::string from, to;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--from" || arg == "--to") {
            if (i + 1 >= args.size())
                throw UsageError("convert: " + arg + " needs a format");
            (arg == "--from" ? from : to) = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("convert has no option " + arg);
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2)
        throw UsageError("convert needs IN and OUT");
    // Without --from, the input's format is what its content shows.
    const GraphFormat outFormat = FormatFor(files[1], to, "--to");
    const std::string in = InputFileName(files[0]);
    const GraphFormat inFormat = from.empty() ? DetectFormat(in) : FormatFor(in, from, "--from");
    std::unique_ptr<ZGraph> graph = ReadGraphFile(in, inFormat, PrintMessage);
    WriteOutput(*graph, files[1], outFormat);
    DiscardAtExit(std::move(graph));
    return ExitOk;
}

}  // namespace cli
