// The graph file formats behind one interface, shared by the window and
// lintara-cli: .grf (the editor's own), GraphML, DOT, CSV edge lists,
// node-link JSON, edge lists separated by blanks and GML; any of them may be
// compressed with gzip (gzipfile.h). Each format has its own reader and writer files, with the
// grammar it reads in the reader's header comment.
//
// Reading builds a fresh graph and hands it over only when the whole file
// has been read, so a file that cannot be read leaves the caller's graph as
// it is and nothing is half-imported. Formats without cells (CSV, GraphML or
// DOT without positions) are laid out on the grid (gridlayout.h).
#pragma once

#include "graph.h"
#include "graphfile.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum class GraphFormat { Grf, GraphML, Dot, Csv, Json, EdgeList, Gml };

// Input that is not a graph of its format. what() names the file, the place
// (line, or line and column) and what is wrong, e.g.
// "a.graphml, line 3, column 7: the edge names an unknown vertex \"x\"".
class FormatError : public std::runtime_error {
public:
    // line and column start at 1; 0 leaves them out.
    FormatError(const std::string& fileName, long long line, long long column, const std::string& what);
    // The same error with another file name in front (for a file read
    // through a decompressed copy).
    FormatError(const FormatError& error, const std::string& from, const std::string& to);
};

struct FormatInfo {
    GraphFormat Format;
    const char* Name;        // for --from and --to: "grf", "graphml", "dot", "csv", "json", "edgelist", "gml"
    const char* Caption;     // for file dialogs, e.g. "GraphML"
    std::vector<const char*> Extensions;  // without the dot, the first one preferred
};

// Every format, .grf first.
const std::vector<FormatInfo>& GraphFormats();
const FormatInfo& InfoOf(GraphFormat format);
// The format named so (see FormatInfo::Name), or none.
std::optional<GraphFormat> FormatNamed(const std::string& name);
// The format of a file name's extension, ignoring letter case and a final
// ".gz" ("karate.graphml.gz" is GraphML), or none.
std::optional<GraphFormat> FormatOfFile(const std::string& fileName);

// Reads the file as a graph of the format. Bad lines of a .grf file and
// things left out of other formats (a self-loop, a repeated edge) are
// reported through onMessage (which may be empty). Throws FormatError for
// input that is not a graph of the format and FileError when the file
// cannot be opened or read. A file compressed with gzip is decompressed first.
std::unique_ptr<ZGraph> ReadGraphFile(const std::string& fileName, GraphFormat format,
                                      const MessageHandler& onMessage);
// Writes the graph as a file of the format, through the atomic writer: on
// failure the old file stays as it was. What the format could not keep as
// it is (CSV's node table, names changed in an edge list) is said through
// onMessage (which may be empty), naming the file. Throws FileError.
void WriteGraphFile(const ZGraph& graph, const std::string& fileName, GraphFormat format,
                    const MessageHandler& onMessage = {});
// Writes the graph as the format to the stream (the standard output, say);
// what the format could not keep is said through onMessage, without a file
// name. Throws the stream's errors.
void WriteGraphTo(const ZGraph& graph, TStream& out, GraphFormat format, const MessageHandler& onMessage = {});
