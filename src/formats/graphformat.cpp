/*
 * Finds a format by name or file extension in one table and hands each read or write to that
 * format's own functions. A .grf file is read straight into a fresh ZGraph; the other formats
 * first become an ImportedGraph, whose keys are dropped before BuildGraph makes the ZGraph.
 * Writing a file runs the stream writer inside the atomic writer and puts the file's name before
 * its messages. Errors carry their place in their text, so an error about a temporary copy is
 * renamed by replacing the front of that text.
 */
#include "graphformat.h"

#include "csvedges.h"
#include "dot.h"
#include "atomicfile.h"
#include "edgelist.h"
#include "gml.h"
#include "graphml.h"
#include "gzipfile.h"
#include "nodelink.h"
#include "filebytes.h"

#include <QTemporaryFile>

#include <algorithm>
#include <cctype>

namespace {

std::string Place(const std::string& fileName, long long line, long long column)
{
    std::string text = fileName;
    if (line > 0)
        text += ", line " + std::to_string(line);
    if (line > 0 && column > 0)
        text += ", column " + std::to_string(column);
    return text;
}

std::string Lower(std::string text)
{
    // std::tolower is undefined for negative values other than EOF, so the bytes go in as unsigned
    // char; where char is signed, those of a non-ASCII name would be negative.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

ImportedGraph ReadImported(const std::string& fileName, GraphFormat format, const MessageHandler& onMessage)
{
    switch (format) {
    case GraphFormat::GraphML:
        return ReadGraphML(fileName);
    case GraphFormat::Dot:
        return ReadDot(fileName, onMessage);
    case GraphFormat::Csv:
        return ReadCsvEdges(fileName);
    case GraphFormat::Json:
        return ReadNodeLink(fileName);
    case GraphFormat::EdgeList:
        return ReadEdgeList(fileName);
    case GraphFormat::Gml:
        return ReadGml(fileName);
    // ReadGraphFile deals with .grf before it comes here, so this case has no reader and falls
    // through to an empty graph.
    case GraphFormat::Grf:
        break;
    }
    return {};
}

// The reader that opens the file itself (DOT through cgraph) reads a gzip
// file through a decompressed copy; its errors name the file given.
ImportedGraph ReadDecompressed(const std::string& fileName, GraphFormat format, const MessageHandler& onMessage)
{
    // QTemporaryFile deletes its file when it is destroyed, so the copy lasts until the reader is
    // done and goes away on a throw too.
    QTemporaryFile copy;
    if (!copy.open())
        throw FileError("Cannot write a temporary file for " + fileName, fileName);
    const std::string bytes = ReadFileBytes(fileName);
    // The reader opens the copy by name, so the bytes must have left the buffer first: without the
    // flush it could see a shortened file. A short write counts as a failure.
    if (copy.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) || !copy.flush())
        throw FileError("Cannot write a temporary file for " + fileName, fileName);
    const std::string copyName = copy.fileName().toStdString();
    // What the reader says of the copy, said of the file.
    const MessageHandler onCopyMessage = [&](const std::string& message) {
        // rfind with position 0 matches only at the start. A message "/tmp/q1: bad" about the copy
        // "/tmp/q1" of "g.dot.gz" becomes "g.dot.gz: bad"; one that starts otherwise passes
        // unchanged.
        onMessage(message.rfind(copyName, 0) == 0 ? fileName + message.substr(copyName.size()) : message);
    };
    try {
        // An empty handler has to stay empty for the reader: onCopyMessage would look callable,
        // and calling the empty onMessage inside it would throw std::bad_function_call.
        return ReadImported(copyName, format, onMessage ? onCopyMessage : MessageHandler());
    } catch (const FormatError& error) {
        throw FormatError(error, copyName, fileName);
    }
}

}  // namespace

FormatError::FormatError(const FormatError& error, const std::string& from, const std::string& to)
    : std::runtime_error(std::string(error.what()).rfind(from, 0) == 0 ? to + (error.what() + from.size()) : error.what())
{
}

FormatError::FormatError(const std::string& fileName, long long line, long long column, const std::string& what)
    : std::runtime_error(Place(fileName, line, column) + ": " + what)
{
}

const std::vector<FormatInfo>& GraphFormats()
{
    // The entries must stand in the order of GraphFormat's values, because InfoOf uses the value
    // as an index. The table is built on the first call and lives until the program ends, so
    // references to its entries stay valid.
    static const std::vector<FormatInfo> formats = {
        {GraphFormat::Grf, "grf", "Lintara", {"grf"}},
        {GraphFormat::GraphML, "graphml", "GraphML", {"graphml"}},
        {GraphFormat::Dot, "dot", "Graphviz DOT", {"dot", "gv"}},
        {GraphFormat::Csv, "csv", "CSV", {"csv"}},
        {GraphFormat::Json, "json", "JSON", {"json"}},
        {GraphFormat::EdgeList, "edgelist", "Edge list", {"edgelist", "tsv"}},
        {GraphFormat::Gml, "gml", "GML", {"gml"}},
    };
    return formats;
}

const FormatInfo& InfoOf(GraphFormat format)
{
    return GraphFormats()[static_cast<std::size_t>(format)];
}

std::optional<GraphFormat> FormatNamed(const std::string& name)
{
    const std::string lower = Lower(name);
    for (const FormatInfo& info : GraphFormats())
        if (lower == info.Name || (lower == "gv" && info.Format == GraphFormat::Dot))
            return info.Format;
    return std::nullopt;
}

std::optional<GraphFormat> FormatOfFile(const std::string& givenName)
{
    const std::string fileName = WithoutGz(givenName);
    const std::string::size_type dot = fileName.rfind('.');
    const std::string::size_type slash = fileName.rfind('/');
    // A dot before the last slash belongs to a directory: in "data.v2/graph" the dot is at 4 and
    // the slash at 7, so the file has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::nullopt;
    const std::string extension = Lower(fileName.substr(dot + 1));
    for (const FormatInfo& info : GraphFormats())
        for (const char* known : info.Extensions)
            if (extension == known)
                return info.Format;
    return std::nullopt;
}

std::unique_ptr<ZGraph> ReadGraphFile(const std::string& fileName, GraphFormat format,
                                      const MessageHandler& onMessage)
{
    const bool gzip = IsGzipFile(fileName);
    if (format == GraphFormat::Grf) {
        auto graph = std::make_unique<ZGraph>();
        // ReadGraph takes a stream, so a compressed .grf file needs no temporary copy: its bytes
        // are read from memory.
        if (gzip) {
            MemoryStream in(ReadFileBytes(fileName));
            ReadGraph(*graph, in, onMessage);
        } else {
            FileStream in(fileName, FileStream::Mode::Read);
            ReadGraph(*graph, in, onMessage);
        }
        return graph;
    }
    const bool opensItself = format == GraphFormat::Dot;
    ImportedGraph imported = gzip && opensItself ? ReadDecompressed(fileName, format, onMessage)
                                                 : ReadImported(fileName, format, onMessage);
    imported.DropKeys();
    return BuildGraph(imported, fileName, onMessage);
}

// The switch has no default, so a compiler that checks enum switches can point here when a format
// is added; without a case for it, nothing would be written.
void WriteGraphTo(const ZGraph& graph, TStream& out, GraphFormat format, const MessageHandler& onMessage)
{
    switch (format) {
    case GraphFormat::Grf:
        WriteGraph(graph, out);
        break;
    case GraphFormat::GraphML:
        WriteGraphML(graph, out);
        break;
    case GraphFormat::Dot:
        WriteDot(graph, out);
        break;
    case GraphFormat::Csv:
        WriteCsvEdges(graph, out, onMessage);
        break;
    case GraphFormat::Json:
        WriteNodeLink(graph, out);
        break;
    case GraphFormat::EdgeList:
        WriteEdgeList(graph, out, onMessage);
        break;
    case GraphFormat::Gml:
        WriteGml(graph, out);
        break;
    }
}

void WriteGraphFile(const ZGraph& graph, const std::string& fileName, GraphFormat format,
                    const MessageHandler& onMessage)
{
    // This handler is never empty, even when onMessage is, so the check is made inside it at each
    // message. It holds references to the arguments and must not outlive this call.
    const MessageHandler named = [&](const std::string& what) {
        if (onMessage)
            onMessage(fileName + ": " + what);
    };
    WriteFileAtomically(fileName, [&](TStream& out) { WriteGraphTo(graph, out, format, named); });
}
