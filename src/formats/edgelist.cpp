#include "edgelist.h"

#include "filebytes.h"
#include "graphformat.h"
#include "grfkeyword.h"

#include <cctype>
#include <unordered_set>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The next name of the line from at, moving at past it; empty at the line's end.
std::string_view NextToken(std::string_view line, std::size_t& at)
{
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    const std::size_t start = at;
    while (at < line.size() && !IsBlank(line[at]))
        ++at;
    return line.substr(start, at - start);
}

// A first line "source target" or "from to" (any letter case), as pandas
// writes a table's header, names no edge.
bool IsHeader(std::string_view first, std::string_view second)
{
    return (SameWord(first, "source") && SameWord(second, "target")) ||
           (SameWord(first, "from") && SameWord(second, "to"));
}

// The name as the format can hold it: blanks, line ends and "#" become "_".
std::string Plain(std::string_view name, bool& changed)
{
    std::string plain(name);
    for (char& c : plain) {
        if (IsBlank(c) || c == '\r' || c == '\n' || c == '#') {
            c = '_';
            changed = true;
        }
    }
    return plain;
}

}  // namespace

ImportedGraph ParseEdgeList(std::string_view text, const std::string& fileName)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    ImportedGraph graph;
    long long lineNumber = 0;
    bool header = false;  // the first line with names has been seen
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = line.substr(0, line.find('#'));
        std::size_t at = 0;
        const std::string_view first = NextToken(line, at);
        if (first.empty())
            continue;
        const std::string_view second = NextToken(line, at);
        for (std::string_view name : {first, second})
            if (name.size() > MaxNameBytes)
                throw FormatError(fileName, lineNumber, 0, "a name is longer than " + std::to_string(MaxNameBytes) + " bytes");
        if (!header && IsHeader(first, second)) {
            header = true;
            continue;
        }
        header = true;
        const std::uint32_t a = graph.VertexFor(std::string(first));
        if (second.empty())
            continue;
        graph.Edges.emplace_back(a, graph.VertexFor(std::string(second)));
        const std::string_view data = NextToken(line, at);
        if (!data.empty() && !(data == "{}" && NextToken(line, at).empty()))
            ++graph.EdgeWeights;
    }
    return graph;
}

ImportedGraph ReadEdgeList(const std::string& fileName)
{
    return ParseEdgeList(ReadFileBytes(fileName), fileName);
}

void WriteEdgeList(const ZGraph& graph, TStream& out, const MessageHandler& onMessage)
{
    // The names as written, unique; the ones that could not stay as they are counted.
    std::unordered_map<const ZNode*, std::string> key;
    std::unordered_set<std::string> used;
    key.reserve(graph.Nodes.size());
    used.reserve(graph.Nodes.size());
    std::size_t changed = 0, renamed = 0;
    std::vector<const ZNode*> later;
    for (const ZNode* v : graph.Nodes) {
        bool blanks = false;
        std::string plain = Plain(v->NameBytes(), blanks);
        if (plain.empty() || !used.insert(plain).second) {
            later.push_back(v);
            continue;
        }
        changed += blanks;
        key[v] = std::move(plain);
    }
    std::size_t ordinal = 0;
    std::unordered_map<const ZNode*, std::size_t> ordinalOf;
    for (const ZNode* v : graph.Nodes)
        ordinalOf[v] = ordinal++;
    for (const ZNode* v : later) {
        std::string name = "n" + std::to_string(ordinalOf[v]);
        while (!used.insert(name).second)
            name += '_';
        key[v] = std::move(name);
        ++renamed;
    }

    LineWriter writer(out);
    // A first line that the reader would take for something else goes after
    // what it would be taken for: a BOM of the file's own before a first
    // name that starts with one, a header before a first edge such as
    // "from to".
    const ZNode* firstAlone = nullptr;
    for (const ZNode* v : graph.Nodes)
        if (!firstAlone && v->Links.empty())
            firstAlone = v;
    const ZNodeConnector* firstEdge = graph.Connectors.empty() ? nullptr : *graph.Connectors.begin();
    const std::string& firstName = firstEdge ? key[firstEdge->First] : firstAlone ? key[firstAlone] : std::string();
    if (firstName.compare(0, 3, "\xEF\xBB\xBF") == 0)
        writer.Write("\xEF\xBB\xBF");
    if (firstEdge && IsHeader(key[firstEdge->First], key[firstEdge->Second]))
        writer.Write("source target\n");
    for (const ZNodeConnector* e : graph.Connectors)
        writer.Write(key[e->First] + ' ' + key[e->Second] + '\n');
    for (const ZNode* v : graph.Nodes)
        if (v->Links.empty())
            writer.Write(key[v] + '\n');
    writer.Flush();
    if (onMessage && changed > 0)
        onMessage(std::to_string(changed) + " name(s) with blanks, line ends or \"#\", which an edge list cannot hold, "
                  "written with \"_\" in their place");
    if (onMessage && renamed > 0)
        onMessage(std::to_string(renamed) + " vertex(es) without a name or with a repeated name written as "
                  "\"n\" and their ordinal");
}
