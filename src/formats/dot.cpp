#include "dot.h"

#include "graphformat.h"

#include <graphviz/cgraph.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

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

// "X,Y" or "X,Y!" in points as a position in cells (y downwards).
bool ParsePos(const char* text, double& x, double& y)
{
    char* end = nullptr;
    x = std::strtod(text, &end);
    if (end == text || *end != ',')
        return false;
    const char* rest = end + 1;
    y = std::strtod(rest, &end);
    if (end == rest || (*end != '\0' && *end != '!') || !std::isfinite(x) || !std::isfinite(y))
        return false;
    x /= CellPoints;
    y = -y / CellPoints;
    return true;
}

std::string Quoted(const std::string& text)
{
    std::string copy = text;
    std::string buffer(2 * text.size() + 3, '\0');
    return agstrcanon(copy.data(), buffer.data());
}

}  // namespace

ImportedGraph ReadDot(const std::string& fileName)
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
    std::unique_ptr<Agraph_t, GraphCloser> graph(agread(file.get(), nullptr));
    if (std::ferror(file.get()))
        throw FileError("Cannot read file", fileName);
    if (!graph || !CgraphErrors.empty())
        throw SyntaxError(fileName, CgraphErrors.empty() ? "the file holds no graph" : CgraphErrors);

    char labelName[] = "label", posName[] = "pos", roleName[] = "role";
    Agsym_t* label = agattr(graph.get(), AGNODE, labelName, nullptr);
    Agsym_t* pos = agattr(graph.get(), AGNODE, posName, nullptr);
    Agsym_t* role = agattr(graph.get(), AGNODE, roleName, nullptr);
    ImportedGraph imported;
    imported.Vertices.reserve(static_cast<std::size_t>(agnnodes(graph.get())));
    for (Agnode_t* n = agfstnode(graph.get()); n; n = agnxtnode(graph.get(), n)) {
        const std::string id = agnameof(n);
        ImportedGraph::Vertex vertex;
        const char* text = label ? agxget(n, label) : nullptr;
        vertex.Name = text && std::strcmp(text, "\\N") != 0 ? text : id;
        if (vertex.Name.size() > MaxNameBytes)
            throw FormatError(fileName, 0, 0, "the label of vertex \"" + id.substr(0, 40) + "\" is longer than " +
                                                  std::to_string(MaxNameBytes) + " bytes");
        const char* place = pos ? agxget(n, pos) : "";
        if (*place) {
            if (!ParsePos(place, vertex.X, vertex.Y))
                throw FormatError(fileName, 0, 0, "the pos \"" + std::string(place).substr(0, 40) + "\" of vertex \"" +
                                                      id.substr(0, 40) + "\" is not X,Y");
            vertex.Placed = true;
        }
        const std::string mark = role ? agxget(n, role) : "";
        const auto index = static_cast<std::uint32_t>(imported.Vertices.size());
        if (mark == "start" && !imported.Start)
            imported.Start = index;
        else if (mark == "finish" && !imported.Finish)
            imported.Finish = index;
        imported.AddVertex(id, std::move(vertex));
    }
    // Edges in the order the file gives them.
    std::vector<std::pair<IDTYPE, ImportedGraph::Edge>> edges;
    edges.reserve(static_cast<std::size_t>(agnedges(graph.get())));
    for (Agnode_t* n = agfstnode(graph.get()); n; n = agnxtnode(graph.get(), n))
        for (Agedge_t* e = agfstout(graph.get(), n); e; e = agnxtout(graph.get(), e))
            edges.emplace_back(static_cast<IDTYPE>(AGSEQ(e)), ImportedGraph::Edge{*imported.FindVertex(agnameof(agtail(e))),
                                                              *imported.FindVertex(agnameof(aghead(e)))});
    std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    imported.Edges.reserve(edges.size());
    for (const auto& e : edges)
        imported.Edges.push_back(e.second);
    return imported;
}

void WriteDot(const ZGraph& graph, TStream& out)
{
    LineWriter writer(out);
    writer.WriteLine("graph G {");
    std::unordered_map<const ZNode*, std::string> ids;
    ids.reserve(graph.Nodes.size());
    std::size_t ordinal = 0;
    std::string line;
    for (const ZNode* v : graph.Nodes) {
        const std::string& id = ids.emplace(v, "n" + std::to_string(ordinal++)).first->second;
        line = "\t" + id + " [label=" + Quoted(std::string(v->NameBytes())) + ", pos=\"" +
               std::to_string(std::int64_t{v->X} * CellPoints) + "," + std::to_string(-std::int64_t{v->Y} * CellPoints) +
               "\"";
        if (v == graph.StartNode)
            line += ", role=start";
        else if (v == graph.EndNode)
            line += ", role=finish";
        line += "];";
        writer.WriteLine(line);
    }
    for (const ZNodeConnector* e : graph.Connectors)
        writer.WriteLine("\t" + ids[e->First] + " -- " + ids[e->Second] + ";");
    writer.WriteLine("}");
    writer.Flush();
}
