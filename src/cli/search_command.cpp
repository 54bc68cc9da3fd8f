// lintara-cli search FILE [--algorithm A] [--json [--levels] [--all-paths]]:
// reads FILE as the editor opens it and, when it has a START and a FINISH
// vertex, runs the search A (algorithms.h; by default bfs, the editor's
// "Cari!"). --levels adds to the JSON report the vertices of each level in
// the order the search reached them, --all-paths the edges that lie on some
// shortest path (both for bfs only). With --algorithm the JSON report also
// names the search and gives the vertices it settled and the path's length;
// without it, the report is what it was before there was a choice.
//
// The JSON report is written piece by piece, so that a graph of millions of
// vertices needs no second copy in memory; nlohmann::json encodes the
// strings (invalid UTF-8 becomes U+FFFD).
#include "commands.h"

#include "algorithms.h"
#include "check.h"
#include "levels.h"
#include "search.h"
#include "terminaltext.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_set>

namespace cli {

namespace {

// The position of each vertex in Nodes. A graph just read has only gained
// vertices since it was cleared, so they lie in store order, which gives the
// position without reading the vertex.
class NodeIndex {
public:
    explicit NodeIndex(const ZGraph& graph) : Graph(graph) { LINTARA_ASSERT(graph.NodesInStoreOrder()); }
    std::size_t operator()(const ZNode* v) const { return Graph.IndexInStore(v); }

private:
    const ZGraph& Graph;
};

// One short piece of the report, built in place and written at once: the
// vertex and edge records of a big graph are millions of such pieces.
class Piece {
public:
    template <std::size_t N>
    Piece& operator<<(const char (&text)[N])
    {
        return *this << std::string_view(text, N - 1);
    }
    Piece& operator<<(std::string_view text)
    {
        LINTARA_ASSERT(text.size() <= static_cast<std::size_t>(Bytes + sizeof Bytes - End));
        End = std::copy(text.begin(), text.end(), End);
        return *this;
    }
    // Each number is written at its own width: a 64-bit conversion of a
    // 32-bit number costs more than twice as much.
    Piece& operator<<(std::int32_t number)
    {
        End = std::to_chars(End, Bytes + sizeof Bytes, number).ptr;
        return *this;
    }
    Piece& operator<<(std::size_t number)
    {
        if (number <= std::numeric_limits<std::uint32_t>::max())
            End = std::to_chars(End, Bytes + sizeof Bytes, static_cast<std::uint32_t>(number)).ptr;
        else
            End = std::to_chars(End, Bytes + sizeof Bytes, number).ptr;
        return *this;
    }
    std::string_view Text() const { return {Bytes, static_cast<std::size_t>(End - Bytes)}; }
    void Clear() { End = Bytes; }

    Piece() = default;
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

private:
    char Bytes[160];
    char* End = Bytes;
};

class Report {
public:
    explicit Report(TStream& stream) : Out(stream) {}

    Report& operator<<(std::string_view bytes)
    {
        Out.Write(bytes);
        return *this;
    }
    template <class Number, class = std::enable_if_t<std::is_integral_v<Number>>>
    Report& operator<<(Number number)
    {
        Piece piece;
        piece << number;
        Out.Write(piece.Text());
        return *this;
    }
    void Flush() { Out.Flush(); }

private:
    LineWriter Out;
};

// A JSON string of every byte of text (a NUL is "\u0000").
std::string JsonString(std::string_view text)
{
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void PutCell(Report& out, const ZNode* v)
{
    out << "(" << v->X << ", " << v->Y << ")";
    if (v->GetName())
        out << " " << TerminalText(v->NameBytes());
}

// What a search other than bfs adds to the report.
struct OtherSearch {
    const SearchRun* Run = nullptr;  // none for bfs
};

// A length as the text report writes it: one decimal.
std::string Decimal(double length)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, length, std::chars_format::fixed, 1).ptr;
    return std::string(digits, end);
}

void WriteText(Report& out, const ZGraph& graph, const std::string& fileName, bool searched, const OtherSearch& other)
{
    const std::size_t vertices = graph.Nodes.size();
    const std::size_t edges = graph.Connectors.size();
    out << fileName << ": " << vertices << (vertices == 1 ? " vertex, " : " vertices, ") << edges
        << (edges == 1 ? " edge\n" : " edges\n");
    if (!searched) {
        out << "No search: the graph has no "
            << (graph.StartNode ? "FINISH" : graph.EndNode ? "START" : "START and no FINISH") << " vertex.\n";
        return;
    }
    if (other.Run)
        out << "Algorithm: " << AlgorithmName(other.Run->Kind) << "\n";
    out << "START:  ";
    PutCell(out, graph.StartNode);
    out << "\nFINISH: ";
    PutCell(out, graph.EndNode);
    out << "\n";
    if (other.Run) {
        const std::size_t settled = other.Run->Settled.size();
        out << "Vertices settled: " << settled << "\n";
    }
    if (graph.Path.empty()) {
        out << "No path from START to FINISH.\n";
        return;
    }
    const std::size_t length = graph.Path.size() - 1;
    if (other.Run)
        out << "Path: " << length << (length == 1 ? " edge, length " : " edges, length ")
            << Decimal(other.Run->Length) << "\n";
    else
        out << "Shortest path: " << length << (length == 1 ? " edge\n" : " edges\n");
    for (auto v = graph.Path.rbegin(); v != graph.Path.rend(); ++v) {
        out << "  ";
        PutCell(out, *v);
        out << "\n";
    }
}

struct JsonExtras {
    const SearchLevels* Levels = nullptr;    // "levels", when not none
    const SearchLevels* AllPaths = nullptr;  // "all_path_edges", when not none
    bool Named = false;                      // --algorithm given: the three below
    Algorithm Kind = Algorithm::Bfs;         // "algorithm"
    std::size_t Visited = 0;                 // "visited"
};

void WriteLevels(Report& out, const SearchLevels& levels, const NodeIndex& index)
{
    out << ",\"levels\":[";
    for (std::int32_t level = 1; level <= levels.Count(); ++level) {
        out << (level > 1 ? ",[" : "[");
        const char* comma = "";
        for (const ZNode* v : levels.Level(level)) {
            out << comma << index(v);
            comma = ",";
        }
        out << "]";
    }
    out << "]";
}

void WriteAllPathEdges(Report& out, const ZGraph& graph, const SearchLevels& levels)
{
    const std::unordered_set<const ZNodeConnector*> onPaths(levels.AllPathEdges().begin(),
                                                            levels.AllPathEdges().end());
    out << ",\"all_path_edges\":[";
    const char* comma = "";
    std::size_t i = 0;
    for (const ZNodeConnector* e : graph.Connectors) {
        if (onPaths.count(e)) {
            out << comma << i;
            comma = ",";
        }
        ++i;
    }
    out << "]";
}

void WriteJson(Report& out, const ZGraph& graph, const std::string& messages, const JsonExtras& extras)
{
    const NodeIndex index(graph);
    out << "{\"messages\":[" << messages << "],\"nodes\":[";
    std::string_view comma;
    for (const ZNode* v : graph.Nodes) {
        Piece record;
        record << comma << "{\"x\":" << v->X << ",\"y\":" << v->Y << ",\"name\":";
        if (v->GetName()) {
            out << record.Text() << JsonString(v->NameBytes());
            record.Clear();
        } else {
            record << "null";
        }
        record << ",\"tag\":" << v->Tag << "}";
        out << record.Text();
        comma = ",";
    }
    out << "],\"start\":";
    if (graph.StartNode)
        out << index(graph.StartNode);
    else
        out << "null";
    out << ",\"end\":";
    if (graph.EndNode)
        out << index(graph.EndNode);
    else
        out << "null";
    out << ",\"edges\":[";
    comma = "";
    for (const ZNodeConnector* e : graph.Connectors) {
        Piece record;
        record << comma << "[" << index(e->First) << "," << index(e->Second) << "]";
        out << record.Text();
        comma = ",";
    }
    out << "],\"path\":[";
    comma = "";
    for (const ZNode* v : graph.Path) {
        out << comma << index(v);
        comma = ",";
    }
    out << "]";
    if (extras.Levels)
        WriteLevels(out, *extras.Levels, index);
    if (extras.AllPaths)
        WriteAllPathEdges(out, graph, *extras.AllPaths);
    if (extras.Named) {
        out << ",\"algorithm\":\"" << AlgorithmName(extras.Kind) << "\",\"visited\":" << extras.Visited
            << ",\"path_length\":";
        if (graph.Path.empty())
            out << "null";
        else
            out << nlohmann::json(PathLength(graph.Path)).dump();
    }
    out << "}\n";
}

}  // namespace

int SearchCommand(const Args& args)
{
    std::string fileName;
    bool json = false;
    bool withLevels = false;
    bool withAllPaths = false;
    Algorithm algorithm = Algorithm::Bfs;
    bool named = false;  // without --algorithm the report is the one from before there was a choice
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--algorithm") {
            const std::optional<Algorithm> chosen = i + 1 < args.size() ? AlgorithmNamed(args[++i]) : std::nullopt;
            if (!chosen)
                throw UsageError("search: --algorithm takes bfs, dfs, dijkstra, astar or bidirectional");
            algorithm = *chosen;
            named = true;
        } else if (arg == "--json")
            json = true;
        else if (arg == "--levels")
            withLevels = true;
        else if (arg == "--all-paths")
            withAllPaths = true;
        else if (arg.size() > 1 && arg[0] == '-')
            throw UsageError("search has no option " + arg);
        else if (fileName.empty())
            fileName = arg;
        else
            throw UsageError("search takes one FILE");
    }
    if (fileName.empty())
        throw UsageError("search needs a FILE");
    if ((withLevels || withAllPaths) && !json)
        throw UsageError(std::string("search: ") + (withLevels ? "--levels" : "--all-paths") + " needs --json");
    if ((withLevels || withAllPaths) && algorithm != Algorithm::Bfs)
        throw UsageError(std::string("search: ") + (withLevels ? "--levels" : "--all-paths") +
                         " is for the breadth-first search (--algorithm bfs)");

    // The JSON texts of the messages, comma-separated, in file order.
    std::string messages;
    MessageHandler onMessage = PrintMessage;
    if (json) {
        onMessage = [&messages](const std::string& text) {
            if (!messages.empty())
                messages += ',';
            messages += JsonString(text);
        };
    }
    std::unique_ptr<ZGraph> owned = LoadGraphFile(fileName, onMessage);
    ZGraph& graph = *owned;

    const bool searched = graph.StartNode && graph.EndNode && graph.StartNode != graph.EndNode;
    // The levels come from the same one search; without marks there are none.
    SearchLevels levels;
    SearchRun run;
    if (searched && algorithm != Algorithm::Bfs) {
        run = RunSearch(algorithm, graph.StartNode, graph.EndNode, graph.Nodes);
        graph.Path = run.Path;
    } else if (searched && (withLevels || withAllPaths)) {
        levels = SearchLevels(graph.StartNode, graph.EndNode, graph.Nodes);
        graph.Path = levels.Path();
    } else if (searched) {
        graph.Path = FindPath(graph.StartNode, graph.EndNode, graph.Nodes);
    }

    StdoutStream stdoutStream;
    Report out(stdoutStream);
    if (json) {
        // BFS's settled vertices are those with a level.
        std::size_t visited = run.Settled.size();
        if (algorithm == Algorithm::Bfs)
            for (const ZNode* v : graph.Nodes)
                visited += v->Tag != 0;
        WriteJson(out, graph, messages,
                  {withLevels ? &levels : nullptr, withAllPaths ? &levels : nullptr, named, algorithm, visited});
    } else {
        WriteText(out, graph, fileName, searched, {algorithm == Algorithm::Bfs ? nullptr : &run});
    }
    out.Flush();
    DiscardAtExit(std::move(owned));
    return ExitOk;
}

}  // namespace cli
