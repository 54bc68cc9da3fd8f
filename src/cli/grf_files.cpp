// The files of lintara-cli's own program (fullprogram.h): plain .grf files
// only. Any other file is the full program's, which takes over before
// anything is read or written.
#include "commands.h"
#include "fullprogram.h"
#include "grfkeyword.h"


#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

// Whether the full program would read the file as plain .grf text: a regular
// file whose first line that is not empty (after a UTF-8 byte order mark)
// starts with a .grf keyword, as the format detection sees it, which also
// rules out gzip. Where the first bytes leave any doubt, false.
bool IsPlainGrf(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    char head[4096];
    std::size_t got = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        for (ssize_t n; got < sizeof head && (n = ::read(fd, head + got, sizeof head - got)) > 0;)
            got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    std::string_view text(head, got);
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    // A keyword that runs to the end of a full head may go on past it.
    const std::size_t begin = text.find_first_not_of("\r\n");
    if (got == sizeof head && begin != std::string_view::npos &&
        text.find_first_of(" \t\r\n", begin) == std::string_view::npos)
        return false;
    return StartsAsGrf(text);
}

}  // namespace

void CheckSaveOutput(const std::string& out)
{
    // Names that take the .grf format for certain; others the full program
    // checks.
    const std::size_t dot = out.rfind('.');
    const bool grf = out == "-" || (dot != std::string::npos && out.find('/', dot) == std::string::npos &&
                                    SameWord(std::string_view(out).substr(dot + 1), "grf"));
    if (!grf)
        RunFullProgram();
}

std::unique_ptr<ZGraph> LoadGraphFile(const std::string& fileName, const MessageHandler& onMessage)
{
    if (fileName == "-" || !IsPlainGrf(fileName))
        RunFullProgram();
    auto graph = std::make_unique<ZGraph>();
    FileStream in(fileName, FileStream::Mode::Read);
    ReadGraph(*graph, in, onMessage);
    return graph;
}

std::size_t WriteOutput(const ZGraph& graph, const std::string& out, GraphFormat format)
{
    if (format != GraphFormat::Grf)
        RunFullProgram();
    std::size_t joined = 0;
    const auto write = [&](TStream& stream) { joined = WriteGraph(graph, stream); };
    WriteToOutput(out, write);
    return joined;
}

}  // namespace cli
