/*
 * Flattens a graph into arrays of cells and name numbers that hold no pointer back into it, then
 * turns those arrays into the lines of a graph file. Of reads the live graph, so nothing may
 * change the graph while it runs; Write reads only the snapshot and can run later on another
 * thread.
 */
#include "graphsnapshot.h"

#include "graph.h"
#include "graphfile.h"

#include <charconv>

GraphSnapshot GraphSnapshot::Of(const ZGraph& graph)
{
    GraphSnapshot copy;
    copy.Vertices.reserve(graph.Nodes.size());
    for (const ZNode* v : graph.Nodes) {
        // Only vertices with a name add to Names: the first gets 1, the next 2, and an unnamed one
        // keeps 0.
        std::uint32_t name = 0;
        const std::string_view bytes = v->NameBytes();
        if (!bytes.empty()) {
            copy.Names.emplace_back(bytes);
            name = static_cast<std::uint32_t>(copy.Names.size());
        }
        const Role role = v == graph.StartNode ? Start : v == graph.EndNode ? Finish : Plain;
        copy.Vertices.push_back({v->X, v->Y, name, role});
    }
    copy.Edges.reserve(graph.Connectors.size());
    for (const ZNodeConnector* e : graph.Connectors)
        copy.Edges.push_back({e->First->X, e->First->Y, e->Second->X, e->Second->Y});
    return copy;
}

namespace {

void Append(std::string& line, std::int32_t n)
{
    // The longest value, -2147483648, takes 11 characters, so the conversion always fits.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, n);
    line.append(digits, result.ptr);
}

}  // namespace

void GraphSnapshot::Write(TStream& out) const
{
    // Indexed by Kind, so the order must stay that of Role.
    static const char* const keywords[] = {"NODE", "START", "FINISH"};
    LineWriter writer(out);
    std::string line;
    for (const Vertex& v : Vertices) {
        line = keywords[v.Kind];
        line += ' ';
        Append(line, v.X);
        line += ' ';
        Append(line, v.Y);
        // Written even without a name: an unnamed vertex at 3, 4 gives "NODE 3 4 ".
        line += ' ';
        if (v.Name)
            line += Names[v.Name - 1];
        writer.WriteLine(line);
    }
    for (auto e = Edges.rbegin(); e != Edges.rend(); ++e) {
        line = "CONNECTOR ";
        Append(line, e->X1);
        line += ' ';
        Append(line, e->Y1);
        line += ' ';
        Append(line, e->X2);
        line += ' ';
        Append(line, e->Y2);
        writer.WriteLine(line);
    }
    writer.Flush();
}
