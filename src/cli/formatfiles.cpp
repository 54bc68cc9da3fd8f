// The files of lintara-cli's full program: any graph format, the standard
// input, and output through the atomic writer.
#include "commands.h"

#include "formatdetect.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace cli {

namespace {

// The standard input, kept in a temporary file: its format is known from
// its first bytes and the readers read files.
class StdinCopy {
public:
    ~StdinCopy()
    {
        if (!Path.empty()) {
            ::unlink(Path.c_str());
            ::rmdir(Folder.c_str());
        }
    }

    const std::string& Name()
    {
        if (!Path.empty())
            return Path;
        const char* tmp = std::getenv("TMPDIR");
        std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/lintara-cli-XXXXXX";
        if (!::mkdtemp(folder.data()))
            throw FileError("Cannot create file", folder);
        Folder = folder;
        Path = folder + "/stdin";
        FileStream copy(Path, FileStream::Mode::Create);
        std::vector<char> block(1 << 20);
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, block.data(), block.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw FileError("Cannot read file", "-");
            if (n == 0)
                break;
            copy.Write(block.data(), static_cast<std::size_t>(n));
        }
        copy.Close();
        return Path;
    }

private:
    std::string Folder;
    std::string Path;
};

StdinCopy Stdin;

}  // namespace

std::string InputFileName(const std::string& in)
{
    return in == "-" ? Stdin.Name() : in;
}

std::size_t WriteOutput(const ZGraph& graph, const std::string& out, GraphFormat format)
{
    std::size_t joined = 0;
    const auto write = [&](TStream& stream) {
        if (format == GraphFormat::Grf)
            joined = WriteGraph(graph, stream);
        else
            WriteGraphTo(graph, stream, format, [&](const std::string& what) { PrintMessage(out + ": " + what); });
    };
    WriteToOutput(out, write);
    return joined;
}

std::unique_ptr<ZGraph> LoadGraphFile(const std::string& fileName, const MessageHandler& onMessage)
{
    const std::string name = InputFileName(fileName);
    return ReadGraphFile(name, DetectFormat(name), onMessage);
}

void CheckSaveOutput(const std::string& out)
{
    // save writes the editor's own format only; a name that promises
    // another would get .grf text under a foreign extension.
    if (const auto format = FormatOfFile(out); format && *format != GraphFormat::Grf)
        throw UsageError("save writes .grf files; use convert to write " + std::string(InfoOf(*format).Caption));
}

}  // namespace cli
