#include "commands.h"

#include "formatdetect.h"
#include "terminaltext.h"

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace cli {

std::unique_ptr<ZGraph> LoadGraphFile(const std::string& fileName, const MessageHandler& onMessage)
{
    return ReadGraphFile(fileName, DetectFormat(fileName), onMessage);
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
