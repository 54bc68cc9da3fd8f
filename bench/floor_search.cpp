// floor_search: the floor that lintara-cli is measured against. A minimal
// program, sharing no code with Lintara, that does the same work as
//
//   floor_search FILE           = lintara-cli search FILE --json
//   floor_search --save FILE OUT = lintara-cli save FILE OUT
//
// and prints (or writes) the same bytes: it maps the file, parses it by hand
// into flat arrays (a vertex is an index), builds CSR adjacency, runs the
// breadth-first search level by level and formats numbers into one buffer.
// It follows the graph file's rules (keywords in any letter case, CR, LF and
// CR LF line ends, atoi numbers saturated to 32 bits, the first vertex of a
// cell, no edge twice, the edge list newest first, the messages of bad
// lines); names are copied as they are, so for the same bytes they must be
// valid UTF-8 (the product replaces invalid sequences).
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

// Output collected in one buffer and written in large blocks.
class Out {
public:
    explicit Out(int fd) : Fd(fd) { Buffer.reserve(Block + 4096); }
    ~Out() { Flush(); }
    void Put(std::string_view s)
    {
        Buffer.append(s);
        if (Buffer.size() >= Block)
            Flush();
    }
    void Put(char c) { Buffer.push_back(c); }
    void Number(std::int64_t n)
    {
        char digits[24];
        Buffer.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
        if (Buffer.size() >= Block)
            Flush();
    }
    void Flush()
    {
        for (std::size_t done = 0; done < Buffer.size();) {
            const ssize_t n = ::write(Fd, Buffer.data() + done, Buffer.size() - done);
            if (n <= 0)
                std::exit(1);
            done += static_cast<std::size_t>(n);
        }
        Buffer.clear();
    }

private:
    static constexpr std::size_t Block = 1 << 16;
    int Fd;
    std::string Buffer;
};

bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

std::int32_t Atoi(const char* p, const char* end)
{
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    std::int64_t value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p)
        value = std::min<std::int64_t>(value * 10 + (*p - '0'), std::int64_t{1} << 31);
    if (negative)
        return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, (std::int64_t{1} << 31) - 1));
}

// The next token from p (blanks skipped); p is left after it.
std::string_view Token(const char*& p, const char* end)
{
    while (p < end && Blank(*p))
        ++p;
    const char* start = p;
    while (p < end && !Blank(*p))
        ++p;
    return {start, static_cast<std::size_t>(p - start)};
}

bool Is(std::string_view word, std::string_view keyword)
{
    if (word.size() != keyword.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((word[i] >= 'a' && word[i] <= 'z' ? word[i] - 32 : word[i]) != keyword[i])
            return false;
    return true;
}

struct Graph {
    std::vector<std::int32_t> X, Y;
    std::vector<std::uint64_t> Name;  // offset << 24 | length, 0 for none
    std::vector<std::uint32_t> EdgeA, EdgeB;
    std::uint32_t Start = None, End = None;
    std::string Messages;  // JSON strings, comma-separated

    // Cell -> first vertex: open addressing on the cell key.
    std::vector<std::uint64_t> Keys;
    std::vector<std::uint32_t> Firsts;
    std::size_t Used = 0;

    static std::uint64_t Key(std::int32_t x, std::int32_t y)
    {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
    }
    std::size_t Home(std::uint64_t key) const
    {
        std::uint64_t h = (key ^ 0x5bd1e9955bd1e995ull) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
        return static_cast<std::size_t>(h) & (Keys.size() - 1);
    }
    std::uint32_t At(std::int32_t x, std::int32_t y) const
    {
        if (Keys.empty())
            return None;
        const std::uint64_t key = Key(x, y);
        for (std::size_t i = Home(key);; i = (i + 1) & (Keys.size() - 1)) {
            if (Firsts[i] == None)
                return None;
            if (Keys[i] == key)
                return Firsts[i];
        }
    }
    void Grow()
    {
        std::vector<std::uint64_t> keys(std::max<std::size_t>(1024, Keys.size() * 2));
        std::vector<std::uint32_t> firsts(keys.size(), None);
        keys.swap(Keys);
        firsts.swap(Firsts);
        for (std::size_t j = 0; j < keys.size(); ++j)
            if (firsts[j] != None) {
                std::size_t i = Home(keys[j]);
                while (Firsts[i] != None)
                    i = (i + 1) & (Keys.size() - 1);
                Keys[i] = keys[j];
                Firsts[i] = firsts[j];
            }
    }
    std::uint32_t AddVertex(std::int32_t x, std::int32_t y, std::uint64_t name)
    {
        const auto v = static_cast<std::uint32_t>(X.size());
        X.push_back(x);
        Y.push_back(y);
        Name.push_back(name);
        if (2 * (Used + 1) > Keys.size())
            Grow();
        const std::uint64_t key = Key(x, y);
        std::size_t i = Home(key);
        for (; Firsts[i] != None; i = (i + 1) & (Keys.size() - 1))
            if (Keys[i] == key)
                return v;
        Keys[i] = key;
        Firsts[i] = v;
        ++Used;
        return v;
    }
};

void JsonString(std::string& out, std::string_view s)
{
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char* const named[] = {"\\b", "\\t", "\\n", nullptr, "\\f", "\\r"};
            if (u >= 8 && u <= 13 && named[u - 8]) {
                out += named[u - 8];
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\u%04x", u);
                out += hex;
            }
        } else {
            out += c;
        }
    }
    out += '"';
}

void Message(Graph& g, const std::string& text)
{
    if (!g.Messages.empty())
        g.Messages += ',';
    JsonString(g.Messages, text);
}

void Parse(Graph& g, const char* data, std::size_t size)
{
    g.X.reserve(size / 24);
    g.Y.reserve(size / 24);
    g.Name.reserve(size / 24);
    const char* p = data;
    const char* const end = data + size;
    while (p < end) {
        const char* eol = p;
        while (eol < end && *eol != '\n' && *eol != '\r')
            ++eol;
        const char* next = eol < end && *eol == '\r' && eol + 1 < end && eol[1] == '\n' ? eol + 2 : eol + 1;
        const char* q = p;
        while (q < eol && !Blank(*q))
            ++q;
        const std::string_view keyword(p, static_cast<std::size_t>(q - p));
        if (q < eol)
            ++q;
        if (p == eol) {
            // an empty line
        } else if (Is(keyword, "CONNECTOR")) {
            std::int32_t n[4];
            int got = 0;
            for (; got < 4; ++got) {
                if (got > 0 && q < eol)
                    ++q;
                const std::string_view t = Token(q, eol);
                if (t.empty())
                    break;
                n[got] = Atoi(t.data(), t.data() + t.size());
            }
            if (got == 4) {
                const std::uint32_t a = g.At(n[0], n[1]);
                const std::uint32_t b = g.At(n[2], n[3]);
                if (a != None && b != None && a != b) {
                    g.EdgeA.push_back(a);
                    g.EdgeB.push_back(b);
                } else {
                    std::string text = "Kesalahan penghubung verteks pada arsip;\r\nX1=";
                    text += std::to_string(n[0]) + "  Y1=" + std::to_string(n[1]) + "  X2=" + std::to_string(n[2]) +
                            "  Y2=" + std::to_string(n[3]);
                    Message(g, text);
                }
            }
        } else {
            const int role = Is(keyword, "NODE") ? 0 : Is(keyword, "START") ? 1 : Is(keyword, "FINISH") ? 2 : -1;
            if (role < 0) {
                Message(g, "Kesalahan kata kunci pada arsip: " + std::string(keyword));
            } else {
                std::uint32_t v = None;
                const std::string_view x = Token(q, eol);
                if (!x.empty()) {
                    if (q < eol)
                        ++q;
                    const std::string_view y = Token(q, eol);
                    if (!y.empty()) {
                        std::uint64_t name = 0;
                        if (q + 1 < eol)
                            name = static_cast<std::uint64_t>(q + 1 - data) << 24 | static_cast<std::uint64_t>(eol - q - 1);
                        v = g.AddVertex(Atoi(x.data(), x.data() + x.size()), Atoi(y.data(), y.data() + y.size()), name);
                    }
                }
                if (role == 1)
                    g.Start = v;
                else if (role == 2)
                    g.End = v;
            }
        }
        p = next;
    }
}

// CSR adjacency over the edges kept (no pair twice: the first line wins).
struct Adjacency {
    std::vector<std::uint32_t> Offset, Neighbour;
    std::vector<char> Kept;  // per edge line
};

Adjacency Build(const Graph& g)
{
    const std::size_t n = g.X.size();
    const std::size_t m = g.EdgeA.size();
    Adjacency adj;
    adj.Offset.assign(n + 1, 0);
    for (std::size_t e = 0; e < m; ++e) {
        ++adj.Offset[g.EdgeA[e] + 1];
        ++adj.Offset[g.EdgeB[e] + 1];
    }
    for (std::size_t v = 0; v < n; ++v)
        adj.Offset[v + 1] += adj.Offset[v];
    std::vector<std::uint32_t> fill(adj.Offset.begin(), adj.Offset.end() - 1);
    adj.Neighbour.resize(2 * m);
    adj.Kept.assign(m, 1);
    for (std::size_t e = 0; e < m; ++e) {
        const std::uint32_t a = g.EdgeA[e], b = g.EdgeB[e];
        // A pair met before: look in the shorter list filled so far.
        const std::uint32_t s = fill[a] - adj.Offset[a] <= fill[b] - adj.Offset[b] ? a : b;
        const std::uint32_t o = s == a ? b : a;
        if (std::find(&adj.Neighbour[adj.Offset[s]], &adj.Neighbour[fill[s]], o) != &adj.Neighbour[fill[s]]) {
            adj.Kept[e] = 0;
            continue;
        }
        adj.Neighbour[fill[a]++] = b;
        adj.Neighbour[fill[b]++] = a;
    }
    // Lists of vertices with a dropped edge end early: mark the rest unused.
    for (std::size_t v = 0; v < n; ++v)
        std::fill(&adj.Neighbour[0] + fill[v], &adj.Neighbour[0] + adj.Offset[v + 1], None);
    return adj;
}

// Levels (1 for the start, 0 where the search did not come) and the path,
// end first, as the program's search gives them.
void Search(const Graph& g, const Adjacency& adj, std::vector<std::int32_t>& tag, std::vector<std::uint32_t>& path)
{
    tag.assign(g.X.size(), 0);
    if (g.Start == None || g.End == None || g.Start == g.End)
        return;
    std::vector<std::uint32_t> frontier{g.Start}, next;
    tag[g.Start] = 1;
    std::int32_t level = 1;
    while (tag[g.End] == 0) {
        ++level;
        next.clear();
        for (const std::uint32_t u : frontier)
            for (std::uint32_t k = adj.Offset[u]; k < adj.Offset[u + 1]; ++k) {
                const std::uint32_t w = adj.Neighbour[k];
                if (w != None && tag[w] == 0) {
                    tag[w] = level;
                    next.push_back(w);
                }
            }
        if (next.empty())
            return;
        frontier.swap(next);
    }
    path.push_back(g.End);
    for (std::uint32_t v = g.End; v != g.Start;) {
        std::uint32_t best = None;
        for (std::uint32_t k = adj.Offset[v]; k < adj.Offset[v + 1]; ++k) {
            const std::uint32_t w = adj.Neighbour[k];
            if (w != None && tag[w] == tag[v] - 1 && w < best)
                best = w;
        }
        path.push_back(best);
        v = best;
    }
}

std::string_view NameOf(const char* data, std::uint64_t name)
{
    return {data + (name >> 24), static_cast<std::size_t>(name & 0xFFFFFF)};
}

void PrintJson(const Graph& g, const char* data, const std::vector<std::int32_t>& tag,
               const std::vector<std::uint32_t>& path, const std::vector<char>& kept)
{
    Out out(1);
    out.Put("{\"messages\":[");
    out.Put(g.Messages);
    out.Put("],\"nodes\":[");
    std::string name;
    for (std::size_t v = 0; v < g.X.size(); ++v) {
        out.Put(v ? ",{\"x\":" : "{\"x\":");
        out.Number(g.X[v]);
        out.Put(",\"y\":");
        out.Number(g.Y[v]);
        if (g.Name[v]) {
            name.clear();
            JsonString(name, NameOf(data, g.Name[v]));
            out.Put(",\"name\":");
            out.Put(name);
        } else {
            out.Put(",\"name\":null");
        }
        out.Put(",\"tag\":");
        out.Number(tag[v]);
        out.Put('}');
    }
    out.Put("],\"start\":");
    g.Start == None ? out.Put("null") : out.Number(g.Start);
    out.Put(",\"end\":");
    g.End == None ? out.Put("null") : out.Number(g.End);
    out.Put(",\"edges\":[");
    const char* comma = "[";
    for (std::size_t e = g.EdgeA.size(); e-- > 0;)
        if (kept[e]) {
            out.Put(comma);
            out.Number(g.EdgeA[e]);
            out.Put(',');
            out.Number(g.EdgeB[e]);
            out.Put(']');
            comma = ",[";
        }
    out.Put("],\"path\":[");
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i)
            out.Put(',');
        out.Number(path[i]);
    }
    out.Put("]}\n");
}

void Save(const Graph& g, const char* data, const std::vector<char>& kept, const char* file)
{
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0)
        std::exit(1);
    {
        Out out(fd);
        for (std::size_t v = 0; v < g.X.size(); ++v) {
            out.Put(v == g.Start ? "START " : v == g.End ? "FINISH " : "NODE ");
            out.Number(g.X[v]);
            out.Put(' ');
            out.Number(g.Y[v]);
            out.Put(' ');
            if (g.Name[v])
                out.Put(NameOf(data, g.Name[v]));
            out.Put('\n');
        }
        for (std::size_t e = g.EdgeA.size(); e-- > 0;)
            if (kept[e]) {
                out.Put("CONNECTOR ");
                out.Number(g.X[g.EdgeA[e]]);
                out.Put(' ');
                out.Number(g.Y[g.EdgeA[e]]);
                out.Put(' ');
                out.Number(g.X[g.EdgeB[e]]);
                out.Put(' ');
                out.Number(g.Y[g.EdgeB[e]]);
                out.Put('\n');
            }
    }
    ::close(fd);
}

}  // namespace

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
    Graph g;
    Parse(g, data, size);
    const Adjacency adj = Build(g);
    if (save) {
        Save(g, data, adj.Kept, argv[3]);
        return 0;
    }
    std::vector<std::int32_t> tag;
    std::vector<std::uint32_t> path;
    Search(g, adj, tag, path);
    PrintJson(g, data, tag, path, adj.Kept);
    return 0;
}
