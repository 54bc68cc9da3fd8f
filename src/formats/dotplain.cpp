#include "dotplain.h"

#include "dot.h"
#include "dotlabel.h"
#include "grfkeyword.h"
#include "hugepages.h"

#include <absl/container/flat_hash_set.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Longer tokens are left to cgraph, whose scanner has limits of its own.
constexpr std::size_t MaxTokenBytes = 8192;

bool IsLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// DOT's keywords are case-blind (SameWord).
bool IsAnyKeyword(std::string_view word)
{
    for (std::string_view keyword : {"node", "edge", "graph", "digraph", "subgraph", "strict"})
        if (SameWord(word, keyword))
            return true;
    return false;
}

enum class Kind { End, Id, Keyword, EdgeOp, Open, Close, OpenList, CloseList, Equals, Semicolon, Comma, Stop };

// What a vertex's statements gave it, until the names are made at the end.
struct VertexState {
    std::uint64_t LabelAt = 0;  // in the reader's label bytes
    std::uint32_t LabelBytes = 0;
    bool Labelled = false;
    bool Record = false;
    bool BadPos = false;
    char Role = 0;  // 's' start, 'f' finish
};

class PlainDot {
public:
    explicit PlainDot(std::string_view text) : Text(text) { ReserveHuge(States, text.size() / 32); }

    bool Read(ImportedGraph& graph);

private:
    Kind Next();
    bool Quoted();
    bool Numeral();
    bool SkipBlanks();

    template <typename Take>
    bool Attributes(Kind& kind, const Take& take);
    void SetVertexAttribute(std::uint32_t vertex, std::string_view name, const std::string& value);
    bool MakeNames();

    std::string_view Text;
    std::size_t Pos = 0;
    // The last token's text: a view of Text, or of Own for a quoted string
    // with an escaped quote.
    std::string_view Value;
    std::string Own;
    bool Directed = false;
    std::string GraphName;
    ImportedGraph* Graph = nullptr;
    std::vector<VertexState> States;
    std::string Labels;
    std::vector<std::uint32_t> Chain;
    std::string Id, Name, AttributeValue;
    // A strict graph keeps one edge of each pair of vertices: one written
    // again (or a loop) declines rather than being merged here.
    bool Strict = false;
    absl::flat_hash_set<std::uint64_t> StrictEdges;
    bool NewInStrictGraph(std::uint32_t tail, std::uint32_t head)
    {
        if (tail == head)
            return false;
        if (!Directed && tail > head)
            std::swap(tail, head);
        return StrictEdges.insert(std::uint64_t{tail} << 32 | head).second;
    }
};

// Blanks and comments; false at a comment that is never closed.
bool PlainDot::SkipBlanks()
{
    while (Pos < Text.size()) {
        const char c = Text[Pos];
        if (c == ' ' || c == '\t' || c == '\n') {
            ++Pos;
        } else if (c == '/' && Pos + 1 < Text.size() && Text[Pos + 1] == '/') {
            const std::size_t end = Text.find('\n', Pos);
            Pos = end == std::string_view::npos ? Text.size() : end;
        } else if (c == '/' && Pos + 1 < Text.size() && Text[Pos + 1] == '*') {
            const std::size_t end = Text.find("*/", Pos + 2);
            if (end == std::string_view::npos)
                return false;
            Pos = end + 2;
        } else {
            return true;
        }
    }
    return true;
}

// A quoted string from its opening quote: only an escaped quote changes
// the bytes. "\\" and an escaped line end are read differently by
// different versions of cgraph, and a line end before a backslash or a
// quote is dropped where a quote comes before it: they decline.
bool PlainDot::Quoted()
{
    const std::size_t start = ++Pos;
    bool escaped = false;
    for (; Pos < Text.size(); ++Pos) {
        const unsigned char c = static_cast<unsigned char>(Text[Pos]);
        if (c == '"')
            break;
        if (c == '\\') {
            if (Pos + 1 >= Text.size() || Text[Pos + 1] == '\\' || Text[Pos + 1] == '\n')
                return false;
            escaped |= Text[Pos + 1] == '"';
            ++Pos;
            if (Text[Pos] != '"')
                --Pos;  // the backslash stays; the byte after it is read as any other
        } else if (c == '\n' && Pos + 1 < Text.size() && (Text[Pos + 1] == '\\' || Text[Pos + 1] == '"')) {
            return false;  // cgraph drops such a line end after a quote
        } else if (c < 0x20 && c != '\t' && c != '\n') {
            return false;
        }
    }
    if (Pos >= Text.size() || Pos - start > MaxTokenBytes)
        return false;
    Value = Text.substr(start, Pos - start);
    ++Pos;
    if (escaped) {
        Own.clear();
        for (std::size_t i = 0; i < Value.size(); ++i) {
            if (Value[i] == '\\' && i + 1 < Value.size() && Value[i + 1] == '"')
                ++i;
            Own += Value[i];
        }
        Value = Own;
    }
    return true;
}

// [-](digits[.digits] | .digits): one that runs into a name or a second
// point is split by cgraph with a warning, and declines.
bool PlainDot::Numeral()
{
    const std::size_t start = Pos;
    if (Text[Pos] == '-')
        ++Pos;
    std::size_t digits = 0;
    while (Pos < Text.size() && IsDigit(static_cast<unsigned char>(Text[Pos])))
        ++Pos, ++digits;
    if (Pos < Text.size() && Text[Pos] == '.') {
        ++Pos;
        while (Pos < Text.size() && IsDigit(static_cast<unsigned char>(Text[Pos])))
            ++Pos, ++digits;
    }
    if (digits == 0 || Pos - start > MaxTokenBytes)
        return false;
    if (Pos < Text.size() && (IsLetter(static_cast<unsigned char>(Text[Pos])) || Text[Pos] == '.'))
        return false;
    Value = Text.substr(start, Pos - start);
    return true;
}

Kind PlainDot::Next()
{
    if (!SkipBlanks())
        return Kind::Stop;
    if (Pos >= Text.size())
        return Kind::End;
    const unsigned char c = static_cast<unsigned char>(Text[Pos]);
    if (IsLetter(c)) {
        const std::size_t start = Pos;
        while (Pos < Text.size() &&
               (IsLetter(static_cast<unsigned char>(Text[Pos])) || IsDigit(static_cast<unsigned char>(Text[Pos]))))
            ++Pos;
        if (Pos - start > MaxTokenBytes)
            return Kind::Stop;
        Value = Text.substr(start, Pos - start);
        return IsAnyKeyword(Value) ? Kind::Keyword : Kind::Id;
    }
    if (c == '-' && Pos + 1 < Text.size() && (Text[Pos + 1] == '-' || Text[Pos + 1] == '>')) {
        // "->" in a graph, or "--" in a digraph, is an error.
        if ((Text[Pos + 1] == '>') != Directed)
            return Kind::Stop;
        Pos += 2;
        return Kind::EdgeOp;
    }
    if (IsDigit(c) || c == '.' || c == '-')
        return Numeral() ? Kind::Id : Kind::Stop;
    if (c == '"')
        return Quoted() ? Kind::Id : Kind::Stop;
    ++Pos;
    switch (c) {
    case '{': return Kind::Open;
    case '}': return Kind::Close;
    case '[': return Kind::OpenList;
    case ']': return Kind::CloseList;
    case '=': return Kind::Equals;
    case ';': return Kind::Semicolon;
    case ',': return Kind::Comma;
    default: return Kind::Stop;  // '<', ':', '+', '#' and every other byte
    }
}

// From kind on, any "[name=value, ...]" lists, each assignment handed to
// take (false from it declines); kind is then the token after them.
template <typename Take>
bool PlainDot::Attributes(Kind& kind, const Take& take)
{
    while (kind == Kind::OpenList) {
        for (kind = Next(); kind != Kind::CloseList;) {
            if (kind != Kind::Id)
                return false;
            Name.assign(Value);
            if (Next() != Kind::Equals || Next() != Kind::Id)
                return false;
            AttributeValue.assign(Value);
            if (!take(Name, AttributeValue))
                return false;
            kind = Next();
            if (kind == Kind::Semicolon || kind == Kind::Comma)
                kind = Next();
        }
        kind = Next();
    }
    return true;
}

void PlainDot::SetVertexAttribute(std::uint32_t vertex, std::string_view name, const std::string& value)
{
    VertexState& state = States[vertex];
    if (name == "label") {
        state.Labelled = true;
        state.LabelAt = Labels.size();
        state.LabelBytes = static_cast<std::uint32_t>(value.size());
        Labels += value;
    } else if (name == "shape") {
        state.Record = value == "record" || value == "Mrecord";
    } else if (name == "pos") {
        ImportedGraph::Vertex& v = Graph->Vertices[vertex];
        state.BadPos = !value.empty() && !ParseDotPos(value.c_str(), v.X, v.Y);
        v.Placed = !value.empty() && !state.BadPos;
        if (!v.Placed)
            v.X = v.Y = 0;
    } else if (name == "role") {
        state.Role = value == "start" ? 's' : value == "finish" ? 'f' : 0;
    }
}

std::uint32_t VertexOf(ImportedGraph& graph, std::vector<VertexState>& states, std::string_view id)
{
    const std::uint32_t vertex = graph.VertexFor(id);
    if (vertex >= states.size())
        states.emplace_back();
    return vertex;
}

bool PlainDot::MakeNames()
{
    for (std::size_t i = 0; i < Graph->Vertices.size(); ++i) {
        ImportedGraph::Vertex& v = Graph->Vertices[i];
        const VertexState& state = States[i];
        if (state.BadPos)
            return false;
        const std::string_view label =
            state.Labelled ? std::string_view(Labels).substr(state.LabelAt, state.LabelBytes) : std::string_view("\\N");
        // v.Name holds the vertex's id until here.
        v.Name = DotLabelText(label, state.Record ? DotLabelKind::Record : DotLabelKind::Plain,
                              DotNames{v.Name, GraphName, MaxNameBytes});
        if (v.Name.size() > MaxNameBytes)
            return false;
        const auto index = static_cast<std::uint32_t>(i);
        if (state.Role == 's' && !Graph->Start)
            Graph->Start = index;
        else if (state.Role == 'f' && !Graph->Finish)
            Graph->Finish = index;
    }
    return true;
}

bool PlainDot::Read(ImportedGraph& graph)
{
    Graph = &graph;
    // cgraph reads a line as a C string: a NUL byte, even in a comment, cuts it.
    if (Text.find('\0') != std::string_view::npos)
        return false;
    if (Next() != Kind::Keyword)
        return false;
    if (SameWord(Value, "strict")) {
        Strict = true;
        if (Next() != Kind::Keyword)
            return false;
    }
    if (SameWord(Value, "digraph"))
        Directed = true;
    else if (!SameWord(Value, "graph"))
        return false;
    graph.Directed = Directed;
    Kind kind = Next();
    if (kind == Kind::Id) {
        if (!Value.empty() && Value[0] == '%')
            return false;
        GraphName.assign(Value);
        kind = Next();
    }
    if (kind != Kind::Open)
        return false;
    // A graph attribute changes nothing read here but the charset, which
    // cgraph's reading applies.
    const auto graphAttribute = [](const std::string& name, const std::string&) { return name != "charset"; };
    for (kind = Next(); kind != Kind::Close;) {
        if (kind == Kind::Keyword && SameWord(Value, "graph")) {
            kind = Next();
            if (kind != Kind::OpenList || !Attributes(kind, graphAttribute))
                return false;
            if (kind == Kind::Semicolon)
                kind = Next();
            continue;
        }
        if (kind != Kind::Id)
            return false;
        Id.assign(Value);
        kind = Next();
        if (kind == Kind::Equals) {
            if (Next() != Kind::Id || !graphAttribute(Id, std::string()))
                return false;
            kind = Next();
            if (kind == Kind::Semicolon)
                kind = Next();
            continue;
        }
        if (!Id.empty() && Id[0] == '%')
            return false;
        const std::uint32_t first = VertexOf(graph, States, Id);
        if (kind == Kind::EdgeOp) {
            Chain.assign(1, first);
            while (kind == Kind::EdgeOp) {
                if (Next() != Kind::Id || (!Value.empty() && Value[0] == '%'))
                    return false;
                Chain.push_back(VertexOf(graph, States, Value));
                kind = Next();
            }
            bool labelled = false, weighted = false;
            const bool plain = Attributes(kind, [&](const std::string& name, const std::string& value) {
                if (name == "label")
                    labelled = !value.empty();
                else if (name == "weight")
                    weighted = !value.empty();
                return name != "key";  // a key can make an edge one that is there already
            });
            if (!plain)
                return false;
            for (std::size_t k = 1; k < Chain.size(); ++k) {
                graph.Edges.emplace_back(Chain[k - 1], Chain[k]);
                if (Strict && !NewInStrictGraph(Chain[k - 1], Chain[k]))
                    return false;
            }
            graph.EdgeLabels += labelled ? Chain.size() - 1 : 0;
            graph.EdgeWeights += weighted ? Chain.size() - 1 : 0;
        } else {
            const bool plain = Attributes(kind, [&](const std::string& name, const std::string& value) {
                SetVertexAttribute(first, name, value);
                return true;
            });
            if (!plain)
                return false;
        }
        if (kind == Kind::Semicolon)
            kind = Next();
    }
    if (Next() != Kind::End)
        return false;
    return MakeNames();
}

}  // namespace

bool ParseDotPos(const char* text, double& x, double& y)
{
    char* end = nullptr;
    x = std::strtod(text, &end);
    if (end == text || *end != ',')
        return false;
    const char* rest = end + 1;
    y = std::strtod(rest, &end);
    if (end == rest || (*end != '\0' && *end != '!') || !std::isfinite(x) || !std::isfinite(y))
        return false;
    x /= CellPoints;
    y = -y / CellPoints;
    return true;
}

std::optional<ImportedGraph> ReadPlainDot(std::string_view text)
{
    ImportedGraph graph;
    // Room on the large side for a file of vertex and edge lines (only what
    // is filled is touched), so that the lists never grow by copying.
    graph.Reserve(text.size() / 32, text.size() / 16);
    if (!PlainDot(text).Read(graph))
        return std::nullopt;
    graph.DropKeys();
    return graph;
}
