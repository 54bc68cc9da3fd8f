// lintara-cli runs in two programs. The one the user starts (grf_main.cpp)
// links the graph model alone and runs search and save on plain .grf files
// itself: it starts in about a millisecond, where loading Qt, Graphviz and
// their 58 libraries took about 30 ms of processor time, a tenth of a search
// of a million vertices. Everything else (the other commands, the other
// formats, gzip files, the standard input, --help) is the full program's
// (main.cpp, installed as libexec/lintara/lintara-cli-full), which the
// process becomes with the same arguments.
#pragma once

namespace cli {

// Keeps the program's arguments (argv of main) for RunFullProgram.
void KeepArguments(char** argv);

// Replaces this process with the full program, given the kept arguments.
// Call it before anything is written. Should the full program not start, it
// says so on stderr and exits with ExitFileError.
[[noreturn]] void RunFullProgram();

}  // namespace cli
