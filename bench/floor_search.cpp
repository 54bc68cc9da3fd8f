// floor_search: the floor that lintara-cli is measured against. A minimal
// single-threaded program, sharing no code with Lintara, that does the same
// work as
//
//   floor_search FILE            = lintara-cli search FILE --json
//   floor_search --save FILE OUT = lintara-cli save FILE OUT
//
// and prints (or writes) the same bytes. It follows the graph file's rules
// (keywords in any letter case, CR, LF and CR LF line ends, atoi numbers
// saturated to 32 bits, the first vertex of a cell, no edge twice, the edge
// list newest first, the messages of bad lines); names are copied as they
// are, so for the same bytes they must be valid UTF-8 (the product replaces
// invalid sequences).
//
// How it goes as fast as this machine allows:
//  - the file is mapped; line ends are found with memchr, remembering the
//    next LF and the next CR, so every byte is looked at once;
//  - numbers of up to 9 digits take a fast path;
//  - a vertex is its index; its cell is one 64-bit word; the cell -> vertex
//    table is open addressing of 4-byte slots, sized from the file size up
//    front (doubled only when the guess was low), and looked up in batches
//    whose slots are fetched ahead;
//  - the arrays that fill from the front reserve address space for the most
//    the file could hold and touch only the pages they fill, which are put in
//    place a megabyte ahead (one system call instead of 256 faults): on this
//    virtual machine a fresh page costs far more than the bytes written to
//    it, so the table's memory is used again for the search's levels and
//    queue;
//  - its big arrays and the table ask for huge pages, as the program's
//    graph store does: here every 4 KiB page costs about 5 us when first
//    written;
//  - CSR adjacency, a level-by-level search, numbers written with
//    std::to_chars straight into one output buffer.
#include "floor_graph.h"
#include "floor_output.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace floor_search {

void Message(Graph& g, const std::string& text)
{
    if (!g.Messages.empty())
        g.Messages += ',';
    floor_text::JsonString(g.Messages, text);
}

bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

bool LineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// Whether c ends a token: a blank or a line end.
bool Stop(char c)
{
    return Blank(c) || LineEnd(c);
}

// The number of the token at p (blanks before it skipped), as atoi reads it;
// p is left after the token. False when the line ends before a token.
inline __attribute__((always_inline)) bool Number(const char*& p, const char* end, std::int32_t& value)
{
    if (p < end && Blank(*p))  // nearly always one blank
        ++p;
    while (p < end && Blank(*p))
        ++p;
    if (p == end || LineEnd(*p))
        return false;
    const char* start = p;
    const bool negative = *p == '-';
    const char* d = p + negative;
    std::uint32_t n = 0;
    const char* q = d;
    const char* const limit = d + std::min<std::size_t>(9, static_cast<std::size_t>(end - d));
    while (q < limit && static_cast<unsigned char>(*q - '0') < 10)
        n = n * 10 + static_cast<std::uint32_t>(*q++ - '0');
    if (q > d && (q == end || Stop(*q))) {
        value = negative ? -static_cast<std::int32_t>(n) : static_cast<std::int32_t>(n);
        p = q;
        return true;
    }
    while (q < end && !Stop(*q))
        ++q;
    value = floor_text::Atoi(start, q);
    p = q;
    return true;
}

// Keyword letters in any case: a byte ORed with 0x20 is a lower-case letter
// only when it was that letter in either case.
bool Is(const char* p, std::size_t n, const char* lower)
{
    for (std::size_t i = 0; i < n; ++i)
        if ((p[i] | 0x20) != lower[i])
            return false;
    return true;
}

// The keyword of the line at p: its length, and 0 for NODE, 1 START,
// 2 FINISH, 3 CONNECTOR, -1 any other. Where 16 bytes are left the four
// keywords are told from one 8-byte word.
int Keyword(const char* p, const char* end, std::size_t& length)
{
    if (end - p >= 16) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        w |= 0x2020202020202020ull;
        const auto is = [&](const char* lower, std::size_t n) {
            std::uint64_t k = 0;
            std::memcpy(&k, lower, std::min<std::size_t>(n, 8));
            const std::uint64_t mask = n >= 8 ? ~0ull : (std::uint64_t{1} << (8 * n)) - 1;
            return (w & mask) == k && Stop(p[n]) && (n < 9 || (p[8] | 0x20) == lower[8]);
        };
        length = 4;
        if (is("node", 4))
            return 0;
        length = 9;
        if (is("connector", 9))
            return 3;
        length = 5;
        if (is("start", 5))
            return 1;
        length = 6;
        if (is("finish", 6))
            return 2;
    }
    const char* q = p;
    while (q < end && !Stop(*q))
        ++q;
    length = static_cast<std::size_t>(q - p);
    return length == 4 && Is(p, 4, "node")         ? 0
           : length == 5 && Is(p, 5, "start")      ? 1
           : length == 6 && Is(p, 6, "finish")     ? 2
           : length == 9 && Is(p, 9, "connector")  ? 3
                                                   : -1;
}

// Edge lines waiting for their cells' vertices: their slots are fetched
// ahead, then the lines are joined in file order.
class EdgeBatch {
public:
    void Add(const std::int32_t n[4], Graph& g)
    {
        Line& line = Lines[Count++];
        std::copy(n, n + 4, line.N);
        line.A = CellKey(n[0], n[1]);
        line.B = CellKey(n[2], n[3]);
        __builtin_prefetch(&g.Slots[g.Home(line.A)]);
        __builtin_prefetch(&g.Slots[g.Home(line.B)]);
        if (Count == Size)
            Join(g);
    }
    void Join(Graph& g)
    {
        // The first vertex of each home slot is fetched ahead too: it is
        // nearly always the cell's.
        for (std::size_t i = 0; i < Count; ++i)
            for (const std::uint64_t key : {Lines[i].A, Lines[i].B})
                if (const std::uint32_t s = g.Slots[g.Home(key)])
                    __builtin_prefetch(&g.Cells[s - 1]);
        for (std::size_t i = 0; i < Count; ++i) {
            const Line& line = Lines[i];
            const std::uint32_t a = g.At(line.A);
            const std::uint32_t b = g.At(line.B);
            if (a != None && b != None && a != b) {
                g.Edges.Fill(2 * g.EdgeCount + 1);
                g.Edges[2 * g.EdgeCount] = a;
                g.Edges[2 * g.EdgeCount + 1] = b;
                ++g.EdgeCount;
            } else {
                Message(g, "Kesalahan penghubung verteks pada arsip;\r\nX1=" + std::to_string(line.N[0]) +
                               "  Y1=" + std::to_string(line.N[1]) + "  X2=" + std::to_string(line.N[2]) +
                               "  Y2=" + std::to_string(line.N[3]));
            }
        }
        Count = 0;
    }

private:
    struct Line {
        std::int32_t N[4];
        std::uint64_t A, B;
    };
    static constexpr std::size_t Size = 32;
    Line Lines[Size];
    std::size_t Count = 0;
};

// Vertex lines waiting to be added: their home slots are fetched ahead, then
// the lines are added in file order.
class VertexBatch {
public:
    // role: 0 a plain vertex, 1 START, 2 FINISH; valid: the line has its cell.
    void Add(Graph& g, int role, bool valid, std::uint64_t key, std::uint64_t name, std::uint32_t length)
    {
        Lines[Count++] = {key, name, length, role, valid};
        if (valid)
            __builtin_prefetch(&g.Slots[g.Home(key)]);
        if (Count == Size)
            AddAll(g);
    }
    void AddAll(Graph& g)
    {
        for (std::size_t i = 0; i < Count; ++i) {
            const Line& line = Lines[i];
            std::uint32_t v = None;
            if (line.Valid) {
                v = g.AddVertex(line.Key);
                if (line.Length)
                    g.Names.push_back({v, line.Name, line.Length});
            }
            if (line.Role == 1)
                g.Start = v;
            else if (line.Role == 2)
                g.End = v;
        }
        Count = 0;
    }

private:
    struct Line {
        std::uint64_t Key, Name;
        std::uint32_t Length;
        int Role;
        bool Valid;
    };
    static constexpr std::size_t Size = 32;
    Line Lines[Size];
    std::size_t Count = 0;
};

// The line ends of a text, each found by memchr: the next LF and the next CR
// are remembered, so every byte is looked at once.
class LineEnds {
public:
    LineEnds(const char* end) : End(end) {}
    // The first CR or LF at or after p, or the end.
    const char* From(const char* p)
    {
        if (p < End && LineEnd(*p))
            return p;
        if (!Lf || Lf < p)
            Lf = Find(p, '\n');
        if (!Cr || Cr < p)
            Cr = Find(p, '\r');
        return std::min(Lf, Cr);
    }
    // Past the line end at eol (a CR LF pair is one).
    const char* After(const char* eol) const
    {
        return eol + (eol + 1 < End && *eol == '\r' && eol[1] == '\n' ? 2 : 1);
    }

private:
    const char* Find(const char* p, char c) const
    {
        const void* at = std::memchr(p, c, static_cast<std::size_t>(End - p));
        return at ? static_cast<const char*>(at) : End;
    }
    const char* End;
    const char* Lf = nullptr;
    const char* Cr = nullptr;
};

void Parse(Graph& g, const char* data, std::size_t size)
{
    // Sized for a vertex in every 40 bytes, about one vertex line and one
    // edge line: the table is doubled if the file holds more.
    unsigned bits = 10;
    while ((std::size_t{1} << bits) < 2 * (size / 40))
        ++bits;
    g.MakeTable(bits);
    EdgeBatch edges;
    VertexBatch vertices;
    const char* p = data;
    const char* const end = data + size;
    LineEnds ends(end);
    // Tokens stop at line ends, so a line's end is looked for only after its
    // last token, where it nearly always is the next byte.
    while (p < end) {
        std::size_t length;
        const int role = Keyword(p, end, length);
        const char* q = p + length;
        const char* t = q < end && Blank(*q) ? q + 1 : q;
        if (q == p && (q == end || LineEnd(*q))) {
            // an empty line
        } else if (role == 3) {
            std::int32_t n[4];
            vertices.AddAll(g);
            if (Number(t, end, n[0]) && Number(t, end, n[1]) && Number(t, end, n[2]) && Number(t, end, n[3]))
                edges.Add(n, g);
        } else {
            edges.Join(g);
            if (role < 0) {
                vertices.AddAll(g);
                Message(g, "Kesalahan kata kunci pada arsip: " + std::string(p, length));
            } else {
                std::int32_t x, y;
                const bool valid = Number(t, end, x) && Number(t, end, y);
                std::uint64_t name = 0;
                std::uint32_t nameLength = 0;
                if (valid && t < end && Blank(*t)) {
                    // The name: every byte after the blank that ended Y.
                    const char* eol = ends.From(t + 1);
                    name = static_cast<std::uint64_t>(t + 1 - data);
                    nameLength = static_cast<std::uint32_t>(eol - t - 1);
                    t = eol;
                }
                vertices.Add(g, role, valid, valid ? CellKey(x, y) : 0, name, nameLength);
            }
        }
        const char* eol = ends.From(t);
        p = eol < end ? ends.After(eol) : end;
    }
    edges.Join(g);
    vertices.AddAll(g);
}

// CSR adjacency over the edges kept (no pair twice: the first line wins; a
// twin's first end gets the top bit). Lists run from Offset[v] to
// Offset[v + 1] and may end in None where a twin was dropped.
struct Adjacency {
    Reserved<std::uint32_t> Offset;
    Reserved<std::uint32_t> Neighbour;
    Adjacency(std::size_t vertices, std::size_t ends) : Offset(vertices + 1, true), Neighbour(ends, true) {}
};

void Build(Graph& g, Adjacency& adj, std::uint32_t* fill)
{
    const std::size_t n = g.VertexCount;
    const std::size_t m = g.EdgeCount;
    std::uint32_t* const ends = g.Edges.Get();
    std::uint32_t* const offset = adj.Offset.Get();
    for (std::size_t k = 0; k < 2 * m; ++k)
        ++offset[ends[k] + 1];
    for (std::size_t v = 0; v < n; ++v)
        offset[v + 1] += offset[v];
    std::memcpy(fill, offset, n * sizeof *fill);
    std::uint32_t* const neighbour = adj.Neighbour.Get();
    bool twins = false;
    for (std::size_t e = 0; e < m; ++e) {
        const std::uint32_t a = ends[2 * e], b = ends[2 * e + 1];
        // A pair met before: look in the shorter list filled so far.
        const std::uint32_t s = fill[a] - offset[a] <= fill[b] - offset[b] ? a : b;
        const std::uint32_t o = s == a ? b : a;
        if (std::find(neighbour + offset[s], neighbour + fill[s], o) != neighbour + fill[s]) {
            ends[2 * e] |= Twin;
            twins = true;
            continue;
        }
        neighbour[fill[a]++] = b;
        neighbour[fill[b]++] = a;
    }
    if (twins)
        for (std::size_t v = 0; v < n; ++v)
            std::fill(neighbour + fill[v], neighbour + offset[v + 1], None);
}

// Levels (1 for the start, 0 where the search did not come) into tag, and
// the path, end first, as the program's search gives them; queue has room
// for every vertex.
void Search(const Graph& g, const Adjacency& adj, std::int32_t* tag, std::uint32_t* queue,
            std::vector<std::uint32_t>& path)
{
    std::memset(tag, 0, g.VertexCount * sizeof *tag);
    if (g.Start == None || g.End == None || g.Start == g.End)
        return;
    const std::uint32_t* const offset = adj.Offset.Get();
    const std::uint32_t* const neighbour = adj.Neighbour.Get();
    std::size_t head = 0, tail = 0;
    queue[tail++] = g.Start;
    tag[g.Start] = 1;
    // Level by level, stopping once the end is reached.
    while (tag[g.End] == 0 && head < tail) {
        const std::size_t levelEnd = tail;
        const std::int32_t level = tag[queue[head]] + 1;
        for (; head < levelEnd; ++head) {
            const std::uint32_t u = queue[head];
            for (std::uint32_t k = offset[u]; k < offset[u + 1]; ++k) {
                const std::uint32_t w = neighbour[k];
                if (w != None && tag[w] == 0) {
                    tag[w] = level;
                    queue[tail++] = w;
                }
            }
        }
    }
    if (tag[g.End] == 0)
        return;
    path.push_back(g.End);
    for (std::uint32_t v = g.End; v != g.Start;) {
        std::uint32_t best = None;
        for (std::uint32_t k = offset[v]; k < offset[v + 1]; ++k) {
            const std::uint32_t w = neighbour[k];
            if (w != None && tag[w] == tag[v] - 1 && w < best)
                best = w;
        }
        path.push_back(best);
        v = best;
    }
}

}  // namespace floor_search

using namespace floor_search;

int main(int argc, char** argv)
{
    const bool save = argc == 4 && std::strcmp(argv[1], "--save") == 0;
    if (argc != 2 && !save) {
        std::fprintf(stderr, "usage: floor_search FILE | floor_search --save FILE OUT\n");
        return 2;
    }
    const char* file = argv[save ? 2 : 1];
    const int fd = ::open(file, O_RDONLY);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return 1;
    const auto size = static_cast<std::size_t>(info.st_size);
    const char* data = "";
    if (size > 0) {
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (map == MAP_FAILED)
            return 1;
        data = static_cast<const char*>(map);
    }
    Graph g(size);
    Parse(g, data, size);
    // The table's pages serve again: first as the fill marks of the
    // adjacency, then as the levels and the search's queue.
    // (Where many vertices share cells the table may be smaller than that.)
    std::vector<std::uint32_t> own;
    std::uint32_t* spare = g.Slots;
    if ((std::size_t{1} << g.Bits) < 2 * g.VertexCount) {
        own.resize(2 * g.VertexCount);
        spare = own.data();
    }
    Adjacency adj(g.VertexCount, 2 * g.EdgeCount);
    Build(g, adj, spare);
    if (save) {
        Save(g, data, argv[3]);
        return 0;
    }
    auto* tag = reinterpret_cast<std::int32_t*>(spare);
    std::uint32_t* queue = spare + g.VertexCount;
    std::vector<std::uint32_t> path;
    Search(g, adj, tag, queue, path);
    PrintJson(g, data, tag, path);
    return 0;
}
