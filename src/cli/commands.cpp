#include "commands.h"

#include "atomicfile.h"
#include "formatdetect.h"
#include "terminaltext.h"

#include <cerrno>
#include <cstdio>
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
    if (out == "-") {
        StdoutStream stream;
        write(stream);
    } else {
        WriteFileAtomically(out, write);
    }
    return joined;
}

std::unique_ptr<ZGraph> LoadGraphFile(const std::string& fileName, const MessageHandler& onMessage)
{
    const std::string name = InputFileName(fileName);
    return ReadGraphFile(name, DetectFormat(name), onMessage);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LINTARA_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LINTARA_LEAK_CHECKED 1
#endif

void DiscardAtExit(std::unique_ptr<ZGraph> graph)
{
#ifdef LINTARA_LEAK_CHECKED
    graph.reset();
#else
    static_cast<void>(graph.release());
#endif
}

void PrintMessage(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        shown += text[i];
    }
    shown = TerminalText(shown) + '\n';
    std::fwrite(shown.data(), 1, shown.size(), stderr);
}

std::size_t StdoutStream::Read(void*, std::size_t)
{
    throw StreamError("Cannot read standard output");
}

void StdoutStream::Write(const void* buffer, std::size_t count)
{
    const char* at = static_cast<const char*>(buffer);
    while (count > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, at, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw StreamError("Cannot write standard output");
        at += n;
        count -= static_cast<std::size_t>(n);
    }
}

}  // namespace cli
