// The GraphML reader: see graphml.h. It follows the elements as expat
// reports them, with one mode for each open element: what the element is
// to the grammar decides what its children and its text are.
#include "graphml.h"

#include "filebytes.h"
#include "graphformat.h"
#include "graphmltext.h"
#include "gzipfile.h"
#include "xmlparser.h"

#include <absl/container/flat_hash_map.h>
#include <absl/strings/string_view.h>

#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view YedNamespace = "http://www.yworks.com/xml/graphml";

// yEd's geometry is in pixels; its default node, 30 pixels wide, is one cell.
constexpr double YedPixelsPerCell = 30;

// What a key stands for, known by its attr.name (its id when it has none).
enum KeyKind { Label, Name, X, Y, Role, Weight, KindCount };

// The value of each kind of key, where an element has one.
using KeyValues = std::array<std::optional<std::string>, KindCount>;

// What an open element is to the reader.
enum class Mode : unsigned char {
    Document,   // outside the first graph, or a <graphml>: its keys and graph count
    Skip,       // passed over with all it holds
    Key,        // a <key>
    KeyDefault, // a key's <default>: its own text
    Graph,      // a <graph>
    Node,       // a <node>
    Edge,       // an <edge>
    Data,       // a <data>: its own text, yEd's graphics at any depth inside
    InData,     // an element inside a <data>, passed through
    YedLabel,   // yEd's y:NodeLabel or y:EdgeLabel: its own text
};

// yEd's graphics in a <data>: the first label with text, the first geometry
// as x, y, width, height.
struct YedGraphics {
    std::optional<std::string> Label;
    std::optional<std::array<double, 4>> Box;
};

// An open <node>: its vertex is added at its end, or before a graph in it
// (a group comes before its members).
struct NodeFrame {
    std::string Id;
    KeyValues Values;
    YedGraphics Yed;
    bool Added = false;
    std::int64_t Offset = 0;       // just after its start tag
    std::optional<XmlPlace> Place; // of Offset, once its block ends
};

// An edge that names a vertex not read yet: resolved at the end.
struct PendingEdge {
    std::size_t Index;  // in the graph's edges
    std::string Source, Target;
    XmlPlace Place;
};

// An attribute's value as expat gives it, or none.
const char* Find(const char* const* attributes, const char* name)
{
    for (; *attributes; attributes += 2)
        if (std::strcmp(name, attributes[0]) == 0)
            return attributes[1];
    return nullptr;
}

class Reader : public XmlHandler {
public:
    explicit Reader(const std::string& fileName) : Parser(fileName, *this, MaxXmlDepth) { Modes.reserve(64); }

    ImportedGraph Read(const XmlParser::Source& source)
    {
        Parser.Parse(source);
        if (!SawGraph)
            Parser.Fail("the file holds no <graph> element");
        ResolveEdges();
        return std::move(Graph);
    }

    void StartElement(XmlName name, const char* const* attributes) override
    {
        CheckTextLength();
        Attributes = attributes;
        Open(name);
        Parser.WantText(WantsText());
    }

    void EndElement() override
    {
        CheckTextLength();
        Close();
        Parser.WantText(WantsText());
    }

    void Text(std::string_view text) override
    {
        switch (Modes.back()) {
        case Mode::KeyDefault:
        case Mode::YedLabel:
            Append(OwnText, text);
            return;
        case Mode::Data:
            Append(DataText, text);
            return;
        default:
            return;
        }
    }

    void BlockEnds() override
    {
        for (std::size_t i = 0; i < NodeCount; ++i)
            if (!Nodes[i].Place)
                Nodes[i].Place = Parser.PlaceOf(Nodes[i].Offset);
    }

    // Room for the vertices and edges of a file of the size (an estimate
    // on the large side: memory that no vertex reaches is never touched).
    void Reserve(std::size_t fileBytes)
    {
        Graph.Reserve(fileBytes / 64, fileBytes / 64);
    }

private:
    // Whether the element at hand has text that counts: expat reports no
    // other text, such as the blanks between elements.
    bool WantsText() const
    {
        return !Modes.empty() && (Modes.back() == Mode::Data || Modes.back() == Mode::KeyDefault || Modes.back() == Mode::YedLabel);
    }

    void Open(XmlName name)
    {
        switch (Modes.empty() ? Mode::Document : Modes.back()) {
        case Mode::Document:
            if (name.Local == "graphml")
                Modes.push_back(Mode::Document);
            else if (name.Local == "key")
                StartKey();
            else if (name.Local == "graph" && !SawGraph)
                StartGraph();
            else
                Modes.push_back(Mode::Skip);
            return;
        case Mode::Key:
            OwnText.clear();
            Modes.push_back(name.Local == "default" ? Mode::KeyDefault : Mode::Skip);
            return;
        case Mode::Graph:
            if (name.Local == "node")
                StartNode();
            else if (name.Local == "edge")
                StartEdge();
            else
                Modes.push_back(Mode::Skip);
            return;
        case Mode::Node:
            if (name.Local == "graph") {
                if (!Nodes[NodeCount - 1].Added)
                    AddVertex(Nodes[NodeCount - 1]);
                StartGraph();
            } else if (name.Local == "data") {
                StartData(NodeKeys);
            } else {
                Modes.push_back(Mode::Skip);
            }
            return;
        case Mode::Edge:
            if (name.Local == "data")
                StartData(EdgeKeys);
            else
                Modes.push_back(Mode::Skip);
            return;
        case Mode::Data:
        case Mode::InData:
            StartInData(name);
            return;
        case Mode::Skip:
        case Mode::KeyDefault:
        case Mode::YedLabel:
            Modes.push_back(Mode::Skip);
            return;
        }
    }

    void Close()
    {
        const Mode mode = Modes.back();
        Modes.pop_back();
        switch (mode) {
        case Mode::KeyDefault:
            if (KeyNodeKind)
                NodeDefaults[*KeyNodeKind] = OwnText;
            if (KeyEdgeKind)
                EdgeDefaults[*KeyEdgeKind] = OwnText;
            return;
        case Mode::Graph:
            SawGraph = SawGraph || Modes.empty() || Modes.back() == Mode::Document;
            return;
        case Mode::Node: {
            NodeFrame& node = Nodes[NodeCount - 1];
            if (!node.Added)
                AddVertex(node);
            --NodeCount;
            return;
        }
        case Mode::Edge:
            if (EdgeYedLabel || !IsBlank(EdgeValues[Label].value_or(std::string())))
                ++Graph.EdgeLabels;
            if (EdgeValues[Weight])
                ++Graph.EdgeWeights;
            return;
        case Mode::Data:
            EndData();
            return;
        case Mode::InData:
            if (Parser.Depth() <= Realizers)
                Realizers = -1;
            return;
        case Mode::YedLabel:
            if (!DataYed.Label && !IsBlank(OwnText))
                DataYed.Label = OwnText;
            return;
        case Mode::Document:
        case Mode::Key:
        case Mode::Skip:
            return;
        }
    }

    static bool TooLong(std::string_view value)
    {
        return value.size() > MaxNameBytes && Utf16Length(value) > MaxNameBytes;
    }
    [[noreturn]] void FailTooLong(XmlPlace place)
    {
        Parser.FailAt(place, "a value is longer than " + std::to_string(MaxNameBytes) + " characters");
    }

    // Text too long is an error where its run of text ends, just past the
    // "<" that ends it; what comes after the limit is not kept.
    void Append(std::string& to, std::string_view text)
    {
        if (Overlong)
            return;
        to.append(text);
        Overlong = TooLong(to);
    }
    void CheckTextLength()
    {
        if (Overlong)
            FailTooLong(Parser.PlaceOf(Parser.Start() + 1));
    }

    void CheckLength(std::string_view value)
    {
        if (TooLong(value))
            FailTooLong(Parser.Place());
    }

    // The attribute's value ("" when it has none).
    std::string_view Attribute(const char* name)
    {
        const char* value = Find(Attributes, name);
        const std::string_view text = value ? std::string_view(value) : std::string_view();
        CheckLength(text);
        return text;
    }

    bool HasAttribute(const char* name) const { return Find(Attributes, name) != nullptr; }

    void StartKey()
    {
        const std::string id(Attribute("id"));
        const std::string_view domain = Attribute("for");
        std::string name = LowerCase(Attribute("attr.name"));
        if (name.empty())
            name = LowerCase(id);
        const bool all = domain.empty() || domain == "all";
        KeyNodeKind.reset();
        KeyEdgeKind.reset();
        if ((all || domain == "node") && (name == "label" || name == "name" || name == "x" || name == "y" || name == "role")) {
            KeyNodeKind = name == "label" ? Label : name == "name" ? Name : name == "x" ? X : name == "y" ? Y : Role;
            NodeKeys.insert_or_assign(id, *KeyNodeKind);
        }
        if ((all || domain == "edge") && (name == "label" || name == "weight")) {
            KeyEdgeKind = name == "label" ? Label : Weight;
            EdgeKeys.insert_or_assign(id, *KeyEdgeKind);
        }
        Modes.push_back(Mode::Key);
    }

    void StartGraph()
    {
        if (Attribute("edgedefault") == "directed")
            Graph.Directed = true;
        Modes.push_back(Mode::Graph);
    }

    void StartNode()
    {
        const std::int64_t offset = Parser.Here();
        if (!HasAttribute("id"))
            Parser.Fail("a <node> has no id");
        const std::string_view id = Attribute("id");
        if (NodeCount == Nodes.size())
            Nodes.emplace_back();
        NodeFrame& node = Nodes[NodeCount++];
        node.Id.assign(id);
        node.Values = NodeDefaults;
        node.Yed = YedGraphics();
        node.Added = false;
        node.Offset = offset;
        node.Place.reset();
        Modes.push_back(Mode::Node);
    }

    void StartEdge()
    {
        if (!HasAttribute("source") || !HasAttribute("target"))
            Parser.Fail("an <edge> needs a source and a target");
        const std::string_view source = Attribute("source"), target = Attribute("target");
        const auto a = Graph.FindVertex(source), b = Graph.FindVertex(target);
        if (a && b) {
            Graph.Edges.emplace_back(*a, *b);
        } else {
            Pending.push_back(PendingEdge{Graph.Edges.size(), std::string(source), std::string(target), Parser.Place()});
            Graph.Edges.emplace_back(0, 0);
        }
        if (Attribute("directed") == "true")
            Graph.Directed = true;
        EdgeValues = EdgeDefaults;
        EdgeYedLabel = false;
        Modes.push_back(Mode::Edge);
    }

    void StartData(const absl::flat_hash_map<std::string, KeyKind>& keys)
    {
        const std::string_view key = Attribute("key");
        const auto kind = keys.find(absl::string_view(key.data(), key.size()));
        DataKind = kind == keys.end() ? std::nullopt : std::optional<KeyKind>(kind->second);
        DataText.clear();
        DataYed = YedGraphics();
        Realizers = -1;
        Active = 0;
        Realizer = -1;
        Modes.push_back(Mode::Data);
    }

    // An element inside a <data>: of a group's y:Realizers only the active
    // child counts; yEd's labels and geometry are taken.
    void StartInData(XmlName name)
    {
        const int depth = Parser.Depth();
        if (Realizers >= 0 && depth == Realizers + 1 && ++Realizer != Active) {
            Modes.push_back(Mode::Skip);
            return;
        }
        if (name.Uri == YedNamespace) {
            if (name.Local == "Realizers") {
                Realizers = depth;
                Active = ToInt(Attribute("active"));
                Realizer = -1;
            } else if (name.Local == "NodeLabel" || name.Local == "EdgeLabel") {
                OwnText.clear();
                Modes.push_back(Mode::YedLabel);
                return;
            } else if (name.Local == "Geometry" && !DataYed.Box) {
                DataYed.Box = {Coordinate(Attribute("x")), Coordinate(Attribute("y")), Coordinate(Attribute("width")),
                               Coordinate(Attribute("height"))};
            }
        }
        Modes.push_back(Mode::InData);
    }

    void EndData()
    {
        if (Modes.back() == Mode::Edge) {
            if (DataKind)
                EdgeValues[*DataKind] = std::move(DataText);
            EdgeYedLabel = EdgeYedLabel || DataYed.Label.has_value();
            return;
        }
        NodeFrame& node = Nodes[NodeCount - 1];
        if (DataKind)
            node.Values[*DataKind] = std::move(DataText);
        if (!node.Yed.Label)
            node.Yed.Label = std::move(DataYed.Label);
        if (!node.Yed.Box)
            node.Yed.Box = DataYed.Box;
    }

    // The name is the label, else yEd's label, else the name, else the id.
    void AddVertex(NodeFrame& node)
    {
        node.Added = true;
        if (!node.Place)
            node.Place = Parser.PlaceOf(node.Offset);
        const KeyValues& values = node.Values;
        ImportedGraph::Vertex vertex;
        vertex.Name = values[Label] ? *values[Label] : node.Yed.Label ? *node.Yed.Label : values[Name] ? *values[Name] : node.Id;
        if (values[X] && values[Y]) {
            vertex.X = Number(*values[X], "x", *node.Place);
            vertex.Y = Number(*values[Y], "y", *node.Place);
            vertex.Placed = true;
        } else if (node.Yed.Box) {
            const auto& [x, y, width, height] = *node.Yed.Box;
            vertex.X = (x + width / 2) / YedPixelsPerCell;
            vertex.Y = (y + height / 2) / YedPixelsPerCell;
            vertex.Placed = true;
        }
        const std::uint32_t index = static_cast<std::uint32_t>(Graph.Vertices.size());
        if (!Graph.AddVertex(node.Id, std::move(vertex)))
            Parser.FailAt(*node.Place, "the vertex id \"" + node.Id + "\" is used twice");
        if (values[Role]) {
            const Mark mark = MarkOf(*values[Role]);
            if (mark == Mark::Start && !Graph.Start)
                Graph.Start = index;
            else if (mark == Mark::Finish && !Graph.Finish)
                Graph.Finish = index;
        }
    }

    double Number(std::string_view text, const char* what, XmlPlace place)
    {
        const std::optional<double> value = ToNumber(text);
        if (!value)
            Parser.FailAt(place, std::string("the vertex's ") + what + " \"" + Left(text, 40) + "\" is not a number");
        return *value;
    }

    // The edges that named vertices read after them, in file order.
    void ResolveEdges()
    {
        for (const PendingEdge& edge : Pending) {
            const auto a = Graph.FindVertex(edge.Source);
            const auto b = Graph.FindVertex(edge.Target);
            if (!a || !b)
                Parser.FailAt(edge.Place, "the edge names an unknown vertex \"" + (a ? edge.Target : edge.Source) + "\"");
            Graph.Edges[edge.Index] = {*a, *b};
        }
    }

    XmlParser Parser;
    const char* const* Attributes = nullptr;  // of the element starting
    std::vector<Mode> Modes;                  // of the open elements
    bool Overlong = false;                    // the text at hand is too long
    bool SawGraph = false;
    absl::flat_hash_map<std::string, KeyKind> NodeKeys, EdgeKeys;
    KeyValues NodeDefaults, EdgeDefaults;
    std::optional<KeyKind> KeyNodeKind, KeyEdgeKind;  // of the open <key>
    std::string OwnText;                              // of a key's default or yEd's label
    std::vector<NodeFrame> Nodes;                     // the open nodes: the first NodeCount
    std::size_t NodeCount = 0;
    KeyValues EdgeValues;                             // of the open <edge>
    bool EdgeYedLabel = false;
    // The open <data>: its key's kind, its text, yEd's graphics in it, and
    // the depth of y:Realizers in it, its active child and the child seen.
    std::optional<KeyKind> DataKind;
    std::string DataText;
    YedGraphics DataYed;
    int Realizers = -1, Active = 0, Realizer = -1;
    std::vector<PendingEdge> Pending;
    ImportedGraph Graph;
};

}  // namespace

ImportedGraph ReadGraphML(const std::string& fileName)
{
    if (IsGzipFile(fileName)) {
        const std::string bytes = ReadFileBytes(fileName);
        std::size_t at = 0;
        return Reader(fileName).Read([&](char* buffer, std::size_t size) {
            const std::size_t count = std::min(size, bytes.size() - at);
            std::copy_n(bytes.data() + at, count, buffer);
            at += count;
            return count;
        });
    }
    FileStream in(fileName, FileStream::Mode::Read);
    Reader reader(fileName);
    reader.Reserve(in.SizeHint());
    return reader.Read([&](char* buffer, std::size_t size) { return in.Read(buffer, size); });
}
