#include "dot.h"

#include "dotlabel.h"
#include "dotplain.h"
#include "filebytes.h"
#include "graphformat.h"
#include "vertexordinals.h"

#include <graphviz/cgraph.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include <sys/stat.h>

// Drops what cgraph's scanner still holds of the file read before (its last
// line end would count as a line of the next file).
extern "C" void aglexbad(void);

namespace {

// cgraph reports errors through one global function; reading is not
// re-entrant anyway.
std::string CgraphErrors;

int KeepError(char* text)
{
    CgraphErrors += text;
    return 0;
}

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
struct GraphCloser {
    void operator()(Agraph_t* graph) const { agclose(graph); }
};

// cgraph's message, e.g. "Error: a.dot: syntax error in line 4 near '--'",
// as the line and what is wrong.
FormatError SyntaxError(const std::string& fileName, std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    const std::string::size_type newline = text.find('\n');
    if (newline != std::string::npos)
        text.resize(newline);
    for (const std::string& prefix : {std::string("Error: "), fileName + ": "})
        if (text.compare(0, prefix.size(), prefix) == 0)
            text.erase(0, prefix.size());
    long long line = 0;
    const std::string::size_type at = text.find(" in line ");
    if (at != std::string::npos) {
        char* end = nullptr;
        line = std::strtoll(text.c_str() + at + 9, &end, 10);
        text.erase(at, static_cast<std::size_t>(end - text.c_str()) - at);
    }
    return FormatError(fileName, line, 0, text.empty() ? "not a DOT graph" : text);
}

// The file as cgraph's scanner reads it. Reading stops at the first error
// (the file is refused anyway: garbage such as /dev/zero would otherwise be
// skipped for ever) and, in a file that is not a regular one (a pipe, a
// device), at a line longer than MaxLineBytes.
struct DotSource {
    static constexpr long long MaxLineBytes = 64ll << 20;

    FILE* File = nullptr;
    bool Bounded = false;  // a regular file: its size is the bound
    std::string Copy;      // what was read of a file that is not a regular one
    long long Breaks = 0;  // line breaks read
    char LastByte = 0;
    std::size_t EdgeOperators = 0;  // "--" and "->" read (comments and strings too)
    bool AfterDash = false;
    long long LineBytes = 0;
    bool TooLong = false;

    // The line of the last byte read.
    long long LastLine() const { return 1 + Breaks - (LastByte == '\n' ? 1 : 0); }
};

int ReadSource(void* channel, char* buffer, int size)
{
    DotSource& source = *static_cast<DotSource*>(channel);
    if (!CgraphErrors.empty() || source.TooLong)
        return 0;
    // cgraph's own reading, which gives the scanner a line at a time.
    const int read = AgIoDisc.afread(source.File, buffer, size);
    if (read <= 0)
        return read;
    const auto got = static_cast<std::size_t>(read);
    std::size_t lineStart = got;  // after the chunk's last line break
    while (lineStart > 0 && buffer[lineStart - 1] != '\n')
        --lineStart;
    source.Breaks += std::count(buffer, buffer + lineStart, '\n');
    for (std::size_t i = 0; i < got; ++i) {
        const bool edgeOperator = source.AfterDash && (buffer[i] == '-' || buffer[i] == '>');
        source.EdgeOperators += edgeOperator ? 1 : 0;
        source.AfterDash = !edgeOperator && buffer[i] == '-';
    }
    source.LastByte = got > 0 ? buffer[got - 1] : source.LastByte;
    source.LineBytes = static_cast<long long>(got - lineStart) + (lineStart == 0 ? source.LineBytes : 0);
    if (!source.Bounded) {
        source.TooLong = source.LineBytes > DotSource::MaxLineBytes;
        if (source.TooLong)
            return 0;
        source.Copy.append(buffer, got);
    }
    return static_cast<int>(got);
}

Agiodisc_t SourceIo = {ReadSource, nullptr, nullptr};
Agdisc_t SourceDisc = {&AgMemDisc, &AgIdDisc, &SourceIo};

// More edges than this are reported: they are where the memory went.
constexpr std::size_t ProductReport = 1000000;

// The first line of the input that holds the text, or 0.
long long LineHolding(std::istream& in, const std::string& text)
{
    if (text.empty())
        return 0;
    std::string window;  // the end of what was read before, then the new part
    long long line = 1;  // of the window's first byte
    std::vector<char> buffer(1 << 16);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        window.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        const std::size_t at = window.find(text);
        if (at != std::string::npos)
            return line + std::count(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        const std::size_t keep = std::min(window.size(), text.size() - 1);
        line += std::count(window.begin(), window.end() - static_cast<std::ptrdiff_t>(keep), '\n');
        window.erase(0, window.size() - keep);
    }
    return 0;
}

// The line that gives a vertex's value: where the value is first written,
// else where the vertex is first named; read again from the file, or from
// the copy of one that is not a regular file.
long long LineOf(const std::string& fileName, const DotSource& source, const std::string& value, const std::string& id)
{
    for (const std::string& text : {value.substr(0, 200), id.substr(0, 200)}) {
        std::ifstream file;
        std::istringstream copy;
        if (source.Bounded)
            file.open(fileName, std::ios::binary);
        else
            copy.str(source.Copy);
        const long long line = LineHolding(source.Bounded ? static_cast<std::istream&>(file) : copy, text);
        if (line > 0)
            return line;
    }
    return 0;
}

bool IsLatin1(std::string charset)
{
    std::transform(charset.begin(), charset.end(), charset.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* name : {"latin1", "latin-1", "l1", "iso-8859-1", "iso_8859-1", "iso8859-1", "iso-ir-100"})
        if (charset == name)
            return true;
    return false;
}

Agsym_t* Attribute(Agraph_t& graph, int kind, const char* name)
{
    std::string copy = name;
    return agattr(&graph, kind, copy.data(), nullptr);
}

const char* ValueOf(void* object, Agsym_t* attribute)
{
    return attribute ? agxget(object, attribute) : "";
}

// The index of each vertex of the graph read, by cgraph's sequence number
// of the vertex (counted up from 1 as the vertices are made).
class VertexIndices {
public:
    void Add(Agnode_t* n, std::uint32_t index)
    {
        const auto seq = static_cast<std::size_t>(AGSEQ(n));
        if (seq >= BySeq.size())
            BySeq.resize(std::max(seq + 1, BySeq.size() * 2), 0);
        BySeq[seq] = index;
    }
    std::uint32_t Of(Agnode_t* n) const { return BySeq.at(static_cast<std::size_t>(AGSEQ(n))); }

private:
    std::vector<std::uint32_t> BySeq;
};

// Every vertex in the file's order, named by the text Graphviz draws for it
// (dotlabel.h).
void ReadVertices(Agraph_t& graph, const std::string& fileName, const DotSource& source, ImportedGraph& imported,
                  VertexIndices& indices)
{
    Agsym_t* label = Attribute(graph, AGNODE, "label");
    Agsym_t* shape = Attribute(graph, AGNODE, "shape");
    Agsym_t* pos = Attribute(graph, AGNODE, "pos");
    Agsym_t* role = Attribute(graph, AGNODE, "role");
    Agsym_t* charset = Attribute(graph, AGRAPH, "charset");
    const bool latin1 = IsLatin1(ValueOf(&graph, charset));
    auto text = [latin1](const char* bytes) { return latin1 ? Latin1ToUtf8(bytes) : std::string(bytes); };
    // An anonymous graph has an id of cgraph's own ("%1").
    const std::string graphName = agnameof(&graph)[0] == '%' ? std::string() : text(agnameof(&graph));

    imported.Vertices.reserve(static_cast<std::size_t>(agnnodes(&graph)));
    for (Agnode_t* n = agfstnode(&graph); n; n = agnxtnode(&graph, n)) {
        const std::string id = agnameof(n);
        const char* given = ValueOf(n, label);
        const std::string form = ValueOf(n, shape);
        const DotLabelKind kind = label && aghtmlstr(const_cast<char*>(given)) ? DotLabelKind::Html
                                  : form == "record" || form == "Mrecord" ? DotLabelKind::Record
                                                                          : DotLabelKind::Plain;
        const std::string nodeName = text(id.c_str());
        ImportedGraph::Vertex vertex;
        vertex.Name = DotLabelText(text(given), kind, DotNames{nodeName, graphName, MaxNameBytes});
        if (vertex.Name.size() > MaxNameBytes)
            throw FormatError(fileName, LineOf(fileName, source, given, id), 0,
                              "the label of vertex \"" + id.substr(0, 40) + "\" is longer than " +
                                  std::to_string(MaxNameBytes) + " bytes");
        const char* place = ValueOf(n, pos);
        if (*place) {
            if (!ParseDotPos(place, vertex.X, vertex.Y))
                throw FormatError(fileName, LineOf(fileName, source, place, id), 0,
                                  "the pos \"" + std::string(place).substr(0, 40) + "\" of vertex \"" + id.substr(0, 40) +
                                      "\" is not X,Y");
            vertex.Placed = true;
        }
        const std::string mark = ValueOf(n, role);
        const auto index = static_cast<std::uint32_t>(imported.Vertices.size());
        if (mark == "start" && !imported.Start)
            imported.Start = index;
        else if (mark == "finish" && !imported.Finish)
            imported.Finish = index;
        // cgraph gives each id one vertex: no keys are needed.
        imported.Vertices.push_back(std::move(vertex));
        indices.Add(n, index);
    }
}

// Every edge in the file's order, with the edges that carry a label or a
// weight counted.
void ReadEdges(Agraph_t& graph, const VertexIndices& indices, ImportedGraph& imported)
{
    Agsym_t* label = Attribute(graph, AGEDGE, "label");
    Agsym_t* weight = Attribute(graph, AGEDGE, "weight");
    std::vector<std::pair<IDTYPE, ImportedGraph::Edge>> edges;
    // (Not reserved: agnedges() counts with a recursion as deep as a vertex's
    // edges are many, which overflows the stack on millions of repeated edges.)
    for (Agnode_t* n = agfstnode(&graph); n; n = agnxtnode(&graph, n))
        for (Agedge_t* e = agfstout(&graph, n); e; e = agnxtout(&graph, e)) {
            edges.emplace_back(static_cast<IDTYPE>(AGSEQ(e)), ImportedGraph::Edge{indices.Of(agtail(e)), indices.Of(aghead(e))});
            imported.EdgeLabels += *ValueOf(e, label) ? 1 : 0;
            imported.EdgeWeights += *ValueOf(e, weight) ? 1 : 0;
        }
    std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    imported.Edges.reserve(edges.size());
    for (const auto& e : edges)
        imported.Edges.push_back(e.second);
}

// The many edges of a big file, and what made more of them than it writes.
void ReportEdges(const std::string& fileName, std::size_t edges, std::size_t written, const MessageHandler& onMessage)
{
    if (!onMessage || edges <= ProductReport)
        return;
    // More edges than the file writes: edges between subgraphs made the rest.
    const std::size_t made = edges - std::min(edges, written);
    onMessage(fileName + ": " + std::to_string(edges) + " edges" +
              (made > 0 ? " (" + std::to_string(made) +
                              " of them made by edges between subgraphs, each joining every vertex of one to "
                              "every vertex of the other)"
                        : std::string()));
}

// The graph of a regular file of plain DOT (dotplain.h), or nothing.
std::optional<ImportedGraph> ReadPlainDotFile(const std::string& fileName)
{
    if (!IsRegularFile(fileName))
        return std::nullopt;
    std::string text;
    try {
        text = ReadFileBytes(fileName);
    } catch (const std::exception&) {
        return std::nullopt;  // cgraph's reading reports it
    }
    return ReadPlainDot(text);
}

}  // namespace

ImportedGraph ReadDot(const std::string& fileName, const MessageHandler& onMessage)
{
    if (std::optional<ImportedGraph> plain = ReadPlainDotFile(fileName)) {
        ReportEdges(fileName, plain->Edges.size(), plain->Edges.size(), onMessage);
        return std::move(*plain);
    }
    return ReadDotWithCgraph(fileName, onMessage);
}

ImportedGraph ReadDotWithCgraph(const std::string& fileName, const MessageHandler& onMessage)
{
    std::unique_ptr<FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        throw FileError("Cannot open file", fileName);
    CgraphErrors.clear();
    agseterrf(KeepError);
    agseterr(AGERR);
    agreseterrors();
    aglexbad();
    std::string name = fileName;
    agsetfile(name.data());
    agreadline(1);
    // A vertex without a label of its own is named by its id, as in every
    // Graphviz program (gvContext() declares the same default).
    char labelName[] = "label", nodeName[] = "\\N";
    agattr(nullptr, AGNODE, labelName, nodeName);
    DotSource source;
    source.File = file.get();
    struct stat status {};
    source.Bounded = ::fstat(::fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode);
    SourceIo.putstr = AgIoDisc.putstr;
    SourceIo.flush = AgIoDisc.flush;
    std::unique_ptr<Agraph_t, GraphCloser> graph(agread(&source, &SourceDisc));
    if (std::ferror(file.get()) || source.TooLong)
        throw FileError("Cannot read file", fileName);
    if (!graph && CgraphErrors.empty())
        throw FormatError(fileName, source.LastLine(), 0, "the file holds no graph");
    if (!graph || !CgraphErrors.empty())
        throw SyntaxError(fileName, CgraphErrors);

    ImportedGraph imported;
    imported.Directed = agisdirected(graph.get());
    VertexIndices indices;
    ReadVertices(*graph, fileName, source, imported, indices);
    ReadEdges(*graph, indices, imported);
    ReportEdges(fileName, imported.Edges.size(), source.EdgeOperators, onMessage);
    return imported;
}

void WriteDot(const ZGraph& graph, TStream& out)
{
    LineWriter writer(out);
    writer.WriteLine("graph G {");
    const VertexOrdinals ordinals(graph);
    std::size_t ordinal = 0;
    std::string line;
    for (const ZNode* v : graph.Nodes) {
        line = "\tn";
        AppendDecimal(line, ordinal++);
        line += " [label=" + DotQuoted(v->NameBytes()) + ", pos=\"";
        AppendDecimal(line, std::int64_t{v->X} * CellPoints);
        line += ',';
        AppendDecimal(line, -std::int64_t{v->Y} * CellPoints);
        line += '"';
        if (v == graph.StartNode)
            line += ", role=start";
        else if (v == graph.EndNode)
            line += ", role=finish";
        line += "];";
        writer.WriteLine(line);
    }
    for (const ZNodeConnector* e : graph.Connectors) {
        line = "\tn";
        AppendDecimal(line, ordinals(e->First));
        line += " -- n";
        AppendDecimal(line, ordinals(e->Second));
        line += ';';
        writer.WriteLine(line);
    }
    writer.WriteLine("}");
    writer.Flush();
}
