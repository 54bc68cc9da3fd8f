// The commands of lintara-cli and what they share. Each command lives in its
// own file and is listed once in the table of main.cpp.
#pragma once

#include "graph.h"
#include "graphfile.h"
#include "graphformat.h"
#include "stream.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

enum ExitCode : int {
    ExitOk = 0,         // the file was read, bad lines included
    ExitFileError = 1,  // a file cannot be opened, read or written
    ExitUsage = 2,      // wrong arguments
};

// The arguments after the command's name.
using Args = std::vector<std::string>;

// Thrown by a command for wrong arguments: main prints the reason and the
// usage text and exits with ExitUsage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int SearchCommand(const Args& args);
int SaveCommand(const Args& args);
int RenderCommand(const Args& args);  // render_command.cpp
int ConvertCommand(const Args& args);  // convert_command.cpp

// The file to read for the argument IN: for "-", a copy of the standard
// input in a temporary file that goes when the program ends.
std::string InputFileName(const std::string& in);
// Writes the graph as the format to the file OUT, through the atomic
// writer, or to the standard output for "-". Returns WriteGraph's count of
// names written with their line breaks as spaces (0 for other formats).
std::size_t WriteOutput(const ZGraph& graph, const std::string& out, GraphFormat format);
// Hands write the stream to OUT: the standard output for "-", otherwise the
// atomic writer's stream of the file. WriteOutput of both programs uses it.
void WriteToOutput(const std::string& out, const std::function<void(TStream&)>& write);

// Throws UsageError when the name of save's OUT promises a format other
// than .grf.
void CheckSaveOutput(const std::string& out);

// Reads the graph file (or "-") as the editor opens it, in the format its content
// shows (formatdetect.h). Throws FileError "Cannot open file NAME", the
// stream's errors and FormatError.
std::unique_ptr<ZGraph> LoadGraphFile(const std::string& fileName, const MessageHandler& onMessage);

// Ends the life of a command's graph just before the program exits. Taking
// apart a graph of millions of vertices costs a noticeable part of a
// command's time, and the system frees the memory at once anyway; builds with
// AddressSanitizer delete it, so that its leak check still sees real leaks.
void DiscardAtExit(std::unique_ptr<ZGraph> graph);

// Prints a message of the reader on stderr, its CR LF line breaks as LF and
// its control characters written out (TerminalText).
void PrintMessage(const std::string& text);

// Runs a command with its arguments and reports what went wrong on stderr
// ("lintara-cli: " and the reason); a UsageError goes to onUsage. The exit
// status.
int RunCommand(int (*run)(const Args&), const Args& args, int (*onUsage)(const std::string& reason));

// Standard output as a TStream.
class StdoutStream : public TStream {
public:
    std::size_t Read(void* buffer, std::size_t count) override;   // throws: not readable
    void Write(const void* buffer, std::size_t count) override;   // "Cannot write standard output"
};

}  // namespace cli
