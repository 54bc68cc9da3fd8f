#include "graphfile.h"

#include "Utilfuncs.h"
#include "connectorwalk.h"
#include "decimal.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// White space as isspace sees it in the C locale.
bool IsCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether word is keyword (upper-case ASCII) in any ASCII letter case.
bool IsKeyword(std::string_view word, std::string_view keyword)
{
    if (word.size() != keyword.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != keyword[i])
            return false;
    }
    return true;
}

// The next token of text from pos: skips spaces and tabs and takes the bytes
// up to the next space or tab. Leaves pos on the byte after the token (its
// separator, or the end). Empty when there is no token.
std::string_view NextToken(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !IsBlank(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

// The number of a token as atoi reads it, saturated to the 32-bit range.
std::int32_t TokenNumber(std::string_view token)
{
    // Nearly every token is up to 9 digits, perhaps after a minus: such a
    // number cannot overflow.
    const std::size_t size = token.size();
    const bool minus = size > 0 && token[0] == '-';
    if (size > std::size_t{minus} && size - minus <= 9) {
        std::uint32_t value = 0;
        std::size_t i = minus;
        for (; i < size; ++i) {
            const unsigned digit = static_cast<unsigned char>(token[i]) - unsigned{'0'};
            if (digit > 9)
                break;
            value = value * 10 + digit;
        }
        if (i == size)
            return minus ? -static_cast<std::int32_t>(value) : static_cast<std::int32_t>(value);
    }
    constexpr std::int64_t beyond = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::size_t i = 0;
    while (i < token.size() && IsCSpace(token[i]))
        ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        negative = token[i++] == '-';
    std::int64_t value = 0;
    for (; i < token.size() && IsDigit(token[i]); ++i)
        value = std::min(value * 10 + (token[i] - '0'), beyond);
    if (negative)
        return static_cast<std::int32_t>(-value);  // -beyond is the smallest int32
    return static_cast<std::int32_t>(std::min(value, beyond - 1));
}

// Eight bytes of text from pos, the first in the lowest byte, read at once;
// where fewer than eight are left, the bytes past the end read as 0. Text of
// fewer than eight bytes is not read this way.
inline std::uint64_t EightBytes(std::string_view text, std::size_t pos)
{
    std::uint64_t bytes;
    if (pos + 8 <= text.size()) {
        std::memcpy(&bytes, text.data() + pos, 8);
        return bytes;
    }
    std::memcpy(&bytes, text.data() + text.size() - 8, 8);
    return bytes >> (8 * (pos + 8 - text.size()));
}

// How many of the eight bytes, from the lowest, are ASCII digits: a byte is
// one when its high half is 3 and adding 6 leaves it so. A carry of that
// addition reaches only bytes after a non-digit.
inline unsigned LeadingDigits(std::uint64_t bytes)
{
    constexpr std::uint64_t high = 0xF0F0F0F0F0F0F0F0ull, threes = 0x3030303030303030ull;
    const std::uint64_t other = ((bytes & high) ^ threes) | (((bytes + 0x0606060606060606ull) & high) ^ threes);
    return other ? static_cast<unsigned>(__builtin_ctzll(other)) / 8 : 8;
}

// The value of the first count (1 to 7) digits of bytes, put above zeros
// (leading zeros) and joined in three multiplications.
inline std::uint32_t DigitsValue(std::uint64_t bytes, unsigned count)
{
    std::uint64_t v = (bytes << (8 * (8 - count))) & 0x0F0F0F0F0F0F0F0Full;
    v = (v * 2561) >> 8;
    v = ((v & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
    return static_cast<std::uint32_t>(((v & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32);
}

// The number of the next token of text from pos (see NextToken and
// TokenNumber); false when there is no token. A token of up to 7 digits,
// perhaps after a minus, as nearly every one is, is read from eight bytes
// at once; others as TokenNumber reads them.
inline __attribute__((always_inline)) bool NextNumber(std::string_view text, std::size_t& pos, std::int32_t& value)
{
    const std::size_t size = text.size();
    while (pos < size && IsBlank(text[pos]))
        ++pos;
    if (pos == size)
        return false;
    const std::size_t start = pos;
    const bool minus = text[pos] == '-';
    const std::size_t from = pos + minus;
    if (size >= 8 && from < size) {
        const std::uint64_t bytes = EightBytes(text, from);
        const unsigned digits = LeadingDigits(bytes);
        const std::size_t end = from + digits;
        if (digits > 0 && digits < 8 && (end == size || IsBlank(text[end]))) {
            const std::uint32_t n = DigitsValue(bytes, digits);
            value = minus ? -static_cast<std::int32_t>(n) : static_cast<std::int32_t>(n);
            pos = end;
            return true;
        }
    }
    pos = start;
    value = TokenNumber(NextToken(text, pos));
    return true;
}

// Reads count numbers of text from pos the quick way, when the line is as
// the editor writes it: each number of 1 to 7 digits, the numbers one space
// apart, the last one at the end or followed by a space or tab. Leaves pos
// after the last one. False, with pos and numbers undefined, for any other
// line, which NextNumber then reads.
template <std::size_t Count>
inline __attribute__((always_inline)) bool PlainNumbers(std::string_view text, std::size_t& pos,
                                                        std::int32_t (&numbers)[Count])
{
    const std::size_t size = text.size();
    if (size < 8)
        return false;
    for (std::size_t k = 0; k < Count; ++k) {
        if (pos >= size)
            return false;
        const std::uint64_t bytes = EightBytes(text, pos);
        const unsigned digits = LeadingDigits(bytes);
        if (digits == 0 || digits == 8)
            return false;
        numbers[k] = static_cast<std::int32_t>(DigitsValue(bytes, digits));
        pos += digits;
        if (k + 1 < Count) {
            if (pos >= size || text[pos] != ' ')
                return false;
            ++pos;
        } else if (pos < size && !IsBlank(text[pos])) {
            return false;
        }
    }
    return true;
}

// The start of a line being written: a keyword and numbers, each followed by
// one blank, put straight into a small array. Saving a million-vertex graph
// spent a fifth of its time growing a string for each line.
class LineStart {
public:
    void Put(std::string_view text)
    {
        std::memcpy(At, text.data(), text.size());
        At += text.size();
    }
    // The number and one blank.
    void Number(std::int32_t number)
    {
        At = PutDecimal(At, number);
        *At++ = ' ';
    }
    // Without the last blank.
    std::string_view Trimmed() const { return {Bytes, static_cast<std::size_t>(At - Bytes) - 1}; }
    std::string_view All() const { return {Bytes, static_cast<std::size_t>(At - Bytes)}; }

private:
    char Bytes[64];  // a keyword of at most 10 bytes and four numbers of at most 12
    char* At = Bytes;
};

// A vertex line's cell and name, as ParseNodeLine reads them.
struct VertexLine {
    bool Valid = false;  // both numbers are there
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool Named = false;
    std::string_view Name;
};

// The rest of the line is text from pos on: the bytes before it (the
// keyword) let NextNumber read eight bytes at once near the line's end.
VertexLine ParseVertexLine(std::string_view text, std::size_t pos)
{
    VertexLine line;
    std::int32_t cell[2];
    const std::size_t from = pos;
    if (PlainNumbers(text, pos, cell)) {
        line.X = cell[0];
        line.Y = cell[1];
    } else if (pos = from; !NextNumber(text, pos, line.X) || !NextNumber(text, pos, line.Y)) {
        return line;
    }
    line.Valid = true;
    // An empty name leaves the vertex without one, as SetName does.
    line.Named = pos + 1 < text.size();
    if (line.Named)
        line.Name = text.substr(pos + 1);
    return line;
}

// Adds the vertex of a parsed line, or none for a line without its cell.
ZNode* AddVertex(ZGraph& graph, const VertexLine& line)
{
    if (!line.Valid)
        return nullptr;
    ZNode* v = graph.AddNode(line.X, line.Y);
    if (line.Named)
        v->SetName(line.Name);
    return v;
}

// See ParseNodeLine.
ZNode* AddVertex(ZGraph& graph, std::string_view rest)
{
    return AddVertex(graph, ParseVertexLine(rest, 0));
}

// Vertex lines that follow one another are added in batches too: each new
// vertex's cell has its slot anywhere in the cell index, so a batch asks for
// the slots of all its lines before adding them, in file order. Names are
// copied, since the lines they came from are gone by then.
class VertexBatch {
public:
    enum class Role { Plain, Start, End };

    // The line's rest is text from pos on (see ParseVertexLine).
    void Add(std::string_view text, std::size_t pos, Role role)
    {
        Line& line = Lines[Count++];
        line.Cell = ParseVertexLine(text, pos);
        line.Kind = role;
        if (line.Cell.Named) {
            line.Name.assign(line.Cell.Name);
            line.Cell.Name = line.Name;
        }
    }
    bool Full() const { return Count == Capacity; }

    void AddAll(ZGraph& graph)
    {
        const CellIndex& index = graph.Cells();
        for (std::size_t i = 0; i < Count; ++i)
            if (Lines[i].Cell.Valid)
                index.PrefetchHome(index.HashOf(Lines[i].Cell.X, Lines[i].Cell.Y));
        for (std::size_t i = 0; i < Count; ++i) {
            ZNode* v = AddVertex(graph, Lines[i].Cell);
            if (Lines[i].Kind == Role::Start)
                graph.StartNode = v;
            else if (Lines[i].Kind == Role::End)
                graph.EndNode = v;
        }
        Count = 0;
    }

private:
    struct Line {
        VertexLine Cell;
        Role Kind = Role::Plain;
        std::string Name;
    };
    static constexpr std::size_t Capacity = 64;
    Line Lines[Capacity];
    std::size_t Count = 0;
};

// The four numbers of a connector line: the cells of its two ends.
using CellPair = std::int32_t[4];

// Reads the four numbers of a connector line's rest, text from pos on (see
// ParseVertexLine); false when one is missing.
bool ParseConnectorCells(std::string_view text, std::size_t pos, CellPair& cells)
{
    const std::size_t from = pos;
    if (PlainNumbers(text, pos, cells))
        return true;
    pos = from;
    return NextNumber(text, pos, cells[0]) && NextNumber(text, pos, cells[1]) && NextNumber(text, pos, cells[2]) &&
           NextNumber(text, pos, cells[3]);
}

// Joins the vertices found on the two cells, or reports the line when a cell
// is empty or both cells give the same vertex.
void JoinCells(ZGraph& graph, const CellPair& cells, ZNode* a, ZNode* b, const MessageHandler& onMessage)
{
    if (a && b && a != b)
        graph.ConnectNodes(a, b);
    else if (onMessage)
        onMessage(LoadMessageText(StrBadConnector, cells[0], cells[1], cells[2], cells[3]));
}

// Connector lines that follow one another are joined in batches. In a big
// file their cells lie anywhere, so each line costs memory reads far apart:
// two slots of the cell index and two vertices. A batch of up to 32,768
// lines looks up all its cells in the order of their slots, so that the
// slots are read from front to back of the index rather than at random;
// then it joins the lines in file order, asking for the vertices a few lines
// ahead. The lines are still joined, and reported, in file order. On the
// 1000 x 1000 maze this took reading from 0.35 to 0.31 s, and on the 3000 x
// 3000 maze `lintara-cli search` from 5.4 to 4.5 s. A batch takes 1.3 MB (a
// longer one, of 3.6 MB, put reading the first past 130 bytes a vertex).
class ConnectorBatch {
public:
    void Add(const CellPair& cells)
    {
        if (Lines.empty())
            Lines.reserve(Capacity);
        Lines.emplace_back();
        std::copy(std::begin(cells), std::end(cells), std::begin(Lines.back().Cells));
    }
    bool Full() const { return Lines.size() == Capacity; }

    void Join(ZGraph& graph, const MessageHandler& onMessage)
    {
        if (Lines.empty())
            return;
        FindCandidates(graph.Cells());
        const std::size_t n = Lines.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i + Ahead < n)
                for (std::size_t j = 2 * (i + Ahead); j < 2 * (i + Ahead) + 2; ++j)
                    if (const ZNode* v = Candidate(j))
                        __builtin_prefetch(v);
            const CellPair& cells = Lines[i].Cells;
            ZNode* a = OnCell(graph, Candidate(2 * i), cells[0], cells[1]);
            ZNode* b = OnCell(graph, Candidate(2 * i + 1), cells[2], cells[3]);
            JoinCells(graph, cells, a, b, onMessage);
        }
        Lines.clear();
    }

private:
    static constexpr std::size_t Capacity = std::size_t{1} << 15;
    static constexpr std::size_t Ahead = 8;
    static constexpr unsigned BucketBits = 10;
    static constexpr std::size_t Buckets = std::size_t{1} << BucketBits;

    // Every cell's candidate, looked up in the order of the hashes' top bits.
    void FindCandidates(const CellIndex& index)
    {
        const std::size_t cells = 2 * Lines.size();
        Found.resize(cells);
        Order.resize(cells);
        std::fill(std::begin(Counts), std::end(Counts), 0);
        for (std::size_t j = 0; j < cells; ++j) {
            const std::int32_t* cell = Lines[j / 2].Cells + 2 * (j % 2);
            Found[j] = index.HashOf(cell[0], cell[1]);
            ++Counts[Bucket(Found[j]) + 1];
        }
        for (std::size_t b = 1; b <= Buckets; ++b)
            Counts[b] += Counts[b - 1];
        for (std::size_t j = 0; j < cells; ++j)
            Order[Counts[Bucket(Found[j])]++] = static_cast<std::uint32_t>(j);
        // Each cell's hash gives way to its candidate; the hashes ahead are
        // still there to fetch.
        for (std::size_t k = 0; k < cells; ++k) {
            if (k + 4 * Ahead < cells)
                index.PrefetchHome(Found[Order[k + 4 * Ahead]]);
            const std::uint32_t j = Order[k];
            Found[j] = reinterpret_cast<std::uintptr_t>(index.Candidate(Found[j]));
        }
    }
    static std::size_t Bucket(std::uint64_t hash) { return static_cast<std::size_t>(hash >> (64 - BucketBits)); }
    ZNode* Candidate(std::size_t j) const { return reinterpret_cast<ZNode*>(static_cast<std::uintptr_t>(Found[j])); }

    // The candidate when it lies on the cell, else the first vertex of the
    // cell (the candidate was another cell's).
    static ZNode* OnCell(const ZGraph& graph, ZNode* candidate, std::int32_t col, std::int32_t row)
    {
        if (!candidate || (candidate->X == col && candidate->Y == row))
            return candidate;
        return graph.NodeAt(col, row);
    }

    struct Line {
        CellPair Cells;
    };
    std::vector<Line> Lines;
    std::vector<std::uint64_t> Found;  // per cell (two a line): its hash, then its candidate
    std::vector<std::uint32_t> Order;
    std::size_t Counts[Buckets + 1];
};

}  // namespace

bool ReadLine(LineReader& reader, std::string_view& line)
{
    return reader.Next(line);
}

void WriteLine(LineWriter& writer, std::string_view line)
{
    writer.WriteLine(line);
}

ZNode* ParseNodeLine(ZGraph& graph, std::string_view rest)
{
    return AddVertex(graph, rest);
}

void ParseConnectorLine(ZGraph& graph, std::string_view rest, const MessageHandler& onMessage)
{
    CellPair cells;
    if (ParseConnectorCells(rest, 0, cells))
        JoinCells(graph, cells, graph.NodeAt(cells[0], cells[1]), graph.NodeAt(cells[2], cells[3]), onMessage);
}

namespace {

// The lines of a graph file, each joined, added or reported in turn.
void ReadLines(ZGraph& graph, LineReader& reader, ConnectorBatch& connectors, VertexBatch& vertices,
               const MessageHandler& onMessage)
{
    std::string_view line;
    while (ReadLine(reader, line)) {
        if (line.empty())
            continue;
        // The rest of the line starts at rest, after the keyword and its
        // separator. The keywords as the editor writes them are told at once.
        enum class Kind { Connector, Vertex, Other } kind;
        VertexBatch::Role role = VertexBatch::Role::Plain;
        std::size_t rest;
        std::string_view keyword;
        if (line.size() >= 10 && std::memcmp(line.data(), "CONNECTOR ", 10) == 0) {
            kind = Kind::Connector;
            rest = 10;
        } else if (line.size() >= 5 && std::memcmp(line.data(), "NODE ", 5) == 0) {
            kind = Kind::Vertex;
            rest = 5;
        } else {
            std::size_t sep = 0;
            while (sep < line.size() && !IsBlank(line[sep]))
                ++sep;
            keyword = line.substr(0, sep);
            rest = std::min(sep + 1, line.size());
            kind = IsKeyword(keyword, "CONNECTOR") ? Kind::Connector : Kind::Vertex;
            if (IsKeyword(keyword, "START"))
                role = VertexBatch::Role::Start;
            else if (IsKeyword(keyword, "FINISH"))
                role = VertexBatch::Role::End;
            else if (kind != Kind::Connector && !IsKeyword(keyword, "NODE"))
                kind = Kind::Other;
        }
        // Each line comes after the lines before it: a batch of the other
        // kind is finished first.
        if (kind == Kind::Connector) {
            vertices.AddAll(graph);
            CellPair cells;
            if (ParseConnectorCells(line, rest, cells)) {
                connectors.Add(cells);
                if (connectors.Full())
                    connectors.Join(graph, onMessage);
            }
            continue;
        }
        connectors.Join(graph, onMessage);
        if (kind == Kind::Other) {
            vertices.AddAll(graph);
            if (onMessage)
                onMessage(LoadMessageText(StrBadKeyword, keyword));
            continue;
        }
        vertices.Add(line, rest, role);
        if (vertices.Full())
            vertices.AddAll(graph);
    }
}

}  // namespace

// See ReadGraph.
constexpr std::size_t BytesPerVertex = 36;

void ReadGraph(ZGraph& graph, TStream& stream, const MessageHandler& onMessage)
{
    graph.ClearGraph();
    // The cell index is sized once for the vertices the file likely holds:
    // one in every 36 bytes, about a vertex line and an edge line, as in a
    // maze (a little more than its million vertices in 40 MB). A file of
    // vertices alone grows the index as it goes; in one of many edges a
    // vertex the slots no vertex reaches cost address space, not memory.
    graph.ReserveCells(stream.SizeHint() / BytesPerVertex);
    LineReader reader(stream);
    ConnectorBatch connectors;
    VertexBatch vertices;
    // At most one of the two batches holds lines.
    const auto addWaiting = [&] {
        vertices.AddAll(graph);
        connectors.Join(graph, onMessage);
    };
    try {
        ReadLines(graph, reader, connectors, vertices, onMessage);
    } catch (const StreamError&) {
        // What was read before the failure stays in the graph.
        addWaiting();
        throw;
    }
    addWaiting();
}

bool HasLineBreak(std::string_view name)
{
    return name.find_first_of("\r\n") != std::string_view::npos;
}

// The name with each line break (CR LF, CR or LF) turned into one space.
std::string JoinedLines(std::string_view name)
{
    std::string joined;
    joined.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\r' && i + 1 < name.size() && name[i + 1] == '\n')
            continue;  // the LF that follows stands for the pair
        joined += name[i] == '\r' || name[i] == '\n' ? ' ' : name[i];
    }
    return joined;
}

std::size_t WriteGraph(const ZGraph& graph, TStream& stream)
{
    LineWriter writer(stream);
    std::size_t joined = 0;
    for (const ZNode* v : graph.Nodes) {
        LineStart line;
        line.Put(v == graph.StartNode ? "START " : v == graph.EndNode ? "FINISH " : "NODE ");
        line.Number(v->X);
        line.Number(v->Y);
        const std::string_view name = v->NameBytes();
        if (name.empty()) {
            WriteLine(writer, line.All());
            continue;
        }
        writer.Write(line.All());
        if (HasLineBreak(name)) {
            WriteLine(writer, JoinedLines(name));
            ++joined;
        } else {
            WriteLine(writer, name);
        }
    }
    ForEachConnectorWithEnds(graph.Connectors, [&](const ZNodeConnector* e) {
        LineStart line;
        line.Put("CONNECTOR ");
        line.Number(e->First->X);
        line.Number(e->First->Y);
        line.Number(e->Second->X);
        line.Number(e->Second->Y);
        WriteLine(writer, line.Trimmed());
    });
    writer.Flush();
    return joined;
}
