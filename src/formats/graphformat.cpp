#include "graphformat.h"

#include "csvedges.h"
#include "dot.h"
#include "atomicfile.h"
#include "graphml.h"
#include "nodelink.h"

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
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

ImportedGraph ReadImported(const std::string& fileName, GraphFormat format)
{
    switch (format) {
    case GraphFormat::GraphML:
        return ReadGraphML(fileName);
    case GraphFormat::Dot:
        return ReadDot(fileName);
    case GraphFormat::Csv:
        return ReadCsvEdges(fileName);
    case GraphFormat::Json:
        return ReadNodeLink(fileName);
    case GraphFormat::Grf:
        break;
    }
    return {};
}

}  // namespace

FormatError::FormatError(const std::string& fileName, long long line, long long column, const std::string& what)
    : std::runtime_error(Place(fileName, line, column) + ": " + what)
{
}

const std::vector<FormatInfo>& GraphFormats()
{
    static const std::vector<FormatInfo> formats = {
        {GraphFormat::Grf, "grf", "Lintara", {"grf"}},
        {GraphFormat::GraphML, "graphml", "GraphML", {"graphml"}},
        {GraphFormat::Dot, "dot", "Graphviz DOT", {"dot", "gv"}},
        {GraphFormat::Csv, "csv", "CSV", {"csv"}},
        {GraphFormat::Json, "json", "JSON", {"json"}},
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

std::optional<GraphFormat> FormatOfFile(const std::string& fileName)
{
    const std::string::size_type dot = fileName.rfind('.');
    const std::string::size_type slash = fileName.rfind('/');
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
    if (format == GraphFormat::Grf) {
        auto graph = std::make_unique<ZGraph>();
        FileStream in(fileName, FileStream::Mode::Read);
        ReadGraph(*graph, in, onMessage);
        return graph;
    }
    return BuildGraph(ReadImported(fileName, format), fileName, onMessage);
}

void WriteGraphTo(const ZGraph& graph, TStream& out, GraphFormat format)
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
        WriteCsvEdges(graph, out);
        break;
    case GraphFormat::Json:
        WriteNodeLink(graph, out);
        break;
    }
}

void WriteGraphFile(const ZGraph& graph, const std::string& fileName, GraphFormat format)
{
    WriteFileAtomically(fileName, [&](TStream& out) { WriteGraphTo(graph, out, format); });
}
