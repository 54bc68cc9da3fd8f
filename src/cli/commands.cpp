/*
 * Runs a command under one set of exception handlers, which turn a failure into a message on
 * stderr and an exit status, and carries output to a file or to standard output. WriteToOutput
 * takes a callback that fills a stream, so the same writing code serves both targets. StdoutStream
 * reports a failed write by throwing, which the handlers in RunCommand can then print.
 */
#include "commands.h"
#include "atomicfile.h"

#include "terminaltext.h"

#include <cerrno>
#include <cstdio>
#include <new>

#include <unistd.h>

namespace cli {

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

namespace {

// "lintara-cli: " and what happened, as one line: a failure of a file names
// the file first and ends with the system's reason.
void PrintFailure(const std::exception& error)
{
    std::string text = error.what();
    if (const auto* fileError = dynamic_cast<const FileError*>(&error)) {
        text = fileError->FileName() + ": " + text;
        if (!fileError->Reason().empty())
            text += ": " + fileError->Reason();
    }
    std::fprintf(stderr, "lintara-cli: %s.\n", cli::TerminalText(text).c_str());
}

}  // namespace

// The handlers go from special to general: UsageError derives from std::runtime_error, so a
// std::exception handler placed first would take it and onUsage would not run.
int RunCommand(int (*run)(const Args&), const Args& args, int (*onUsage)(const std::string& reason))
{
    try {
        return run(args);
    } catch (const UsageError& e) {
        return onUsage(e.what());
    } catch (const std::bad_alloc&) {
        std::fputs("lintara-cli: Out of memory.\n", stderr);
    } catch (const std::exception& e) {
        PrintFailure(e);
    }
    return ExitFileError;
}

void PrintMessage(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops a CR only directly before an LF: "a\r\nb" becomes "a\nb", while a lone CR stays
        // for TerminalText.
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
        // A result of 0 counts as failure too, since count would not shrink and the loop could
        // spin forever.
        if (n <= 0)
            throw StreamError("Cannot write standard output");
        at += n;
        count -= static_cast<std::size_t>(n);
    }
}

void WriteToOutput(const std::string& out, const std::function<void(TStream&)>& write)
{
    if (out == "-") {
        StdoutStream stream;
        write(stream);
    } else {
        WriteFileAtomically(out, write);
    }
}

}  // namespace cli
