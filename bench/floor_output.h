// What floor_search prints: the JSON of lintara-cli search --json, or the
// graph file of lintara-cli save, byte for byte.
#pragma once

#include "floor_graph.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace floor_search {

using floor_text::Out;

// Writes the finished graph through the Out buffer, as one JSON object on standard output or, in
// Save, as graph text in a file. Both walk the vertices by index with a second cursor over Names,
// which works because names were appended in vertex order, at most one per vertex. Both then walk
// the edges backwards and skip twins, so Build must have marked them before.
inline void PrintJson(const Graph& g, const char* data, const std::int32_t* tag, const std::vector<std::uint32_t>& path)
{
    Out out(1);
    out.Put("{\"messages\":[");
    out.Put(g.Messages);
    out.Put("],\"nodes\":[");
    std::string name;
    auto named = g.Names.begin();
    for (std::size_t v = 0; v < g.VertexCount; ++v) {
        out.Room();
        out.Raw(v ? ",{\"x\":" : "{\"x\":");
        out.Int(X(g.Cells[v]));
        out.Raw(",\"y\":");
        out.Int(Y(g.Cells[v]));
        if (named != g.Names.end() && named->Vertex == v) {
            name.clear();
            floor_text::JsonString(name, std::string_view(data + named->Offset, named->Length));
            ++named;
            out.Raw(",\"name\":");
            out.Put(name);
            // Put may have used up the slack that the Raw and Int calls below write into
            // unchecked, so room is made again.
            out.Room();
        } else {
            out.Raw(",\"name\":null");
        }
        out.Raw(",\"tag\":");
        out.Int(tag[v]);
        out.Raw("}");
    }
    out.Put("],\"start\":");
    g.Start == None ? out.Put("null") : out.Unsigned(g.Start);
    out.Put(",\"end\":");
    g.End == None ? out.Put("null") : out.Unsigned(g.End);
    out.Put(",\"edges\":[");
    bool first = true;
    for (std::size_t e = g.EdgeCount; e-- > 0;) {
        const std::uint32_t a = g.Edges[2 * e];
        if (a & Twin)
            continue;
        out.Room();
        out.Raw(first ? "[" : ",[");
        out.Unsigned(a);
        out.Raw(",");
        out.Unsigned(g.Edges[2 * e + 1]);
        out.Raw("]");
        first = false;
    }
    out.Put("],\"path\":[");
    for (std::size_t i = 0; i < path.size(); ++i) {
        out.Room();
        if (i)
            out.Raw(",");
        out.Unsigned(path[i]);
    }
    out.Put("]}\n");
}

inline void Save(const Graph& g, const char* data, const char* file)
{
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0)
        std::exit(1);
    {
        // The inner block ends Out's life before close: its destructor writes what is still
        // buffered and needs fd open.
        Out out(fd);
        auto named = g.Names.begin();
        for (std::size_t v = 0; v < g.VertexCount; ++v) {
            out.Room();
            // Start holds what the last START line set, so a vertex from an earlier one comes out
            // as NODE; the same goes for FINISH.
            out.Raw(v == g.Start ? "START " : v == g.End ? "FINISH " : "NODE ");
            out.Int(X(g.Cells[v]));
            out.Raw(" ");
            out.Int(Y(g.Cells[v]));
            // Written even without a name: when read again, a blank with nothing after it gives a
            // name of length 0, which is not stored.
            out.Raw(" ");
            if (named != g.Names.end() && named->Vertex == v) {
                out.Put(std::string_view(data + named->Offset, named->Length));
                ++named;
                out.Room();
            }
            out.Raw("\n");
        }
        for (std::size_t e = g.EdgeCount; e-- > 0;) {
            const std::uint32_t a = g.Edges[2 * e];
            if (a & Twin)
                continue;
            const std::uint64_t ca = g.Cells[a], cb = g.Cells[g.Edges[2 * e + 1]];
            // One call covers the whole line: at most 10 + 4 * 11 + 3 + 1 = 58 bytes, within the
            // 256 of slack.
            out.Room();
            out.Raw("CONNECTOR ");
            out.Int(X(ca));
            out.Raw(" ");
            out.Int(Y(ca));
            out.Raw(" ");
            out.Int(X(cb));
            out.Raw(" ");
            out.Int(Y(cb));
            out.Raw("\n");
        }
    }
    ::close(fd);
}

}  // namespace floor_search
