// The GraphML reader's state (graphml.h): the handler of expat's events,
// with one mode for each open element. graphml.cpp follows the events,
// graphmlelements.cpp reads what each element of the grammar adds.
#pragma once

#include "graphml.h"
#include "importedgraph.h"
#include "xmlparser.h"

#include <absl/container/flat_hash_map.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace graphml {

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

class GraphmlReader : public XmlHandler {
public:
    explicit GraphmlReader(const std::string& fileName) : Parser(fileName, *this, MaxXmlDepth) { Modes.reserve(64); }

    ImportedGraph Read(const XmlParser::Source& source);
    // The same for a document of plain XML without errors (XmlParser::ParsePlain);
    // none for any other, which a new reader is to Read.
    std::optional<ImportedGraph> ReadPlain(const XmlParser::Source& source);
    void StartElement(XmlName name, const char* const* attributes) override;
    void EndElement() override;
    void Text(std::string_view text) override;
    void BlockEnds() override;

    // Room for the vertices and edges of a file of the size (an estimate
    // on the large side: memory that no vertex reaches is never touched).
    void Reserve(std::size_t fileBytes);

private:
    // Whether the element at hand has text that counts: expat reports no
    // other text, such as the blanks between elements.
    bool WantsText() const;
    void Open(XmlName name);
    void Close();
    static bool TooLong(std::string_view value);
    [[noreturn]] void FailTooLong(XmlPlace place);

    // Text too long is an error where its run of text ends, just past the
    // "<" that ends it; what comes after the limit is not kept.
    void Append(std::string& to, std::string_view text);
    void CheckTextLength();
    void CheckLength(std::string_view value);

    // The attribute's value ("" when it has none).
    std::string_view Attribute(const char* name);
    bool HasAttribute(const char* name) const;

    void StartKey();
    void StartGraph();
    void StartNode();
    void StartEdge();
    void StartData(const absl::flat_hash_map<std::string, KeyKind>& keys);

    // An element inside a <data>: of a group's y:Realizers only the active
    // child counts; yEd's labels and geometry are taken.
    void StartInData(XmlName name);
    void EndData();

    // The name is the label, else yEd's label, else the name, else the id.
    void AddVertex(NodeFrame& node);
    // Where the node starts: known once its block has ended, otherwise in the
    // block at hand.
    XmlPlace PlaceOf(const NodeFrame& node);
    double Number(std::string_view text, const char* what, const NodeFrame& node);

    // The edges that named vertices read after them, in file order.
    void ResolveEdges();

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

}  // namespace graphml
