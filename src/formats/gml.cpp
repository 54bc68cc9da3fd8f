/*
 * Parses GML in one forward pass, with tokens pulled from the text on demand. Parse looks for the
 * graph's list, and ReadGraph, ReadNode and ReadEdge each give ReadList a callback for the pairs
 * inside. All of them share one read position, so a callback must consume exactly the value of the
 * key it is handed, by Value or SkipValue, before it returns. Nodes go into the graph at once,
 * while edges wait as pairs of ids until the whole text is read. An error throws FormatError and
 * ends the parse.
 */
#include "gml.h"

#include "filebytes.h"
#include "graphformat.h"
#include "utf8.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// Text is a view into the parser's input and is valid only as long as that is. Line and Column
// count from 1, the column in bytes, and mark the token's first character.
struct Token {
    enum Kind { End, Key, Number, String, Open, Close } Type = End;
    std::string_view Text;  // a string's text between its quotes, entities left in
    long long Line = 0;
    long long Column = 0;
};

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}


// A string's text with its entities replaced; an entity that is not one
// stays as it is.
std::string Unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The longest character references, such as "&#x10FFFF;", have their semicolon 9 places
        // after the '&'. The limit of 10 lets these through and keeps a plain '&' from pairing
        // with a semicolon far behind it.
        const std::size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        if (semicolon == std::string_view::npos || semicolon - i > 10) {
            out += text[i];
            continue;
        }
        const std::string_view name = text.substr(i + 1, semicolon - i - 1);
        static const std::pair<const char*, char> named[] = {{"quot", '"'}, {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"apos", '\''}};
        bool done = false;
        for (const auto& [entity, c] : named) {
            if (name == entity) {
                out += c;
                done = true;
            }
        }
        if (!done && name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            // strtoul needs a terminated string, hence the copy. "&#x41;" gives the name "#x41",
            // the digits "41" and the code 65, which is 'A'.
            const std::string digits(name.substr(hex ? 2 : 1));
            char* end = nullptr;
            const unsigned long code = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
            // Empty digits need their own test, because strtoul then also stops at the terminator.
            // Zero, surrogates and codes past Unicode's end are not replaced.
            if (!digits.empty() && *end == '\0' && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                AppendUtf8(out, static_cast<char32_t>(code));
                done = true;
            }
        }
        // The loop's own step then passes the semicolon. Otherwise only the '&' is copied, and the
        // text after it is scanned as usual.
        if (done)
            i = semicolon;
        else
            out += text[i];
    }
    return out;
}

class GmlParser {
public:
    GmlParser(std::string_view text, const std::string& fileName) : Text(text), FileName(fileName) {}

    ImportedGraph Parse()
    {
        bool found = false;
        for (Token t = Next(); t.Type != Token::End; t = Next()) {
            if (t.Type != Token::Key)
                Fail(t, "a key is expected here");
            // A later "graph" goes to SkipValue like other top-level keys.
            if (t.Text == "graph" && !found) {
                const Token open = Next();
                if (open.Type != Token::Open)
                    Fail(open, "\"graph\" must be followed by \"[\"");
                ReadGraph(open);
                found = true;
            } else {
                SkipValue(t, 0);
            }
        }
        if (!found)
            throw FormatError(FileName, 0, 0, "the file holds no \"graph [ ... ]\"");
        for (const PendingEdge& e : Edges) {
            const auto a = Graph.FindVertex(e.Source), b = Graph.FindVertex(e.Target);
            // Ids are looked up only now because an edge may come before its nodes. When both ends
            // are unknown, the source is the one reported.
            if (!a || !b)
                Fail(e.At, "the edge names an unknown node id \"" + (a ? e.Target : e.Source) + "\"");
            Graph.Edges.emplace_back(*a, *b);
        }
        // A member is not moved by a plain return, so the move avoids a copy. It also empties the
        // parser, which can therefore parse only once.
        return std::move(Graph);
    }

private:
    struct PendingEdge {
        std::string Source, Target;
        Token At;
    };

    Token Next()
    {
        for (;;) {
            while (Pos < Text.size() && (Text[Pos] == ' ' || Text[Pos] == '\t' || Text[Pos] == '\r' || Text[Pos] == '\n')) {
                if (Text[Pos] == '\n')
                    NewLine(Pos + 1);
                ++Pos;
            }
            if (Pos < Text.size() && Text[Pos] == '#') {
                // The line feed is left for the blank loop, which counts the line.
                while (Pos < Text.size() && Text[Pos] != '\n')
                    ++Pos;
                continue;
            }
            break;
        }
        Token t;
        // The position is noted before the token is consumed, so an unclosed string is reported at
        // its opening quote.
        t.Line = Line;
        t.Column = static_cast<long long>(Pos - LineStart + 1);
        if (Pos >= Text.size())
            return t;
        const std::size_t start = Pos;
        const char c = Text[Pos];
        if (c == '[' || c == ']') {
            ++Pos;
            t.Type = c == '[' ? Token::Open : Token::Close;
        } else if (c == '"') {
            const std::size_t close = Text.find('"', Pos + 1);
            if (close == std::string_view::npos)
                Fail(t, "the string is not closed");
            // A string may span lines; without this count, the positions of later tokens would be
            // wrong.
            for (std::size_t i = Pos + 1; i < close; ++i)
                if (Text[i] == '\n')
                    NewLine(i + 1);
            t.Type = Token::String;
            t.Text = Text.substr(Pos + 1, close - Pos - 1);
            Pos = close + 1;
            // The shared ending below would put the quotes into the text, so a string returns
            // here.
            return t;
        } else if (IsLetter(c)) {
            while (Pos < Text.size() && (IsLetter(Text[Pos]) || IsDigit(Text[Pos])))
                ++Pos;
            t.Type = Token::Key;
        } else if (IsDigit(c) || c == '-' || c == '+' || c == '.') {
            // The run is taken loosely, so "1.5e-3" and "1x" are each one token; Real rejects the
            // second where a number is needed.
            while (Pos < Text.size() && (IsDigit(Text[Pos]) || IsLetter(Text[Pos]) || Text[Pos] == '.' ||
                                         Text[Pos] == '-' || Text[Pos] == '+'))
                ++Pos;
            t.Type = Token::Number;
        } else {
            Fail(t, std::string("unexpected character '") + c + "'");
        }
        t.Text = Text.substr(start, Pos - start);
        return t;
    }

    void NewLine(std::size_t start)
    {
        ++Line;
        LineStart = start;
    }

    [[noreturn]] void Fail(const Token& at, const std::string& what)
    {
        throw FormatError(FileName, at.Line, at.Column, what);
    }

    // The value after a key: a number, a string (or INF, NAN), or an open bracket.
    Token Value(const Token& key)
    {
        // Next sees INF and NAN as keys because they start with a letter; here they become
        // numbers. A signed "-INF" is a number already.
        Token t = Next();
        if (t.Type == Token::Key && (t.Text == "INF" || t.Text == "NAN"))
            t.Type = Token::Number;
        // At the end of the text the error points to the key, otherwise to the token found in
        // place of a value. Callers thus get only a number, a string or an open bracket, and have
        // to deal with the bracket themselves.
        if (t.Type == Token::End || t.Type == Token::Close || t.Type == Token::Key)
            Fail(t.Type == Token::End ? key : t, "the key \"" + std::string(key.Text) + "\" has no value");
        return t;
    }

    void CheckDepth(const Token& at, int depth)
    {
        // Depth counts the open lists: the graph's is 1, a node's or edge's 2, and graphics 3.
        if (depth > MaxGmlDepth)
            Fail(at, "lists nest more than " + std::to_string(MaxGmlDepth) + " deep");
    }

    // Skips the value of the key, a list (at this depth) with everything in it.
    void SkipValue(const Token& key, int depth)
    {
        const Token value = Value(key);
        if (value.Type != Token::Open)
            return;
        // Brackets are counted in a loop, so deep nesting uses no call stack. For a key at depth
        // 2, the value "[ a [ b 1 ] ]" is checked at depths 3 and 4. A bracket inside a string
        // does not count, as Next returns the string whole.
        int level = 1;
        CheckDepth(value, depth + level);
        while (level > 0) {
            const Token t = Next();
            if (t.Type == Token::End)
                Fail(value, "the list is not closed");
            if (t.Type == Token::Open)
                CheckDepth(t, depth + ++level);
            else if (t.Type == Token::Close)
                --level;
        }
    }

    // The pairs of a list up to its "]"; onPair(key) reads or skips each value.
    template <typename OnPair>
    void ReadList(const Token& open, OnPair onPair)
    {
        for (;;) {
            const Token t = Next();
            if (t.Type == Token::Close)
                return;
            // The error points to the opening bracket, since the end of the text would not show
            // which list is open.
            if (t.Type == Token::End)
                Fail(open, "the list is not closed");
            if (t.Type != Token::Key)
                Fail(t, "a key is expected here");
            onPair(t);
        }
    }

    // Numbers keep their spelling, so the ids 1 and "1" are the same key, while 1 and 1.0 differ.
    std::string Text_(const Token& t) { return t.Type == Token::String ? Unescape(t.Text) : std::string(t.Text); }

    double Real(const Token& t)
    {
        const std::string text = Text_(t);
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // The whole text must be used up, and empty text needs its own test because strtod stops
        // at its terminator too. A quoted number passes as well.
        if (text.empty() || *end != '\0')
            Fail(t, "\"" + text + "\" is not a number");
        return value;
    }

    std::string Name(const Token& t)
    {
        std::string text = Text_(t);
        // The limit applies after entities are replaced, so "&quot;" counts as one byte.
        if (text.size() > MaxNameBytes)
            Fail(t, "a name is longer than " + std::to_string(MaxNameBytes) + " bytes");
        return text;
    }

    void ReadGraph(const Token& open)
    {
        CheckDepth(open, 1);
        ReadList(open, [&](const Token& key) {
            if (key.Text == "directed") {
                const Token value = Value(key);
                // The value is compared as text, and a string counts as undirected even when it is
                // "1". If the key is repeated, the last value holds.
                Graph.Directed = value.Type == Token::Number && value.Text != "0";
                if (value.Type == Token::Open)
                    Fail(value, "\"directed\" must be 0 or 1");
                return;
            }
            if (key.Text != "node" && key.Text != "edge")
                return SkipValue(key, 1);
            const Token list = Value(key);
            if (list.Type != Token::Open)
                Fail(list, "\"" + std::string(key.Text) + "\" must be followed by \"[\"");
            CheckDepth(list, 2);
            if (key.Text == "node")
                ReadNode(key, list);
            else
                ReadEdge(key, list);
        });
    }

    void ReadNode(const Token& key, const Token& open)
    {
        // Optional values tell a missing key from an empty one, which the choice of the name below
        // relies on.
        std::optional<std::string> id, label, name, ownName;
        ImportedGraph::Vertex vertex;
        bool x = false, y = false;
        ReadList(open, [&](const Token& k) {
            if (k.Text == "graphics") {
                const Token list = Value(k);
                // A plain value is already consumed by Value, so it can simply be ignored.
                if (list.Type != Token::Open)
                    return;
                CheckDepth(list, 3);
                ReadList(list, [&](const Token& g) {
                    if (g.Text != "x" && g.Text != "y")
                        return SkipValue(g, 3);
                    const Token value = Value(g);
                    if (value.Type == Token::Open)
                        Fail(value, "a coordinate must be a number");
                    (g.Text == "x" ? vertex.X : vertex.Y) = Real(value);
                    (g.Text == "x" ? x : y) = true;
                });
                return;
            }
            // Keys that share this path overwrite on repetition, so the last value wins.
            std::optional<std::string>* slot = k.Text == "id" ? &id : k.Text == "label" ? &label
                                             : k.Text == "name" ? &name : k.Text == "lintara_name" ? &ownName : nullptr;
            if (!slot)
                return SkipValue(k, 2);
            const Token value = Value(k);
            if (value.Type == Token::Open)
                Fail(value, "\"" + std::string(k.Text) + "\" must be a number or a string");
            *slot = Name(value);
        });
        if (!id)
            Fail(key, "the node has no id");
        // An empty "lintara_name" still wins: a nameless vertex written with the label "n0" gets
        // the name "" back, not "n0".
        vertex.Name = ownName ? *ownName : label ? *label : name ? *name : *id;
        // One coordinate alone does not place the vertex.
        vertex.Placed = x && y;
        if (!Graph.AddVertex(*id, std::move(vertex)))
            Fail(key, "the node id \"" + *id + "\" is given twice");
    }

    void ReadEdge(const Token& key, const Token& open)
    {
        // The "edge" key is kept so that Parse can still report the place of an unknown id.
        PendingEdge edge{{}, {}, key};
        bool source = false, target = false, weight = false, label = false;
        ReadList(open, [&](const Token& k) {
            // These flags only note that the key was there; its value is still skipped below.
            weight = weight || k.Text == "weight" || k.Text == "value";
            label = label || k.Text == "label";
            if (k.Text != "source" && k.Text != "target")
                return SkipValue(k, 2);
            const Token value = Value(k);
            if (value.Type == Token::Open)
                Fail(value, "\"" + std::string(k.Text) + "\" must be a node id");
            (k.Text == "source" ? edge.Source : edge.Target) = Name(value);
            (k.Text == "source" ? source : target) = true;
        });
        if (!source || !target)
            Fail(key, source ? "the edge has no target" : "the edge has no source");
        // Adding a bool counts the edge once, even when it has both "weight" and "value".
        Graph.EdgeWeights += weight;
        Graph.EdgeLabels += label;
        Edges.push_back(std::move(edge));
    }

    // The text and the file name belong to the caller and must outlive the parser.
    std::string_view Text;
    const std::string& FileName;
    std::size_t Pos = 0;
    // Offset of the current line's first byte, from which Next derives columns: position 12 in a
    // line starting at 10 is column 3.
    std::size_t LineStart = 0;
    long long Line = 1;
    ImportedGraph Graph;
    std::vector<PendingEdge> Edges;
};

}  // namespace

ImportedGraph ParseGml(std::string_view text, const std::string& fileName)
{
    return GmlParser(text, fileName).Parse();
}

ImportedGraph ReadGml(const std::string& fileName)
{
    // The temporary string lives until ParseGml has returned, so the parser's views into it stay
    // valid throughout.
    return ParseGml(ReadFileBytes(fileName), fileName);
}
