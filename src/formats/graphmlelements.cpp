// What each element of GraphML adds to the graph read: see graphml.h and
// graphmlreader.h.
#include "graphmlreader.h"

#include "graphformat.h"
#include "graphmltext.h"

#include <absl/strings/string_view.h>

namespace graphml {

// A key can serve vertices and edges at once: with no "for", the name "label" enters both maps,
// while "weight" enters only EdgeKeys. A key of neither kind still opens Mode::Key, so that its
// end has a mode to pop.
void GraphmlReader::StartKey()
{
    const std::string id(Attribute("id"));
    const std::string_view domain = Attribute("for");
    std::string name = LowerCase(Attribute("attr.name"));
    if (name.empty())
        name = LowerCase(id);
    const bool all = domain.empty() || domain == "all";
    // Close stores a <default> under whichever of these is set, so a kind left from the key before
    // would receive this key's default.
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

void GraphmlReader::StartGraph()
{
    // Nested graphs come through here as well, and nothing sets the flag back: one directed graph
    // among them makes the whole result directed.
    if (Attribute("edgedefault") == "directed")
        Graph.Directed = true;
    Modes.push_back(Mode::Graph);
}

void GraphmlReader::StartNode()
{
    // Only the offset is noted for each vertex; it becomes a line and column when its block ends
    // with the node still open, or when an error needs it.
    const std::int64_t offset = Parser.Here();
    if (!HasAttribute("id"))
        Parser.Fail("a <node> has no id");
    const std::string_view id = Attribute("id");
    // Close lowers NodeCount but leaves the frame in Nodes, so later nodes reuse it and its
    // strings' memory. Each field must therefore be set anew below.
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

void GraphmlReader::StartEdge()
{
    // Presence is what counts here, since Attribute gives "" both for a missing attribute and for
    // an empty id.
    if (!HasAttribute("source") || !HasAttribute("target"))
        Parser.Fail("an <edge> needs a source and a target");
    const std::string_view source = Attribute("source"), target = Attribute("target");
    const auto a = Graph.FindVertex(source), b = Graph.FindVertex(target);
    if (a && b) {
        Graph.Edges.emplace_back(*a, *b);
    } else {
        // The placeholder edge keeps the file's order: if the third edge has to wait, it still
        // takes index 2, and ResolveEdges fills in that slot. The ids are copied because expat's
        // attribute strings do not outlast the start event.
        Pending.push_back(PendingEdge{Graph.Edges.size(), std::string(source), std::string(target), Parser.Place()});
        Graph.Edges.emplace_back(0, 0);
    }
    if (Attribute("directed") == "true")
        Graph.Directed = true;
    // An edge starts with the keys' defaults, so a default weight makes Close count a weight for
    // an edge without its own.
    EdgeValues = EdgeDefaults;
    EdgeYedLabel = false;
    Modes.push_back(Mode::Edge);
}

void GraphmlReader::StartData(const absl::flat_hash_map<std::string, KeyKind>& keys)
{
    const std::string_view key = Attribute("key");
    const auto kind = keys.find(absl::string_view(key.data(), key.size()));
    // With an unknown key the kind stays empty: EndData then drops the text but still takes yEd's
    // graphics.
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
void GraphmlReader::StartInData(XmlName name)
{
    const int depth = Parser.Depth();
    // The order of the tests matters: Realizer goes up only for direct children of y:Realizers.
    // With active 1, the first child makes it 0 and is skipped, the second makes it 1 and is
    // entered, the third makes it 2 and is skipped.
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
            // Returning here keeps to one mode for each element; a second push would leave Close
            // popping the wrong one.
            return;
        } else if (name.Local == "Geometry" && !DataYed.Box) {
            DataYed.Box = {Coordinate(Attribute("x")), Coordinate(Attribute("y")), Coordinate(Attribute("width")),
                           Coordinate(Attribute("height"))};
        }
    }
    Modes.push_back(Mode::InData);
}

void GraphmlReader::EndData()
{
    // Close has already popped Mode::Data, so the last mode is the parent's, which is an edge or a
    // node.
    if (Modes.back() == Mode::Edge) {
        if (DataKind)
            EdgeValues[*DataKind] = std::move(DataText);
        EdgeYedLabel = EdgeYedLabel || DataYed.Label.has_value();
        return;
    }
    NodeFrame& node = Nodes[NodeCount - 1];
    // A later <data> of the same kind replaces the earlier one or the default, whereas for yEd's
    // graphics the first found stays.
    if (DataKind)
        node.Values[*DataKind] = std::move(DataText);
    if (!node.Yed.Label)
        node.Yed.Label = std::move(DataYed.Label);
    if (!node.Yed.Box)
        node.Yed.Box = DataYed.Box;
}

// The name is the label, else yEd's label, else the name, else the id.
void GraphmlReader::AddVertex(NodeFrame& node)
{
    node.Added = true;
    const KeyValues& values = node.Values;
    ImportedGraph::Vertex vertex;
    vertex.Name = values[Label] ? *values[Label] : node.Yed.Label ? *node.Yed.Label : values[Name] ? *values[Name] : node.Id;
    if (values[X] && values[Y]) {
        vertex.X = Number(*values[X], "x", node);
        vertex.Y = Number(*values[Y], "y", node);
        vertex.Placed = true;
    } else if (node.Yed.Box) {
        const auto& [x, y, width, height] = *node.Yed.Box;
        // The box's centre in cells: x 60 and width 30 give (60 + 15) / 30 = 2.5.
        vertex.X = (x + width / 2) / YedPixelsPerCell;
        vertex.Y = (y + height / 2) / YedPixelsPerCell;
        vertex.Placed = true;
    }
    // Taken before the vertex is added, when the count equals the index it will get.
    const std::uint32_t index = static_cast<std::uint32_t>(Graph.Vertices.size());
    if (!Graph.AddVertex(node.Id, std::move(vertex)))
        Parser.FailAt(PlaceOf(node), "the vertex id \"" + node.Id + "\" is used twice");
    if (values[Role]) {
        const Mark mark = MarkOf(*values[Role]);
        if (mark == Mark::Start && !Graph.Start)
            Graph.Start = index;
        else if (mark == Mark::Finish && !Graph.Finish)
            Graph.Finish = index;
    }
}

XmlPlace GraphmlReader::PlaceOf(const NodeFrame& node)
{
    return node.Place ? *node.Place : Parser.PlaceOf(node.Offset);
}

double GraphmlReader::Number(std::string_view text, const char* what, const NodeFrame& node)
{
    const std::optional<double> value = ToNumber(text);
    // FailAt does not return, so the value is there below. The quoted text is cut to 40 because a
    // value may be far longer.
    if (!value)
        Parser.FailAt(PlaceOf(node), std::string("the vertex's ") + what + " \"" + Left(text, 40) + "\" is not a number");
    return *value;
}

// The edges that named vertices read after them, in file order.
void GraphmlReader::ResolveEdges()
{
    for (const PendingEdge& edge : Pending) {
        const auto a = Graph.FindVertex(edge.Source);
        const auto b = Graph.FindVertex(edge.Target);
        // When both ends are unknown, the message names the source.
        if (!a || !b)
            Parser.FailAt(edge.Place, "the edge names an unknown vertex \"" + (a ? edge.Target : edge.Source) + "\"");
        Graph.Edges[edge.Index] = {*a, *b};
    }
}

}  // namespace graphml
