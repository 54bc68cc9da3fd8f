// Fuzzes the reader and writer of one graph format, LINTARA_FUZZ_FORMAT (a
// GraphFormat), through the program's own entry points ReadGraphFile and
// WriteGraphFile. Whatever the bytes, reading them either fails with a
// FormatError, or gives a graph that, written in the same format and read
// back, gives the same graph as far as the format keeps it (see
// LINTARA_FUZZ_KEEPS_* in CMakeLists.txt), without messages; and writing
// that second graph gives the same file again. Anything else aborts: another
// exception, a difference, a sanitizer report.
//
// The readers take file names, so the input and the written files live in
// a scratch folder: $LINTARA_FUZZ_TMPDIR (scripts/fuzz makes one in memory),
// else $TMPDIR or /tmp.
#include "graphformat.h"
#include "importedgraph.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>

namespace {

constexpr GraphFormat Format = GraphFormat::LINTARA_FUZZ_FORMAT;
#ifdef LINTARA_FUZZ_KEEPS_ORDER
constexpr bool KeepsOrder = true;
#else
constexpr bool KeepsOrder = false;
#endif
#ifdef LINTARA_FUZZ_KEEPS_CELLS
constexpr bool KeepsCells = true;
#else
constexpr bool KeepsCells = false;
#endif
#ifdef LINTARA_FUZZ_KEEPS_MARKS
constexpr bool KeepsMarks = true;
#else
constexpr bool KeepsMarks = false;
#endif

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz_%s: %s\n", InfoOf(Format).Name, what.c_str());
    std::abort();
}

// A graph as far as the format keeps it. Without ORDER the vertices are
// sorted by their keys (VertexKeys), which stand for their names.
struct Shape {
    struct Vertex {
        std::string Name;
        std::int32_t X = 0, Y = 0;
        bool operator==(const Vertex& o) const { return Name == o.Name && X == o.X && Y == o.Y; }
    };
    std::vector<Vertex> Nodes;
    std::ptrdiff_t Start = -1, End = -1;
    std::vector<std::pair<std::size_t, std::size_t>> Edges;  // in Connectors order
};

Shape ShapeOf(const ZGraph& g)
{
    const std::vector<std::string> keys = KeepsOrder ? std::vector<std::string>() : VertexKeys(g);
    std::vector<const ZNode*> nodes(g.Nodes.begin(), g.Nodes.end());
    std::vector<std::size_t> order(nodes.size());
    std::iota(order.begin(), order.end(), 0);
    if (!KeepsOrder)
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    Shape shape;
    std::unordered_map<const ZNode*, std::size_t> index;
    for (std::size_t i : order) {
        const ZNode* v = nodes[i];
        if (KeepsMarks && v == g.StartNode)
            shape.Start = static_cast<std::ptrdiff_t>(index.size());
        if (KeepsMarks && v == g.EndNode)
            shape.End = static_cast<std::ptrdiff_t>(index.size());
        index[v] = index.size();
        Shape::Vertex vertex;
        vertex.Name = KeepsOrder ? std::string(v->NameBytes()) : keys[i];
        if (KeepsCells) {
            vertex.X = v->X;
            vertex.Y = v->Y;
        }
        shape.Nodes.push_back(vertex);
    }
    for (const ZNodeConnector* e : g.Connectors)
        shape.Edges.emplace_back(index.at(e->First), index.at(e->Second));
    return shape;
}

std::string Shown(const std::string& name)
{
    std::string text;
    for (unsigned char c : name.substr(0, 60))
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            text += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            text += hex;
        }
    return "\"" + text + (name.size() > 60 ? "\"..." : "\"");
}

// Fails, naming the first difference, when the graphs differ.
void Compare(const Shape& first, const Shape& second)
{
    if (first.Nodes.size() != second.Nodes.size())
        Fail(std::to_string(first.Nodes.size()) + " vertices read back as " + std::to_string(second.Nodes.size()));
    for (std::size_t i = 0; i < first.Nodes.size(); ++i) {
        const Shape::Vertex &a = first.Nodes[i], &b = second.Nodes[i];
        if (!(a == b)) {
            // The names from a little before their first difference.
            std::size_t at = 0;
            while (at < a.Name.size() && at < b.Name.size() && a.Name[at] == b.Name[at])
                ++at;
            const std::size_t from = at > 20 ? at - 20 : 0;
            Fail("vertex " + std::to_string(i) + " " + Shown(a.Name.substr(from)) + " at " + std::to_string(a.X) +
                 "," + std::to_string(a.Y) + " read back as " + Shown(b.Name.substr(from)) + " at " +
                 std::to_string(b.X) + "," + std::to_string(b.Y) + " (names from byte " + std::to_string(from) + ")");
        }
    }
    if (first.Start != second.Start || first.End != second.End)
        Fail("START " + std::to_string(first.Start) + " and FINISH " + std::to_string(first.End) +
             " read back as " + std::to_string(second.Start) + " and " + std::to_string(second.End));
    if (first.Edges.size() != second.Edges.size())
        Fail(std::to_string(first.Edges.size()) + " edges read back as " + std::to_string(second.Edges.size()));
    for (std::size_t i = 0; i < first.Edges.size(); ++i)
        if (first.Edges[i] != second.Edges[i])
            Fail("edge " + std::to_string(i) + " read back between other vertices");
}

// The scratch folder of this process, made at the first input.
const std::string& Scratch()
{
    static const std::string dir = [] {
        const char* base = std::getenv("LINTARA_FUZZ_TMPDIR");
        if (!base || !*base)
            base = std::getenv("TMPDIR");
        std::string path = std::string(base && *base ? base : "/tmp") + "/lintara-fuzz-XXXXXX";
        if (!::mkdtemp(path.data()))
            Fail("cannot make a scratch folder " + path);
        return path;
    }();
    return dir;
}

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::unique_ptr<ZGraph> ReadAgain(const std::string& path)
{
    std::string messages;
    std::unique_ptr<ZGraph> graph;
    try {
        graph = ReadGraphFile(path, Format, [&](const std::string& text) { messages += text + "\n"; });
    } catch (const std::exception& e) {
        Fail(std::string("the written file cannot be read: ") + e.what());
    }
    if (!messages.empty())
        Fail("the written file reads with messages: " + messages);
    return graph;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = Scratch() + "/input";
    const std::string written = Scratch() + "/written";
    const std::string again = Scratch() + "/again";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out.flush())
            Fail("cannot write " + input);
    }

    std::unique_ptr<ZGraph> first;
    try {
        first = ReadGraphFile(input, Format, {});
    } catch (const FormatError&) {
        return 0;  // not a graph of the format: refused, as it should be
    } catch (const std::exception& e) {
        Fail(std::string("reading threw something else than a FormatError: ") + e.what());
    }

    // A writer says when the format could not keep a name as it is (an edge
    // list's blanks): then the names are not compared, only the counts.
    std::string changes;
    try {
        WriteGraphFile(*first, written, Format, [&](const std::string& text) { changes += text; });
    } catch (const std::exception& e) {
        Fail(std::string("writing failed: ") + e.what());
    }
    const std::unique_ptr<ZGraph> second = ReadAgain(written);
    if (changes.empty() || KeepsOrder) {
        Compare(ShapeOf(*first), ShapeOf(*second));
    } else if (first->Nodes.size() != second->Nodes.size() || first->Connectors.size() != second->Connectors.size()) {
        Fail("the graph read back has other counts of vertices or edges");
    }

    try {
        WriteGraphFile(*second, again, Format);
    } catch (const std::exception& e) {
        Fail(std::string("writing again failed: ") + e.what());
    }
    if (Contents(again) != Contents(written))
        Fail("the graph read back is written differently");
    return 0;
}
