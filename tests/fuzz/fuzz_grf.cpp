// Fuzzes the graph file reader: whatever the bytes, reading them, writing
// the graph and reading that back must give the same graph, and writing it
// again the same file, each time without a sanitizer report.
//
// A graph read back lists its edges in the reverse order, so the second
// graph equals the first with its edges reversed, the second file equals
// the first with its edge lines reversed, and a third round trip gives the
// first file back byte for byte.
#include "graphfile.h"
#include "Utilfuncs.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct Vertex {
    std::int32_t X, Y;
    std::string Name;
    bool Named;
    bool operator==(const Vertex& o) const { return X == o.X && Y == o.Y && Name == o.Name && Named == o.Named; }
};

struct Shape {
    std::vector<Vertex> Nodes;
    std::ptrdiff_t Start = -1, End = -1;
    std::vector<std::pair<std::size_t, std::size_t>> Edges;  // in Connectors order
    bool operator==(const Shape& o) const
    {
        return Nodes == o.Nodes && Start == o.Start && End == o.End && Edges == o.Edges;
    }
};

Shape ShapeOf(const ZGraph& g)
{
    Shape shape;
    std::unordered_map<const ZNode*, std::size_t> index;
    for (const ZNode* v : g.Nodes) {
        if (v == g.StartNode)
            shape.Start = static_cast<std::ptrdiff_t>(index.size());
        if (v == g.EndNode)
            shape.End = static_cast<std::ptrdiff_t>(index.size());
        index[v] = index.size();
        shape.Nodes.push_back({v->X, v->Y, std::string(v->NameBytes()), v->GetName() != nullptr});
    }
    for (const ZNodeConnector* e : g.Connectors)
        shape.Edges.emplace_back(index.at(e->First), index.at(e->Second));
    return shape;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_grf: %s\n", what);
    std::abort();
}

// Reads data, handed over in reads of at most chunk bytes; returns the
// number of messages.
std::size_t Read(ZGraph& g, const std::string& data, std::size_t chunk)
{
    MemoryStream in(data);
    in.LimitReads(chunk);
    std::size_t messages = 0;
    ReadGraph(g, in, [&messages](const std::string& text) {
        if (text == MessageNotFound)
            Fail("a message could not be made");
        ++messages;
    });
    return messages;
}

std::string Write(const ZGraph& g)
{
    MemoryStream out;
    WriteGraph(g, out);
    return out.Data();
}

std::string WithEdgeLinesReversed(const std::string& file)
{
    std::string vertices;
    std::vector<std::string> edges;
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t end = file.find('\n', start) + 1;
        const std::string line = file.substr(start, end - start);
        if (line.compare(0, 10, "CONNECTOR ") == 0)
            edges.push_back(line);
        else
            vertices += line;
        start = end;
    }
    std::reverse(edges.begin(), edges.end());
    for (const std::string& line : edges)
        vertices += line;
    return vertices;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte picks the size of the reads, so that lines and CR LF
    // pairs also fall across the reader's refills.
    const std::size_t chunk = size > 0 ? 1 + data[0] % 97 : 1;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    ZGraph first;
    Read(first, bytes, chunk);
    const std::string firstFile = Write(first);

    ZGraph second;
    if (Read(second, firstFile, chunk) != 0)
        Fail("a written file reads with messages");
    Shape expected = ShapeOf(first);
    std::reverse(expected.Edges.begin(), expected.Edges.end());
    if (!(ShapeOf(second) == expected))
        Fail("the graph read back differs");
    const std::string secondFile = Write(second);
    if (secondFile != WithEdgeLinesReversed(firstFile))
        Fail("the second file is not the first with its edges reversed");

    ZGraph third;
    Read(third, secondFile, SIZE_MAX);
    if (Write(third) != firstFile)
        Fail("the third file differs from the first");
    return 0;
}
