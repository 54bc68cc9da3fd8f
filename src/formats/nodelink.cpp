#include "nodelink.h"

#include "filebytes.h"
#include "graphformat.h"
#include "nodelinkparts.h"
#include "vertexordinals.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>

using nlohmann::json;

namespace {

class Parser {
public:
    Parser(std::string_view text, const std::string& fileName) : Text(text), FileName(fileName) {}

    // The whole document.
    json Parse() const
    {
        try {
            return json::parse(Text.begin(), Text.end());
        } catch (const json::parse_error& e) {
            Fail(NodeLinkSyntaxError{e.byte, e.what(), true});
        } catch (const json::exception& e) {
            Fail(NodeLinkSyntaxError{0, e.what(), false});
        }
    }

    // The parser's error: a syntax error at its line and column.
    [[noreturn]] void Fail(const NodeLinkSyntaxError& error) const
    {
        if (!error.Parse)
            throw FormatError(FileName, 0, 0, error.What);
        std::string what = error.What;
        const std::string::size_type detail = what.find("syntax error");
        if (detail != std::string::npos)
            what.erase(0, detail);
        FailAt(error.Position > 0 ? error.Position - 1 : 0, what);
    }

    // Refuses, with its place, what the parser would recurse into too deep
    // or not hold: lists and objects nested deeper than MaxJsonDepth, and
    // numbers beyond the range of a double. One pass outside strings.
    void PreScan() const
    {
        std::size_t depth = 0;
        for (std::size_t i = 0; i < Text.size(); ++i) {
            const unsigned char kind = Kinds[static_cast<unsigned char>(Text[i])];
            if (kind == Plain)
                continue;
            if (kind == Quote) {
                for (++i; i < Text.size() && Text[i] != '"'; ++i)
                    if (Text[i] == '\\')
                        ++i;
            } else if (kind == Opens) {
                if (++depth > MaxJsonDepth)
                    FailAt(i, "the lists and objects are nested deeper than " + std::to_string(MaxJsonDepth) +
                                  " levels");
            } else if (kind == Closes) {
                depth -= depth > 0 ? 1 : 0;
            } else if (kind == Starts) {
                const std::size_t start = i;
                bool exponent = false;
                while (i + 1 < Text.size() && InNumber(Text[i + 1])) {
                    ++i;
                    exponent = exponent || Text[i] == 'e' || Text[i] == 'E';
                }
                const std::string_view number = Text.substr(start, i + 1 - start);
                if ((exponent || number.size() > 300) && OutOfRange(number))
                    FailAt(start, "the number " + std::string(number.substr(0, 40)) + " is out of range");
            }
        }
    }

private:
    // What a character outside a string means to PreScan: most mean nothing
    // and are passed over with one look-up.
    enum : unsigned char { Plain, Quote, Opens, Closes, Starts };
    static constexpr std::array<unsigned char, 256> Kinds = [] {
        std::array<unsigned char, 256> kinds{};
        kinds['"'] = Quote;
        kinds['['] = kinds['{'] = Opens;
        kinds[']'] = kinds['}'] = Closes;
        kinds['-'] = Starts;
        for (unsigned char digit = '0'; digit <= '9'; ++digit)
            kinds[digit] = Starts;
        return kinds;
    }();

    // Whether the character may go on a number.
    static bool InNumber(char c)
    {
        return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    }

    // Whether the number is too large for a double (one that is too
    // small is read as 0, as the parser does).
    static bool OutOfRange(std::string_view number)
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        const std::string copy(number);
        errno = 0;
        const double value = strtod_l(copy.c_str(), nullptr, c);
        return std::isinf(value);
    }

    // Fails at the byte offset: its line and its column in characters.
    [[noreturn]] void FailAt(std::size_t offset, const std::string& what) const
    {
        offset = std::min(offset, Text.size());
        long long line = 1, column = 1;
        for (std::size_t i = 0; i < offset; ++i) {
            const auto byte = static_cast<unsigned char>(Text[i]);
            if (byte == '\n') {
                ++line;
                column = 1;
            } else if ((byte & 0xC0) != 0x80) {
                ++column;  // UTF-8 continuation bytes belong to the character before
            }
        }
        throw FormatError(FileName, line, column, what);
    }

    std::string_view Text;
    const std::string& FileName;
};

// The name a value gives: a string as it is, a number as JSON writes it;
// nothing else names.
const NodeLinkValue* Naming(const NodeLinkValue& value)
{
    return value.IsString() || value.IsNumber() ? &value : nullptr;
}

std::string NameOf(const NodeLinkValue& value)
{
    return value.IsString() ? value.Text : value.Dump();
}

std::string Where(const char* listName, std::size_t i)
{
    return std::string(listName) + "[" + std::to_string(i) + "]";
}

}  // namespace

void NodeLinkAdder::Fail(const std::string& what) const
{
    throw FormatError(FileName, 0, 0, what);
}

// Ids are strings or numbers, two the same when they are written the same:
// a string's key is "s" and its bytes, a number's "n" and the number as
// nlohmann writes it. A whole number from 0 up stays a number (KeyNumber),
// which the graph's keys take without its digits being written.
bool NodeLinkAdder::KeyOf(const NodeLinkValue& id)
{
    Key.clear();
    KeyNumber.reset();
    if (id.IsString()) {
        Key += 's';
        Key += id.Text;
    } else if (id.Type == NodeLinkValue::Kind::Unsigned) {
        KeyNumber = id.UInt;
    } else if (id.Type == NodeLinkValue::Kind::Integer && id.Int >= 0) {
        KeyNumber = static_cast<std::uint64_t>(id.Int);
    } else if (id.IsNumber()) {
        Key += 'n';
        id.AppendNumber(Key);
    } else {
        return false;
    }
    return true;
}

void NodeLinkAdder::Node(std::size_t i, const NodeLinkElement& node)
{
    ImportedGraph& graph = Target;
    if (!node.Object || !node.Id.Present())
        Fail(Where("nodes", i) + " has no \"id\"");
    if (!KeyOf(node.Id))
        Fail(Where("nodes", i) + ": the id is not a string or a number");
    ImportedGraph::Vertex vertex;
    // The label, else the name, else the id.
    const NodeLinkValue* name = Naming(node.Label);
    name = name ? name : Naming(node.Name);
    vertex.Name = NameOf(name ? *name : node.Id);
    if (vertex.Name.size() > MaxNameBytes)
        Fail(Where("nodes", i) + ": the name is longer than " + std::to_string(MaxNameBytes) + " bytes");
    if (node.X.Present() && node.Y.Present()) {
        if (!node.X.IsNumber() || !node.Y.IsNumber())
            Fail(Where("nodes", i) + ": x and y must be numbers");
        vertex.X = node.X.Number();
        vertex.Y = node.Y.Number();
        vertex.Placed = std::isfinite(vertex.X) && std::isfinite(vertex.Y);
    }
    const auto index = static_cast<std::uint32_t>(graph.Vertices.size());
    if (node.Role.IsString() && node.Role.Text == "start" && !graph.Start)
        graph.Start = index;
    else if (node.Role.IsString() && node.Role.Text == "finish" && !graph.Finish)
        graph.Finish = index;
    if (!(KeyNumber ? graph.AddVertexPrefixed(*KeyNumber, std::move(vertex)) : graph.AddVertex(Key, std::move(vertex))))
        Fail(Where("nodes", i) + ": the id " + node.Id.Dump() + " is used twice");
}

void NodeLinkAdder::Edge(const char* listName, std::size_t i, const NodeLinkElement& link)
{
    ImportedGraph& graph = Target;
    if (!link.Object || !link.Source.Present() || !link.Target.Present())
        Fail(Where(listName, i) + " needs a \"source\" and a \"target\"");
    std::uint32_t ends[2];
    for (int end = 0; end < 2; ++end) {
        const NodeLinkValue& id = end == 0 ? link.Source : link.Target;
        if (!KeyOf(id))
            Fail(Where(listName, i) + ": the " + (end == 0 ? "source" : "target") + " is not a string or a number");
        const std::optional<std::uint32_t> vertex =
            KeyNumber ? graph.FindVertexPrefixed(*KeyNumber) : graph.FindVertex(Key);
        if (!vertex)
            Fail(Where(listName, i) + " names an unknown vertex " + id.Dump());
        ends[end] = *vertex;
    }
    graph.Edges.emplace_back(ends[0], ends[1]);
    const NodeLinkValue& label = link.Label;
    if (label.Present() && !label.IsNull() && !(label.IsString() && label.Text.empty()))
        ++graph.EdgeLabels;
    if (link.Weight.Present() && !link.Weight.IsNull())
        ++graph.EdgeWeights;
}

namespace {

// The document held whole, for the layouts that the stream cannot follow.
ImportedGraph ParseWhole(const Parser& parser, const std::string& fileName)
{
    const json document = parser.Parse();
    ImportedGraph graph;
    NodeLinkAdder adder(graph, fileName);
    if (!document.is_object() || !document.contains("nodes") || !document["nodes"].is_array())
        adder.Fail("the JSON has no \"nodes\" list");
    const char* linksName = document.contains("edges") ? "edges" : "links";
    const json empty = json::array();
    const json& links = document.contains(linksName) ? document[linksName] : empty;
    if (!links.is_array())
        adder.Fail(std::string("\"") + linksName + "\" is not a list");
    const auto directed = document.find("directed");
    graph.Directed = directed != document.end() && *directed == true;
    const json& nodes = document["nodes"];
    graph.Vertices.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        adder.Node(i, NodeLinkElement::From(nodes[i]));
    graph.Edges.reserve(links.size());
    for (std::size_t i = 0; i < links.size(); ++i)
        adder.Edge(linksName, i, NodeLinkElement::From(links[i]));
    return graph;
}

}  // namespace

ImportedGraph ParseNodeLink(std::string_view text, const std::string& fileName)
{
    // The stream stops at whatever PreScan refuses (a number beyond a
    // double's range is the parser's error, lists too deep end it), so a
    // document read to its end, with or without errors of its own, needs no
    // PreScan; any other ending runs it first, so that its errors come
    // before all others.
    Parser parser(text, fileName);
    ImportedGraph graph;
    NodeLinkAdder adder(graph, fileName);
    try {
        if (StreamNodeLink(text, adder))
            return graph;
    } catch (const NodeLinkSyntaxError& error) {
        parser.PreScan();
        parser.Fail(error);
    }
    parser.PreScan();
    return ParseWhole(parser, fileName);
}

ImportedGraph ReadNodeLink(const std::string& fileName)
{
    return ParseNodeLink(ReadFileBytes(fileName), fileName);
}

