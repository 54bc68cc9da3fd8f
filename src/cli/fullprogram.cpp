#include "fullprogram.h"

#include "commands.h"
#include "terminaltext.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace cli {

namespace {

char** Arguments = nullptr;

// The folder of this program's file.
std::string OwnFolder()
{
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size())
        return ".";
    path.resize(static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Beside this program in the build tree; where it is installed, at its place
// under libexec relative to the programs' folder.
std::string FullProgramPath()
{
    const std::string folder = OwnFolder();
    const std::string beside = folder + "/lintara-cli-full";
    if (::access(beside.c_str(), X_OK) == 0)
        return beside;
    return folder + "/" LINTARA_FULL_PROGRAM;
}

}  // namespace

void KeepArguments(char** argv)
{
    Arguments = argv;
}

void RunFullProgram()
{
    std::fflush(stdout);
    std::fflush(stderr);
    const std::string path = FullProgramPath();
    char* fallback[] = {const_cast<char*>("lintara-cli"), nullptr};
    ::execv(path.c_str(), Arguments ? Arguments : fallback);
    const std::string reason = std::strerror(errno);
    std::fprintf(stderr, "lintara-cli: Cannot run %s: %s.\n", TerminalText(path).c_str(), reason.c_str());
    std::_Exit(ExitFileError);
}

}  // namespace cli
