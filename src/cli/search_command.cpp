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
#include "decimal.h"
#include "levels.h"
#include "search.h"
#include "terminaltext.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstring>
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

// The report's bytes, collected in a block and handed to the stream when
// it is full. The vertex and edge records of a big graph are millions of
// short pieces, each copied straight into the block: a string that grew
// piece by piece, with a check and a call for each, took a third of the
// writer's time.
class Report {
public:
    explicit Report(TStream& stream) : Out(stream) {}
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Text of a known size, as most pieces are, is copied without a call.
    template <std::size_t N>
    Report& operator<<(const char (&text)[N])
    {
        static_assert(N - 1 <= Spare);
        Ensure(N - 1);
        std::memcpy(At, text, N - 1);
        At += N - 1;
        return *this;
    }
    Report& operator<<(std::string_view bytes)
    {
        if (bytes.empty())
            return *this;  // perhaps without any bytes behind it
        if (bytes.size() > Room()) {
            Flush();
            if (bytes.size() > Room()) {
                Out.Write(bytes.data(), bytes.size());
                return *this;
            }
        }
        std::memcpy(At, bytes.data(), bytes.size());
        At += bytes.size();
        return *this;
    }
    Report& operator<<(const char* text) { return *this << std::string_view(text); }
    Report& operator<<(const std::string& text) { return *this << std::string_view(text); }
    // Each number is written at its own width: a 64-bit conversion of a
    // 32-bit number costs more than twice as much.
    Report& operator<<(std::int32_t number)
    {
        Ensure(Spare);
        At = PutDecimal(At, number);
        return *this;
    }
    Report& operator<<(std::size_t number)
    {
        Ensure(Spare);
        if (number <= std::numeric_limits<std::uint32_t>::max())
            At = PutDecimal(At, static_cast<std::uint32_t>(number));
        else
            At = std::to_chars(At, End(), number).ptr;
        return *this;
    }
    // For a record of at most bytes (up to a kilobyte), written by the caller
    // at the place returned, which Took then ends: the record's writer keeps
    // its place in a register, where a member written through after each
    // byte stored would be read again.
    char* Claim(std::size_t bytes)
    {
        Ensure(bytes);
        return At;
    }
    void Took(char* end) { At = end; }
    // Hands everything collected to the stream. Call it at the end: what is
    // not flushed is dropped.
    void Flush()
    {
        if (At != Bytes)
            Out.Write(Bytes, static_cast<std::size_t>(At - Bytes));
        At = Bytes;
    }

private:
    static constexpr std::size_t Size = 64 * 1024;
    static constexpr std::size_t Spare = 32;  // room for any number or short text
    static_assert(Spare >= MaxDecimalBytes);
    std::size_t Room() const { return static_cast<std::size_t>(End() - At); }
    const char* End() const { return Bytes + Size; }
    char* End() { return Bytes + Size; }
    void Ensure(std::size_t bytes)
    {
        if (Room() < bytes)
            Flush();
    }

    TStream& Out;
    char Bytes[Size];
    char* At = Bytes;
};

// Writes text of a known size at at; the end.
template <std::size_t N>
char* Put(char* at, const char (&text)[N])
{
    std::memcpy(at, text, N - 1);
    return at + N - 1;
}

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
    // ,{"x":X,"y":Y,"name":null,"tag":T} with three numbers of at most 11 bytes
    constexpr std::size_t VertexBytes = 31 + 3 * MaxDecimalBytes;
    bool first = true;
    for (const ZNode* v : graph.Nodes) {
        char* at = out.Claim(VertexBytes);
        if (!first)
            *at++ = ',';
        first = false;
        at = Put(at, "{\"x\":");
        at = PutDecimal(at, v->X);
        at = Put(at, ",\"y\":");
        at = PutDecimal(at, v->Y);
        at = Put(at, ",\"name\":");
        if (v->GetName()) {
            out.Took(at);
            out << JsonString(v->NameBytes());
            at = out.Claim(VertexBytes);
        } else {
            at = Put(at, "null");
        }
        at = Put(at, ",\"tag\":");
        at = PutDecimal(at, v->Tag);
        *at++ = '}';
        out.Took(at);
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
    // ,[A,B] with two places in the vertex store, each below 2^32
    constexpr std::size_t EdgeBytes = 4 + 2 * MaxDecimalBytes;
    first = true;
    for (const ZNodeConnector* e : graph.Connectors) {
        char* at = out.Claim(EdgeBytes);
        if (!first)
            *at++ = ',';
        first = false;
        *at++ = '[';
        at = PutDecimal(at, static_cast<std::uint32_t>(index(e->First)));
        *at++ = ',';
        at = PutDecimal(at, static_cast<std::uint32_t>(index(e->Second)));
        *at++ = ']';
        out.Took(at);
    }
    out << "],\"path\":[";
    std::string_view comma;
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
